/*
 * Records invincibility; clearing the flag leaves the old end time untouched.
 */
#include "battle/actors/Pawn.h"

#include "engine/core/Time.h"

void Pawn::SetInvincible(bool invincible, float duration) {
    isInvincible = invincible;
    if (invincible) invincibleEndTime = engine::Time::time() + duration;
}
