#pragma once
// Sits on a pickup whose crew are child characters: once every one of them is shot dead the pickup
// is wrecked with its animation, sound and particles, and the last body is thrown off.
#include <set>
#include <vector>

#include "battle/stage/PVEGameEvents.h"
#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ActionController;
namespace engine {
class Animator;
class CapsuleCollider;
class ParticleSystem;
}

class PickupAINum : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    std::vector<engine::Ref<ActionController>> AIs;  // the crew, from the children
    int AINum = 0;                                   // crew members counted dead
    engine::Ref<engine::Animator> DieAnim;
    engine::Ref<engine::ParticleSystem> DiePraticle;
    engine::Ref<engine::CapsuleCollider> cc;  // on the thrown body

private:
    MaybeOptions OnAIHit(bool hasCallBack, const MaybeOptions& options);
    void OnGameEnd(PVEGameEvents::GameEventSender* sender, PVEGameEvents::GameEventArgs* args);
    void Wreck(ActionController* last);

    std::set<const ActionController*> _counted;  // each crew member counts once, however often hit
    bool _wrecked = false;
};
