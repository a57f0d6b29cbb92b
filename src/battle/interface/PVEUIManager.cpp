/*
 * Drives the battle screen as a single scene-wide root that the rest of the battle reaches through
 * Instance(). Calls about ammo, health, weapons and aiming pass through it to the touch controls,
 * the indicators and the crosshair manager, and a part that is not set is skipped. Awake must
 * claim the root and register the named methods before Invoke can use them, and Init then starts
 * the coroutine that builds the top menu and sets up the canvas. Alert banners go through a
 * coroutine that waits for the task panel to close and weighs the new state against the one last
 * shown. At the end of a battle ShowWin or ShowFailed takes the controls away, opens the result
 * page and schedules the time stop. The Go... methods leave for the lobby scene, and most of them
 * first let CheckTutorialPhase redirect the player.
 */
#include "battle/interface/PVEUIManager.h"

#include <cmath>
#include <cstdio>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/LevelUpPage.h"
#include "battle/interface/LosePage.h"
#include "battle/interface/PausePage.h"
#include "battle/interface/WinPage.h"
#include "battle/stage/GameRoutineAnimation.h"
#include "battle/stage/PVEGameEvents.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/heart/HeartBeatingManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/PVECameraController.h"
#include "common/GlobalMiscData.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/StaticValueManager.h"
#include "data/records/StageRecords.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/UserRoleInfo.h"
#include "progression/UserRoleManager.h"
#include "resources/DownloadMgr.h"
#include "resources/ResManager.h"
#include "store/PackagePopPage.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageManagerInGame.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/TopMenu.h"

