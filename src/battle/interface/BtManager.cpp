/*
 * Runs adrenaline mode as a chain of delayed steps. Adrenaline arms the gauge, OpenBtState
 * prepares the weapon and the controls, AniendBt brings in the effects, and OpenScoper opens the
 * scope and starts the countdown that Update draws. The mode ends through QuitBtState, either when
 * the time is up or when UseBtBullet finds no shots left. The steps share _isInBt: the later ones
 * return at once when it is false. Screen parts are looked up at each use and skipped when absent.
 */
#include "battle/interface/BtManager.h"

#include <string>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/BattleLocals.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/PausePage.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/HeartCD.h"
#include "battle/weapons/HeartChanged.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/guns/Weapon_Snipe.h"
#include "battle/weapons/heart/HeartBeatingManager.h"
#include "data/DAO.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"

namespace {
const bool registered_BtManager = engine::ComponentRegistry::Register<BtManager>("BtManager");

BattleIndicator* Indicator() { return BattleIndicator::Current(); }
BattleControl* Control_BtManager() {
    return BattleControl::Instance();
}

void Shown_BtManager(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void SkillGroup(BattleControl* c, const std::string& state) {
    engine::SceneObject* group = c ? c->proskill.get() : nullptr;
    if (auto* ani = group ? group->GetComponent<engine::Animator>() : nullptr) ani->CrossFade(state, 0);
}

void ReloadMove_BtManager(const std::string& state) {
    PVEUIManager* ui = PVEUIManager::Instance();
    if (engine::Animator* ani = ui ? ui->ReloadMove.get() : nullptr) ani->Play(state);
}

CharSndEffect* Sound(AIPlayerBase* agent) { return agent ? agent->_sndEffect.get() : nullptr; }

// Only a Weapon_Snipe sways; another weapon, or a missing effect row, leaves everything as it was.
void Sway(HWeapon* weapon, const Wexlo::PulseEffect* effect, bool inBt) {
    auto* snipe = dynamic_cast<Weapon_Snipe*>(weapon);
    if (!snipe || !effect) return;
    if (inBt) snipe->BtResretWaggle(*effect);
    else snipe->HbResretWaggle(*effect);
}

bool BreathHeld() {
    HeartCD* heart = HeartCD::instance();
    return heart && heart->isbx;
}
}  // namespace

// Invoke and CancelInvoke find these steps by name, so the strings here must match those used in
// the calls.
BtManager::BtManager() {
    RegisterMethod("AniendBt", [this] { AniendBt(); });
    RegisterMethod("OpenScoper", [this] { OpenScoper(); });
    RegisterMethod("Hide", [this] { Hide(); });
}

// The rows are indexed by id for later lookups: the open mode takes row 5, the end of it the row
// of the heart state. The map holds plain pointers and does not own the rows.
void BtManager::Awake() {
    _instance = this;
    for (const auto* row : Wexlo::DAO<Wexlo::PulseEffect>::GetAllInfos("PulseEffect").value_or(
             std::vector<const Wexlo::PulseEffect*>{}))
        PulseEffectDict[row->id] = row;
}

// Clears the record only if it is still this manager, so destroying an old one leaves a newer one
// in place.
void BtManager::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

// CanOpenbt is the gate OpenBtState tests. Gauge gain stops here, as the gauge is already full.
void BtManager::Adrenaline() {
    CanOpenbt = true;
    if (BattleControl* c = Control_BtManager(); c && BreathHeld()) c->EndBreathIcon();
    CanAddBtValue = false;
    _curbtValue = FullBtValue;
    if (BattleIndicator* i = Indicator()) i->ShowBtValue(1, 1, three);
    if (BattleControl* c = Control_BtManager()) c->showBtBtn();
    if (BattleIndicator* i = Indicator()) i->ShowBtVNUM(3);
    engine::Trace::Line("battle", "adrenaline ready");
}

// The refusal test comes before the changes to weapon, screen and time, so a refused press alters
// nothing but the recorded player, which the later steps use for their sounds.
bool BtManager::OpenBtState() {
    player = battleui::LocalPlayerAgent();
    HWeapon* weapon = battleui::LocalMasterWeapon();
    // Without a full gauge, a player or a weapon, or during a reload, the button does nothing.
    if (!CanOpenbt || !player || !weapon || weapon->IsReloading()) return false;
    BattleControl* c = Control_BtManager();
    ReloadMove_BtManager("ReloadCome");
    if (c) {
        Shown_BtManager(c->btn_fire, false);
        SkillGroup(c, "PropSkillsOut");
        if (auto* slider = c->FalcrestSlider.get()) slider->setEnabled(false);
        Shown_BtManager(c->ShadeLayer, true);
        c->ShowSkillMask(true);
    }
    // The skill id is set aside before it is zeroed; QuitBtState puts it back.
    bulletskillid = weapon->BulletSkillID;
    weapon->BulletSkillID = 0;
    weapon->_currAmmo = weapon->_ammoPerCharge;
    // Cleared at once, so a second press during the opening is refused.
    CanOpenbt = false;
    _isInBt = true;
    const Wexlo::WeaponInfo* info = weapon->WeaponInfo();
    // A weapon without an info row gets the 20 seconds.
    btlastTime = info && info->isbolt != 0 ? 25 : 20;
    _curbtValue = FullBtValue;
    auto row = PulseEffectDict.find(5);
    _curPulseEffect = row != PulseEffectDict.end() ? row->second : nullptr;
    Sway(weapon, _curPulseEffect, true);
    CanAddBtValue = false;
    if (c) {
        c->BtStateHideReload();
        c->PlayerReloadHideBtn(false);
        // Aiming is asked before OnCloseScopr, since closing the scope could change the answer.
        if (weapon->IsAiming()) engine::Time::setTimeScale(0.1f);
        c->OnCloseScopr();
    }
    if (auto* ani = player->AniAgent()) ani->CrossFade("Base.Props.Skill_4", 0.2f);
    if (CharSndEffect* snd = Sound(player.get())) snd->PlayBtStart();
    // First link of the chain: 0.93 s to AniendBt and 1.11 s more to OpenScoper, about 2.04 s of
    // delays before the countdown begins.
    Invoke("AniendBt", 0.93f);
    if (c && BreathHeld()) c->EndBreathIcon();
    // A special bullet type is dropped for the mode, and its mark on the controls goes with it.
    // QuitBtState does not bring the type back.
    if (weapon->_WeaponBulletType != ::WeaponBulletType::None) {
        weapon->_WeaponBulletType = ::WeaponBulletType::None;
        if (c) c->UnloadSkillForUI(nullptr);
    }
    engine::Trace::Line("battle", "adrenaline open " + std::to_string(static_cast<int>(btlastTime)) + " s");
    return true;
}

void BtManager::AniendBt() {
    // A mode ended while it opened has nothing left to show.
    if (!_isInBt) return;
    BattleControl* c = Control_BtManager();
    if (c) Shown_BtManager(c->btn_fire, false);
    if (CharSndEffect* snd = Sound(player.get())) snd->PlayBtContinue();
    if (PVECameraController* cam = PVECameraController::Instance()) cam->ShowBtEffect();
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ColBtEffect(true);
    // Counted here and not at the press, so an opening that ends before this step does not count
    // as a use.
    ++BtUseCount;
    if (BattleIndicator* i = Indicator()) i->ShBtmask(true);
    Invoke("OpenScoper", 1.11f);
    if (HeartChanged* gauge = HeartChanged::Instance()) Shown_BtManager(gauge->Heart, false);
}

void BtManager::OpenScoper() {
    if (!_isInBt) return;
    // The countdown starts only now, so the opening takes nothing from the 20 or 25 seconds. Being
    // real time, it is not stretched by the 0.1 time scale.
    startBtTime = engine::Time::realtimeSinceStartup();
    siStartTimerLast = true;
    BattleControl* c = Control_BtManager();
    if (c) {
        if (auto* slider = c->FalcrestSlider.get()) slider->gameObject()->SetActive(true);
        c->OtherStaOpenScope();
        Shown_BtManager(c->ShadeLayer, false);
        if (auto* slider = c->FalcrestSlider.get()) slider->setEnabled(true);
    }
    ReloadMove_BtManager("ReloadOut");
    engine::Trace::Line("battle", "adrenaline countdown " + std::to_string(static_cast<int>(btlastTime)) + " s");
}

// The guard makes a repeated call harmless, which matters because both the clock and the shot
// count can end the mode.
void BtManager::QuitBtState() {
    if (!_isInBt) return;
    // The opening's pending steps end with the mode.
    CancelInvoke("AniendBt");
    CancelInvoke("OpenScoper");
    if (PVECameraController* cam = PVECameraController::Instance()) cam->Bteffectend();
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ColBtEffect(false);
    if (CharSndEffect* snd = Sound(player.get())) snd->PlayBtEnd();
    if (HeartChanged* gauge = HeartChanged::Instance())
        if (auto* fill = gauge->ProcessImage.get()) fill->setFillAmount(1);
    CanOpenbt = false;
    // Behind the open pause page the scale stays 0: its continue sets 1, the mode being over.
    if (!PausePage::HoldsTimeScale()) engine::Time::setTimeScale(1);
    _curbtValue = 0;
    _isInBt = false;
    siStartTimerLast = false;
    // Refilled here for the next use, because OpenBtState does not reset the count.
    btbullet = 3;
    if (BattleIndicator* i = Indicator()) {
        i->ShowBtVNUM(0);
        i->ShowBtValue(0, perValueTimer, two);
        i->ShowBtBullet(3);
    }
    BattleControl* c = Control_BtManager();
    if (c) c->HideBtBtn();
    if (BattleIndicator* i = Indicator()) i->ShBtmask(false);
    if (c) {
        c->BtStateShowReload();
        c->ShowSkillMask(false);
        SkillGroup(c, "PropSkillsCome");
    }
    HeartBeatingManager* heart = HeartBeatingManager::Instance();
    const int sta = heart ? static_cast<int>(heart->WhichHeartSta()) : 0;
    // Heart states count from 0 and rows from 1: state 2 takes row 3, and without a heart manager
    // row 1 is used.
    auto row = PulseEffectDict.find(sta + 1);
    _curPulseEffect = row != PulseEffectDict.end() ? row->second : nullptr;
    HWeapon* weapon = battleui::LocalMasterWeapon();
    if (weapon) weapon->BulletSkillID = bulletskillid;
    Sway(weapon, _curPulseEffect, false);
    // Gauge gain resumes 0.3 s later through Hide; when the time ran out, Update allows it right
    // away.
    Invoke("Hide", 0.3f);
    engine::Trace::Line("battle", "adrenaline over");
}

// Only lowers the count and stops at 0; ending the mode is left to UseBtBullet.
void BtManager::ReduceBtBullet() {
    if (_isInBt) btbullet = std::max(btbullet - 1, 0);
}

// After the third ReduceBtBullet the count goes 3, 2, 1, 0 and this call ends the mode.
// QuitBtState has then refilled the count, so the indicator is drawn with 3.
void BtManager::UseBtBullet() {
    if (btbullet < 1) {
        btbullet = 0;
        QuitBtState();
    }
    if (BattleIndicator* i = Indicator()) i->ShowBtBullet(btbullet);
}

// The smaller the share, the larger the result: 0.5 gives 3 and 0.1 gives 5. Through the widening,
// 0.2f lands in the next band and gives 4. Zero, negatives and values above 1 give 0.
int BtManager::CaculeReduceNum(float a) {
    // The bounds are doubles: 0.2f is a little above 0.2.
    const double v = a;
    if (v > 0 && v <= 0.2) return 5;
    if (v > 0.2 && v <= 0.4) return 4;
    if (v > 0.4 && v <= 0.6) return 3;
    if (v > 0.6 && v <= 0.8) return 2;
    if (v > 0.8 && v <= 1) return 1;
    return 0;
}

void BtManager::AliveEnemySelfBlur() {
    for (auto& ref : Pawn::AlivedPawns())
        if (auto* ac = dynamic_cast<ActionController*>(ref.get()); ac && ac->IsAlived()) ac->SelfBlurEffect(1);
}

void BtManager::Update() {
    if (siStartTimerLast) {
        const float now = engine::Time::realtimeSinceStartup();
        _btlastTimer = now;
        // With 20 s begun at clock 100, clock 105 draws 15 of 20, and clock 120 ends the mode.
        if (BattleIndicator* i = Indicator()) i->ShowBtValue(btlastTime - (now - startBtTime), btlastTime, three);
        if (btlastTime <= now - startBtTime) {
            startBtTime = 0;
            // Also clears siStartTimerLast, so this branch runs once per countdown.
            QuitBtState();
            CanAddBtValue = true;
            _btlastTimer = 0;
        }
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::B)) OpenBtState();
}

// Only the two gauge colours go through the fields; the remaining members are left at their
// defaults or set during play.
void BtManager::Serialize(engine::Fields& fields) {
    fields.Field("two", two);
    fields.Field("three", three);
}
