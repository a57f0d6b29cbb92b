/*
 * Plays the final kill as a rig animation while the world stands still. SetFlyTrace freezes time,
 * hides the interface, starts the animation and passes the end action to the animation event
 * object. Update then waits on the real clock, swaps the flight model for the end object and drops
 * the victim. Awake must have run before SetFlyTrace, which uses the cached transform unchecked.
 */
#include "battle/weapons/feedback/BulletFlyEffect_Animation.h"

#include "battle/actors/bases/Pawn.h"
#include "battle/weapons/feedback/BulletFlyEffect_AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_BulletFlyEffect_Animation =
    engine::ComponentRegistry::Register<BulletFlyEffect_Animation>("BulletFlyEffect_Animation");
constexpr int kBulletCameraLayer = 20;  // the victim is drawn by the rig's camera alone
}  // namespace

void BulletFlyEffect_Animation::Awake() { _cacheTransform = &transform(); }

void BulletFlyEffect_Animation::SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end,
                                            std::function<void()> endFuction, Pawn* _pawn) {
    engine::Time::setTimeScale(0);
    if (_pawn) _pawn->gameObject()->SetLayerRecursively(kBulletCameraLayer);
    BulletFlyEffect::SetFlyTrace(start, end, endFuction, _pawn);
    // Real time is needed because the time scale was just set to 0 and game time would not
    // advance.
    _lastTime = engine::Time::realtimeSinceStartup();
    // Only the position is set, so the rig must already face along the flight for the offset to
    // lie ahead of the start.
    _cacheTransform->setPosition(start + _cacheTransform->forward() * forwardOffset);
    ShowAimDisplays(false);
    ShowBattleScreen(false);
    if (engine::SceneObject* last = BulletFlyAnimationEnd.get()) last->SetActive(false);
    if (engine::Animator* flight = BulletFlyAnimationStart.get()) {
        flight->gameObject()->SetActive(true);  // a rig the pool hands out again hid it at its last landing
        flight->Play("Base Layer.bulletFlyEffect_Anim");
    }
    // Add takes a copy, so this has to precede the move below, which empties `endFuction`.
    if (BulletFlyEffect_AnimationEvent* events = BAE.get()) events->Add(endFuction);
    ExcuteFunction = std::move(endFuction);
    _TargetyPawn = _pawn;
    isMove = true;
}

void BulletFlyEffect_Animation::Update() {
    // With _totalTime at 3 and a start at 10 s of real time, landing happens in the first frame
    // after 13 s.
    if (!isMove || engine::Time::realtimeSinceStartup() - _lastTime <= _totalTime) return;
    isMove = false;
    // Taken before the rig jumps to the end point; afterwards the difference would be zero and the
    // ragdoll would have no direction.
    const engine::Vector3 toEnd = _end - _cacheTransform->position();
    _cacheTransform->setPosition(_end);
    if (engine::Animator* flight = BulletFlyAnimationStart.get()) flight->gameObject()->SetActive(false);
    if (engine::SceneObject* last = BulletFlyAnimationEnd.get()) last->SetActive(true);
    FallAsRagdoll(_TargetyPawn.get(), toEnd, _cacheTransform->position());
}

void BulletFlyEffect_Animation::Serialize(engine::Fields& f) {
    BulletFlyEffect::Serialize(f);
    f.Field("forwardOffset", forwardOffset);
    f.Field("_totalTime", _totalTime);
    f.Ref("BAE", BAE);
    f.Ref("BulletFlyAnimationStart", BulletFlyAnimationStart);
    f.Ref("BulletFlyAnimationEnd", BulletFlyAnimationEnd);
}
