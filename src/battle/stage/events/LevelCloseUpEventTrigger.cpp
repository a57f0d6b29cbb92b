/*
 * Holds the timing, camera and sound settings of a close-up, and works out at Start when the cut
 * begins and how long it lasts. When forceEndCutscene is set, Update disables the component after
 * that length of real time.
 */
#include "battle/stage/events/LevelCloseUpEventTrigger.h"

#include "battle/actors/bases/Pawn.h"
#include "battle/actors/companions/ClipFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_LevelCloseUpEventTrigger =
    engine::ComponentRegistry::Register<LevelCloseUpEventTrigger>("LevelCloseUpEventTrigger");
}

void LevelCloseUpEventTrigger::Start() {
    LevelEventTrigger::Start();
    myPawn = gameObject()->GetComponent<Pawn>();
    // Both start times lie one frame's length ahead of now, one on the game clock and one on the
    // real clock.
    startTime = engine::Time::time() + engine::Time::deltaTime();
    startRealTime = engine::Time::realtimeSinceStartup() + engine::Time::unscaledDeltaTime();
    // Summed once, so the parts must be set before Start. For example, 1 + 0.5 + 3 + 0.5 gives a
    // cut of 5 seconds.
    totalTime = delayTime + blendInTime + cutscenesDuration + blendOutTime;
}

void LevelCloseUpEventTrigger::Update() {
    // The real clock runs on while game time is slowed, so the end is not put off. A start time of
    // 0 means that Start has not set it yet.
    if (forceEndCutscene && startRealTime > 0 && engine::Time::realtimeSinceStartup() - startRealTime > totalTime)
        setEnabled(false);
}

// The start times and the total are left out because Start computes them.
void LevelCloseUpEventTrigger::Serialize(engine::Fields& f) {
    f.Field("isFixedCutscene", isFixedCutscene);
    f.Field("delayTime", delayTime);
    f.Field("blendInTime", blendInTime);
    f.Field("cutscenesDuration", cutscenesDuration);
    f.Field("cutscenesFov", cutscenesFov);
    f.Field("blendOutTime", blendOutTime);
    f.Field("isPlayTipSound", isPlayTipSound);
    actorsound::ClipField(f, "tipSound", tipSound);
    f.Field("tipSoundDelayTime", tipSoundDelayTime);
    f.Field("tipSoundDuration", tipSoundDuration);
    f.Field("backgroundSoundScale", backgroundSoundScale);
    f.Field("isDisplayTipText", isDisplayTipText);
    f.Field("tipText", tipText);
    f.Field("tipTextDuiation", tipTextDuiation);
    f.Field("gameEventTimeScale", gameEventTimeScale);
    f.Field("distanceScale", distanceScale);
    f.Field("minCutscenesEndFov", minCutscenesEndFov);
    f.Field("minDistance", minDistance);
    f.Field("fovModules", fovModules);
    f.Field("cameraSpeed", cameraSpeed);
    f.Field("disableDamageDelay", disableDamageDelay);
    f.Field("forceEndCutscene", forceEndCutscene);
    f.Field("OneForever", OneForever);
}
