#pragma once
// The flight animation's hooks of the animation-driven bullet camera (the animation calls AniEvent
// and AniEventTime at its marked moments) and a small flight of its own toward an end point.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class SceneObject;
}

class BulletFlyEffect_AnimationEvent : public engine::Behaviour {
public:
    BulletFlyEffect_AnimationEvent();

    // --- the animation's hooks ---
    void Add(std::function<void()> AniEvent) { _AniEvent = std::move(AniEvent); }
    // Runs the stored action, shows the battle interface and hides its control panel.
    void AniEvent();
    // The world slows to a fifth.
    void AniEventTime();

    // --- its own flight ---
    void MoveInit(const engine::Vector3& _end, std::function<void()> Event);

    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Serialize(engine::Fields& f) override;

    float speed = 0;        // m/s
    float BulletSpeed = 1;  // m/s, the speed it climbs to (30 in the first tutorial stage)
    engine::Vector3 end{0, 0, 0};
    std::function<void()> _AniEvent;
    bool IsMove = false;
    engine::Ref<engine::SceneObject> mCamera;
};
