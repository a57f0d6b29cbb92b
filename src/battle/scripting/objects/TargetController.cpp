/*
 * Runs range boards and timed character targets from appearing to vanishing. A board enters the
 * alive list on spawn and turns up in a coroutine, while LateUpdate slides a living board and
 * switches a dead one off. MoveToTarget only stores the state of a slide; UpdateMoving does the
 * stepping. The timed target counts from its first enable and goes down through PlayDown, which a
 * hit reaches as well.
 */
#include "battle/scripting/objects/TargetController.h"

#include <algorithm>

#include "battle/actors/companions/BotSndEffect.h"
#include "battle/stage/TaskLevel.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace {
const bool registered_TargetController =
    engine::ComponentRegistry::Register<TargetController>("TargetController") &&
    engine::ComponentRegistry::Register<TargetController_BindSpawnPoint>("TargetController_BindSpawnPoint") &&
    engine::ComponentRegistry::Register<TargetActionController>("TargetActionController");
}

// Separate from Spawn so that the spawn-point variant can join without Pawn::Spawn or the pop-up.
void TargetController::JoinBattle() {
    _botSndEffect = gameObject()->GetComponentInChildren<BotSndEffect>();
    AlivedPawns().emplace_back(this);
}

void TargetController::Spawn() {
    Pawn::Spawn();
    JoinBattle();
    if (!isNeedAniamtion) return;
    // PopUp measures its turn against this facing, so it is stored before the coroutine starts.
    initForward = transform().forward();
    StartCoroutine(PopUp());
}

