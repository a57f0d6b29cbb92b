/*
 * Passes animation requests to the animator or, for some name-based plays, to the legacy clip
 * player. Path requests cross-fade at once, while number and hash requests are noted per layer and
 * go through a frame count that Update runs down before calling PlayAni. One mode flag, shared by
 * the layers, tells PlayAni whether to reset a number or start a hash. Init must supply the owner
 * before mirroring, chest turning or bone mixing can find a body. LateUpdate adds the aim turn on
 * top of the animated pose.
 */
#include "battle/actors/companions/AniAgent.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/DeathAniamtion.h"
#include "core/Assert.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {
const bool registered_AniAgent = engine::ComponentRegistry::Register<AniAgent>("AniAgent");

constexpr int kFramesBetweenPlays = 2;
constexpr float kHashFade = 0.2f;     // of the state's length
constexpr int kStoppedState = 65535;  // a number no state answers

std::string LayerParameter(int layer) {
    return "layer" + std::to_string(layer);
}
}  // namespace

AniAgent::AniAgent() {
    // The state-exit hook of death and other one-shot states calls this by name.
    RegisterMethod(DeathAniamtion::MethodName, [this] { DeathAniamtion::OnStateExit(animator.get()); });
}

void AniAgent::Awake() {
    animator = GetComponent<engine::Animator>();
    _animations = GetComponent<engine::Animation>();
    // Gives Resume a valid speed even if Pause has never run.
    if (engine::Animator* a = animator.get()) _speed = a->speed();
}

void AniAgent::Init(HObject* owner) {
    auto* pawn = dynamic_cast<Pawn*>(owner);
    Assert::Be(pawn != nullptr, "the animation agent's owner must be a pawn");
    _objOwner = pawn;
    // Flip starts from this saved scale, so a scale change made after Init is overwritten by the
    // next Flip.
    _scale = pawn->transform().localScale();
    // Null for a pawn that is no ActionController; UpdateChestRotation then does nothing.
    _ac = dynamic_cast<ActionController*>(pawn);
}

bool AniAgent::Addressed(int layer, const char* what) const {
    // The per-layer arrays are indexed directly after this test, so a method using them must call
    // it first.
    if (layer >= 0 && layer < kLayers) return true;
    engine::Log::Warning(std::string("AniAgent.") + what + ": layer " + std::to_string(layer) +
                         " is not addressed" + (gameObject() ? " on " + gameObject()->FullPath() : ""));
    return false;
}

// --- states by path ---

void AniAgent::CrossFade(const std::string& statePath, float duration, Callback callback) {
    if (engine::Animator* a = animator.get()) a->CrossFadeInFixedTime(statePath, duration);
    // Runs even when there is no animator, so the caller's sequence goes on.
    if (callback) callback();
}

void AniAgent::PlayExitCallBack(const std::string& statePath, Callback callback) {
    // The callback is not handed to CrossFade, which would run it at once; it is kept for
    // RunExitStateCallBack instead.
    CrossFade(statePath, 0);
    ExitStateCallBack = std::move(callback);
}

void AniAgent::RunExitStateCallBack() {
    if (!ExitStateCallBack) return;
    // The member is emptied before the call, so a callback may itself use PlayExitCallBack to
    // store a successor without losing it. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    Callback cb = std::move(ExitStateCallBack);
    ExitStateCallBack = nullptr;
    cb();
}

// --- states by number ---

void AniAgent::PlayState(int stateNumber, int layer, int weight) {
    PlayState("", stateNumber, layer, weight);
}

void AniAgent::PlayState(const std::string& parameterName, int stateNumber, int layer, int weight) {
    if (!Addressed(layer, "PlayState")) return;
    _keys[layer] = parameterName;
    if (engine::Animator* a = animator.get()) {
        a->SetLayerWeight(layer, static_cast<float>(weight));
        a->SetInteger(parameterName.empty() ? LayerParameter(layer) : parameterName, stateNumber);
    }
    _needPlay[layer] = true;
    _aniHashCode[layer] = stateNumber;
    _inStateMode = true;
    // PlayState(7, 1, 1) sets "layer1" to 7; the first Update brings the count to 1, the second to
    // 0, and PlayAni then writes -1. The animator thus has time to see the number before it is
    // reset.
    _frameCount[layer] = kFramesBetweenPlays;
}