namespace {
const bool registered_PVEUIManager = engine::ComponentRegistry::Register<PVEUIManager>("PVEUIManager");

// A null object is ignored, so callers can pass optional template parts without checking them
// first.
void SetShown_PVEUIManager(engine::SceneObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}
// For a component this switches the whole object it sits on, not just the component.
template <class T>
void SetShown_PVEUIManager(const engine::Ref<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
// Overload resolution prefers this non-template version for a SceneObject reference. Without it
// the template above would be chosen and would ask a scene object for its own gameObject().
void SetShown_PVEUIManager(const engine::Ref<engine::SceneObject>& obj, bool on) {
    SetShown_PVEUIManager(obj.get(), on);
}

// Looks at the whole hierarchy, so an object that is itself active under a hidden parent counts as
// not shown.
bool IsShown(const engine::Ref<engine::SceneObject>& obj) { return obj && obj->activeInHierarchy(); }

// One row of the alert banner's table.
struct Banner_PVEUIManager {
    // Picks the colour and icon, and lets the banner through even while CurrentIsDanger is set.
    bool danger;             // the danger style; else caution
    const char* line1;       // localization keys
    const char* line2;
    // Kept apart from `danger` because the two can differ: row 8 has the caution look, yet once
    // shown it holds back later caution rows.
    bool blocksCaution;      // CurrentIsDanger afterwards
};
// States count from 1 while the table counts from 0, so state 3 reads table[2]. Anything outside 1
// to 13 gives null. The order of the rows is therefore part of the contract with the callers, and
// a new row needs the upper bound raised too.
const Banner_PVEUIManager* BannerOf(int state) {
    static const Banner_PVEUIManager table[] = {
        {true, "Settlement25", "Settlement33", true},    // 1 TargetFlee
        {true, "Settlement25", "Settlement27", true},    // 2 Attack
        {false, "Settlement23", "Settlement24", false},  // 3 Warning
        {false, "Settlement23", "Settlement28", false},  // 4 PeopleWarning
        {false, "Settlement23", "Settlement34", false},  // 5 ZombieAppear
        {true, "Settlement25", "Settlement36", true},    // 6 ZombieAttack
        {true, "Settlement25", "Settlement29", true},    // 7 ProtectPeople
        {false, "Settlement23", "Settlement31", true},   // 8 ProtectHostage
        {true, "Settlement25", "Settlement32", true},    // 9 ProtectPolice
        {true, "Settlement25", "Settlement30", true},    // 10 FriendUnderFire
        {true, "Settlement25", "Settlement38", true},    // 11 PoliceUnderFire
        {false, "Settlement23", "Settlement35", false},  // 12 ArmoredCarAppear
        {true, "Settlement25", "Settlement37", true},    // 13 CrazyOXAppear
    };
    return state >= 1 && state <= 13 ? &table[state - 1] : nullptr;
}

// The weapon in the local player's hands, or null.
HWeapon* LocalMasterWeapon_PVEUIManager() {
    // Each link can be missing, for instance before the player has spawned, so every step is
    // checked and the first gap yields null.
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = local ? local->AIAgent() : nullptr;
    PVEWeaponManager* weapons = agent ? agent->_weaponManager.get() : nullptr;
    return weapons ? weapons->MasterWeapon() : nullptr;
}

// The static value looked up by `id` is itself a stage id, and that stage is the one tested for a
// win.
bool StageWon(StaticType id) {
    const int stage = static_cast<int>(StaticValueManager::Instance().GetStaticValue(id));
    return StageManager::Instance().IsStageLevelWin(stage);
}
}  // namespace

// --- lifetime ---

void PVEUIManager::Awake() {
    // A second root removes itself and returns before it touches the page stack or registers
    // handlers, so the first root keeps running undisturbed.
    if (_instance) {
        engine::SceneObject::Destroy(gameObject());
        return;
    }
    _instance = this;
    // A battle's pages went with its scene: the next one (a restart too) starts with none of them.
    PageManagerInGame& pages = PageManagerInGame::GetInstance();
    // The page manager is a singleton that outlives the scene, so these entries would otherwise
    // still refer to pages of the previous battle. All four are reset together to keep the stack,
    // the reuse list and the current page in agreement.
    pages._pageStack.clear();
    pages._reusePages.clear();
    pages._curActivePage = nullptr;
    pages._curPageName.clear();
    // Both registrations are mirrored in OnDestroy with the same key, object and method. A handler
    // added here needs its counterpart there, or the dispatcher would keep a pointer to a
    // destroyed root.
    EventDispatcher::RegEvent(UIEventKeyDef::PVEUIManage_AlertnessShow,
                              engine::Handler::Of(this, &PVEUIManager::AlertnessShow));
    EventDispatcher::RegEvent(UIEventKeyDef::PVEUIManage_TaskShowClose,
                              engine::Handler::Of(this, &PVEUIManager::TaskShowClose));
    // Invoke and CancelInvoke find methods by these exact strings, odd spellings included, so a
    // name must be changed here and at its callers together.
    RegisterMethod("HeartBeatingTextChaning", [this] { HeartBeatingTextChaning(); });
    RegisterMethod("DealyTimePause", [this] { DealyTimePause(); });
    RegisterMethod("CloseGasMaskImageBlack", [this] { CloseGasMaskImageBlack(); });
    // The buttons of the template reach the root by these names.
    RegisterMethod("ShowPause", [this] { ShowPause(); });
    RegisterMethod("ClosePause", [this] { ClosePause(); });
}

void PVEUIManager::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here. It registered nothing, and going on would
    // clear the _instance that belongs to the live root.
    if (_instance.get() != this) return;
    EventDispatcher::UnRegEvent(UIEventKeyDef::PVEUIManage_AlertnessShow,
                                engine::Handler::Of(this, &PVEUIManager::AlertnessShow));
    EventDispatcher::UnRegEvent(UIEventKeyDef::PVEUIManage_TaskShowClose,
                                engine::Handler::Of(this, &PVEUIManager::TaskShowClose));
    CancelInvoke("HeartBeatingTextChaning");
    _instance.reset();
}

void PVEUIManager::Init() { StartCoroutine(GameInit()); }

