#pragma once
// Scene pieces the player shoots to change a scene: a cage whose lock frees the units inside, a tree
// that falls and crushes the units it touches, a gas canister whose cloud hurts whoever walks in,
// and a plain object that soaks up shots. They talk to their partners through bus events, so every
// partner in the scene reacts to any of them.
#include <vector>

#include "battle/actors/bases/ActionController.h"
#include "core/Options.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class BoxCollider;
class SphereCollider;
}  // namespace engine

class CageLock;

class CageActionController : public ActionController {
public:
    // The caged units are looked up by template clone name, each clone once.
    MaybeOptions Init(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnLock(bool hasCallBack, const MaybeOptions& options);
    const std::vector<engine::Ref<ActionController>>& Caged() const { return InCageAi; }

    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<CageLock> Lock;  // not read: lock and cage meet through the event
    std::vector<int> InCageAiId;  // "BotBase" rows of the caged units
    std::vector<engine::Ref<ActionController>> InCageAi;
};

class CageLock : public ActionController {
public:
    // The lock opens and tells the cages; it takes no damage.
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical) override;
    using ActionController::OnHit;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Animator> OnLockAni;
};

class TreeActionController : public ActionController {};

class TreeHit : public ActionController {
public:
    // Tells every tree to fall; the trunk takes no damage.
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical) override;
    using ActionController::OnHit;
};

class TreeTrigger : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;

    engine::Ref<Pawn> targ;  // the shooter
    float damage = 0;        // not used for the crush
    engine::Vector3 hitPoint{0, 0, 0}, hitDir{0, 0, 0};
    engine::Ref<engine::SceneObject> go;  // crushed last

private:
    MaybeOptions OnTreeHit(bool hasCallBack, const MaybeOptions& options);
    bool _shot = false;  // a shot was stored
};

class ShengWuGuanActionController : public ActionController {};

class ShengWuGuanTrigger : public ActionController {
public:
    // The cloud shows and, after GasTime seconds, the gas sphere starts hurting.
    void Boom() override;

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::SceneObject> selfEffect;  // the gas cloud
    int GasTime = 0;                              // seconds from the blast to the gas
    engine::Ref<Pawn> targ;
    float damage = 0;
    engine::Vector3 hitPoint{0, 0, 0}, hitDir{0, 0, 0};

private:
    MaybeOptions OnGasHit(bool hasCallBack, const MaybeOptions& options);
};

class SceneObjActionController : public ActionController {
public:
    // Every hit passes on as 0.1 damage.
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical) override;
    using ActionController::OnHit;
};
