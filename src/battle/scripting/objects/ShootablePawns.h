#pragma once
// Projectiles the player can shoot out of the air: every hit costs exactly one hit point, whatever
// its damage (10 by default).
#include <functional>

#include "battle/actors/bases/Pawn.h"

class ShootablePawn : public Pawn {
public:
    // The given record is ignored: a fresh one holds 10 hit points, or the pawn's own default.
    void InitWithData(std::shared_ptr<ActorData> data) override;
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical) override;
    using Pawn::OnHit;

protected:
    // After the death step of a shot-down projectile.
    virtual void ShotDown() {}
};

class BallPawn : public ShootablePawn {
public:
    std::function<void()> _onDie;  // run once, then cleared

protected:
    void ShotDown() override;
};

class ExPawn : public ShootablePawn {
public:
    void OnAttack() {}

protected:
    void ShotDown() override;
};