// The steps before the wait run without a frame's delay; the play flag, the experience ratio and
// the canvas camera are set only after the end of that frame. Code that needs those values must
// not read them straight after Init.
engine::Routine PVEUIManager::GameInit() {
    UIAudioManager::Instance().StopBgMusic();
    CreateTopMenu();
    if (control) control->Init();
    co_await engine::WaitEndOfFrame();

    using Mode = GlobalMiscData::GameMode;
    const Mode mode = GlobalMiscData::Instance()._gameMode;
    // In these four modes a stage that is not yet won clears _hasPlayed, and CheckTutorialPhase
    // redirects only while that flag is false. A stage won earlier, or another mode, leaves the
    // flag as it was.
    if ((mode == Mode::SinglePVE || mode == Mode::RewardMode || mode == Mode::BlackList || mode == Mode::TargetRange) &&
        !StageManager::Instance().IsStageLevelWin(SectionManager::Instance().subLevelId))
        _hasPlayed = false;
    SetShown_PVEUIManager(ShootEffectImage, false);
    if (auto role = UserRoleManager::Instance().userRoleInfo) {
        // Progress is measured against the requirement of the next level: with 50 experience and a
        // need of 200 it becomes 0.25. A need of zero or less gives 0 instead of a division by
        // zero.
        const int need = UserRoleInfo::GetNeedExpByLv(role->srvData.lv + 1);
        ExpProgress = need > 0 ? static_cast<float>(role->srvData.exp) / static_cast<float>(need) : 0;
    }
    canvas = gameObject()->GetComponent<engine::Canvas>();
    if (canvas) {
        // In this mode the canvas is drawn through a camera, so the battle's UI camera is attached
        // as well. Without a camera controller the mode is still switched but no camera is
        // assigned.
        canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
        if (PVECameraController* cam = PVECameraController::Instance()) canvas->setWorldCamera(cam->UICamera());
    }
}

// The menu is created up front but left hidden, and BattleHide then puts it into its battle form.
void PVEUIManager::CreateTopMenu() {
    PageManager& pages = PageManager::Instance();
    pages.InitTopMenu();
    if (TopMenu* top = pages.topMenu.get()) {
        top->gameObject()->SetActive(false);
        top->BattleHide();
    }
}

// --- forwarders to the touch controls ---

void PVEUIManager::OnPlayerStateChange(int state) {
    if (control) control->OnPlayerStateChange(state);
}

void PVEUIManager::OnMoveToBunker(Bunker* bunker) {
    if (control) control->OnMoveToBunker(bunker);
}

// Ammo changes reach two listeners: the controls receive the counts, while the crosshair manager
// is told only that a shot changed them. RefreshAmmo also comes through here without a shot being
// fired.
void PVEUIManager::OnFireAmmo(int cur, int total) {
    if (control) control->OnFireAmmo(cur, total);
    if (crosshairMng) crosshairMng->OnFireAmmo();
}

void PVEUIManager::InitItems(const EquipSkillList& skills) {
    if (control) control->InitItemCount(skills);
    // The game manager takes a shared list, so it is given its own copy, and later changes to the
    // caller's list do not reach it.
    PVEGameManager::Instance().InitSkills(std::make_shared<EquipSkillList>(skills));
}

void PVEUIManager::UpdateItems(const std::shared_ptr<EquipSkill>& skill, ItemOpType type) {
    // The skill is dereferenced for the controls and so must be non-null there. The game manager
    // receives the pointer itself, null included.
    if (control && skill) control->UpdateItemCount(*skill, static_cast<int>(type));
    PVEGameManager::Instance().UpdateSkill(skill);
}

void PVEUIManager::InitWeapons(HWeapon* weapon) {
    if (control) control->InitWeapons(weapon);
}

void PVEUIManager::ShowCoolDown(int skillId, float cd) {
    if (control) control->ShowCoolDownBySkillId(skillId, cd);
}

void PVEUIManager::ReleaseFireButton() {
    if (control) control->EndBreathIcon();
}

void PVEUIManager::EnableAwardMode(bool isAward) {
    if (control) control->EnableSwitchWeapon(!isAward);
}

void PVEUIManager::OnCurrentWeaponReloadOver(HWeapon* weapon, bool isPlayerNotStd) {
    // The reload indicator goes away even when there is no local player any more. The crosshair
    // change and the control update need that player, so they come after the check.
    if (crosshairMng) crosshairMng->HideReloadIndicator();
    if (!Wexlo::ActorManager::Instance().LocalPlayer()) return;
    if (crosshairMng) crosshairMng->ChangeWeaponCrosshair(weapon, isPlayerNotStd);
    if (control) control->OnReloadOver(weapon);
}

// --- forwarders to the indicators ---

