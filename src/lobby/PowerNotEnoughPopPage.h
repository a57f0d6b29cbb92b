#pragma once
// The weapon-power check before a battle. The mission map's panels open it when the chosen weapon
// falls short of the stage or may not be used in its chapter, the contract panels when the
// contract's weapon does; it shows what they pass and routes to the part page or the armory.
//
// Option forms:
//   stage:    [game mode (int), chapter id (int), const StageLevel*, recommended power (float),
//              flag: bool true (main stage), bool false (side mode), int 1 (weapon not usable here)]
//   contract: [13, "LevelUp", required power (text), const WeaponInfo*, entrance page name]
//             [13, "JumpWeaponSystemPage", type right (bool), power enough (bool), type name (text),
//              type sprite, recommended const WeaponInfo*, entrance page name, required power (text)]
#include <memory>
#include <string>

#include "core/Options.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"

class WeaponData;

class PowerNotEnoughPopPage : public PopPageBase {
public:
    static constexpr int ContractMode = 13;  // option 0 of the contract forms

    PowerNotEnoughPopPage();

    // --- opening ---
    // Reads the options once; a form it does not know leaves the template's layout.
    void Init(const MaybeOptions& options) override;
    // The stage form's title, content and action label.
    void RefreshUI();

    // --- buttons ---
    // Closes, then routes the stage form to the part page or the armory.
    void LevelUpBtnClick();
    // Fights anyway: the main stage panel starts the battle; the pop-up stays until the scene goes.
    void EnterBtnClick();
    // The armory on `weaponID` (bare without one), then closes.
    void GoWeaponSystem();
    // The part page of `weaponID` (the bare armory without one), then closes.
    void GoWeaponpartinfopage();
    void GVELevelUpBtnClick() { GoWeaponpartinfopage(); }
    void GVEWeaponSystemBtnClick() { GoWeaponSystem(); }
    // The contract panels answer "UI_GVESendTaskPowerPageJump".
    void SendBtnClick();
    void CloseBtnClick();
    void CloseBtn();
    void SendTaskBtnClick() {}

    void Serialize(engine::Fields& fields) override;

    // --- state ---
    Options _options;                             // as received
    bool IsBlackList = false;                     // a stage form with flag false
    int GameMode = 0;                             // the mode of a flag-false stage form, else 0
    const Wexlo::WeaponInfo* weaponID = nullptr;  // what the armory and part buttons open

    // --- controls ---
    engine::Ref<Label> Title, Content, PowerText, CheckBtnText, BlackCheckBtnText;
    engine::Ref<engine::Text> PowerNum;
    engine::Ref<engine::Button> left_btn, right_btn, middle_btn, close, weaponsystemBtn, SendTaskBtn,
        GVELevelUpBtn, GVEJumpWeaponSystemPage, ContractLobbyPageWSbtn, ContractLobbyPagesSUbtn;
    // The chapter-restriction block.
    engine::Ref<engine::SceneObject> Level, LevelDes;
    engine::Ref<engine::Text> LevelNum;
    engine::Ref<Label> LevelNotDes;
    engine::Ref<engine::SceneObject> gantanhao, duihao;  // warning and tick marks of the power line
    engine::Ref<engine::SceneObject> PowerObj;
    engine::Ref<engine::SceneObject> WeaponTypeObj, WeaponTypeDui, WeaponTypeX;
    engine::Ref<engine::Text> WeaponTypeText;
    engine::Ref<engine::Image> WeaponTypeImage;

private:
    bool IsContractForm() const;
    bool IsStageForm() const;
    void InitContract();
    void InitStage();
    void ShowChapterBlock();
    // The primary weapon's chapter has reached the stage's (upgrading its parts is the remedy).
    bool PrimaryChapterReached() const;
    float RequiredPower() const;
    // The armory on an owned weapon that reaches the stage's power, else on the store's candidate
    // of that type, else bare.
    void OpenArmoryOn(const std::shared_ptr<WeaponData>& owned, const std::shared_ptr<WeaponData>& store,
                      WeaponType storeType);
};
