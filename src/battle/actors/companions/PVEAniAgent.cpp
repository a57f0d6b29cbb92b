/*
 * Drives a character's animator and tells the owning agent when the base state completes a loop. A
 * hashed play either starts at once or waits for Update, which also samples the base state's time
 * to detect loop ends. LateUpdate then adds the spine bend to the finished pose. Init must supply
 * the owner, since waiting plays, loop reports and the bend all depend on it.
 */
#include "battle/actors/companions/PVEAniAgent.h"

#include <cmath>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_PVEAniAgent = engine::ComponentRegistry::Register<PVEAniAgent>("PVEAniAgent");
constexpr int kBaseLayer = 0;
}  // namespace

void PVEAniAgent::Awake() {
    _animator = gameObject()->GetComponent<engine::Animator>();
    _scale = transform().localScale();
}

void PVEAniAgent::Init(Wexlo::AIAgent* aiAgent) { _owner = aiAgent; }

void PVEAniAgent::Play(const std::string& aniName, const std::string& layerName) {
    if (engine::Animator* ani = Ani()) ani->CrossFade(aniName, 0.5f, ani->GetLayerIndex(layerName));
}

void PVEAniAgent::Play(int stateNameHash) {
    _aniHashCode = stateNameHash;
    _needPlay = true;
    // A nonzero count means a hashed play has started since the last Update. The new hash then
    // waits, and a further call before it runs replaces it.
    if (_frameCount == 0) PlayPending();
}

void PVEAniAgent::PlayPending() {
    _needPlay = false;
    engine::Animator* ani = Ani();
    if (ani) {
        ani->StopPlayback();
        ani->CrossFade(_aniHashCode, 5);
    }
    _frameCount = 2;
    // Cleared so that the next sample is not compared with a time from before this play.
    _playbackTime = 0;
}

void PVEAniAgent::Stop() {
    if (engine::Animator* ani = Ani()) ani->StopPlayback();
}

void PVEAniAgent::SetSpeed(float speed) {
    if (engine::Animator* ani = Ani()) ani->setSpeed(speed);
}

void PVEAniAgent::SetLayerWeight(const std::string& layerName, float weight) {
    if (engine::Animator* ani = Ani()) ani->SetLayerWeight(ani->GetLayerIndex(layerName), weight);
}

void PVEAniAgent::Disabled() {
    _disabled = true;
    if (engine::Animator* ani = Ani()) ani->setEnabled(false);
}

void PVEAniAgent::Enabled() {
    _disabled = false;
    if (engine::Animator* ani = Ani()) ani->setEnabled(true);
}

void PVEAniAgent::Flip(bool flip) {
    // Works from the scale stored in Awake, not the current one, so flipping twice the same way
    // does not undo the mirroring.
    transform().setLocalScale(flip ? engine::Vector3(-_scale.x, _scale.y, _scale.z) : _scale);
}

float PVEAniAgent::GetPlayTime() const {
    if (_frameCount != 0) return 0;
    engine::Animator* ani = Ani();
    return ani ? ani->GetCurrentAnimatorStateInfo(kBaseLayer).normalizedTime : 0;
}

void PVEAniAgent::Update() {
    if (_disabled) return;
    _frameCount = 0;
    Wexlo::AIAgent* owner = _owner.get();
    engine::Animator* ani = Ani();
    if (!owner) return;
    if (_needPlay) return PlayPending();
    if (!ani || ani->IsInTransition(kBaseLayer)) return;
    const float now = ani->GetCurrentAnimatorStateInfo(kBaseLayer).normalizedTime;
    // The whole part of the normalised time counts finished loops: going from 0.98 to 1.02 reports
    // an end, going from 1.02 to 1.05 does not. An earlier time of 0.05 or less, as after a fresh
    // play, reports nothing.
    if (_playbackTime > 0.05f && std::floor(_playbackTime) < std::floor(now)) owner->OnAniOver();
    _playbackTime = now;
}

// The spine bends after the animation has posed it: down about its right axis, then across about
// its up axis.
void PVEAniAgent::LateUpdate() {
    Wexlo::AIAgent* owner = _owner.get();
    ActionController* pawn = owner ? owner->AcOwner() : nullptr;
    engine::SceneObject* spine = pawn ? pawn->_spine.get() : nullptr;
    if (!spine) return;
    engine::Transform& bone = spine->transform();
    // Each bend multiplies onto the rotation already in the bone, so it relies on the animation
    // posing that bone anew each frame; otherwise the angles would add up.
    if (AngleVertical != 0) bone.setLocalRotation(bone.localRotation() * engine::AngleAxis(AngleVertical, {1, 0, 0}));
    if (AngleHorizontal != 0) bone.setLocalRotation(bone.localRotation() * engine::AngleAxis(AngleHorizontal, {0, 1, 0}));
}

void PVEAniAgent::Serialize(engine::Fields& f) {
    f.Field("AngleVertical", AngleVertical);
    f.Field("AngleHorizontal", AngleHorizontal);
}