void PVEUIManager::OnPlayerHpChange(float curHp, int totalHp, int deltaHp) {
    if (indicator) indicator->OnPlayerHpChange(curHp, totalHp, deltaHp);
}
void PVEUIManager::OnTeamMemHpChange(int instanceId, float newPercent) {
    if (indicator) indicator->OnTeamMemHpChange(instanceId, newPercent);
}
void PVEUIManager::OnTeamMemBeKill(int instanceId) {
    if (indicator) indicator->OnTeamMemBeKill(instanceId);
}
void PVEUIManager::OnPlayerBeHit(Pawn* attacker, ActionController* player) {
    if (indicator) indicator->OnPlayerBeHit(attacker, player);
}
void PVEUIManager::ClearComboInfo() {
    if (indicator) indicator->ClearTmpText();
}

// --- forwarders to the crosshair manager ---

void PVEUIManager::RefreshCrosshair(float currAccuracy) {
    if (crosshairMng) crosshairMng->DrawCrosshair(currAccuracy);
}
void PVEUIManager::ShowRecoil() {
    if (crosshairMng) crosshairMng->ShowFlacrestRecoil();
}
void PVEUIManager::ShowBx() {
    if (crosshairMng) crosshairMng->ShowBx();
}
void PVEUIManager::QuitBx() {
    if (crosshairMng) crosshairMng->QuitBx();
}
void PVEUIManager::ShowMoveAni(float x, float y) {
    // The animation belongs to the crosshair in use at the moment, so nothing happens while none
    // is selected.
    Crosshair* current = crosshairMng ? crosshairMng->currCrosshair.get() : nullptr;
    if (current) current->ShowMoveAni(x, y);
}
// The use-limit ring of a timed skill runs on the current crosshair's cool-down.
void PVEUIManager::ShowUseLimit(float limitTime) {
    if (crosshairMng) crosshairMng->ShowCoolDown(limitTime);
}
void PVEUIManager::HideUseLimit() {
    if (crosshairMng) crosshairMng->StopCoolDown();
}
void PVEUIManager::ShowCrossHair() {}

// --- visibility ---

void PVEUIManager::Hide() {
    // Only the canvas is disabled. The object stays active, so Show can undo this by enabling the
    // same component again.
    if (canvas) canvas->setEnabled(false);
}

void PVEUIManager::Show() {
    // Fetches the component from the object instead of using the `canvas` field, so it does not
    // depend on GameInit having filled that field.
    if (auto* c = gameObject()->GetComponent<engine::Canvas>(); c && !c->enabled()) c->setEnabled(true);
}

void PVEUIManager::HideAttackControl(bool toHide) {
    // The breath state is ended while the control object is still active, before the line below
    // deactivates it.
    if (toHide && control) control->EndBreathIcon();
    SetShown_PVEUIManager(ControlObject(), !toHide);
}

// Undoes more than HideBattleControl does: the canvas, control object, crosshair and indicators
// are all shown again, and the ammo display is refreshed once a weapon is in hand.
void PVEUIManager::ShowBattleControl() {
    Show();
    SetShown_PVEUIManager(ControlObject(), true);
    SetShown_PVEUIManager(crosshairMng, true);
    if (indicator) indicator->Show();
    RefreshAmmo();
    if (control) SetShown_PVEUIManager(control->FalcrestSlider, true);
}

void PVEUIManager::HideBattleControl() {
    // The lambda runs a second later, when this root may no longer be there, so it captures its
    // own reference to the controls rather than `this` and checks it again. Only the scope slider
    // is hidden, not the whole control object.
    engine::Ref<BattleControl> controls = control;
    StartCoroutine(Delay(1, [controls] {
        if (controls) SetShown_PVEUIManager(controls->FalcrestSlider, false);
    }));
}

void PVEUIManager::DisableBattleControl() { EnableButtons(false); }
void PVEUIManager::EnableBattleControl() { EnableButtons(true); }

// Changes the buttons' enabled state and leaves the objects visible, unlike HideAttackControl,
// which hides the control object itself.
void PVEUIManager::EnableButtons(bool on) {
    if (engine::SceneObject* obj = ControlObject())
        for (engine::Button* button : obj->GetComponentsInChildren<engine::Button>(true)) button->setEnabled(on);
}

engine::SceneObject* PVEUIManager::ControlObject() const { return control ? control->gameObject() : nullptr; }

void PVEUIManager::UIClose() {
    for (auto& obj : gameObjects) SetShown_PVEUIManager(obj, false);
}

void PVEUIManager::ColBtEffect(bool show) {
    SetShown_PVEUIManager(btimage, show);
}

void PVEUIManager::RefreshAmmo() { StartCoroutine(WaitWeapon()); }