engine::Routine TargetController::PopUp() {
    for (;;) {
        // 360 degrees a second: a frame of 1/60 s turns the board by 6 degrees, so it passes the
        // 90-degree mark after about a quarter of a second.
        transform().Rotate({1, 0, 0}, -360 * engine::Time::deltaTime(), true);
        if (engine::Angle(initForward, transform().forward()) > 90) {
            // The last step overshoots by an amount that depends on the frame length; the snap
            // gives every board the same upright pose.
            transform().setEulerAngles({270, 0, 0});
            if (_botSndEffect) _botSndEffect->PlaySpawnSound();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void TargetController::OnDead() {
    // Colliders go off first, so the board stops taking shots while it is still in the scene.
    for (auto* c : gameObject()->GetComponentsInChildren<engine::Collider>(true)) c->setEnabled(false);
    Despawn();
    if (_botSndEffect) _botSndEffect->PlayDeadSound();
    if (dieEffect) dieEffect->SetActive(true);
    if (body) body->SetActive(false);
    _deadTime = engine::Time::time();
    _dead = true;
    engine::Trace::Line("battle", "target " + gameObject()->name() + " down");
    if (TaskLevel* level = TaskLevel::Instance()) level->OnAIDead(gameObject());
}

engine::Transform* TargetController::GetPosByBodyPart(BodyPart /*part*/) {
    return head ? &head->transform() : nullptr;
}

void TargetController::LateUpdate() {
    if (!_dead) {
        if (_isMoving) UpdateMoving();
    } else if (engine::Time::time() - _deadTime > 1) {
        gameObject()->SetActive(false);
    }
}

void TargetController::MoveToTarget(const engine::Vector3& target, float speed, float duration) {
    // The present position becomes the start end, so a call in mid-slide moves that end too. With
    // _isMoveStartPoint false the first leg heads for the target.
    _moveStartPoint = transform().position();
    _moveTargetPoint = target;
    _currentMoveSpeed = speed;
    _moveWaitingTime = duration;
    _currentWaitTime = duration;
    _isMoving = true;
    _isMoveWaiting = false;
    _isMoveStartPoint = false;
}

void TargetController::UpdateMoving() {
    // Unscaled time keeps the slide at its pace when game time is slowed.
    const float dt = engine::Time::unscaledDeltaTime();
    if (_isMoveWaiting) {
        _currentWaitTime -= dt;
        if (_currentWaitTime <= 0) {
            _isMoveWaiting = false;
            // The rest is over: turn round and refill the wait for the next end.
            _isMoveStartPoint = !_isMoveStartPoint;
            _currentWaitTime = _moveWaitingTime;
        }
        return;
    }
    // The slide runs along the board's own left and right axes; the ends lie on that line.
    const engine::Vector3 right = transform().right();
    // The way out runs along -right and the way back along +right, so the target has to lie on the
    // board's left. At speed 2 a frame of 0.02 s moves it 0.04 units.
    transform().setPosition(transform().position() + (_isMoveStartPoint ? right : -right) * (_currentMoveSpeed * dt));
    const engine::Vector3 end = _isMoveStartPoint ? _moveStartPoint : _moveTargetPoint;
    // Within one unit counts as arrived, so the board turns a little short of the end. A step has
    // to stay under two units to be sure of landing in this window.
    if (std::sqrt(engine::SqrMagnitude(end - transform().position())) <= 1) _isMoveWaiting = true;
}

// The slide's ends, speed and moving flag are stored, so a board can slide from its scene data
// without a MoveToTarget call.
void TargetController::Serialize(engine::Fields& f) {
    Pawn::Serialize(f);
    f.Field("isMoving", _isMoving);
    f.Field("moveWaitingTime", _moveWaitingTime);
    f.Field("currentMoveSpeed", _currentMoveSpeed);
    f.Field("moveStartPoint", _moveStartPoint);
    f.Field("moveTargetPoint", _moveTargetPoint);
    f.Ref("head", head);
    f.Ref("dieEffect", dieEffect);
    f.Ref("body", body);
    f.Field("score", score);
    f.Field("isNeedAniamtion", isNeedAniamtion);
}

// --- bound to its spawn point ---

void TargetController_BindSpawnPoint::Spawn() {
    JoinBattle();
    const ActorData* data = ConfigData().get();
    if (data && data->spawnPoint) {
        // The parent is set first because the local position and rotation below are relative to
        // it.
        transform().SetParent(&data->spawnPoint->transform(), false);
        transform().setLocalPosition({0, 0, 0});
        transform().setLocalRotation(engine::Quaternion(1, 0, 0, 0));
    }
}

// --- timed character target ---

void TargetActionController::Awake() {
    ActionController::Awake();
    // The name has to match the one PlayDown gives to Invoke.
    RegisterMethod("DestorySelf", [this] { DestorySelf(); });
}

void TargetActionController::OnEnable() {
    ActionController::OnEnable();
    // Later enables neither restart the clock nor look the components up again.
    if (_enabledOnce) return;
    _enabledOnce = true;
    startTime = engine::Time::time();
    animator = gameObject()->GetComponentInChildren<engine::Animator>();
    mAnimation = gameObject()->GetComponentInChildren<engine::Animation>();
}

void TargetActionController::Update() {
    // With standTime 8 and a start at 12 s, it falls on the first frame at or after 20 s; flag
    // keeps the timed fall from repeating.
    if (!flag && engine::Time::time() - startTime >= standTime) {
        flag = true;
        PlayDown();
    }
}

void TargetActionController::PlayDown() {
    if (mAnimation) mAnimation->Play();
    Invoke("DestorySelf", 0.2f);
}

void TargetActionController::DestorySelf() { gameObject()->SetActive(false); }

void TargetActionController::OnHit(Pawn* attacker, float damage, const engine::Vector3& point,
                                   const engine::Vector3& direction, Wexlo::BodyType /*zone*/,
                                   engine::SceneObject* /*part*/, bool /*critical*/) {
    // Any hit knocks the target over, whatever its damage. The base then gets the damage without
    // zone, part or critical flag.
    PlayDown();
    ActionController::OnHit(attacker, damage, point, direction, Wexlo::BodyType::None, nullptr, false);
}

void TargetActionController::Serialize(engine::Fields& f) {
    ActionController::Serialize(f);
    f.Field("standTime", standTime);
}
