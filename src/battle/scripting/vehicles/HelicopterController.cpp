/*
 * Takes a shot-down helicopter from free fall to wreck. OnDead raises isDroping and turns gravity
 * on; then a building contact or, without a collider, a two-second wait starts CrashRoutine, which
 * shows the blast and hands over to WreckRoutine for the mesh swap. isDroping is the shared gate:
 * contacts count only while it is set, and the first crash to get through clears it.
 */
#include "battle/scripting/vehicles/HelicopterController.h"

#include "battle/interface/BattleIndicator.h"
#include "battle/scripting/vehicles/Helicopter.h"
#include "battle/scripting/vehicles/HelicopterMoveAgent.h"
#include "battle/stage/ambient/SceneSoundEffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "resources/PoolUtils.h"

namespace {
const bool registered_HelicopterController =
    engine::ComponentRegistry::Register<HelicopterController>("HelicopterController");
constexpr int kBuildingLayer_HelicopterController = 10;
constexpr float kBurstSeconds_HelicopterController = 1;  // the burst copy at the bomb point
}  // namespace

void HelicopterController::Serialize(engine::Fields& f) {
    VehicleController::Serialize(f);
    f.Ref("dropPoint", dropPoint);
    f.Ref("bombPoint", bombPoint);
    f.Field("maxDropTime", maxDropTime);
    f.Field("dropSpeed", dropSpeed);
}

void HelicopterController::Awake() {
    VehicleController::Awake();
    RotateSelf(false);
    _helicopter = GetComponent<Helicopter>();
    helicopter_rigidbody = GetComponent<engine::Rigidbody>();
    // Gravity stays off in flight, where the path tween places the helicopter; OnDead turns it on.
    if (engine::Rigidbody* body = helicopter_rigidbody.get()) body->useGravity = false;
    mAnimator = GetComponent<engine::Animator>();
    mCollier = GetComponent<engine::Collider>();
}

void HelicopterController::RotateSelf(bool on) { SwitchSpin(on); }

void HelicopterController::OnDead() {
    if (_dead) return;
    _dead = true;
    if (BattleIndicator* indicator = BattleIndicator::Current()) indicator->ShowTaskLabel();
    if (Helicopter* heli = _helicopter.get()) heli->PlayDie();
    // Raised before the collider is enabled below, because OnTriggerEnter ignores contacts while
    // it is false.
    isDroping = true;
    if (engine::Rigidbody* body = helicopter_rigidbody.get()) body->useGravity = true;
    LeaveBattle();
    engine::Trace::Line("battle", "vehicle " + gameObject()->name() + " shot down");
    if (engine::Collider* c = mCollier.get()) {
        c->setEnabled(true);
        return;  // falls until it touches a building
    }
    // The reference is a parameter so that it is copied into the coroutine's frame; a capture
    // would die with the temporary lambda before the wait ends. It is asked again after the wait,
    // because the helicopter may be gone by then.
    engine::Ref<HelicopterController> self(this);
    StartCoroutine([](engine::Ref<HelicopterController> me) -> engine::Routine {
        co_await engine::WaitSeconds(2);
        if (HelicopterController* c = me.get()) c->StartCoroutine(c->CrashRoutine());
    }(self));
}

void HelicopterController::OnTriggerEnter(engine::Collider* other) {
    if (!isDroping || !other || other->gameObject()->layer() != kBuildingLayer_HelicopterController) return;
    if (engine::Collider* c = mCollier.get()) c->setEnabled(false);
    StartCoroutine(CrashRoutine());
}

engine::Routine HelicopterController::CrashRoutine() {
    co_await engine::NextFrame();
    engine::SceneObject* blast = BombEffect.get();
    // Checked after the one-frame wait, so if two contacts started two routines, the second finds
    // isDroping already false and stops.
    if (!blast || !isDroping) co_return;
    isDroping = false;
    blast->SetActive(true);
    // The shown object stays where it is; a copy of it bursts at the bomb point for a second.
    // (The effect pool spawns templates only, so the copy is cloned from the object and destroyed.)
    if (engine::SceneObject* at = bombPoint.get()) {
        engine::SceneObject* burst = engine::Instantiate(blast, at, false);
        burst->transform().setLocalPosition({0, 0, 0});
        // The rotation is set in world space, unlike the position, so the burst stays unrotated
        // however the falling body is tilted.
        burst->transform().setRotation({1, 0, 0, 0});
        engine::SceneObject::Destroy(burst, kBurstSeconds_HelicopterController);
    }
    engine::Trace::Line("battle", "vehicle " + gameObject()->name() + " crashed");
    if (SceneSoundEffectManager* se = SceneSoundEffectManager::Instance.get())
        se->PlaySceneSEBySoundType(SceneSoundEffect::CarBoomSE);
    StartCoroutine(WreckRoutine());
}

engine::Routine HelicopterController::WreckRoutine() {
    if (engine::Rigidbody* body = helicopter_rigidbody.get()) {
        // With gravity off but the body still dynamic, it can drift on for half a second before
        // freezeAll pins it.
        body->useGravity = false;
        body->isKinematic = false;
    }
    co_await engine::WaitSeconds(0.5f);
    if (engine::Rigidbody* body = helicopter_rigidbody.get()) body->freezeAll = true;
    // Each mesh is checked alone, so a helicopter without a normal mesh still shows its crash
    // mesh.
    if (crashMesh) crashMesh->SetActive(true);
    if (normalMesh) normalMesh->SetActive(false);
    if (engine::Animator* anim = mAnimator.get()) anim->setEnabled(false);
}
