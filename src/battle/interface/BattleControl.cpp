/*
 * Turns taps, presses and slider moves on the battle screen into orders for the player agent and
 * its master weapon, and shows the ammo, scope, skill and blur state that results. Init fetches
 * the player and the stage's zoom exponent. For weapons that do not fire while held, a press is
 * timed in Update and becomes a shot on release, unless EndBreathIcon cancels it. The zoom slider
 * opens and closes the scope, and both directions hand the blur to SetShader. Skill buttons sit in
 * skillMap under their skill id, and ES holds the skill whose count the ammo display shows.
 */
#include "battle/interface/BattleControl.h"

#include <cmath>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/BattleLocals.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/PausePage.h"
#include "battle/interface/CoolDownController.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/SkillUIItem.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/Crosshair_Snipe.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/HWeaponBase.h"
#include "battle/weapons/HeartCD.h"
#include "battle/weapons/HeartChanged.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/records/StageRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/media/ParticleSystem.h"
#include "engine/core/Time.h"
#include "platform/FalcrestSDKMgr.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

// Registration is a side effect of initialising this constant, so the class can be created by the
// name "BattleControl". The string has to match the name used in the templates.
const bool registered_BattleControl = engine::ComponentRegistry::Register<BattleControl>("BattleControl");

// A press held this long (real time) turns into a held breath.
constexpr float kHoldSeconds = 0.2f;
// Scope blur property names of the shader.
const std::string kCutOff = "_CuOff";
const std::string kStrength = "_Sentive";
const std::string kMask = "_MaskTexure";
const std::string kBlurColor = "_BlurColor";

const engine::Color kWhite_BattleControl{1, 1, 1, 1};
const engine::Color kGrey_BattleControl{0.5f, 0.5f, 0.5f, 1};

