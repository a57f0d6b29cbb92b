/*
 * Passes the close-up settings to the field list under fixed names and does nothing else with
 * them. The strings are the keys of the scene data, so a spelling such as tipTextDuiation has to
 * stay even if the member is renamed.
 */
#include "battle/weapons/feedback/CloseUpNormalEvent.h"

#include "battle/actors/companions/ClipFields.h"
#include "engine/core/Fields.h"

void CloseUpNormalEvent::Serialize(engine::Fields& f) {
    f.Field("blendInTime", blendInTime);
    f.Field("closeUpDuration", closeUpDuration);
    f.Field("closeUpFov", closeUpFov);
    f.Field("blendOutTime", blendOutTime);
    f.Field("tipSoundDelayTime", tipSoundDelayTime);
    f.Field("tipSoundDuration", tipSoundDuration);
    f.Field("backgroundSoundScale", backgroundSoundScale);
    f.Field("tipText", tipText);
    f.Field("tipTextDuiation", tipTextDuiation);
    f.Field("gameEventTimeScale", gameEventTimeScale);
    f.Field("distanceScale", distanceScale);
    f.Field("minCloseUpEndFov", minCloseUpEndFov);
    f.Field("minDistance", minDistance);
    f.Field("fovModules", fovModules);
    f.Field("cameraSpeed", cameraSpeed);
    f.Field("disableDamageDelay", disableDamageDelay);
    f.Field("poseDuration", poseDuration);
    f.Field("closeUpType", closeUpType);
    f.Field("isPlayTipSound", isPlayTipSound);
    // The sound is a shared asset, not a plain value, so it goes through the clip helper.
    actorsound::ClipField(f, "tipSound", tipSound);
    f.Field("isDisplayTipText", isDisplayTipText);
    f.Field("isHideAvatar", isHideAvatar);
}
