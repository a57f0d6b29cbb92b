#pragma once
// A scripted moment: the camera locks, the mover plays an animation, and the chase loading scene
// follows, each after its own delay.
#include <string>

#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class WayPointTrigger_PlayAnim : public WayPointTrigger {
public:
    void Awake() override;
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    float playAnimDelay = 0;      // seconds
    float lockCamraDelay = 0;     // seconds
    float loadingSceneDelay = 0;  // seconds
    std::string animName;         // empty: nothing plays

    engine::Ref<engine::Animator> anim;  // the last mover's animator

private:
    void LockCamera();
    void PlayAnim();
    void LoadScene();
};