void Show_BattleControl(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

template <class C>
void ShowOwner(const engine::Ref<C>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void SetText_BattleControl(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

std::string TextOf_BattleControl(const engine::Ref<engine::Text>& t) {
    return t ? t->text() : std::string();
}

void Tint_BattleControl(const engine::Ref<engine::SceneObject>& o, const engine::Color& c) {
    if (auto* image = o ? o->GetComponent<engine::Image>() : nullptr) image->setColor(c);
}

// The first object of that name below `root`, depth first.
engine::SceneObject* FindChild(engine::SceneObject* root, const std::string& name) {
    // A child is tested before its own children, and the search goes through one branch completely
    // before the next. The root itself is never compared, and a name that does not occur gives
    // null.
    for (engine::SceneObject* child : root->transform().children()) {
        if (child->name() == name) return child;
        if (engine::SceneObject* deeper = FindChild(child, name)) return deeper;
    }
    return nullptr;
}

bool IsPVP() { return GlobalMiscData::Instance().isPVPGame(); }

CrosshairManager* ScreenCrosshairs() {
    PVEUIManager* root = PVEUIManager::Instance();
    return root ? root->crosshairMng.get() : nullptr;
}

// Null has three sources here: no battle screen root, no crosshair manager, or a SnipeAim
// crosshair of another class. Callers therefore test the result each time.
Crosshair_Snipe* ScopeCrosshair() {
    CrosshairManager* crosshairs = ScreenCrosshairs();
    return crosshairs ? dynamic_cast<Crosshair_Snipe*>(crosshairs->GetCrosshair(CrosshairType::SnipeAim)) : nullptr;
}

// --- what the controls ask of the battle screen root (none outside a battle) ---
bool RootBurshshell() {
    PVEUIManager* root = PVEUIManager::Instance();
    return root && root->isEquipBurshshell;
}
void RootShowRecoil() {
    if (PVEUIManager* root = PVEUIManager::Instance()) root->ShowRecoil();
}
void RootShowPause() {
    if (PVEUIManager* root = PVEUIManager::Instance()) root->ShowPause();
}
void RootHideBattleControl() {
    if (PVEUIManager* root = PVEUIManager::Instance()) root->HideBattleControl();
}
void RootShowMask() {
    PVEUIManager* root = PVEUIManager::Instance();
    if (root && root->Mask) root->Mask->gameObject()->SetActive(true);
}
// The gas-mask overlay; `onMaskStageOnly` limits it to stages that put the mask on.
void RootGasMask(bool show, bool onMaskStageOnly) {
    // With onMaskStageOnly set, a stage without the mask is left untouched. That is why closing
    // the scope can ask for the overlay unconditionally: the request has no effect where no mask
    // is worn.
    PVEUIManager* root = PVEUIManager::Instance();
    if (!root || !root->GasMaskImage || (onMaskStageOnly && !root->IsPutMaskLevel)) return;
    root->GasMaskImage->SetActive(show);
}

// The amount is fixed at 50 for whatever item is passed in, so callers choose only the item type
// and id.
void SendAnalyticsSink(const std::string& itemType, const std::string& itemId) {
    SDK::FalcrestSDKMgr::GetInstance().gaManager.NewResourceEvent(GAManager::GAResourceFlowType::sink, "Gems", 50,
                                                                 itemType, itemId);
}

}  // namespace

BattleControl::BattleControl() : redChannel({{0, 0, 1, 1}, {1, 1, 1, 1}}) {}

void BattleControl::Awake() {
    _instance = this;
    Show_BattleControl(btn_bt, false);
    IsCanSetShader = true;
    // Handlers the template binds by name.
    RegisterMethod("OnLeftBtnClick", [this] { OnLeftBtnClick(); });
    RegisterMethod("OnRightBtnClick", [this] { OnRightBtnClick(); });
    RegisterMethod("OnReloadBtnClick", [this] { OnReloadBtnClick(); });
    RegisterMethod("OnWeaponChangeBtnClick", [this] { OnWeaponChangeBtnClick(); });
    RegisterMethod("OnCrouchBtnClick", [this] { OnCrouchBtnClick(); });
    // The grab button fires the player's third weapon.
    RegisterMethod("StartFireGrab", [this] {
        if (AIPlayerBase* agent = player.get()) agent->StartFireGrab();
    });
    RegisterMethod("OnPauseBtnClick", [this] { OnPauseBtnClick(); });
    RegisterMethod("OnMoveBtnClick", [this] { OnMoveBtnClick(); });
    RegisterMethod("OnBtBottonClick", [this] { OnBtBottonClick(); });
    RegisterMethod("OnTune", [this] { OnTune(); });
    RegisterMethod("OnClickGod", [this] { OnClickGod(); });
    RegisterMethod("ReloadDelayer", [this] { ReloadDelayer(); });
    RegisterMethod("DelayShowEnegy", [this] { DelayShowEnegy(); });
    RegisterMethod("DealyClose", [this] { DealyClose(); });
    RegisterMethod("OnSliderValueChanged", [this] { OnSliderValueChanged(); });
    // This string is also used by Invoke and CancelInvoke in SetShader, as "DealyClose" is in
    // ShowMoveBtn. Renaming one of these handlers means changing the string in both places, since
    // the compiler does not check them.
    RegisterMethod("MHtexiao", [this] { MHtexiao(); });
}

void BattleControl::OnDestroy() {
    // The tweens on this material carry completion handlers that capture this, so they must be
    // stopped before the component goes away.
    if (graphicmat) engine::Tweens::KillTarget(graphicmat.get());
}

void BattleControl::Serialize(engine::Fields& f) {
    f.Group("top", [this](engine::Fields& g) {
        g.Ref("masterWeapon", top.masterWeapon);
        g.Ref("secondWeapon", top.secondWeapon);
        g.Ref("btn_weaponSwitch", top.btn_weaponSwitch);
        g.Ref("NewBtn_weaponSwitch", top.NewBtn_weaponSwitch);
        g.Ref("btn_Pause", top.btn_Pause);
        g.Ref("_btnClickWarning", top._btnClickWarning);
        g.Ref("FireIcon", top.FireIcon);
    });
    f.Group("bottom", [this](engine::Fields& g) {
        g.Ref("btn_Fire", bottom.btn_Fire);
        g.Ref("node_Skill", bottom.node_Skill);
        g.Ref("btn_Crouch", bottom.btn_Crouch);
        g.Ref("btn_Grabs", bottom.btn_Grabs);
        g.Ref("btn_Reload", bottom.btn_Reload);
        g.Ref("btn_God", bottom.btn_God);
    });
    f.Group("middle", [this](engine::Fields& g) {
        g.Ref("btn_MoveLeft", middle.btn_MoveLeft);
        g.Ref("btn_MoveRight", middle.btn_MoveRight);
    });
    f.Group("coolDown", [this](engine::Fields& g) {
        g.Ref("cd_FrozenTime", coolDown.cd_FrozenTime);
        g.Ref("cd_Grab", coolDown.cd_Grab);
    });
    f.Ref("indicator", indicator);
    std::vector<std::string> icons;
    // Sprites are stored as their resource paths. A missing sprite is written as an empty path,
    // which keeps the later entries at their positions in the list.
    for (const auto& s : skillIcons) icons.push_back(s ? s->path() : "");
    f.Field("skillIcons", icons);
    if (f.reading()) {
        skillIcons.clear();
        for (const auto& p : icons) skillIcons.push_back(engine::Resources::Load<engine::Sprite>(p));
    }
    f.RefList("positions", positions);
    f.Ref("FalcrestSlider", FalcrestSlider);
    f.Ref("moveBtn", moveBtn);
    f.Ref("btn_fire", btn_fire);
    f.Ref("ShadeLayer", ShadeLayer);
    f.Field("K", K);
    f.Ref("reloadBt", reloadBt);
    f.Ref("skillMask", skillMask);
    f.Ref("proskill", proskill);
    f.Ref("Skills", Skills);
    f.Ref("SwitchWeaponPanel", SwitchWeaponPanel);
    f.Ref("HPPanel", HPPanel);
    f.Ref("TimePanel", TimePanel);
    f.Ref("TouchIndicator", TouchIndicator);
    f.Ref("TouchLayer", TouchLayer);
    f.Ref("CrossHair_Default", CrossHair_Default);
    f.Ref("CrossHair_Lighting", CrossHair_Lighting);
    f.Ref("CrossHair_RPG", CrossHair_RPG);
    f.Ref("CrossHair_Other", CrossHair_Other);
    f.Ref("SwitchWeaponButton", SwitchWeaponButton);
    f.Ref("RotaBtn", RotaBtn);
    f.Ref("reload", reload);
    f.Ref("reloadTotal", reloadTotal);
    battleui::AssetField(f, "Normal", Normal);
    battleui::AssetField(f, "Bursting", Bursting);
    battleui::AssetField(f, "Piercing", Piercing);
    f.Ref("PiercingCount", PiercingCount);
    f.Ref("PartText", PartText);
    f.Ref("Multiple", Multiple);
    f.Ref("P1", P1);
    f.Ref("P2", P2);
    f.Ref("P3", P3);
    f.Ref("PropIcon1", PropIcon1);
    f.Ref("PropIcon2", PropIcon2);
    f.Ref("PropIcon3", PropIcon3);
    f.Ref("btn_bt", btn_bt);
    f.Ref("bt_effect", bt_effect);
    battleui::AssetField(f, "graphicmat", graphicmat);
    // Each battle animates its own copy, so the blur left by one battle never reaches the next.
    if (f.reading() && graphicmat) graphicmat = graphicmat->Clone();
    f.Field("_Cuoff", _Cuoff);
    battleui::AssetField(f, "Black", Black);
    battleui::AssetField(f, "ShaderTexture", ShaderTexture);
    f.Field("_SentiveValue", _SentiveValue);
    f.Field("IsNeedMH", IsNeedMH);
    f.Field("Speed_CuOff", Speed_CuOff);
    f.Field("Speed_Sentive", Speed_Sentive);
}

// --- helpers ---

HWeapon* BattleControl::PrimaryWeapon() const {
    AIPlayerBase* agent = player.get();
    // Before Init has run, or when it found no player, the weapon is looked up through the local
    // player instead. The result is null if any link in that chain is missing, so callers have to
    // test it.
    if (!agent) {
        ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
        agent = local ? dynamic_cast<AIPlayerBase*>(local->AIAgent()) : nullptr;
    }
    PVEWeaponManager* wm = agent ? agent->_weaponManager.get() : nullptr;
    return wm ? wm->MasterWeapon() : nullptr;
}

namespace {

// Type 1 takes the direct route: firing starts on press and stops on release. Other types go
// through the press timer and fire on release. A missing weapon or missing weapon info counts as
// not type 1.
bool FiresWhileHeld(const HWeapon* w) { return w && w->WeaponInfo() && w->WeaponInfo()->type == 1; }

bool HasSpecialBullets(const HWeapon* w) { return w && w->_WeaponBulletType != WeaponBulletType::None; }

}  // namespace

// --- initialisation ---

void BattleControl::Init() {
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    player = local ? dynamic_cast<AIPlayerBase*>(local->AIAgent()) : nullptr;
    // The stage's real_fov replaces the K loaded from the template. Without a stage level the
    // template's value stays. K is the exponent in the zoom formulas, so it has to be set before
    // the slider is used.
    if (const Wexlo::StageLevel* level = SectionManager::Instance().stageLevel) K = level->real_fov;
    InitFireBtn();
    const float v = FalcrestSlider ? FalcrestSlider->value() : 0;
    // The slider position is mapped linearly from 1 to MaxBeilv. With MaxBeilv 9, a value of 0.25
    // gives 0.25 * 8 + 1 = 3, and a value of 0 gives 1 whatever the maximum.
    _CurrentBl = v * (MaxBeilv - 1) + 1;
    Camerascale = 1;
    // Icons are keyed by sprite name, so of two icons with the same name the later one wins.
    for (const auto& icon : skillIcons)
        if (icon) iconMap[icon->name()] = icon;
    ShowOwner(bottom.btn_God, false);
    ShowOwner(bottom.btn_Fire, false);
    RegBangNode();
}

void BattleControl::InitFireBtn() {
    engine::EventTrigger* trigger = bottom.btn_Fire.get();
    if (!trigger) return;
    // Old entries go first, so a second Init does not leave two handlers on the button and handle
    // each press twice.
    trigger->ClearEntries();
    trigger->AddEntry(engine::EventTriggerType::PointerDown, [this](engine::PointerEventData) { OnFireBtnPress(); });
    trigger->AddEntry(engine::EventTriggerType::PointerUp, [this](engine::PointerEventData) { OnFireBtnRelease(); });
}

void BattleControl::RemoveFireBtnTriger() {
    if (bottom.btn_Fire) bottom.btn_Fire->ClearEntries();
}

void BattleControl::RegBangNode() {
    // The result may be null when the template has no such node, and the event is sent all the
    // same. The any holds a plain SceneObject pointer, so a receiver must cast to exactly that
    // type and then test it.
    engine::SceneObject* notch = FindChild(gameObject(), "iphoneXliuhai");
    EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(true), std::any(notch)});
}