// Polls once per frame until the local player holds a weapon, so RefreshAmmo may be called before
// the player has been set up.
engine::Routine PVEUIManager::WaitWeapon() {
    while (!LocalMasterWeapon_PVEUIManager()) co_await engine::NextFrame();
    HWeapon* weapon = LocalMasterWeapon_PVEUIManager();
    // Goes through Instance() after the wait rather than relying on this object still being the
    // current root.
    if (PVEUIManager* root = Instance()) root->OnFireAmmo(weapon->CurrAmmo(), weapon->CurrAmmoTotal());
}

// The parameters are taken by value because the coroutine keeps its own copies across the wait. A
// reference to the caller's lambda would dangle by the time it is used.
engine::Routine PVEUIManager::Delay(float seconds, std::function<void()> action) {
    co_await engine::WaitSeconds{seconds};
    if (action) action();
}

// --- alert banner, talk box, clock, heart text ---

void PVEUIManager::ShowAIState(int state) { StartCoroutine(WaitTaskBtn(state)); }

engine::Routine PVEUIManager::WaitTaskBtn(int state) {
    // Repeated reports of the state already on display end here, so they neither wait nor rewrite
    // the banner.
    if (currentState == state) co_return;
    while (IsShown(TaskShow)) co_await engine::NextFrame();
    // Checked after the wait, so the answer is the one valid when the banner would appear.
    if (GlobalMiscData::GetIsTutorialBattle()) co_return;
    SetShown_PVEUIManager(Alertness, true);
    const int stage = SectionManager::Instance().subLevelId;
    // On these three stages the banner object stays hidden, but the code below still fills it in
    // and records the state, so the priority rules keep working.
    if (stage == 100817 || stage == 100806 || stage == 100831) SetShown_PVEUIManager(Alertness, false);
    const Banner_PVEUIManager* banner = BannerOf(state);
    // An unknown state leaves the texts, the icons and currentState as they were, although the
    // banner object has already been shown or hidden above.
    if (!banner) co_return;
    // A caution row gives way while the last shown row blocks caution. After state 2, state 3 is
    // held back, and so is state 8 because it has the caution look. After state 3, state 2 is
    // shown, since danger rows always pass this test.
    if (!banner->danger && CurrentIsDanger) {
        engine::Trace::Line("battle",
                            "ai state " + std::to_string(state) + " held back: a danger banner is up");
        co_return;
    }
    if (Des) Des->Key(banner->line1);
    if (Des1) Des1->Key(banner->line2);
    const engine::Color color = banner->danger ? DangerColor : AlertnessColor;
    if (DesText) DesText->setColor(color);
    if (Des1Text) Des1Text->setColor(color);
    SetShown_PVEUIManager(DangerIcon, banner->danger);
    SetShown_PVEUIManager(AlertnessIcon, !banner->danger);
    // Recorded only once the banner has really been filled in. A state held back above is not
    // remembered, so the same state can be requested again later.
    currentState = state;
    CurrentIsDanger = banner->blocksCaution;
    engine::Trace::Line("battle", "ai state " + std::to_string(state) + " shown: " + banner->line1 + " " + banner->line2);
}

void PVEUIManager::ChangeState() {
    SetShown_PVEUIManager(Danger, true);
    SetShown_PVEUIManager(Alertness, false);
}

MaybeOptions PVEUIManager::AlertnessShow(bool, const MaybeOptions&) {
    // Despite the handler's name, it hides the alert while the task panel is visible and otherwise
    // does nothing.
    if (IsShown(TaskShow)) SetShown_PVEUIManager(Alertness, false);
    return std::nullopt;
}

MaybeOptions PVEUIManager::TaskShowClose(bool, const MaybeOptions&) {
    SetShown_PVEUIManager(GasMaskImageBlack, true);
    // The black image covers the view for one second, and the registered method then takes it
    // away.
    Invoke("CloseGasMaskImageBlack", 1);
    return std::nullopt;
}

void PVEUIManager::CloseGasMaskImageBlack() {
    SetShown_PVEUIManager(GasMaskImageBlack, false);
}

