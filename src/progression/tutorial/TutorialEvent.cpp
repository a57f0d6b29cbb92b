/*
 * Turns the first use of a control into one tutorial event. At start a trigger subscribes to what
 * its object carries, and each handler is guarded by its own flag, cleared before the event goes
 * out. The running phase receives the event through EventDispatcher and decides what the step
 * means, so nothing here changes the phase or the step. The two derived triggers replace the base
 * Start, so they never subscribe to a slider or a pointer release.
 */
#include "progression/tutorial/TutorialEvent.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"

namespace {
const bool registered_TutorialEvent = engine::ComponentRegistry::Register<TutorialEvent>("TutorialEvent");
const bool btRegistered = engine::ComponentRegistry::Register<TutorialEventBt>("TutorialEventBt");
const bool subRegistered_TutorialEvent =
    engine::ComponentRegistry::Register<TutorialSubEvent>("TutorialSubEvent");

void SendButtonEvent(const MaybeOptions& options = Options{}) {
    EventDispatcher::SendEvent(TutorialEventName(TutorialEventType::TutorialButtonEvent), options);
}

// The drop and wind lessons whose slider counts from a small move.
bool IsLightSliderPhase(int phase) {
    using P = TutorialPhase;
    // These phases need a value above 0.1 in OnSliderValue, while the shooting phase needs one
    // above 0.9.
    return phase == static_cast<int>(P::TutorialBulletFull) || phase == static_cast<int>(P::TutorialBulletFullSc) ||
           phase == static_cast<int>(P::TutorialBulletWind) || phase == static_cast<int>(P::TutorialBulletWindSc);
}
}  // namespace

void TutorialEvent::Start() {
    // The three lookups are independent, so an object with both a button and an event trigger can
    // send two events, one for each flag.
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick().AddListener(engine::Handler::Of(this, &TutorialEvent::OnClick));
    if (auto* slider = gameObject()->GetComponent<engine::Slider>())
        slider->onValueChanged().AddListener(engine::Handler::Of(this, &TutorialEvent::OnSliderValue));
    if (auto* trigger = gameObject()->GetComponent<engine::EventTrigger>())
        trigger->AddEntry(engine::EventTriggerType::PointerUp, engine::Handler::Of(this, &TutorialEvent::OnPointUp));
}

void TutorialEvent::OnClick() {
    if (!isClick) return;
    // The flag is cleared before the send, so a click raised again while the event is being
    // handled sends nothing.
    isClick = false;
    SendButtonEvent();
}

void TutorialEvent::OnPointUp(engine::PointerEventData data) {
    if (!isPointUp) return;
    isPointUp = false;
    SendButtonEvent(Options{std::any(data)});
    // The report reads the phase's step at this moment, so a step advanced during the send above
    // is reported under its new number.
    TutorialManager::ReportStep();
}

void TutorialEvent::OnSliderValue(float value) {
    const int phase = GlobalMiscData::TutorialPhase();
    const bool shoot = phase == static_cast<int>(TutorialPhase::TutorialShoot);
    // In the shooting phase 0.9 is ignored and 0.95 passes; in the light phases 0.1 is ignored and
    // 0.15 passes. In other phases the slider never counts.
    if (shoot ? value <= 0.9f : !IsLightSliderPhase(phase) || value <= 0.1f) return;
    // The slider is locked as soon as the threshold is passed, even when isSlider is already spent
    // and no event follows.
    if (auto* slider = gameObject()->GetComponent<engine::Slider>()) slider->setInteractable(false);
    if (!isSlider) return;
    isSlider = false;
    SendButtonEvent();
    if (shoot) TutorialManager::ReportStep();
}

// --- the adrenaline button ---

void TutorialEventBt::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick().AddListener(engine::Handler::Of(this, &TutorialEventBt::OnClickBt));
}

void TutorialEventBt::OnClickBt() {
    // A click during a reload returns before the flag is cleared, so the next click after the
    // reload still counts.
    if (!isClickBt || IsReloading()) return;
    isClickBt = false;
    SendButtonEvent();
}

bool TutorialEventBt::IsReloading() {
    // Each link from player to weapon may be absent, and a gap anywhere reads as not reloading,
    // which lets the click through.
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = local ? local->AIAgent() : nullptr;
    PVEWeaponManager* weapons = agent ? agent->_weaponManager.get() : nullptr;
    HWeapon* master = weapons ? weapons->MasterWeapon() : nullptr;
    return master && master->IsReloading();
}

// --- side tutorials ---

void TutorialSubEvent::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick().AddListener(engine::Handler::Of(this, &TutorialSubEvent::OnClickSub));
}

void TutorialSubEvent::OnClickSub() {
    if (!isClickSub) return;
    isClickSub = false;
    // This event has its own name, so handlers registered for "TutorialButtonEvent" are not
    // advanced by a side tutorial.
    EventDispatcher::SendEvent(TutorialEventName(TutorialEventType::SubTutorialButtonEvent));
}