// --- the frame step ---

void BattleControl::Update() {
    // The label is rebuilt only when the zoom has changed since the last frame, which saves
    // formatting a number and setting text on every frame.
    if (_CurrentBl != _CurrentBlTemp) {
        SetText_BattleControl(Multiple, engine::Format::Number(_CurrentBl, 1));
        _CurrentBlTemp = _CurrentBl;
    }
    if (isPressing) Polygas();
    // Set by MoveCloseScopr, this brings the slider down by 0.1 a frame, so a slider at 1 needs
    // about ten frames to reach the bottom. The value is set without notification, so the handler
    // is called by hand to make zoom and scope follow.
    if (AutoSetSliderZero && FalcrestSlider && FalcrestSlider->value() >= 0) {
        FalcrestSlider->SetValueWithoutNotify(FalcrestSlider->value() - 0.1f);
        OnSliderValueChanged();
    }
    // While Ispress is set, both blur durations shrink by the frame time. The end of the cut-off
    // animation in MHtexiao puts them back to 0.25.
    if (Ispress) {
        Speed_CuOff -= engine::Time::deltaTime();
        Speed_Sentive -= engine::Time::deltaTime();
    }
}

// --- fire button ---

void BattleControl::OnFireBtnPress() {
    HWeapon* master = PrimaryWeapon();
    // These weapons return before isPressing is set, so neither the hold timer in Update nor the
    // shot on release applies to them.
    if (FiresWhileHeld(master)) {
        StartFire();
        return;
    }
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Click_Battle, 1.0f, false);
    // A master weapon with isPre set gets the click sound but starts no press. Without any weapon
    // the press does start, and the release then finds nothing to fire.
    if (!(master && master->isPre)) {
        OnPressFireDown.Raise();
        isInterRupt = false;
        isPressing = true;
    }
    // Sent once for each press that gets this far, whether or not a shot follows.
    if (RootBurshshell()) SendAnalyticsSink("Burshshell", "200002");
}

void BattleControl::Polygas() {
    // Unscaled time is used because the scope can slow the game to a tenth. At 50 frames a second
    // the threshold of 0.2 is reached after about ten frames, at any time scale.
    breathProcess += engine::Time::unscaledDeltaTime();
    if (breathProcess < kHoldSeconds) return;
    // Listeners get the whole time since the press began, not the time since the threshold. The
    // first value they see is therefore about 0.2.
    OnPressingFire.Raise(breathProcess);
    // OnPressInit is raised once per hold. With no listener the flag stays set, so a listener
    // added during the hold still receives it on the next frame.
    if (isFirstPress && !OnPressInit.Empty()) {
        OnPressInit.Raise();
        isFirstPress = false;
    }
}

void BattleControl::OnFireBtnRelease() {
    // This goes out before any check, so listeners hear of the release even when the press was
    // cancelled or no weapon is held.
    EventDispatcher::SendEvent(UIEventKeyDef::BattleControlFireBtnUp, Options{});
    HWeapon* master = PrimaryWeapon();
    if (FiresWhileHeld(master) && player) player->StopFire();
    if (auto& bridge = SDK::FalcrestSDKMgr::GetInstance().MyCommonClass) bridge->ShootVibrate();
    // The timer restarts from zero for the next press. Without this, a short tap would add to the
    // previous one and soon count as a held breath.
    breathProcess = 0;
    // A shot needs a press that is still open. EndBreathIcon clears isPressing and sets
    // isInterRupt, so lifting the finger after a cancelled press fires nothing.
    if (!isInterRupt && !(master && master->isPre) && isPressing) {
        isPressing = false;
        // An empty magazine ends the press without a shot, and so without the recoil and the
        // OnPressFIreUp event that WaitFire sends.
        if (master && master->CurrAmmo() >= 1) {
            StartFire();
            StartCoroutine(WaitFire());
        }
    }
    // The cancel mark covers one release only. It is cleared here whichever way the release went,
    // so the next press starts fresh.
    isInterRupt = false;
}

