#include "battle/weapons/KeDuCtrl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<KeDuCtrl>("KeDuCtrl");
}

engine::Vector2 KeDuCtrl::ShowDianPos(int /*distance*/, bool /*b*/) {
    if (!Dian) return {0, 0};
    auto* rect = Dian->gameObject()->GetComponent<engine::RectTransform>();
    return rect ? rect->anchoredPosition() : engine::Vector2(0, 0);
}

void KeDuCtrl::ChangeColor(bool value) {
    if (!Dian) return;
    engine::Color c = Dian->color();
    if (value) Dian->setColor({0, 1, 0, c.a});
    else if (c.r != 1 || c.g != 0 || c.b != 0) Dian->setColor({1, 0, 0, c.a});
}

void KeDuCtrl::Serialize(engine::Fields& f) {
    f.Ref("Dian", Dian);
}
