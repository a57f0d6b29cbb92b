/*
 * Runs the turntable tab. Enabling it loads the open group into DialManager and fills the ring
 * views; the play button draws a place, asks DialManager for the spin and starts a coroutine that
 * walks the lamp to that place. The coroutine waits duation between steps while a tween changes
 * the same field, which is what makes the lamp slow down. A started spin ends by issuing the
 * reward or by cancelling the draw, and spinning_ blocks a second one until then.
 */
#include "modes/dial/NationalDayActivityTurnTablePage.h"

#include <cstdlib>
#include <string>

#include "armory/StorageManager.h"
#include "data/Localization.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "modes/activity/ActivityManager.h"
#include "modes/dial/DialManager.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_NationalDayActivityTurnTablePage =
    engine::ComponentRegistry::Register<NationalDayActivityTurnTablePage>("NationalDayActivityTurnTablePage");

void TraceLine_NationalDayActivityTurnTablePage(const std::string& text) {
    engine::Trace::Line("modes", "NationalDayActivityTurnTablePage: " + text);
}
}  // namespace

// Steps are counted on an unrolled ring, and the caller reduces them modulo views. With 8 views, 2
// laps, place 3, lastCount 5 and currentIndex -1, i runs from 0 to 18, slows at 14 and lands on 18
// % 8 = 2, the view of place 3. From currentIndex 7 the same spin starts at 8 and takes 11 steps
// instead of 19.
NationalDayActivityTurnTablePage::SpinPlan NationalDayActivityTurnTablePage::Plan(int currentIndex, int count,
                                                                                    int laps, int views,
                                                                                    int lastCount) {
    SpinPlan plan;
    plan.first = currentIndex + 1;
    plan.end = count + laps * views;
    plan.slowAt = plan.end - lastCount;
    return plan;
}

// --- set-up ---

void NationalDayActivityTurnTablePage::Awake() {
    RegisterMethod("OnBtnPlayClicked", [this] { OnBtnPlayClicked(); });
}

void NationalDayActivityTurnTablePage::OnEnable() {
    Init(std::nullopt);
}

void NationalDayActivityTurnTablePage::Init(const MaybeOptions&) {
    const int group = Activity::ActivityManager::Instance().GetCurrentOpenActivebyType(Activity::E_Activity::Lottery);
    if (group == 0) {
        TraceLine_NationalDayActivityTurnTablePage("no open turntable");
        return;
    }
    auto& dials = DialManager::Instance();
    // Must come before the loop: the views and the weapon search below read the slots it loads.
    dials.InitDialInfo(group, DialManager::RecordType);
    rewardWeapon.reset();
    weaponItem = {};
    for (size_t k = 0; k < items.size(); ++k) {
        LuckeyTurntableItem* view = items[k].get();
        if (!view) continue;
        view->Init();
        view->SetId(static_cast<int>(k) + 1);
        view->Load();
        const Dial* slot = dials.GetDialByItemId(static_cast<int>(k) + 1);
        if (slot && slot->isWeapon()) {
            // The slot is copied, so it does not depend on the dial list staying as it is. With
            // several weapon slots the last one wins.
            rewardWeapon = *slot;
            weaponItem = items[k];
            weaponImg = view->reward;
        }
    }
    CheckWeaponState();
    CheckCoinIsEnough();
    RefreshNeededExpend();
    if (failed) failed->Complete();
}

void NationalDayActivityTurnTablePage::RefreshUI() {
    CheckWeaponState();
    CheckCoinIsEnough();
}

void NationalDayActivityTurnTablePage::CheckWeaponState() {
    const bool owned = rewardWeapon && StorageManager::Instance().GetWeaponData(rewardWeapon->ID) != nullptr;
    if (owned) haveWeapon = true;
    if (weaponItem && weaponItem->gray) weaponItem->gray->SetActive(owned || haveWeapon);
}

void NationalDayActivityTurnTablePage::CheckCoinIsEnough() {
    if (begin) begin->setColor(DialManager::Instance().JudgeCanDraw() ? Green : Grey);
}

void NationalDayActivityTurnTablePage::RefreshNeededExpend() {
    if (priceText)
        priceText->setText(Wexlo::Localization::GetText("festival24") +
                           std::to_string(std::llabs(DialManager::Instance().GetNeededPrice().Price)));
}

void NationalDayActivityTurnTablePage::PopCoinNotEnough() {
    if (!failed) return;
    failed->gameObject()->SetActive(true);
    failed->Restart();
}

// --- the spin ---

