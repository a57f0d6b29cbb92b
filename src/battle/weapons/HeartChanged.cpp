/*
 * Runs the breath gauge as a small state machine on real time, so the slow motion of a hold does
 * not slow its drain or refill. The fire button's notices record the press, and Update acts on it
 * each frame, going to Step while something is left and to Empty at zero. The amount is kept
 * nowhere but in ProcessImage's fill, so without that image Power reads 0 and Update does nothing.
 * HeartCD reads isInCD before a hold and is told by Empty when the breath has run out.
 */
#include "battle/weapons/HeartChanged.h"

#include <algorithm>
#include <string>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BtManager.h"
#include "battle/weapons/HeartCD.h"
#include "battle/weapons/heart/HeartBeatingManager.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
// The local player's character sounds (its breath), when there is a player.
CharSndEffect* PlayerSound_HeartChanged() {
    ActionController* player = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = player ? player->AIAgent() : nullptr;
    return agent ? agent->_sndEffect.get() : nullptr;
}

const bool registered_HeartChanged = engine::ComponentRegistry::Register<HeartChanged>("HeartChanged");

void SetShown_HeartChanged(engine::SceneObject* obj, bool on) {
    if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

// A negative rate leaves the beat value as it is; only Empty passes a real one.
void SetHeart(HeartSta sta, int rate = -1) {
    HeartBeatingManager* heart = HeartBeatingManager::Instance();
    if (!heart) return;
    heart->_hsta = sta;
    if (rate >= 0) heart->RealHeartBeatValue = rate;
}
}  // namespace

void HeartChanged::Serialize(engine::Fields& f) {
    f.Ref("ProcessImage", ProcessImage);
    f.Ref("Heart", Heart);
    f.Ref("HeartBG", HeartBG);
    f.Ref("faguang", faguang);
}

void HeartChanged::Awake() {
    // The first object to wake keeps the instance, whereas in HeartCD the latest one takes it
    // over.
    if (!_instance) _instance = this;
}

void HeartChanged::OnDestroy() {
    Subscribe(false);
    if (t) t->Kill();
    if (_instance.get() == this) _instance = nullptr;
}

void HeartChanged::Start() {
    // These assignments replace whatever the fields held before Start. With them a full gauge
    // drains in 100 / 20 = 5 s and refills in about 100 / 10 = 10 s.
    FullPower = 100;
    ReduceSpeed = 20;
    IncressSpeed = 10;
    CD = 5;
    if (faguang) {
        // Endless loops and no auto-kill keep this one tween alive for Empty to play and Step to
        // pause, so OnDestroy has to kill it.
        t = engine::Tweens::Fade(faguang.get(), 0.1f, 0.8f)
                ->SetLoops(-1, engine::LoopType::Yoyo)
                ->SetEase(engine::Ease::OutBounce)
                ->SetUpdate(true)
                ->SetAutoKill(false);
        t->Pause();
    }
    Subscribe(true);
}

void HeartChanged::Subscribe(bool on) {
    BattleControl* controls = BattleControl::Instance();
    if (!controls || subscribed == on) return;
    auto down = engine::Handler::Of(this, &HeartChanged::OnPressDown);
    auto up = engine::Handler::Of(this, &HeartChanged::OnPressUp);
    if (on) {
        controls->OnPressInit.Add(down);
        controls->OnPressFIreUp.Add(up);
    } else {
        controls->OnPressInit.Remove(down);
        controls->OnPressFIreUp.Remove(up);
    }
    subscribed = on;
}

float HeartChanged::Power() const { return ProcessImage ? ProcessImage->fillAmount() * FullPower : 0; }

void HeartChanged::Power(float value) {
    if (ProcessImage && FullPower > 0) ProcessImage->setFillAmount(value / FullPower);
}

// --- the press ---

void HeartChanged::OnPressDown() {
    if (BattleControl* controls = BattleControl::Instance()) controls->lastIsInterRupt = false;
    if (BtManager::IsInBt()) return;
    if (CharSndEffect* sound = PlayerSound_HeartChanged()) sound->PlayBreath_01();
    isPressing = true;
    // The hide that a refill scheduled is for an idle gauge, not for this hold.
    StopCoroutine(_hideHeart);
    SetShown_HeartChanged(Heart.get(), true);
    SetHeart(HeartSta::HoldBreath);
}

