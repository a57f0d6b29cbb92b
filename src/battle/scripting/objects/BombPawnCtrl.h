#pragma once
// A bomb strapped to a unit: a shot sets it off and hits its carrier (the pawn at the root of its
// object) with the bomb as attacker; a carrier killed so dies the head death.
#include <string>

#include "battle/actors/bases/Pawn.h"

class BombPawnCtrl : public Pawn {
public:
    // Every hit calls it with the attacker.
    void Die(Pawn* pawn);
    // Once: the hurt effect on its point.
    void BeHurt();
    float DelayDispearTime() const { return _delayDispearTime; }
    void DelayDispearTime(float t) { _delayDispearTime = t; }

    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical) override;
    using Pawn::OnHit;

    void Serialize(engine::Fields& f) override;

    float HP = 0, Radius = 0;  // not read
    float Damage = 0;          // to the carrier
    std::string ExplodeEffect, HurtEffect;  // effect templates
    std::string BoomAudio;                  // not read
    engine::Ref<engine::SceneObject> HurtEffectPoint;
    engine::Ref<Pawn> Bomber;  // who shot the bomb; the kill report may credit it
    bool hasInHurtState = false;
    bool hasDead = false;
    float _delayDispearTime = 0.7f;
};
