/*
 * Turns pointer input on its object into events on the bus, under a name read from the template.
 * Awake hooks the drag entries into the event trigger, and OnClick is registered so that it can be
 * called by name.
 */
#include "ui/widgets/AddListener.h"

#include "battle/interface/BattleControl.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventTrigger.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<AddListener>("AddListener");
}  // namespace

void AddListener::Awake() {
    RegisterMethod("OnClick", [this] { OnClick(); });
    auto* trigger = gameObject()->GetComponent<engine::EventTrigger>();
    // An existing trigger is reused, which keeps entries that others added to it.
    if (!trigger) trigger = gameObject()->AddComponent<engine::EventTrigger>();
    trigger->AddEntry(engine::EventTriggerType::Drag, [this](engine::PointerEventData data) {
        EventDispatcher::SendEvent(eventName, Options{data.delta});
    });
    // Ending a drag hides the battle's touch indicator, whatever eventName is; outside a battle
    // interface nothing happens.
    trigger->AddEntry(engine::EventTriggerType::EndDrag, [](engine::PointerEventData) {
        if (BattleControl* controls = BattleControl::Instance())
            if (controls->TouchIndicator) controls->TouchIndicator->SetActive(false);
    });
}

void AddListener::OnClick() { EventDispatcher::SendEvent(eventName, Options{}); }

void AddListener::Serialize(engine::Fields& fields) { fields.Field("eventName", eventName); }
