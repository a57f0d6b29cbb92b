/*
 * A play request becomes a shared Play record, one StartEntry coroutine per matching entry and,
 * when the caller passed an end action, one EndLater timer. The coroutines hold the record
 * themselves, so its done and skipped flags still reach them after it has left _plays. Natural end
 * and skip both go through CleanUp and then run the end action; whichever comes first wins. _plays
 * lists only plays with an end action, and it decides which play a skip hits, whether the battle
 * view may return and when the hidden player is shown again.
 */
#include "battle/stage/GameRoutineAnimation.h"

#include <algorithm>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/FieldRecords.h"
#include "battle/stage/StageManager.h"
#include "battle/weapons/PVECameraController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/FalcrestSDKMgr.h"

namespace {
const bool registered_GameRoutineAnimation =
    engine::ComponentRegistry::Register<GameRoutineAnimation>("GameRoutineAnimation");

// The length of the animator's first clip; 0 without one.
float ClipLength(const engine::Animator* animator) {
    auto controller = animator ? animator->runtimeAnimatorController() : nullptr;
    if (!controller || controller->clips().empty()) return 0;
    return controller->clips().front().length;
}

void SetActive_GameRoutineAnimation(engine::Animator* animator, bool on) {
    if (animator && animator->gameObject()) animator->gameObject()->SetActive(on);
}

// Battle camera and interface are switched as a pair; a missing one is passed over.
void SetBattleView(bool on) {
    if (auto* cam = PVECameraController::Instance())
        if (auto* core = cam->Core()) core->setEnabled(on);
    if (auto* ui = PVEUIManager::Instance()) on ? ui->Show() : ui->Hide();
    engine::Trace::Line("battle",
                        on ? "battle camera and interface back" : "battle camera and interface hidden");
}

GAManager& Analytics_GameRoutineAnimation() {
    return SDK::FalcrestSDKMgr::GetInstance().gaManager;
}
}  // namespace

void BatchAnimators::Serialize(engine::Fields& f) {
    f.Field("IsExist", IsExist);
    f.Field("delayTime", delayTime);
    f.Ref("_animator", _animator);
}

void EventAnimator::Serialize(engine::Fields& f) {
    f.Field("ID", ID);
    f.Field("IsExist", IsExist);
    f.Field("ISplayer", ISplayer);
    f.Field("IsCamera", IsCamera);
    f.Ref("_animator", _animator);
    f.Field("delayTime", delayTime);
    FieldRecords(f, "BatchAnimator", BatchAnimator);
}

void GameRoutineAnimation::Serialize(engine::Fields& f) {
    FieldRecords(f, "EventsAnimaoter", EventsAnimaoter);
    f.Ref("UnAnimatorEffect", UnAnimatorEffect);
    f.Field("UnAnimatorEffectTimeStart", UnAnimatorEffectTimeStart);
    f.Field("UnAnimatorEffectTimeEnd", UnAnimatorEffectTimeEnd);
}

GameRoutineAnimation::GameRoutineAnimation() {
    // The cut-scene's skip button.
    RegisterMethod("SkipAniamtion", [this] { SkipAniamtion(); });
}

void GameRoutineAnimation::Awake() {
    // A second instance removes itself and leaves the first registered; _isDuplicate then keeps
    // its OnDestroy from touching Instance.
    if (Instance && Instance.get() != this) {
        _isDuplicate = true;
        engine::SceneObject::Destroy(this);
        return;
    }
    Instance = engine::Ref<GameRoutineAnimation>(this);
}

void GameRoutineAnimation::OnDestroy() {
    if (!_isDuplicate && Instance.get() == this) Instance = {};
}

void GameRoutineAnimation::PlayOrEnd(int id, Callback endAni) {
    if (Instance) Instance->Playecutscenes(id, std::move(endAni));
    else if (endAni) endAni();
}

