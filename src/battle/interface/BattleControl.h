#pragma once
// The battle screen's touch controls: fire (press, hold for breath, release), cover moves, reload,
// weapon switch, crouch, the ammunition counter, the move-on button between phases, pause; and the
// zoom slider that opens the scope, with the full-screen scope blur.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/scripting/skills/EquipSkill.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class AIPlayerBase;
class BattleIndicator;
class Bunker;
class CoolDownController;
class HWeapon;
class HWeaponBase;
class SkillUIItem;

class BattleControl : public engine::Behaviour {
public:
    // --- groups of the template's controls ---
    struct Top {
        engine::Ref<engine::Image> masterWeapon, secondWeapon;
        engine::Ref<engine::Button> btn_weaponSwitch, NewBtn_weaponSwitch, btn_Pause;
        engine::Ref<engine::SceneObject> _btnClickWarning;  // hint on the switch button
        engine::Ref<engine::Image> FireIcon;                // icon on the fire button
    };
    struct Bottom {
        engine::Ref<engine::EventTrigger> btn_Fire;  // the fire button
        engine::Ref<engine::RectTransform> node_Skill;
        engine::Ref<engine::Button> btn_Crouch, btn_Grabs, btn_Reload, btn_God;
    };
    struct Middle {
        engine::Ref<engine::Button> btn_MoveLeft, btn_MoveRight;
    };
    struct CoolDown {
        engine::Ref<CoolDownController> cd_FrozenTime, cd_Grab;  // held, never driven here
    };
    struct ItemCount {
        engine::Ref<engine::Text> count_Grenade, count_RPG;
    };

    // --- instance and the template's controls ---
    // The control layer created last.
    static BattleControl* Instance() { return _instance.get(); }
    std::map<std::string, std::shared_ptr<engine::Sprite>>& IconMap() { return iconMap; }
    engine::Button* MoveLeft() const { return middle.btn_MoveLeft.get(); }
    engine::Button* MoveRight() const { return middle.btn_MoveRight.get(); }
    engine::Button* Reload() const { return bottom.btn_Reload.get(); }
    engine::Button* NewWeaponSwitch() const { return top.NewBtn_weaponSwitch.get(); }
    engine::Button* Crouch() const { return bottom.btn_Crouch.get(); }
    engine::Button* Grabs() const { return bottom.btn_Grabs.get(); }
    engine::EventTrigger* Fire() const { return bottom.btn_Fire.get(); }
    engine::Button* Pause() const { return top.btn_Pause.get(); }

    // --- fire-button events (the hold-breath logic listens) ---
    engine::Event<float> OnPressingFire;  // every frame of a press held 0.2 s or more: seconds held
    engine::Event<> OnPressFireDown;      // a press starts on a weapon that fires on release
    engine::Event<> OnPressFIreUp;        // two frames after the release's shot
    engine::Event<> OnPressInit;          // once per press, when it reaches 0.2 s

    // --- button handlers (bound in the template by name) ---
    void OnLeftBtnClick();
    void OnRightBtnClick();
    void OnReloadBtnClick();
    void OnWeaponChangeBtnClick();
    void OnCrouchBtnClick();
    void OnPauseBtnClick();
    void OnMoveBtnClick();
    void OnBtBottonClick();
    void OnTune();
    void OnClickGod();
    void ReloadDelayer();
    void DelayShowEnegy();

    // --- fire button ---
    void Init();
    // The fire trigger answers pointer down and up only.
    void InitFireBtn();
    // The fire button stops reacting.
    void RemoveFireBtnTriger();
    void OnFireBtnPress();
    void OnFireBtnRelease();
    void StartFire();
    void EndBreathIcon();

    // --- displays ---
    void OnFireAmmo(int cur, int total);
    void OnReloadOver(HWeapon* weapon);
    void OnEquipWeapon(int weaponInsId, int ammo, int ammoPerCharge);
    void OnPlayerStateChange(int state);
    void OnMoveToBunker(Bunker* /*bunker*/) {}
    void EnableSwitchWeapon(bool /*isEnable*/) {}
    void HideTouchlayer();
    void OnlyHideTouchlayer();
    void ShowTouchlayer();
    void RegBangNode();
    void HideBtEffect();
    void OpenBtEffect();
    void showBtBtn();
    void HideBtBtn();
    void PlayerReloadHideBtn(bool ishide);
    void ShowSkillMask(bool isshow);
    void BtStateHideReload();
    void BtStateShowReload();

    // --- skill buttons ---
    // Builds a button per skill in the slots, or refreshes the one it has.
    void InitItemCount(const EquipSkillList& skills);
    void UpdateItemCount(const EquipSkill& es, int type);
    void ShowCoolDownBySkillId(int skillId, float cd);
    // A tap on the button of `key`.
    void OnSkillTap(int key, SkillUIItem* button);
    // Selects / deselects special bullets on the fire button; `uiItem` may be null.
    void UseSkillForUI(SkillUIItem* uiItem, int key, const EquipSkill& skill);
    void UnloadSkillForUI(SkillUIItem* uiItem);
    SkillUIItem* GetUIItemByID(int id) const;
    SkillUIItem* GetGrenadeUIItem() const { return GetUIItemByID(1001); }
    SkillUIItem* GetRPGUIItem() const { return GetUIItemByID(1002); }
    SkillUIItem* GetMedcalkitUIItem() const { return GetUIItemByID(1003); }
    SkillUIItem* GetFocusFireUIItem() const { return GetUIItemByID(1004); }
    // The buttons stay; only the map forgets them.
    void ClearSkillMap() { skillMap.clear(); }