void HeartChanged::OnPressUp() {
    // Unlike OnPressDown, this has no BtManager check, so a release in that mode still ends the
    // press.
    isPressing = false;
    isfirstEndHoldBreath = true;
    // With 100 points the limit is 10. A press made while the flag is still set gets no slow
    // motion from HeartCD.
    isInCD = ProcessImage && ProcessImage->fillAmount() <= 0.1f;
    SetHeart(HeartSta::Clam);
}

// --- the frame step ---

void HeartChanged::FadeTo(engine::Image* image, const engine::Color& colour, engine::Color& last) {
    // Step asks for a colour on nearly every frame; without this check the running fade would be
    // killed and restarted each time and not reach its end. The -1 start values match no real
    // colour, so the first request goes through.
    if (!image || last == colour) return;
    last = colour;
    engine::Tweens::KillTarget(image);
    engine::Tweens::Color(image, colour, 0.3f)->SetUpdate(true);
}

void HeartChanged::Update() {
    if (BtManager::IsInBt() || !ProcessImage) return;
    const float f = ProcessImage->fillAmount();
    const float dt = engine::Time::unscaledDeltaTime();
    if (f <= 0) Empty(dt);
    else Step(f, dt);
    if (currentState != tracedState) {
        engine::Trace::Line("battle", "breath gauge " + std::to_string(static_cast<int>(Power() + 0.5f)) +
                                          " state " + std::to_string(currentState) + (isInCD ? " (cool-down)" : ""));
        tracedState = currentState;
    }
}

void HeartChanged::Step(float f, float dt) {
    const float drain = -ReduceSpeed * dt, refill = IncressSpeed * dt;
    if (f >= 1) {
        if (isPressing) Power(Power() + drain);
        // State 2 here means the gauge has just finished refilling. Setting the state to 0 below
        // keeps the hide from being scheduled again on the next frame.
        if (currentState == 2) {
            StopCoroutine(_hideHeart);
            _hideHeart = StartCoroutine(HideHeartLater());
        }
        currentState = 0;
    } else if (f > 0.1f) {
        if (isPressing) {
            Power(Power() + drain);
            FadeTo(ProcessImage.get(), Yellow, lastGauge);
            currentState = 1;
        } else {
            Power(Power() + refill);
            FadeTo(ProcessImage.get(), White, lastGauge);
            currentState = 2;
        }
        FadeTo(HeartBG.get(), Gray, lastBg);
    } else {
        // Without a press the flag falls at once. A press that finds it still set takes the refill
        // branch below, even while held.
        if (!isPressing) isInCD = false;
        if (isPressing && !isInCD) {
            Power(Power() + drain);
            FadeTo(ProcessImage.get(), Yellow, lastGauge);
            FadeTo(HeartBG.get(), Red, lastBg);
        } else {
            Power(Power() + refill);
            FadeTo(ProcessImage.get(), White, lastGauge);
            FadeTo(HeartBG.get(), Gray, lastBg);
        }
        currentState = 3;
        // The first refill out of Empty lands in this low band, so the glow that Empty switched on
        // goes off here.
        if (faguang) SetShown_HeartChanged(faguang->gameObject(), false);
        if (t) t->Pause();
    }
}

void HeartChanged::Empty(float dt) {
    if (faguang) SetShown_HeartChanged(faguang->gameObject(), true);
    if (t) t->Play();
    CDRemain -= dt;
    // Empty runs on each frame at zero, so this flag keeps the interrupt from repeating; a release
    // or the end of the cool-down arms it again.
    if (isfirstEndHoldBreath) {
        if (HeartCD* hold = HeartCD::instance()) hold->InterraptHoldBreath();
        isfirstEndHoldBreath = false;
    }
    SetHeart(HeartSta::Clam, 60);
    if (CDRemain <= 0) {
        CDRemain = CD;
        if (CharSndEffect* sound = PlayerSound_HeartChanged()) sound->PlayBreath_02();
        // A button that is still down now counts as released; otherwise the low band could drain
        // the gauge straight back to zero.
        isPressing = false;
        // This step lifts the fill above 0, which hands the next frame to Step: a frame of 0.016 s
        // adds 0.16 points, a fill of 0.0016.
        Power(Power() + IncressSpeed * dt);
        isfirstEndHoldBreath = true;
    }
}

engine::Routine HeartChanged::HideHeartLater() {
    // The icon's 1 s hide runs here while there is no adrenaline manager to carry it.
    co_await engine::WaitSeconds(1);
    SetShown_HeartChanged(Heart.get(), false);
}