void GameRoutineAnimation::Playecutscenes(int id, Callback endAni) {
    AnimatorEventIDforEnd = id;
    // Id 0 is the value for no cut-scene, so such a request clears the current id and starts
    // nothing.
    if (id == 0) return;
    if (!StageManager::Instance().IsStageLevelWin(100001)) Analytics_GameRoutineAnimation().NewbieAnimation();

    auto play = std::make_shared<Play>();
    play->id = id;
    play->end = std::move(endAni);
    // Entries with delays 0 and 2 and first clips of 5 and 4 seconds give 5 and 6, so the play
    // lasts 6. An entry without a clip still counts with its delay, so 0 is a valid length and
    // differs from -1.
    float longest = -1;  // seconds until the last entry's clip has run; -1 no entry
    for (size_t i = 0; i < EventsAnimaoter.size(); ++i) {
        const EventAnimator& e = EventsAnimaoter[i];
        if (e.ID != id || !e._animator) continue;
        longest = std::max(longest, e.delayTime + ClipLength(e._animator.get()));
        // The index travels instead of a reference, because the entry is looked up again after the
        // delay.
        StartCoroutine(StartEntry(play, i, e.delayTime));
    }
    engine::Trace::Line("battle", "cut-scene " + std::to_string(id) +
                                      (longest < 0 ? " has no animator" : " plays"));
    if (longest < 0) {
        // Nothing to watch: the caller goes on at once rather than waiting forever.
        AnimatorEventIDforEnd = 0;
        if (play->end) play->end();
        return;
    }
    if (!play->end) return;
    _plays.push_back(play);
    StartCoroutine(EndLater(play, longest));
}

engine::Routine GameRoutineAnimation::StartEntry(std::shared_ptr<Play> play, size_t entry, float delay) {
    if (delay > 0) co_await engine::WaitSeconds(delay);
    // Play and list may both have changed during the wait, so they are checked before the entry
    // reference is taken. No suspension follows, which keeps that reference usable to the end.
    if (play->done || entry >= EventsAnimaoter.size()) co_return;  // skipped before its turn
    EventAnimator& e = EventsAnimaoter[entry];
    engine::Animator* animator = e._animator.get();
    if (!animator) co_return;
    // hidCamera records the hiding, so that another play ending meanwhile leaves the view off.
    if (PVECameraController::Instance() && e.IsCamera) {
        SetBattleView(false);
        play->hidCamera = true;
    }
    // The cut-scene object takes over the hidden character's position and facing before it is
    // activated below. Without a local player it plays where it already stands.
    if (e.ISplayer) {
        ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
        if (Wexlo::AIAgent* agent = local ? local->AIAgent() : nullptr) {
            // One reference serves all overlapping plays; it is released once _plays is empty.
            player = engine::Ref<Wexlo::AIAgent>(agent);
            agent->UnRender();
            animator->transform().setPosition(agent->transform().position());
            animator->transform().setEulerAngles(agent->transform().eulerAngles());
        }
    }
    animator->gameObject()->SetActive(true);
    animator->setEnabled(true);
    // A fade time of 0 switches to the state without blending from whatever played before.
    animator->CrossFadeInFixedTime("Base.AnimaionEvent", 0);
    for (const BatchAnimators& b : e.BatchAnimator)
        if (b._animator) StartCoroutine(ActivateLater(b._animator, b.delayTime));
}

engine::Routine GameRoutineAnimation::ActivateLater(engine::Ref<engine::Animator> animator, float delay) {
    if (delay > 0) co_await engine::WaitSeconds(delay);
    SetActive_GameRoutineAnimation(animator.get(), true);
}

engine::Routine GameRoutineAnimation::EndLater(std::shared_ptr<Play> play, float delay) {
    co_await engine::WaitSeconds(delay);
    EndStep(play);
}

