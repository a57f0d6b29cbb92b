#include "battle/scripting/objects/ShootablePawns.h"

#include "battle/scripting/objects/Explosive.h"
#include "battle/scripting/skills/enemy/SkillProjectiles.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_ShootablePawns = engine::ComponentRegistry::Register<BallPawn>("BallPawn") &&
                                       engine::ComponentRegistry::Register<ExPawn>("ExPawn");
}

void ShootablePawn::InitWithData(std::shared_ptr<ActorData> /*data*/) {
    auto fresh = std::make_shared<ActorData>();
    fresh->hp(_defaultHitPoint != 0 ? static_cast<int>(_defaultHitPoint) : 10);
    ConfigData(fresh);
    LoadData();
}

void ShootablePawn::OnHit(Pawn* /*attacker*/, float /*damage*/, const engine::Vector3& /*point*/,
                          const engine::Vector3& /*direction*/, Wexlo::BodyType /*zone*/,
                          engine::SceneObject* /*part*/, bool /*critical*/) {
    // Shot down already: the death step belongs to the killing hit alone.
    if (!ConfigData() || !IsAlived()) return;
    HPChange(-1);
    if (IsAlived()) return;
    OnDead();
    ShotDown();
}

void BallPawn::ShotDown() {
    if (!_onDie) return;
    if (auto* ball = GetComponent<BallController>()) ball->KillSelf();
    auto onDie = std::move(_onDie);
    _onDie = nullptr;
    onDie();
}

void ExPawn::ShotDown() {
    // A shot spider goes without a blast.
    if (auto* spider = GetComponent<SpiderController>()) spider->KillSelf();
}