void BattleControl::StartFire() {
    AIPlayerBase* agent = player.get();
    if (!agent) return;
    // Outside PVP a walking player cannot shoot. In PVP this check is skipped, and only the
    // weapon's own CanShowMove can still refuse.
    if (!IsPVP() && agent->IsMoving()) return;
    if (HWeapon* master = PrimaryWeapon(); master && master->CanShowMove()) return;
    engine::Trace::Line("battle", "fire button: StartFire");
    agent->StartFire();
}

engine::Routine BattleControl::WaitFire() {
    // StartFire has only just been called, so two frames pass before StopFire ends the shot.
    // Stopping in the same frame could take the order back before the agent has acted on it.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // The player is tested again because it may have gone during the two frames. Recoil and the
    // event follow in either case, and the screen is then ready for a new hold.
    if (player) player->StopFire();
    RootShowRecoil();
    OnPressFIreUp.Raise();
    isFirstPress = true;
}

void BattleControl::EndBreathIcon() {
    // The press is dropped also without the hold-breath object, so no shot follows a cancelled press.
    if (HeartCD* heart = HeartCD::instance()) {
        heart->EndHoldBreath();
        if (HeartChanged* gauge = HeartChanged::Instance()) gauge->isPressing = false;
    }
    isPressing = false;
    breathProcess = 0;
    // Read by the next OnFireBtnRelease. If the finger is still down when the scope closes, its
    // later release is recognised as belonging to a dropped press.
    isInterRupt = true;
    lastIsInterRupt = true;
    isFirstPress = true;
}

// --- button handlers ---

void BattleControl::OnLeftBtnClick() {
    if (!player) return;
    player->StopFire();
    player->GoLeftBunker();
}

void BattleControl::OnRightBtnClick() {
    if (!player) return;
    player->StopFire();
    player->GoRightBunker();
}

void BattleControl::OnReloadBtnClick() {
    if (HWeapon* master = PrimaryWeapon(); master && master->CanShowMove()) return;
    if (player) player->ReloadAmmo();
}

void BattleControl::OnWeaponChangeBtnClick() {
    if (!player) return;
    player->StopFire();
    // The state flips between 1 and 2, and any value other than 1 becomes 1. It flips only when no
    // switch is in progress, so a quick second tap cannot turn it back halfway. SwichWeapon is
    // called in both cases.
    if (PVEWeaponManager* wm = player->_weaponManager.get(); wm && wm->Phase() == PVEWeaponManager::SwitchPhase::None)
        wm->WeaponChangeState(wm->WeaponChangeState() == 1 ? 2 : 1);
    player->SwichWeapon();
    Show_BattleControl(top._btnClickWarning, false);
}

void BattleControl::OnCrouchBtnClick() {
    AIPlayerBase* agent = player.get();
    // Crouching is refused while firing, during a skill, or when the agent is not standing.
    // Walking blocks it as well, except in PVP.
    if (!agent || agent->IsFiring || agent->_onSkill || !agent->IsStanded()) return;
    if (!IsPVP() && agent->IsMoving()) return;
    agent->Crouch();
}

void BattleControl::OnPauseBtnClick() {
    RootShowPause();
    EventDispatcher::SendEvent(UIEventKeyDef::UI_PausePage_RefreshInfo, Options{});
}

void BattleControl::OnBtBottonClick() {
    if (BtManager* bt = BtManager::Instance()) bt->OpenBtState();
    SendAnalyticsSink("Adrenaline", "200004");
}

void BattleControl::OnTune() {
    // The cast gives null for an agent of another class, and the tap is then ignored.
    if (auto* me = dynamic_cast<AIPlayer*>(player.get())) me->StartRote();
}

void BattleControl::OnClickGod() {
    auto enemies = Wexlo::ActorManager::Instance().GetEnemyBysID(Wexlo::GROUP_ID::Enemy);
    if (!enemies) return;
    for (const auto& actor : *enemies)
        if (actor && actor->IsAlived()) actor->killSelf();
}

void BattleControl::ReloadDelayer() {
    if (player) player->ReloadAmmo();
}

void BattleControl::DelayShowEnegy() { EventDispatcher::SendEvent("SwitchSubWeapon", Options{}); }

// --- displays ---

namespace {

// The numbers are compared as shown text, so the result follows the labels and not the weapon. A
// missing label counts as empty text.
bool TextsDiffer(const engine::Ref<engine::Text>& a, const engine::Ref<engine::Text>& b) {
    return TextOf_BattleControl(a) != TextOf_BattleControl(b);
}

}  // namespace

void BattleControl::OnFireAmmo(int cur, int total) {
    ammoInCharge = total;
    SetText_BattleControl(reload, std::to_string(cur));
    HWeapon* master = PrimaryWeapon();
    // HasSpecialBullets is false for a null weapon, so the block under this flag may use master
    // without testing it again.
    const bool special = HasSpecialBullets(master);
    // A shot only ever offers the reload; a reload's end takes the offer back (OnReloadOver).
    if (special) ShowOwner(bottom.btn_Reload, false);
    else if (TextsDiffer(reload, reloadTotal)) ShowOwner(bottom.btn_Reload, true);
    // ES is the skill last tapped while the weapon was not reloading. Its remaining count is
    // written before the zero check further down, which reads this label.
    if (ES) SetText_BattleControl(PiercingCount, std::to_string(ES->Count()));
    if (special) {
        if (top.FireIcon) {
            if (master->_WeaponBulletType == WeaponBulletType::ArmorBursting) top.FireIcon->setSprite(Bursting);
            else if (master->_WeaponBulletType == WeaponBulletType::ArmorPiercing) top.FireIcon->setSprite(Piercing);
        }
        ShowOwner(PiercingCount, true);
        ShowOwner(PartText, false);
        ShowOwner(reload, false);
        ShowOwner(reloadTotal, false);
    }
    // When the last special bullet is gone, the display returns to normal ammo in the same call.
    // The special block above may just have hidden these labels, so this check has to come after
    // it. The reload button returns only if the magazine is not full.
    if (PiercingCount && PiercingCount->text() == "0") {
        if (top.FireIcon) top.FireIcon->setSprite(Normal);
        ShowOwner(PiercingCount, false);
        ShowOwner(PartText, true);
        ShowOwner(reload, true);
        ShowOwner(reloadTotal, true);
        if (TextsDiffer(reload, reloadTotal)) ShowOwner(bottom.btn_Reload, true);
    }
}

