#pragma once
// The close-up description of a unit (a vehicle worth a camera cut): data only, filled by the
// vehicle set-up; it switches itself off once its whole cut has passed in real time when forced.
#include <memory>
#include <string>

#include "battle/stage/LevelEventTrigger.h"
#include "engine/core/Object.h"

class Pawn;

namespace engine {
class AudioClip;
}

class LevelCloseUpEventTrigger : public LevelEventTrigger {
public:
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    bool isFixedCutscene = false;
    float delayTime = 0, blendInTime = 0, cutscenesDuration = 0;  // seconds
    float cutscenesFov = 0;                                        // degrees
    float blendOutTime = 0;                                        // seconds
    bool isPlayTipSound = false;
    std::shared_ptr<engine::AudioClip> tipSound;
    float tipSoundDelayTime = 0, tipSoundDuration = 0, backgroundSoundScale = 0;
    bool isDisplayTipText = false;
    std::string tipText;
    float tipTextDuiation = 0, gameEventTimeScale = 0, distanceScale = 0, minCutscenesEndFov = 0;
    float minDistance = 0, fovModules = 0, cameraSpeed = 0, disableDamageDelay = 0;
    bool forceEndCutscene = false;
    bool OneForever = false;

    // --- runtime ---
    float startTime = 0;      // game time
    float startRealTime = 0;  // real time
    float totalTime = 0;      // seconds of the whole cut
    bool bPlayed = false;
    engine::Ref<Pawn> myPawn;
};
