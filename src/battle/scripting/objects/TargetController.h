#pragma once
// Range targets: a board that flips up when spawned, may slide to and fro, and falls and vanishes
// when killed; a variant fixed to its spawn point; and a timed character target that falls over
// after a while or when hit.
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/Pawn.h"
#include "engine/core/Routine.h"

class BotSndEffect;

namespace engine {
class Animation;
class Animator;
}  // namespace engine

class TargetController : public Pawn {
public:
    void Spawn() override;
    void OnDead() override;
    // The head, whatever part is asked for.
    engine::Transform* GetPosByBodyPart(BodyPart part) override;
    void MoveToTarget(const engine::Vector3& target, float speed, float duration);
    void UpdateMoving();

    void LateUpdate() override;
    void Serialize(engine::Fields& f) override;

    bool _isMoving = false;
    bool _isMoveWaiting = false;
    float _moveWaitingTime = 0;  // rest at each end, seconds
    float _currentWaitTime = 0;
    float _currentMoveSpeed = 0;  // units per second
    engine::Vector3 _moveStartPoint{0, 0, 0}, _moveTargetPoint{0, 0, 0};
    engine::Ref<BotSndEffect> _botSndEffect;
    bool _isMoveStartPoint = false;  // heading back to the start point
    float _deadTime = 0;
    engine::Ref<engine::SceneObject> head;
    engine::Ref<engine::SceneObject> dieEffect, body;
    int score = 0;  // not read
    bool isNeedAniamtion = true;
    engine::Vector3 initForward{0, 0, 1};

protected:
    // Sound agent, the alive list.
    void JoinBattle();

private:
    engine::Routine PopUp();
    bool _dead = false;
};

class TargetController_BindSpawnPoint : public TargetController {
public:
    // No pop-up: it sits on its spawn point.
    void Spawn() override;
};

class TargetActionController : public ActionController {
public:
    void PlayDown();
    void DestorySelf();
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical) override;
    using ActionController::OnHit;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    float standTime = 8;  // seconds before it falls by itself
    float startTime = 0;
    bool flag = false;  // has fallen
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animation> mAnimation;

private:
    bool _enabledOnce = false;
};