void AniAgent::PlayBaseState(const std::string& parameterName, int stateNumber) {
    PlayState(parameterName, stateNumber, 0, 1);
}

void AniAgent::StopState(int layer) {
    if (engine::Animator* a = animator.get()) {
        a->SetLayerWeight(layer, 0);
        a->SetInteger(layer, kStoppedState);
    }
}

// --- states by hash ---

void AniAgent::Play(int stateHash, int layer, float weight) {
    if (!Addressed(layer, "Play")) return;
    _needPlay[layer] = true;
    _aniHashCode[layer] = stateHash;
    _inStateMode = false;
    if (engine::Animator* a = animator.get()) a->SetLayerWeight(layer, weight);
    // An idle layer starts at once; a busy one keeps the request until Update brings its count to
    // 0. A newer request overwrites the hash, so if A has just started and B and C follow before
    // then, C plays and B is skipped. The mode flag must be cleared before this call, since
    // PlayAni branches on it.
    if (_frameCount[layer] == 0) PlayAni(layer);
}

void AniAgent::PlayAni(int layer) {
    if (!Addressed(layer, "PlayAni")) return;
    engine::Animator* a = animator.get();
    if (_inStateMode) {
        if (a) a->SetInteger(LayerParameter(layer), -1);
    } else {
        // A hash request is finished here, so the countdown started below ends without playing it
        // again.
        _needPlay[layer] = false;
        if (a) a->CrossFade(_aniHashCode[layer], kHashFade, layer, 0.0f);
    }
    _frameCount[layer] = kFramesBetweenPlays;
    if (layer == 0) _playbackTime = 0;
}

void AniAgent::Play(const std::string& stateName, const std::string& layerName) {
    // The layer name goes only into the hashed path; the request itself uses layer 0.
    Play(engine::AnimatorController::StringToHash(layerName + "." + stateName), 0, 1);
}

void AniAgent::Play(const std::string& stateName, float fadeTime) {
    engine::Animation* legacy = _animations.get();
    if (!legacy) {
        Play(engine::AnimatorController::StringToHash("Base." + stateName), 0, 1);
        return;
    }
    // Zero or more puts the clip back on layer 0, undoing the -1 the mixing Play may have given
    // it. A negative value leaves its layer alone.
    if (fadeTime >= 0)
        if (engine::AnimationState* s = legacy->GetState(stateName)) s->layer = 0;
    legacy->CrossFade(stateName);
}

void AniAgent::Play(const std::string& clipName, const std::string& clip2Name, const std::string& bonePath) {
    engine::Animation* legacy = _animations.get();
    if (!legacy) {
        Play(clipName, 0.0f);
        return;
    }
    const std::string mixedName = clipName + clip2Name;
    // The mixed state is built once per pair of names, such as "Run" and "Shoot" giving
    // "RunShoot", and reused later. The bone path of the first successful call therefore stays in
    // force for that pair. Working on a copy leaves the second clip's own state free of the bone
    // restriction.
    if (!legacy->GetState(mixedName)) {
        if (engine::AnimationState* second = legacy->GetState(clip2Name)) {
            engine::AnimationClip copy;
            copy.name = mixedName;
            copy.length = second->length;
            copy.loop = second->loop;
            legacy->AddClip(copy, mixedName);
            Pawn* owner = _objOwner.get();
            engine::Transform* bone = owner ? owner->transform().Find(bonePath) : nullptr;
            legacy->GetState(mixedName)->AddMixingTransform(bone);
        }
    }
    engine::AnimationState* mixed = legacy->GetState(mixedName);
    // Still null when the second clip does not exist; the first clip then plays alone. Otherwise
    // the mixed state sits on 0, above the first clip on -1.
    if (mixed) mixed->layer = 0;
    if (engine::AnimationState* first = legacy->GetState(clipName)) first->layer = -1;
    legacy->Play(clipName);
    if (mixed) legacy->Play(mixedName);
}

// --- the animator ---

void AniAgent::Pause() {
    if (engine::Animator* a = animator.get()) {
        // Must be read before the speed is set to 0, as Resume has no other source for it.
        _speed = a->speed();
        a->setSpeed(0);
    }
}

void AniAgent::Resume() {
    if (engine::Animator* a = animator.get()) a->setSpeed(_speed);
}

