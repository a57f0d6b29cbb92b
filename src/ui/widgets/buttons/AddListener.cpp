/*
 * Awake rebuilds the object's event trigger with two entries: a drag sends the pointer's movement
 * under the name in `_contend`, and the end of a drag hides the battle controls' touch indicator.
 * OnClick sends the same event with empty options, so a receiver of `_contend` has to accept both
 * forms.
 */
#include "ui/widgets/buttons/AddListener.h"

#include "battle/interface/BattleControl.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"

namespace {
const bool registered_AddListener = engine::ComponentRegistry::Register<AddListener>("AddListener");
}

AddListener::AddListener() {
    RegisterMethod("OnClick", [this] { OnClick(); });
}

void AddListener::Awake() {
    auto* trigger = GetComponent<engine::EventTrigger>();
    if (!trigger) return;
    // Entries already on the trigger are dropped here, so other code that wants its own entry must
    // add it after this Awake.
    trigger->ClearEntries();
    engine::Ref<AddListener> self(this);
    trigger->AddEntry(engine::EventTriggerType::Drag, [self](engine::PointerEventData data) {
        // The name is read when the drag arrives, so a changed `_contend` takes effect without
        // registering the entry again.
        if (self) EventDispatcher::SendEvent(self->_contend, Options{std::any(data.delta)});
    });
    trigger->AddEntry(engine::EventTriggerType::EndDrag, [](engine::PointerEventData) {
        if (BattleControl* controls = BattleControl::Instance())
            if (controls->TouchIndicator) controls->TouchIndicator->SetActive(false);
    });
}

void AddListener::OnClick() {
    EventDispatcher::SendEvent(_contend, Options{});
}

void AddListener::Serialize(engine::Fields& f) {
    f.Field("_contend", _contend);
    f.Ref("canvas", canvas);
    f.Ref("_center", _center);
    f.Ref("deltapos", deltapos);
}