void BattleControl::OnReloadOver(HWeapon* w) {
    if (!w) return;
    ammoInCharge = w->CurrAmmoTotal();
    if (bottom.btn_Reload) {
        SetText_BattleControl(reload, std::to_string(w->CurrAmmo()));
        // Unlike OnFireAmmo, this can also hide the button. With 5 of 5 the texts match and it
        // disappears; with 3 of 5 it stays.
        ShowOwner(bottom.btn_Reload, TextsDiffer(reload, reloadTotal));
    }
    Tint_BattleControl(moveBtn, kGrey_BattleControl);
    if (reload) reload->setColor(kWhite_BattleControl);
    if (reloadTotal) reloadTotal->setColor(kWhite_BattleControl);
    if (PartText) PartText->setColor({1, 0.49f, 0, 1});
}

void BattleControl::OnEquipWeapon(int /*weaponInsId*/, int ammo, int /*ammoPerCharge*/) {
    SetText_BattleControl(reload, std::to_string(ammo));
    // Both labels get the same number, so they count as equal and no reload is offered until the
    // current count changes.
    SetText_BattleControl(reloadTotal, std::to_string(ammo));
    if (HasSpecialBullets(PrimaryWeapon())) ShowOwner(bottom.btn_Reload, false);
}

void BattleControl::OnPlayerStateChange(int state) {
    engine::Image* image = bottom.btn_Crouch ? bottom.btn_Crouch->gameObject()->GetComponent<engine::Image>() : nullptr;
    // Full opacity marks the standing state. In every other state the button is drawn at half
    // opacity; it is not disabled here.
    if (image) image->setColor({1, 1, 1, state == static_cast<int>(AI_STATE::Std) ? 1.0f : 0.5f});
}

void BattleControl::HideTouchlayer() {
    OnlyHideTouchlayer();
    // Disabling the slider is the one difference from OnlyHideTouchlayer. ShowTouchlayer enables
    // it again, so the two belong together.
    if (FalcrestSlider) FalcrestSlider->setEnabled(false);
}

void BattleControl::OnlyHideTouchlayer() {
    Show_BattleControl(TouchLayer, false);
    Show_BattleControl(TouchIndicator, false);
}

void BattleControl::ShowTouchlayer() {
    Show_BattleControl(TouchLayer, true);
    Show_BattleControl(TouchIndicator, true);
    if (FalcrestSlider) FalcrestSlider->setEnabled(true);
}

void BattleControl::HideBtEffect() {
    if (bt_effect && bt_effect->activeSelf()) bt_effect->SetActive(false);
}

void BattleControl::OpenBtEffect() {
    if (bt_effect && !bt_effect->activeSelf()) bt_effect->SetActive(true);
}

void BattleControl::showBtBtn() {
    Show_BattleControl(btn_bt, true);
    BtManager::IsShowbtbtn(true);
}

void BattleControl::HideBtBtn() {
    Show_BattleControl(btn_bt, false);
    BtManager::IsShowbtbtn(false);
}

void BattleControl::PlayerReloadHideBtn(bool ishide) {
    // The flag is used directly as the visibility: true shows the button and false hides it.
    // BtManager is not told, in contrast to showBtBtn and HideBtBtn, so its own record stays as it
    // was.
    Show_BattleControl(btn_bt, ishide);
}

void BattleControl::ShowSkillMask(bool isshow) {
    Show_BattleControl(skillMask, isshow);
}

void BattleControl::BtStateHideReload() {
    Show_BattleControl(reloadBt, false);
}

void BattleControl::BtStateShowReload() {
    Show_BattleControl(reloadBt, true);
}

// --- move-on between stage phases ---

void BattleControl::ShowMoveBtn() {
    RootHideBattleControl();
    if (BtManager* bt = BtManager::Instance()) bt->QuitBtState();
    ShowOwner(top.btn_Pause, false);
    // The scope closes and the move button appears one second from now, through DealyClose. Until
    // then the shade layer and the hidden touch layer already keep input away.
    Invoke("DealyClose", 1);
    Show_BattleControl(ShadeLayer, true);
    HideTouchlayer();
    RootShowMask();
    if (HeartCD* heart = HeartCD::instance(); heart && heart->isbx) EndBreathIcon();
    ShowOwner(bottom.btn_Reload, false);
}

void BattleControl::OnMoveBtnClick() {
    // The move is reported only while stage 100102 is won and 100103 is not.
    const StageManager& stages = StageManager::Instance();
    if (stages.IsStageLevelWin(100102) && !stages.IsStageLevelWin(100103))
        SDK::FalcrestSDKMgr::GetInstance().gaManager.NewbieMove();
    if (HWeapon* master = PrimaryWeapon(); master && master->IsAiming()) return;
    // Set only after the aiming check, so a tap refused while the scope is open leaves the task
    // state unchanged.
    TaskManager::Instance().IsPush = true;
    if (FalcrestSlider) FalcrestSlider->setEnabled(false);
    Show_BattleControl(ShadeLayer, true);
    HideTouchlayer();
    // AutoMove reads this and steps back, so a move the player has started by hand is not started
    // a second time.
    PlayerChooseMove = true;
    Show_BattleControl(moveBtn, false);
    MoveOnLabel();
    TaskManager::Instance().PlayerRealyMove();
}

void BattleControl::MoveOnLabel() {
    // The indicator set in the template comes first, and the current one is the fallback. With
    // neither, the move goes ahead without a label.
    BattleIndicator* label = indicator ? indicator.get() : BattleIndicator::Current();
    if (!label) return;
    // The flags are set before ShowTaskLabel so that they are in place when the label is shown.
    label->IsKillAll = true;
    label->IsLeveltype = true;
    label->IsKilltarget = true;
    label->ShowTaskLabel();
}

