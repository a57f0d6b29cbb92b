/*
 * Flies a bullet camera from start to end in real time while the game is frozen. OnEnable resets
 * the model and the flight and stops the world, SetFlyTrace sets the speed and starts the motion,
 * and Update moves the rig until it arrives. Arrival or contact with an actor leads to Finish,
 * which restores the time scale, runs the end action and brings the interface back. SetFlyTrace
 * must follow OnEnable, which would otherwise clear isMove.
 */
#include "battle/weapons/feedback/BulletFlyEffect_CameraMove.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/bases/Pawn.h"
#include "battle/interface/PVEUIManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace {
const bool registered_BulletFlyEffect_CameraMove =
    engine::ComponentRegistry::Register<BulletFlyEffect_CameraMove>("BulletFlyEffect_CameraMove");
constexpr float kFlightTime = 0.3f;  // s of the whole flight at top speed
constexpr int kActorLayer = 14;
}  // namespace

void BulletFlyEffect_CameraMove::Awake() { _cacheTransform = &transform(); }

// Every spawn from the effect pool starts as new.
void BulletFlyEffect_CameraMove::OnEnable() {
    if (engine::SceneObject* effect = Effect.get()) effect->SetActive(false);
    if (engine::SceneObject* model = BulletGameObj.get()) model->SetActive(true);
    engine::Time::setTimeScale(0);
    _deltaTime = 0;
    isMove = false;
}

void BulletFlyEffect_CameraMove::SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end,
                                             std::function<void()> endFuction, Pawn* _pawn) {
    BulletFlyEffect::SetFlyTrace(start, end, endFuction, _pawn);
    // Speed scales with distance so that long and short shots take similar time: 30 m gives 100
    // m/s.
    speed = MostSpeed = engine::Distance(start, end) / kFlightTime;
    _cacheTransform->setPosition(start + _cacheTransform->forward() * forwardOffset);
    ShowAimDisplays(false);
    ShowBattleScreen(false);
    ExcuteFunction = std::move(endFuction);
    _TargetyPawn = _pawn;
    isMove = true;
}

void BulletFlyEffect_CameraMove::Update() {
    if (!isMove) return;
    const float t = engine::Time::unscaledDeltaTime();
    const engine::Vector3 toEnd = _end - _cacheTransform->position();
    _deltaTime += t;
    // Easing factor between about 0.003 and 0.997, since atan stays within ±1.571 and 1.571 / 3.16
    // is about 0.497. It is exactly 0.5 when _deltaTime equals AdddSpeedFactorA; AdddSpeedFactorB
    // sets how steeply it changes there.
    AddSpeed = std::atan((_deltaTime - AdddSpeedFactorA) * AdddSpeedFactorB) / 3.16f + 0.5f;
    _cacheTransform->setPosition(_cacheTransform->position() + _cacheTransform->forward() * (speed * AddSpeed * t));
    if (engine::SceneObject* model = BulletGameObj.get())
        model->transform().Rotate(engine::Vector3(0, 0, 1), AdddRotationFactor * t * AddSpeed);
    // `toEnd` was measured before this frame's step. At 100 m/s and 0.02 s the limit is 3 m;
    // slower flights use the 1 m minimum, so a fast step does not jump past the end unnoticed.
    if (std::sqrt(engine::SqrMagnitude(toEnd)) < std::max(speed * t * 1.5f, 1.0f)) {
        _cacheTransform->setPosition(_end);
        Finish();
    }
}

void BulletFlyEffect_CameraMove::OnTriggerEnter(engine::Collider* other) {
    // The isMove test keeps contacts before the flight or after its end from finishing it again.
    if (isMove && other && other->gameObject()->layer() == kActorLayer) Finish();
}

void BulletFlyEffect_CameraMove::Finish() {
    // Cleared before the end action runs, so a contact raised meanwhile cannot enter Finish a
    // second time.
    isMove = false;
    engine::Time::setTimeScale(1);
    if (ExcuteFunction) ExcuteFunction();
    ShowBattleScreen(true);
    // Comes after the whole interface is shown, so that showing it does not undo this call.
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->HideAttackControl(true);
    FallAsRagdoll(_TargetyPawn.get(), _end - _cacheTransform->position(), _cacheTransform->position());
    if (engine::SceneObject* effect = Effect.get()) effect->SetActive(true);
    if (engine::SceneObject* model = BulletGameObj.get()) model->SetActive(false);
}

void BulletFlyEffect_CameraMove::Serialize(engine::Fields& f) {
    BulletFlyEffect::Serialize(f);
    f.Field("AdddSpeedFactorA", AdddSpeedFactorA);
    f.Field("AdddSpeedFactorB", AdddSpeedFactorB);
    f.Field("AdddRotationFactor", AdddRotationFactor);
    f.Field("forwardOffset", forwardOffset);
    f.Ref("Effect", Effect);
    f.Ref("BulletGameObj", BulletGameObj);
}