// `up` and `down` are localization keys, not finished text, and each line is skipped if its text
// object is not set.
void PVEUIManager::ShowTalkFarm(const engine::Color& upColor, const std::string& up, const engine::Color& downColor,
                                const std::string& down) {
    SetShown_PVEUIManager(talkFarm, true);
    if (upcontent) {
        upcontent->setColor(upColor);
        upcontent->setText(Wexlo::Localization::GetText(up));
    }
    if (downcontent) {
        downcontent->setColor(downColor);
        downcontent->setText(Wexlo::Localization::GetText(down));
    }
}

void PVEUIManager::SetTimeText(float remainTime) {
    if (!(remainTime >= 0)) return;  // negative or not a number
    // The fraction is dropped, so 125.9 seconds shows as 02:05. Minutes are not wrapped into
    // hours: 6000 seconds shows as 100:00.
    const long t = static_cast<long>(remainTime);
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", t / 60, t % 60);
    if (!indicator || !indicator->timmer) return;
    indicator->timmer->setText(text);
    // The clock's parent object is activated with each update, so the first valid time also makes
    // the clock appear.
    if (engine::Transform* parent = indicator->timmer->gameObject()->transform().parent())
        parent->gameObject()->SetActive(true);
    // Because fractions are dropped, any remainder below one second counts as time over: 0.9
    // already reads 00:00. The flag is only set here, and a later, larger time does not clear it.
    if (indicator->timmer->text() == "00:00") indicator->IsTimeOver = true;
}

void PVEUIManager::HeartBeatingTextChaning() {
    HeartBeatingManager* heart = HeartBeatingManager::Instance();
    // `hbv` is the value last displayed. Without a heart manager it is compared with itself, so
    // the method returns and the old text stays.
    const int value = heart ? heart->HeatBeatValue : hbv;
    if (value == hbv) return;
    if (_hbtextani) _hbtextani->CrossFade("HeartbeatValueChaing", 0);
    if (HeartText) HeartText->setText(std::to_string(value));
    hbv = value;
}

// --- pause and the end of the battle ---

void PVEUIManager::ShowPause() {
    // Pausing is refused during the stage animation, while a bullet flight is being shown and
    // after the game has ended. These checks come first, so no page is created in those cases.
    if (GameRoutineAnimation::Instance && GameRoutineAnimation::Instance->ISPlayerAniamtor()) return;
    if (PVELevelManager* level = PVELevelManager::Instance(); level && level->IsBulletFlyTime()) return;
    if (PVEGameEvents::Instance().IsGameEnd) return;
    // One pause page: a second over it would leave the first behind when Continue closes the top.
    PageManager& pages = PageManager::Instance();
    for (const auto& pop : pages._popPageArray)
        if (dynamic_cast<PausePage*>(pop.get()) && pop->gameObject()->activeSelf()) return;
    // Pop-ups in the array that are not active do not count above, so an earlier pause page that
    // was closed does not prevent a new one.
    pages.PopPage("PausePage", Options{});
}

void PVEUIManager::ShowWin(const LevelUpData& levelUpData, const std::vector<PVELevelManager::SrvAward>& awards,
                           const std::vector<PVELevelManager::KillAward>& killAwards, int /*score*/) {
    // Time is stopped 0.3 seconds later rather than at once, which leaves the steps below room to
    // start while the clock still runs.
    Invoke("DealyTimePause", 0.3f);
    if (control) {
        control->HideTouchlayer();
        control->RemoveFireBtnTriger();
        if (control->FalcrestSlider) control->FalcrestSlider->setEnabled(false);
    }
    HideBattleControl();
    if (indicator) {
        // Both goals are marked as reached before ShowTaskLabel, so the label is drawn with the
        // final state.
        indicator->IsKillAll = true;
        indicator->IsKilltarget = true;
        indicator->ShowTaskLabel();
    }
    StopLocalRain();
    if (control) control->HideBtEffect();
    // The win page receives its options by position: level-up data, awards, kill awards. The lose
    // page gets no level-up data, so its awards come first.
    StartCoroutine(WinRoutine(Options{levelUpData, awards, killAwards}));
    FreezeScopeBlur();
    if (GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::TargetRange) {
        if (auto role = UserRoleManager::Instance().userRoleInfo) {
            const auto& temp = role->TargetRangeTempWapon();
            std::shared_ptr<WeaponData> trial = temp ? temp->TempWeapondata : nullptr;
            // The trial weapon is offered for sale only when the role has one and the storage does
            // not already hold a weapon with its id, so a weapon the player owns is not offered.
            if (trial && !StorageManager::Instance().GetWeaponData(trial->props.id))
                PageManager::Instance().PopPage("WeaponDescountPopPage", Options{trial});
        }
    }
}

