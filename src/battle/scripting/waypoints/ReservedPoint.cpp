/*
 * Switches a point between free, reserved and used.
 */
#include "battle/scripting/waypoints/ReservedPoint.h"

#include "battle/actors/bases/ActionController.h"

void ReservedPoint::Clear() {
    Owner = nullptr;
    _used = false;
    _willBeUsed = false;
    _willUsedObj = nullptr;
}

// Changes the owner only; the used flags stay as they were.
void ReservedPoint::Reserve(ActionController* ac) {
    Owner = ac;
}

void ReservedPoint::Use(ActionController* ac) {
    Owner = ac;
    _used = true;
    // A used point also reads as WillBeUsed, so testing that flag covers both states.
    _willBeUsed = true;
    _willUsedObj = ac ? ac->gameObject() : nullptr;
}