void NationalDayActivityTurnTablePage::OnBtnPlayClicked() {
    if (spinning_) return;
    auto& dials = DialManager::Instance();
    // Drawn before anything is asked for, so a place the ring can not show costs nothing.
    const int count = dials.GetRandomReward(haveWeapon, 1);
    if (count < 1 || !dials.GetDialByItemId(count) || GetItemIdByDialId(count) < 0) {
        TraceLine_NationalDayActivityTurnTablePage("place " + std::to_string(count) +
                                                   " has no slot or view, no spin");
        return;
    }
    if (!dials.TryDraw(nullptr, [this] { PopCoinNotEnough(); })) {
        CheckCoinIsEnough();
        return;
    }
    TraceLine_NationalDayActivityTurnTablePage("spin to place " + std::to_string(count));
    // From here the draw is pending in DialManager until IssueReward or CancelDraw ends it. The
    // flag is set before the coroutine starts, because PlayEffect may clear it again straight
    // away.
    spinning_ = true;
    PlayMask();
    // Reset, because the slow-down of the last spin leaves it raised towards maxTime.
    duation = mintTime;
    routine_ = StartCoroutine(PlayEffect(count));
}

void NationalDayActivityTurnTablePage::PlayMask() {
    if (engine::Image* mask = PageManager::Instance().blackMask()) {
        mask->setAlpha(0);
        mask->gameObject()->SetActive(true);
    }
}

void NationalDayActivityTurnTablePage::CancleMask() {
    if (engine::Image* mask = PageManager::Instance().blackMask()) {
        mask->setAlpha(1);
        mask->gameObject()->SetActive(false);
    }
}

engine::Routine NationalDayActivityTurnTablePage::PlayEffect(int count) {
    const int views = static_cast<int>(items.size());
    // As count is at least 1, this also stops an empty ring, where i % views below would divide by
    // zero.
    if (views < count) {
        CancleMask();
        DialManager::Instance().CancelDraw();
        spinning_ = false;
        co_return;
    }
    PageManager::Instance().SetIsCanBack(false);
    ClearEffect();
    const SpinPlan plan = Plan(currentIndex, count, n, views, lastCount);
    auto speed = [this](float end, float length, const engine::AnimationCurve& curve) {
        // Just one tween may write duation, so the running one is killed before the next starts.
        StopSpeedTween();
        // The page is its target, so the tween dies with it.
        speedTween_ = engine::Tweens::Float([this] { return duation; }, [this](float v) { duation = v; }, end, length)
                          ->SetTarget(this);
        if (curve.length() > 0) speedTween_->SetEase(curve);
    };
    speed(mintTime, accTime, acCurve);
    for (int i = plan.first; i < plan.end; ++i) {
        const int index = i % views;
        if (item) item->Close();
        item = items[static_cast<size_t>(index)];
        if (item) item->Open();
        if (i == plan.slowAt) speed(maxTime, deAccTime, deCurve);
        // The delay is read anew at each step, which is how the tween's changes reach the lamp.
        co_await engine::WaitSeconds(duation);
        // Stored after the wait, so a spin stopped during it leaves the index of the last
        // completed step, and the next spin goes on from there.
        currentIndex = index;
    }
    StopSpeedTween();  // the slow-down may still run when the lamp lands
    PlayEnd(count);
    PageManager::Instance().SetIsCanBack(true);
}

void NationalDayActivityTurnTablePage::PlayEnd(int count) {
    // Cleared before the grant, so if the page is disabled while the reward is issued, OnDisable
    // does not cancel that draw.
    spinning_ = false;
    CancleMask();
    DialManager::Instance().IssueReward(count);
    // Checked again after the grant, since both the owned weapons and the balance may have
    // changed.
    CheckWeaponState();
    CheckCoinIsEnough();
}

void NationalDayActivityTurnTablePage::ClearEffect() {
    for (auto& view : items)
        if (view) view->Close();
}

int NationalDayActivityTurnTablePage::GetItemIdByDialId(int dialId) const {
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k] && items[k]->GetID() == dialId) return static_cast<int>(k);
    return -1;
}

void NationalDayActivityTurnTablePage::OnDisable() {
    if (!spinning_) return;
    // Stopped before EndSpin, so the coroutine can not reach PlayEnd once the draw has been
    // cancelled.
    StopCoroutine(routine_);
    EndSpin();
}

void NationalDayActivityTurnTablePage::EndSpin() {
    spinning_ = false;
    StopSpeedTween();
    DialManager::Instance().CancelDraw();
    CancleMask();
    ClearEffect();
    PageManager::Instance().SetIsCanBack(true);
    TraceLine_NationalDayActivityTurnTablePage("spin given up");
}

void NationalDayActivityTurnTablePage::StopSpeedTween() {
    if (speedTween_) speedTween_->Kill();
    speedTween_ = nullptr;
}

// --- engine callbacks ---

void NationalDayActivityTurnTablePage::Serialize(engine::Fields& f) {
    f.RefList("items", items);
    f.Field("acCurve", acCurve);
    f.Field("deCurve", deCurve);
    f.Field("mintTime", mintTime);
    f.Field("duation", duation);
    f.Field("maxTime", maxTime);
    f.Field("accTime", accTime);
    f.Field("deAccTime", deAccTime);
    f.Field("n", n);
    f.Field("lastCount", lastCount);
    f.Ref("failed", failed);
    f.Ref("priceText", priceText);
    f.Ref("begin", begin);
    f.Ref("weaponImg", weaponImg);
    f.Ref("weaponItem", weaponItem);
    f.Field("weaponId", weaponId);
}