void BattleControl::AutoMove() {
    // IsPush is set even if the player has already chosen to move; only the steps below are
    // skipped in that case.
    TaskManager::Instance().IsPush = true;
    if (PlayerChooseMove) return;
    if (FalcrestSlider) FalcrestSlider->setEnabled(false);
    Show_BattleControl(ShadeLayer, true);
    HideTouchlayer();
    Show_BattleControl(moveBtn, false);
    MoveOnLabel();
    TaskManager::Instance().PlayerRealyMove();
}

void BattleControl::DealyClose() {
    MoveCloseScopr();
    Show_BattleControl(moveBtn, true);
}

// --- zoom slider and scope ---

float BattleControl::CurentFov() const {
    const float v = FalcrestSlider ? FalcrestSlider->value() : 0;
    // The field of view is 50 divided by the zoom raised to K. With the slider at 0.5, MaxBeilv 7
    // and K 0.5, the zoom is 4, its root is 2, and the result is 25. At slider 0 the result is 50
    // for any K.
    return 50 / std::pow(v * (MaxBeilv - 1) + 1, K);
}

void BattleControl::InitWeapons(HWeapon* w) {
    // The weapon's MaxFov becomes the zoom at the slider's far end. Without a weapon the previous
    // maximum stays.
    if (w) MaxBeilv = w->MaxFov();
}

void BattleControl::OnSliderValueChanged() {
    RootGasMask(false, true);
    HeartChanged* gauge = HeartChanged::Instance();
    // Outside the Bt state the heart is shown only while its gauge is not exactly full.
    if (!BtManager::IsInBt() && gauge && gauge->ProcessImage)
        Show_BattleControl(gauge->Heart, gauge->ProcessImage->fillAmount() != 1);
    HWeapon* master = PrimaryWeapon();
    // During a reload or a walk the handler stops here, so moving the slider neither changes the
    // zoom nor opens or closes the scope.
    if (master && master->IsReloading()) return;
    if (player && (player->isMovinging() || player->IsMoving())) return;
    const float v = FalcrestSlider ? FalcrestSlider->value() : 0;
    _CurrentBl = v * (MaxBeilv - 1) + 1;
    // Stored before OpenScope is called, because the trace line there computes its field of view
    // from this value.
    Camerascale = std::pow(_CurrentBl, K);
    // Called on every slider step. OpenScope returns at once when the weapon is already aiming, so
    // later steps change only the field of view and play the slider sound.
    if (v > 0) {
        OpenScope();
        if (PVECameraController* camera = player ? player->CameraController() : nullptr)
            camera->ChangeFOV(50 / Camerascale, false, 0);
        UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Pullrod, 0.3f, false);
    } else {
        OnCloseScopr();
        Show_BattleControl(btn_fire, false);
        if (gauge) Show_BattleControl(gauge->Heart, false);
        // Reaching zero also drops a press that is still held, so lifting the finger afterwards
        // does not fire without the scope.
        EndBreathIcon();
    }
}

namespace {

// The part of opening the scope both openings share: overlay, aim state, camera free.
void EnterScope(HWeapon* master, AIPlayerBase* agent) {
    // The caller must have checked that master exists and is not yet aiming. Master is used
    // without a test here, and a second call would play the opening sound again. The crosshairs
    // are optional and may be missing.
    if (Crosshair_Snipe* scope = ScopeCrosshair()) scope->OnScoperOperate(true);
    if (CrosshairManager* crosshairs = ScreenCrosshairs()) crosshairs->SetDefaultCrossfireEnable(false);
    master->_weaponEffect.PlayeOpenScopeSound();
    master->SetAimState(true);
    if (PVECameraController* camera = agent ? agent->CameraController() : nullptr) camera->UnLockCamera();
    if (BattleIndicator* indicator = BattleIndicator::Current()) indicator->HideShowBTshow(true);
}

}  // namespace

void BattleControl::OpenScope() {
    HWeapon* master = PrimaryWeapon();
    if (!master || master->IsAiming()) return;
    EnterScope(master, player.get());
    Tint_BattleControl(moveBtn, kGrey_BattleControl);
    // Must come before SetShader, which multiplies its delay by the current time scale.
    if (BtManager::IsInBt()) engine::Time::setTimeScale(0.1f);
    SetShader(_Cuoff, true);
    IsOpenJing = true;
    engine::Trace::Line("battle", "scope open x" + engine::Format::Number(_CurrentBl, 1) + " fov " +
                                      engine::Format::Number(50 / Camerascale, 1));
}

void BattleControl::OtherStaOpenScope() {
    HWeapon* master = PrimaryWeapon();
    if (!master || master->IsAiming()) return;
    // Reopens the scope at the zoom the slider still shows. A slider at zero means there is no
    // zoom to return to, so only btn_fire is hidden.
    if (!FalcrestSlider || FalcrestSlider->value() <= 0) {
        Show_BattleControl(btn_fire, false);
        return;
    }
    EnterScope(master, player.get());
    // The slider has not moved, so OnSliderValueChanged does not run and the field of view has to
    // be set here.
    if (PVECameraController* camera = player ? player->CameraController() : nullptr)
        camera->ChangeFOV(CurentFov(), false, 1);
    SetShader(_Cuoff, true);
}

void BattleControl::MoveCloseScopr() {
    // The scope overlay goes away at once, while the aim state and field of view are reset by
    // OnCloseScopr once Update has brought the slider down to zero.
    AutoSetSliderZero = true;
    if (Crosshair_Snipe* scope = ScopeCrosshair()) scope->OnScoperOperate(false);
}