    // --- move-on between stage phases ---
    void ShowMoveBtn();
    void AutoMove();
    void DealyClose();
    // The objective label moves past the phase the button ends.
    void MoveOnLabel();

    // --- zoom slider and scope ---
    void OnSliderValueChanged();
    // The field of view for the slider's current value.
    float CurentFov() const;
    void InitWeapons(HWeapon* weapon);
    void OpenScope();
    // Reopens the scope after a reload, a bolt cycle or adrenaline, at the slider's zoom.
    void OtherStaOpenScope();
    // The slider runs back to 0.
    void MoveCloseScopr();
    void OnCloseScopr();
    void HidePlayerWeaponModles();
    bool GetIsOpenScope() const { return IsOpenJing; }

    // --- scope blur ---
    void SetShader(float va, bool IsOpen);
    void MHtexiao();
    // After the battle the blur covers the screen whatever the slider does.
    void IsGameoverSetShader();

    BattleControl();
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    // --- fields (the template sets the references) ---
    Top top;
    Bottom bottom;
    Middle middle;
    CoolDown coolDown;
    engine::Ref<BattleIndicator> indicator;
    std::vector<std::shared_ptr<engine::Sprite>> skillIcons;
    std::vector<engine::Ref<engine::SceneObject>> positions;  // the skill slots
    std::map<int, engine::Ref<SkillUIItem>> skillMap;
    std::map<std::string, std::shared_ptr<engine::Sprite>> iconMap;
    std::map<int, std::shared_ptr<engine::Sprite>> weaponIconMap;  // never filled
    int32_t ammoInCharge = 0;                                      // the last "total" ammunition
    engine::Ref<engine::Slider> FalcrestSlider;                    // the zoom slider
    engine::Ref<engine::SceneObject> moveBtn;
    engine::Ref<AIPlayerBase> player;                              // the local player's agent
    engine::Ref<engine::SceneObject> btn_fire;                     // the visible fire button
    engine::Ref<engine::SceneObject> ShadeLayer;
    float K = 1;  // zoom exponent of the stage
    engine::Ref<engine::SceneObject> reloadBt, skillMask, proskill, Skills, SwitchWeaponPanel, HPPanel,
        TimePanel, TouchIndicator, TouchLayer, CrossHair_Default, CrossHair_Lighting, CrossHair_RPG,
        CrossHair_Other, SwitchWeaponButton, RotaBtn;
    bool AutoSetSliderZero = false;  // the slider runs back to 0 by 0.1 a frame
    engine::Ref<engine::Text> reload, reloadTotal;
    std::shared_ptr<engine::Sprite> Normal, Bursting, Piercing;  // fire-button icons
    engine::Ref<engine::Text> PiercingCount, PartText, Multiple;
    std::shared_ptr<EquipSkill> ES;  // the special-bullet skill last selected
    float MaxBeilv = 1;              // the weapon's maximal magnification
    float _CurrentBl = 1;            // the current magnification
    float _CurrentBlTemp = 0;        // the magnification last shown in Multiple
    engine::Ref<engine::SceneObject> P1, P2, P3;
    engine::Ref<engine::Image> PropIcon1, PropIcon2, PropIcon3;
    float Camerascale = 1;  // magnification raised to K
    engine::Ref<engine::SceneObject> btn_bt, bt_effect;
    bool isFirstPress = true;  // OnPressInit not yet raised for this press
    std::shared_ptr<engine::Material> graphicmat;  // the full-screen scope blur
    float _Cuoff = 0.5f;                           // cut-off when the scope opens
    std::shared_ptr<engine::Texture> Black, ShaderTexture;
    float _SentiveValue = 0.005f;  // blur strength the animation ends at
    bool IsOpenJing = false;       // the scope was opened by the slider
    float time = 2;                // never read
    engine::Ref<HWeaponBase> weapon;  // never read
    bool isPressing = false;          // a fire press is pending
    float breathProcess = 0;          // seconds of real time since the press began
    bool isInterRupt = false;         // the pending press was interrupted: no shot on release
    bool lastIsInterRupt = false;
    bool IsNeedMH = true;  // animate the blur (else only flash its colour)
    engine::AnimationCurve redChannel;
    float time_2 = 0, F_value = 0;  // never read
    float value = 0;                // the cut-off the blur animation runs to
    bool IsCanSetShader = true;     // blur changes allowed (cleared at the end of a battle)
    bool Ispress = false;           // set by the hold-breath logic while the fire button is held
    float Speed_CuOff = 0.25f, Speed_Sentive = 0.25f;  // seconds of the blur animations
    bool PlayerChooseMove = false;  // the move-on button was pressed in this battle

private:
    // The hold step of a pending press.
    void Polygas();
    engine::Routine WaitFire();
    HWeapon* PrimaryWeapon() const;

    static inline engine::Ref<BattleControl> _instance;
};
