/*
 * Forwards pointer events to a button lying under this object. Each handler goes through
 * PassEvent, which raycasts at the event's position; the stored press lets a release be sent when
 * the object is disabled.
 */
#include "ui/navigation/EventShenTou.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {
const bool registered_EventShenTou = engine::ComponentRegistry::Register<EventShenTou>("EventShenTou");
}

void EventShenTou::OnPointerDown(engine::PointerEventData& data) {
    PassEvent(data, engine::EventTriggerType::PointerDown);
    Data = data;
}

void EventShenTou::OnPointerUp(engine::PointerEventData& data) {
    // Without an earlier press there is nothing to release.
    if (Data) PassEvent(data, engine::EventTriggerType::PointerUp);
}

void EventShenTou::OnPointerClick(engine::PointerEventData& data) {
    PassEvent(data, engine::EventTriggerType::PointerClick);
}

void EventShenTou::OnDisable() {
    // A finger still down must not leave the button below pressed.
    if (Data) {
        // A copy, because PassEvent takes a mutable reference and the stored press should stay as
        // it was.
        auto data = *Data;
        PassEvent(data, engine::EventTriggerType::PointerUp);
    }
}

void EventShenTou::PassEvent(engine::PointerEventData& data, engine::EventTriggerType kind) {
    auto hits = engine::EventSystem::RaycastAll(data.position);
    engine::SceneObject* self = gameObject();
    engine::SceneObject* current = data.pointerCurrentRaycast.gameObject.get();
    for (auto& hit : hits) {
        engine::SceneObject* obj = hit.gameObject.get();
        // Skipping this object keeps the event from being forwarded back into its own handler.
        if (!obj || obj == self || obj == current) continue;
        if (!obj->GetComponent<engine::Button>()) continue;
        engine::EventSystem::Execute(obj, kind, data);
        return;
    }
}
