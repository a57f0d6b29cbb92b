/*
 * Hides the page's four parts on awake and turns the loading image back on at start; both button
 * handlers are registered by name.
 */
#include "store/topup/TopupGiftPopPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_TopupGiftPopPage =
    engine::ComponentRegistry::Register<TopupGiftPopPage>("TopupGiftPopPage");
}  // namespace

TopupGiftPopPage::TopupGiftPopPage() {
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
    RegisterMethod("OnClickGo", [this] { OnClickGo(); });
}

void TopupGiftPopPage::OnAwake() {
    PopPageBase::OnAwake();
    // The list holds the addresses of the references, so each part is tested before use and one
    // left unassigned is skipped.
    for (auto* part : {&_imgLoad, &_imgContent, &_btnClose, &_btnBuy})
        if (*part) (*part)->SetActive(false);
}

void TopupGiftPopPage::Start() {
    Refresh();
}

void TopupGiftPopPage::Refresh() {
    if (_imgLoad) _imgLoad->SetActive(true);
}

void TopupGiftPopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("_imgContent", _imgContent);
    fields.Ref("_imgLoad", _imgLoad);
    fields.Ref("_btnClose", _btnClose);
    fields.Ref("_btnBuy", _btnBuy);
}