void PVEUIManager::ShowFailed(const std::vector<PVELevelManager::SrvAward>& awards,
                              const std::vector<PVELevelManager::KillAward>& killAwards) {
    Invoke("DealyTimePause", 0.3f);
    HideBattleControl();
    if (control) {
        control->RemoveFireBtnTriger();
        if (control->FalcrestSlider) control->FalcrestSlider->setEnabled(false);
        control->HideTouchlayer();
        control->HideBtEffect();
    }
    // Unlike a win, a loss leaves the task flags alone and offers no trial weapon.
    StartCoroutine(LoseRoutine(Options{awards, killAwards}));
    FreezeScopeBlur();
}

void PVEUIManager::FreezeScopeBlur() {
    if (!control) return;
    // The flag is cleared before the game-over call, so that call already sees it as false.
    control->IsCanSetShader = false;
    control->IsGameoverSetShader();
}

void PVEUIManager::StopLocalRain() {
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = local ? local->AIAgent() : nullptr;
    if (CharSndEffect* sound = agent ? agent->_sndEffect.get() : nullptr) sound->StopRain();
}

engine::Routine PVEUIManager::WinRoutine(Options options) {
    // The page is requested before the wait, so the three seconds only keep this coroutine alive
    // longer and do not delay the page.
    PageManagerInGame::GetInstance().GoPage(PageDef::Name_WinPage, options);
    co_await engine::WaitSeconds{3};
}

engine::Routine PVEUIManager::LoseRoutine(Options options) {
    PageManagerInGame::GetInstance().GoPage(PageDef::Name_LosePage, options);
    co_await engine::WaitSeconds{3};
}

// Stops scaled game time for the whole process, not only for this screen. This class does not set
// the scale back, so whoever leaves or restarts the battle has to.
void PVEUIManager::DealyTimePause() { engine::Time::setTimeScale(0); }

void PVEUIManager::ShowGveResult(bool /*isWin*/) { HideBattleControl(); }

// --- offer and page objects ---

namespace {
// A hidden copy of a page or pop-up template under the battle's page root; null without a template.
template <class T>
T* MakeHidden(const std::string& path, engine::SceneObject* parent) {
    // The result is null if the template fails to load, if no copy is made, or if the copy carries
    // no T, so the page pointers must be checked before use.
    engine::TemplatePtr tpl = engine::AsTemplate(ResManager::GetInstance().Load(path, false));
    engine::SceneObject* obj = tpl ? engine::Instantiate(tpl, parent, false) : nullptr;
    if (!obj) return nullptr;
    obj->SetActive(false);
    return obj->GetComponent<T>();
}
}  // namespace

void PVEUIManager::CreatLibao() {
    // Both fields point to the same hidden copy, so a change made through one is visible through
    // the other.
    Package = LosePackage = MakeHidden<PackagePopPage>(Constant::UIPopPagesPath + "PackagePopPage", BattleUIRoot.get());
}

void PVEUIManager::CreateWinPage() {
    // The win page's template is named as the page manager opens it.
    winPage = MakeHidden<WinPage>(Constant::UIPagesPath + PageDef::Name_WinPage, BattleUIRoot.get());
}

void PVEUIManager::CreateLosePage() {
    losePage = MakeHidden<LosePage>(Constant::UIPagesPath + "LosePage", BattleUIRoot.get());
}

// --- back to the lobby ---

bool PVEUIManager::CheckTutorialPhase() {
    const int p = GlobalMiscData::TutorialPhase();
    // Phase 6 redirects by itself, while phases 9 and 10 also need their own stage to be won. In
    // phase 9, for example, an unwon BlackList stage gives false, and the caller goes on to its
    // usual page.
    const bool redirect = (p == 9 && StageWon(StaticType::BlackList)) || p == 6 ||
                          (p == 10 && StageWon(StaticType::RewardMode));
    if (!redirect || _hasPlayed) return false;
    // The scene change has already been requested when this returns true. Callers must then return
    // at once, or a second GoScene would follow the first.
    PageManager::Instance().GoScene("UIScene", Options{std::string("SurvivalModePage")});
    return true;
}

