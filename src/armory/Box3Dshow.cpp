#include "armory/Box3Dshow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "store/StoreGetBoxPopPage.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<Box3Dshow>("Box3Dshow");
}

Box3Dshow::Box3Dshow() {
    RegisterMethod("Open", [this] { Open(); });
}

void Box3Dshow::Init(const std::string& icon) {
    boxIcon = icon;
    dropped = false;
    if (openBtn) openBtn->SetActive(false);
}

void Box3Dshow::PlayDown() {
    dropped = true;
    if (openBtn) openBtn->SetActive(true);
    engine::Trace::Line("popup", "Box3Dshow dropped box " + boxIcon);
}

void Box3Dshow::Open() {
    if (!dropped) return;  // nothing to open before the box has landed
    dropped = false;
    if (openBtn) openBtn->SetActive(false);
    engine::Trace::Line("popup", "Box3Dshow opened box " + boxIcon);
    StoreGetBoxPopPage::InvokePlayComplete();
}

void Box3Dshow::Serialize(engine::Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Ref("openBtn", openBtn);
}