void AniAgent::SetSpeed(float speed) {
    // Leaves _speed alone; a later Pause picks the new value up from the animator.
    if (engine::Animator* a = animator.get()) a->setSpeed(speed);
}

void AniAgent::Stop() {
    // The legacy player takes precedence: where one exists, the animator is left untouched.
    if (engine::Animation* legacy = _animations.get()) {
        legacy->Stop();
        legacy->clip.clear();
        legacy->setEnabled(false);
    } else if (engine::Animator* a = animator.get()) {
        a->StopPlayback();
    }
}

void AniAgent::Disabled() {
    if (engine::Animator* a = animator.get()) a->setEnabled(false);
}

void AniAgent::Reable() {
    if (engine::Animator* a = animator.get()) {
        a->setEnabled(true);
        a->Rebind();
    }
}

void AniAgent::ApplyRootMotion(bool on) {
    if (engine::Animator* a = animator.get()) a->setApplyRootMotion(on);
}

void AniAgent::AddAnimatorEvent(const std::string& functionName, float time) {
    engine::Animator* a = animator.get();
    if (!a) return;
    auto clips = a->GetCurrentAnimatorClipInfo(1);
    // The event goes to the first clip reported; with nothing playing on that layer the request is
    // dropped.
    if (!clips.empty()) a->AddClipEvent(clips[0].clipName, time, functionName);
}

// --- queries ---

float AniAgent::GetPlayTime(int layer) const {
    if (!Addressed(layer, "GetPlayTime")) return 0;
    engine::Animator* a = animator.get();
    // Just after a request the animator may still report the previous state, so its progress is
    // withheld until the count has run out.
    if (_frameCount[layer] != 0 || !a) return 0;
    return a->GetCurrentAnimatorStateInfo(layer).normalizedTime;
}

float AniAgent::GetPlayTimeLength(const std::string& clipName) const {
    engine::Animator* a = animator.get();
    if (!a) return 0;
    if (auto controller = a->runtimeAnimatorController()) {
        int i = controller->FindClip(clipName);
        if (i >= 0) return controller->clips()[i].length;
    }
    auto playing = a->GetCurrentAnimatorClipInfo(0);
    return playing.empty() ? 0 : playing[0].length;
}

// --- the model ---

void AniAgent::Flip(bool on) {
    Pawn* owner = _objOwner.get();
    if (!owner) return;
    engine::Vector3 s = _scale;
    // Mirrors the saved scale rather than the current one, so repeated calls don't toggle: a saved
    // x of 2 becomes -2 however often Flip(true) runs.
    if (on) s.x = -s.x;
    owner->transform().setLocalScale(s);
}

void AniAgent::ResetChestRotation() {
    AngleVertical = 0;
    AngleHorizontal = 0;
    UpdateChestRotation();
}

void AniAgent::UpdateChestRotation() {
    ActionController* ac = _ac.get();
    engine::Transform* spine = ac ? ac->Chest() : nullptr;
    if (!spine) return;
    engine::Vector3 up = ac->transform().up();
    engine::Vector3 right = ac->transform().right();
    // The character's axes are converted to the parent's space; a spine without a parent uses them
    // as they are.
    if (engine::Transform* parent = spine->parent()) {
        up = parent->InverseTransformDirection(up);
        right = parent->InverseTransformDirection(right);
    }
    // Multiplies onto the spine's present rotation, so calls add up unless animation rewrites the
    // bone in between.
    engine::Quaternion q = spine->localRotation() * engine::AngleAxis(AngleHorizontal, up);
    spine->setLocalRotation(q * engine::AngleAxis(-AngleVertical, right));
}

// --- per frame ---

void AniAgent::Update() {
    for (int l = 0; l < kLayers; ++l) {
        if (_frameCount[l] <= 0) continue;
        // A count that reaches 0 with nothing pending just frees the layer, so the next hash play
        // starts at once.
        if (--_frameCount[l] > 0 || !_needPlay[l]) continue;
        bool stateMode = _inStateMode;
        PlayAni(l);
        // A number request only needs its parameter reset once.
        if (stateMode) _needPlay[l] = false;
    }
}

void AniAgent::LateUpdate() {
    engine::Animator* a = animator.get();
    // Runs after the frame's animation has posed the spine. With the animator disabled nothing
    // would restore that pose, and the turn would grow frame by frame, hence the enabled test.
    if (a && a->enabled() && needUpdateRotation) UpdateChestRotation();
}
