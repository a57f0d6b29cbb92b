#pragma once
// The close-up settings of one kind of stage end, set in the scene. Nothing in the battle reads them
// beyond keeping them: the close-up that plays is the final-kill bullet camera.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"

namespace engine {
class Fields;
}

enum class GameEndCloseUpType {
    Default = 0,
    FailOnPlayerDead = 1,
    FailOnNpc = 2,
    SuccessPlayerExit = 3,
    SuccessPlayerPose = 4,
    SuccessBulletTime = 5,
    BoosMotion = 6,
};

class CloseUpNormalEvent {
public:
    float blendInTime = 1;           // s, camera blend into the close-up
    float closeUpDuration = 5;       // s
    float closeUpFov = 15;           // degrees
    float blendOutTime = 1;          // s, camera blend back
    float tipSoundDelayTime = 1;     // s
    float tipSoundDuration = 1;      // s
    float backgroundSoundScale = 0.01f;  // music volume factor during the close-up
    std::string tipText;
    float tipTextDuiation = 1;       // s the tip shows
    float gameEventTimeScale = 0.5f;
    float distanceScale = 0.3f;      // camera distance factor
    float minCloseUpEndFov = 45;     // degrees
    float minDistance = 3;           // m
    float fovModules = 0.7f;         // field-of-view factor
    float cameraSpeed = 4;
    float disableDamageDelay = 1;    // s before damage is switched off
    float poseDuration = 3;          // s
    GameEndCloseUpType closeUpType = GameEndCloseUpType::Default;
    bool isPlayTipSound = false;
    std::shared_ptr<engine::AudioClip> tipSound;
    bool isDisplayTipText = false;
    bool isHideAvatar = false;       // hide the player's character

    // The fields by their names; the tip sound by its clip path.
    void Serialize(engine::Fields& f);
};