void BattleControl::OnCloseScopr() {
    RootGasMask(true, true);
    HWeapon* master = PrimaryWeapon();
    // The slider handler calls this each time the value is zero. Leaving here when the weapon is
    // not aiming keeps the closing sound, camera reset and blur from repeating.
    if (!master || !master->IsAiming()) return;
    HeartCD* heart = HeartCD::instance();
    // Behind the open pause page (a bolt cycle closes the scope on its own) the page holds the scale.
    if ((BtManager::IsInBt() || (heart && heart->isbx)) && !PausePage::HoldsTimeScale())
        engine::Time::setTimeScale(1);
    Crosshair_Snipe* scope = ScopeCrosshair();
    if (scope) scope->OnScoperOperate(false);
    if (CrosshairManager* crosshairs = ScreenCrosshairs()) crosshairs->SetDefaultCrossfireEnable(true);
    master->_weaponEffect.PlayerCloseScopeSound();
    if (BattleIndicator* indicator = BattleIndicator::Current()) indicator->HideShowBTshow(false);
    // Goes back to the camera's own DefaultFOV and not to a value worked out from the slider,
    // which may not be at zero yet.
    if (PVECameraController* camera = player ? player->CameraController() : nullptr)
        camera->ChangeFOV(camera->DefaultFOV, false, 1);
    master->SetAimState(false);
    Tint_BattleControl(moveBtn, kWhite_BattleControl);
    if (heart) heart->EndHoldBreath();
    // The value -1 is the cut-off the blur material ends on, and false makes the change start
    // without the opening delay.
    SetShader(-1, false);
    IsOpenJing = false;
    engine::Trace::Line("battle", "scope closed");
    if (scope && scope->Reticle) scope->Reticle->transform().setLocalPosition({-40, -11, 0});
}

void BattleControl::HidePlayerWeaponModles() {
    if (HWeapon* master = PrimaryWeapon()) master->SkmDisappear();
    Show_BattleControl(btn_fire, true);
    RootGasMask(false, false);
}

// --- scope blur ---

void BattleControl::SetShader(float va, bool IsOpen) {
    // With the flag off the call changes nothing, and even an effect already waiting is left in
    // place.
    if (!IsCanSetShader) return;
    value = va;
    // Both a running animation and a waiting start are cancelled, so the latest call decides the
    // result. Opening and closing the scope quickly then leaves the closed state and not a late
    // opening blur.
    if (graphicmat) engine::Tweens::KillTarget(graphicmat.get());
    CancelInvoke("MHtexiao");
    // In slow motion the wait shrinks with the time scale, so it stays the same on the wall clock.
    const float delay = IsOpen ? 0.45f * (BtManager::IsInBt() ? engine::Time::timeScale() : 1) : 0;
    // Opening waits 0.45 at normal speed. In the Bt state at time scale 0.1 it waits 0.45 * 0.1 =
    // 0.045 of game time, and closing waits 0. MHtexiao later picks up the target from value.
    Invoke("MHtexiao", delay);
}

void BattleControl::MHtexiao() {
    if (!graphicmat || !IsCanSetShader) return;
    engine::Material* mat = graphicmat.get();
    // Shortens the animations in slow motion. At time scale 0.1 the factor is 0.2, so a duration
    // of 0.25 becomes 0.05.
    const float f = BtManager::IsInBt() ? 2 * engine::Time::timeScale() : 1;
    // Read before the colour is overwritten with white below. The completion handler needs the
    // earlier colour to put it back.
    const engine::Color blurColor = mat->GetColor(kBlurColor);
    if (IsNeedMH) {
        if (!BtManager::IsInBt()) mat->SetTexture(kMask, Black);
        mat->SetFloat(kStrength, 0.02f);
    } else {
        mat->SetColor(kBlurColor, kWhite_BattleControl);
    }
    engine::Tweens::MaterialFloat(mat, kStrength, _SentiveValue, f * Speed_Sentive)->OnComplete([this, blurColor] {
        if (!IsNeedMH && graphicmat) graphicmat->SetColor(kBlurColor, blurColor);
    });
    mat->SetFloat(kCutOff, 1);
    // Once uncovered, the mask texture changes from the black one to ShaderTexture. The flag is
    // tested again because it may have been switched off while the animation ran.
    engine::Tweens::MaterialFloat(mat, kCutOff, value, f * Speed_CuOff)->OnComplete([this] {
        if (IsCanSetShader && graphicmat) graphicmat->SetTexture(kMask, ShaderTexture);
        Speed_CuOff = 0.25f;
        Speed_Sentive = 0.25f;
    });
    mat->SetFloat(kCutOff, value);
}

void BattleControl::IsGameoverSetShader() {
    if (!graphicmat) return;
    // A blur animation still pending would uncover the screen again after the battle.
    engine::Tweens::KillTarget(graphicmat.get());
    CancelInvoke("MHtexiao");
    // Set directly and not through SetShader, so the black mask applies at once and even when
    // IsCanSetShader is off.
    graphicmat->SetFloat(kCutOff, 1);
    graphicmat->SetTexture(kMask, Black);
}

// --- skill buttons ---

void BattleControl::InitItemCount(const EquipSkillList& skills) {
    for (size_t i = 0; i < skills.size(); ++i) {
        const auto& s = skills[i];
        // Empty entries are skipped but still count, so the place of a skill in the list decides
        // its slot. An empty second entry leaves the second slot free.
        if (!s) continue;
        const int key = s->skillId;
        // A skill that already has a button is only initialised again. This makes repeated calls
        // safe for existing buttons: no second one is created and no second click listener is
        // added.
        if (auto it = skillMap.find(key); it != skillMap.end() && it->second) {
            it->second->Init(*s, this);
            continue;
        }
        // Three slots: a further skill has nowhere to go.
        if (i >= positions.size() || !positions[i]) {
            engine::Log::Warning("no slot for skill " + std::to_string(key));
            continue;
        }
        auto tpl = engine::Templates::Load("Prefabs/Pve/Skill_UI_Item");
        engine::SceneObject* obj = tpl ? engine::Instantiate(tpl, positions[i].get(), false) : nullptr;
        SkillUIItem* button = obj ? obj->GetComponent<SkillUIItem>() : nullptr;
        if (!button) continue;
        button->Init(*s, this);
        // Slots without a button are hidden. This is done again after each new button, so a slot
        // appears as soon as something is in it.
        for (size_t slot = 0; slot < 3 && slot < positions.size(); ++slot)
            Show_BattleControl(positions[slot],
                               positions[slot] && positions[slot]->transform().childCount() > 0);
        // The listener keeps a Ref to the button, and OnSkillTap returns when that gives null.
        engine::Ref<SkillUIItem> ref = button;
        if (auto* b = obj->GetComponent<engine::Button>())
            b->onClick().AddListener([this, key, ref] { OnSkillTap(key, ref.get()); });
        skillMap[key] = button;
    }
    const std::pair<engine::SceneObject*, engine::Image*> slots[] = {
        {P1.get(), PropIcon1.get()}, {P2.get(), PropIcon2.get()}, {P3.get(), PropIcon3.get()}};
    for (auto [slot, image] : slots) {
        // Only a slot with exactly one child is read, and that button needs at least two children,
        // because the icon is taken from its second one.
        if (!slot || !image || slot->transform().childCount() != 1) continue;
        engine::Transform* button = slot->transform().GetChild(0);
        if (button->childCount() < 2) continue;
        if (auto* icon = button->GetChild(1)->gameObject()->GetComponent<engine::Image>())
            image->setSprite(icon->sprite());
    }
}

