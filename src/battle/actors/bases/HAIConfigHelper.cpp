/*
 * Asking and recording are separate: CanSeekAttackBunker uses up the free first pass but restarts
 * no interval, which OnSeekAttackBunker does. Without a config the interval is 0.
 */
#include "battle/actors/bases/HAIConfigHelper.h"

#include "data/records/ActorRecords.h"
#include "engine/core/Time.h"

bool HAIConfigHelper::CanSeekAttackBunker() {
    if (!firstSeek) {
        firstSeek = true;
        return true;
    }
    float interval = aiConfig ? aiConfig->fSeekAttackBunkerInterval : 0;
    return engine::Time::time() - lastSeekAttackBunkerTime > interval;
}

void HAIConfigHelper::OnSeekAttackBunker() {
    lastSeekAttackBunkerTime = engine::Time::time();
}
