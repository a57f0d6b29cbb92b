/*
 * Places its object at the bar's right end each frame, so it follows any change of width.
 */
#include "ui/widgets/ExpProCtrl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_ExpProCtrl = engine::ComponentRegistry::Register<ExpProCtrl>("ExpProCtrl");
}

void ExpProCtrl::Start() {
    gameObject()->SetActive(true);
}

void ExpProCtrl::Update() {
    if (!rt) return;
    // A bar 200 wide with posx 0 puts the marker at x = 185.
    transform().setLocalPosition({rt->rect().width - 15 + posx, posy, 0});
}

void ExpProCtrl::Serialize(engine::Fields& f) {
    f.Ref("rt", rt);
    f.Field("posx", posx);
    f.Field("posy", posy);
}