void PVEUIManager::GoLobby(const Options& options) {
    if (CheckTutorialPhase()) return;
    PageManager::Instance().GoScene("UIScene", options);
}

void PVEUIManager::RestartGame() { GoLobby(Options{std::string("WeaponReplace")}); }

void PVEUIManager::GoSelectLevelPage() {
    if (CheckTutorialPhase()) return;
    const Wexlo::StageLevel* row = Wexlo::DAO<Wexlo::StageLevel>::GetById(SectionManager::Instance().subLevelId);
    // A stage without a record counts as not being a holiday stage and leads to the weapon display
    // page.
    const bool holiday = row && row->cre_bace == 2;
    PageManager::Instance().GoScene(
        "UIScene", Options{std::string(holiday ? "NationalDayActivitiesPage" : "WeaponDisplayPage")});
    // Runs only on the normal way out: a tutorial redirect returns earlier and does not resume the
    // downloads here.
    FrameWork::HotUpdate::DownloadMgr::Instance().ResumeAllDownload();
}

void PVEUIManager::GoWeaponPartinfo(int id, const Wexlo::StageLevel* sl) {
    GoLobby(Options{std::string("Weaponpartinfopage"), id, sl});
}

void PVEUIManager::GoWeaponDisplayPage() { GoLobby(Options{std::string("WeaponDisplayPage"), 0, 0}); }

void PVEUIManager::GoPreparePage() { GoLobby(Options{std::string("SurvivalModePage")}); }

void PVEUIManager::GoWeaponInfoPage(int weaponId) {
    if (CheckTutorialPhase()) return;
    // -1 asks for the player's primary weapon. If there is no role or no primary weapon, the id
    // becomes 0, and any other id is passed on unchanged.
    if (weaponId == -1) {
        auto role = UserRoleManager::Instance().userRoleInfo;
        auto primary = role ? role->GetPrimaryWeapon() : nullptr;
        weaponId = primary ? primary->props.id : 0;
    }
    PageManager::Instance().GoScene("UIScene", Options{std::string("WeaponInfoPage"), weaponId, false});
}

void PVEUIManager::GoStoragePage() { CheckTutorialPhase(); }

void PVEUIManager::GoMissionPage() { GoLobby(Options{std::string("MissionPage")}); }

// --- template fields ---

void PVEUIManager::Serialize(engine::Fields& f) {
    // The quoted names are the keys under which the template's values are stored, so renaming a
    // member must not change its key unless the template changes with it.
    f.Ref("control", control);
    f.Ref("indicator", indicator);
    f.Ref("crosshairMng", crosshairMng);
    f.Ref("levelUpPage", levelUpPage);
    f.Field("gveEnable", gveEnable);
    f.Field("battleTotalDuration", battleTotalDuration);
    f.Ref("HeartText", HeartText);
    f.Ref("Mask", Mask);
    f.Ref("ShootEffectImage", ShootEffectImage);
    f.Ref("ReloadMove", ReloadMove);
    f.Ref("_hbtextani", _hbtextani);
    f.Field("speed", speed);
    f.Ref("entermask", entermask);
    f.Ref("BattleUIRoot", BattleUIRoot);
    f.Ref("BattlePopUIRoot", BattlePopUIRoot);
    f.Ref("BattleTopMenuUIRoot", BattleTopMenuUIRoot);
    f.RefList("gameObjects", gameObjects);
    f.Ref("Alertness", Alertness);
    f.Ref("Danger", Danger);
    f.Ref("canvas", canvas);
    f.Ref("DesText", DesText);
    f.Ref("Des1Text", Des1Text);
    f.Ref("Des", Des);
    f.Ref("Des1", Des1);
    f.Field("DangerColor", DangerColor);
    f.Field("AlertnessColor", AlertnessColor);
    f.Ref("DangerIcon", DangerIcon);
    f.Ref("AlertnessIcon", AlertnessIcon);
    f.Ref("TaskShow", TaskShow);
    f.Ref("GasMaskImage", GasMaskImage);
    f.Ref("GasMaskImageBlack", GasMaskImageBlack);
    f.Ref("talkFarm", talkFarm);
    f.Ref("upcontent", upcontent);
    f.Ref("downcontent", downcontent);
    f.Ref("btimage", btimage);
}