void BattleControl::UpdateItemCount(const EquipSkill& es, int type) {
    // A skill without a button is ignored, which covers those that found no free slot in
    // InitItemCount.
    if (SkillUIItem* b = GetUIItemByID(es.skillId)) b->UpdateSkillItem(es, type);
}

void BattleControl::ShowCoolDownBySkillId(int skillId, float cd) {
    SkillUIItem* b = GetUIItemByID(skillId);
    if (CoolDownController* ring = b ? b->cooldownController.get() : nullptr) ring->ShowCoolDown(cd);
}

SkillUIItem* BattleControl::GetUIItemByID(int id) const {
    auto it = skillMap.find(id);
    return it != skillMap.end() ? it->second.get() : nullptr;
}

void BattleControl::OnSkillTap(int key, SkillUIItem* b) {
    if (!b) return;
    HWeapon* master = PrimaryWeapon();
    const bool reloading = master && master->IsReloading();
    EventDispatcher::SendEvent("SwitchSubWeapon", Options{});
    // Before Init has set the player, the local player's agent is used instead. Without an agent
    // or its owner the tap ends here, although the event above has already been sent.
    AIPlayerBase* agent = player ? player.get() : battleui::LocalPlayerAgent();
    ActionController* owner = agent ? agent->AcOwner() : nullptr;
    if (!owner) return;
    auto item = owner->SkillMap().find(b->skillId);
    if (item == owner->SkillMap().end() || !item->second) return;
    // OnFireAmmo shows the count of ES, so a tap during a reload must not replace it.
    if (!reloading) ES = item->second;
    if (item->second->Count() < 1) return;
    // Throws and rockets wait until the walk to the next cover is over.
    if ((key == 1001 || key == 1002 || key == 1008) && agent->IsMoving()) return;
    // Skill 2 works as a switch. If its bullets are already loaded, the tap restores the normal
    // ammo display; otherwise it shows the special one. During a reload the display is left alone.
    if (!reloading && key == 2) {
        if (master && master->_WeaponBulletType != ::WeaponBulletType::None && master->BulletSkillID == 2)
            UnloadSkillForUI(b);
        else
            UseSkillForUI(b, 2, *item->second);
    }
    // Runs for skill 2 as well, after its display has changed. The weapon manager has the last
    // word and may refuse the cast.
    PVEWeaponManager* wm = agent->_weaponManager.get();
    if (wm && wm->CanUseSkillById(b->skillId)) {
        engine::Trace::Line("battle", "cast skill " + std::to_string(b->skillId));
        wm->UseSkillById(b->skillId, nullptr);
    }
}

void BattleControl::UseSkillForUI(SkillUIItem* uiItem, int key, const EquipSkill& skill) {
    if (HWeapon* master = PrimaryWeapon()) master->BulletSkillID = key;
    PVEUIManager* root = PVEUIManager::Instance();
    // All buttons lose their ring first, so at most one is marked as chosen. Grey buttons keep
    // their tint, because whitening them would hide that state.
    for (auto& [id, ref] : skillMap) {
        SkillUIItem* b = ref.get();
        if (!b) continue;
        if (!b->IsGrey()) b->Tint(SkillUIItem::kWhite);
        b->Ring(false, SkillUIItem::kWhite);
    }
    if (root) root->isEquipBurshshell = false;
    if (uiItem) {
        uiItem->Tint(SkillUIItem::kYellow);
        uiItem->Ring(true, SkillUIItem::kYellow);
        if (auto* fx = uiItem->Propeffect.get()) fx->Play();
    }
    // Key 2 selects the piercing icon and key 1 the bursting icon. Any other key sets the current
    // sprite again, which changes nothing.
    if (top.FireIcon) top.FireIcon->setSprite(key == 2 ? Piercing : key == 1 ? Bursting : top.FireIcon->sprite());
    SetText_BattleControl(PiercingCount, std::to_string(skill.Count()));
    ShowOwner(PiercingCount, true);
    ShowOwner(PartText, false);
    ShowOwner(reload, false);
    ShowOwner(reloadTotal, false);
    ShowOwner(bottom.btn_Reload, false);
    // RootBurshshell reads this flag, and OnFireBtnPress then reports the special bullet on each
    // press until UnloadSkillForUI clears it.
    if (root) root->isEquipBurshshell = true;
}

void BattleControl::UnloadSkillForUI(SkillUIItem* uiItem) {
    if (HWeapon* master = PrimaryWeapon()) master->BulletSkillID = 0;
    auto clear = [](SkillUIItem* b) {
        if (!b) return;
        b->Tint(SkillUIItem::kWhite);
        b->Ring(false, SkillUIItem::kWhite);
    };
    // Given a button, only that one is cleared. Null clears the marks on all buttons, for callers
    // that do not know which skill was loaded.
    if (uiItem) clear(uiItem);
    else
        for (auto& [id, ref] : skillMap) clear(ref.get());
    if (PVEUIManager* root = PVEUIManager::Instance()) root->isEquipBurshshell = false;
    if (top.FireIcon) top.FireIcon->setSprite(Normal);
    ShowOwner(PiercingCount, false);
    ShowOwner(PartText, true);
    ShowOwner(reload, true);
    ShowOwner(reloadTotal, true);
    // The reload button was hidden while special bullets were loaded, so whether it is needed is
    // worked out again from the labels: 3 of 5 shows it, 5 of 5 does not.
    ShowOwner(bottom.btn_Reload, TextOf_BattleControl(reload) != TextOf_BattleControl(reloadTotal));
}