void GameRoutineAnimation::EndStep(const std::shared_ptr<Play>& play) {
    // The timer of a skipped play still runs out. Its end action has already run, so all that is
    // left is to lift isExcute: with a length of 6 seconds and a skip at 2, the flag is false from
    // second 2 to 6.
    if (play->skipped) {
        isExcute = true;
        return;
    }
    if (play->done) return;
    // Clean-up comes before the end action, because that action may start the next cut-scene. In
    // the other order, a next play with the same id would lose its AnimatorEventIDforEnd and its
    // animators to this clean-up.
    CleanUp(play);
    engine::Trace::Line("battle", "cut-scene " + std::to_string(play->id) + " ends");
    if (play->end) play->end();
    if (!EventsAnimaoter.empty() && EventsAnimaoter.front().ID == 11 &&
        StageManager::Instance().IsStageLevelWin(100001))
        Analytics_GameRoutineAnimation().NewbieTip1();
    // Tested after the end action: if that has queued a further play, the character stays hidden
    // until the last one ends.
    if (player && _plays.empty()) {
        player->Render();
        player = {};
    }
}

void GameRoutineAnimation::SkipAniamtion() {
    auto it = std::find_if(_plays.rbegin(), _plays.rend(), [](const auto& p) { return !p->done; });
    if (it == _plays.rend()) return;
    // A copy is needed here: CleanUp erases the element from _plays, which invalidates the
    // iterator and references to the element.
    std::shared_ptr<Play> play = *it;
    CleanUp(play);
    play->skipped = true;
    isExcute = false;
    engine::Trace::Line("battle", "cut-scene " + std::to_string(play->id) + " skipped");
    if (play->end) play->end();
    if (player && _plays.empty()) {
        player->Render();
        player = {};
    }
}

bool GameRoutineAnimation::OtherPlayHidesCamera(const std::shared_ptr<Play>& play) const {
    return std::any_of(_plays.begin(), _plays.end(),
                       [&](const auto& p) { return p != play && !p->done && p->hidCamera; });
}

// The argument must be the caller's own pointer, not an element of _plays, since the erase at the
// end shifts elements while comparing against it.
void GameRoutineAnimation::CleanUp(const std::shared_ptr<Play>& play) {
    play->done = true;
    // The view returns even if this play did not hide it, unless another waiting play still needs
    // it off.
    if (!OtherPlayHidesCamera(play)) SetBattleView(true);
    for (EventAnimator& e : EventsAnimaoter) {
        if (e.ID != play->id || !e._animator) continue;
        if (!e.IsExist) SetActive_GameRoutineAnimation(e._animator.get(), false);
        for (BatchAnimators& b : e.BatchAnimator)
            if (!b.IsExist) SetActive_GameRoutineAnimation(b._animator.get(), false);
    }
    // A later request may have stored another id, which has to stay.
    if (AnimatorEventIDforEnd == play->id) AnimatorEventIDforEnd = 0;
    std::erase(_plays, play);
}

// Reads the objects' own active flags rather than _plays, so an animator kept visible through
// IsExist still counts after its play has ended.
bool GameRoutineAnimation::ISPlayerAniamtor() const {
    return std::any_of(EventsAnimaoter.begin(), EventsAnimaoter.end(), [](const EventAnimator& e) {
        return e._animator && e._animator->gameObject()->activeSelf();
    });
}

void GameRoutineAnimation::PlayUnAnimatorEffect() {
    StartCoroutine(ShowEffect());
}

// The second time counts from the moment the effect appears, not from the request: with 1 and 2 it
// shows from second 1 to second 3. The reference is read again after each wait, as the object may
// be gone by then.
engine::Routine GameRoutineAnimation::ShowEffect() {
    co_await engine::WaitSeconds(UnAnimatorEffectTimeStart);
    engine::SceneObject* effect = UnAnimatorEffect.get();
    if (!effect) co_return;
    // The camera's pose is copied once, at the moment of showing.
    if (auto* cam = PVECameraController::Instance()) {
        effect->transform().setPosition(cam->transform().position());
        effect->transform().setEulerAngles(cam->transform().eulerAngles());
    }
    effect->SetActive(true);
    co_await engine::WaitSeconds(UnAnimatorEffectTimeEnd);
    if (UnAnimatorEffect) UnAnimatorEffect->SetActive(false);
}
