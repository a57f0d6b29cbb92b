#pragma once
// The hit overlays of the player: a scratch on any damage, the jet overlay with a bullet hole.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class AlphaTween;
namespace engine {
class Fields;
}

class PlayerBeHitShow : public engine::Behaviour {
public:
    // Every overlay clear, its object on.
    void HideAll();
    void clawHit();
    void JetHit();

    void Awake() override { HideAll(); }
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    float damageDuration = 0.5f;  // seconds
    std::vector<engine::Ref<AlphaTween>> tween;        // overlays; element 2 is the jet's
    std::vector<engine::Ref<AlphaTween>> Bulletholes;  // element 6 is the jet's bullet hole
    int tweenindex = 0, BulletholesIndex = 0;
    bool beHit = false;  // nothing sets it: the fades end by themselves
    float starTime = 0;  // game clock
    engine::Ref<AlphaTween> at;  // the scratch overlay
};
