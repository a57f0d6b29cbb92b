/*
 * Sends one bus event with empty options for each of two methods bound by name.
 */
#include "ui/navigation/EventListener.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_EventListener = engine::ComponentRegistry::Register<EventListener>("EventListener");
}

EventListener::EventListener() {
    // These strings are the lookup names, so renaming a method must leave them unchanged.
    RegisterMethod("OnPointDown", [this] { OnPointDown(); });
    RegisterMethod("OnPointUp", [this] { OnPointUp(); });
}

void EventListener::OnPointDown() {
    EventDispatcher::SendEvent("AimDown", Options{});
}

void EventListener::OnPointUp() {
    EventDispatcher::SendEvent("AimUp", Options{});
}
