/*
 * Fills and routes a pop-up that halts the player before a battle when the weapon is too weak or
 * not allowed. Init stores the options, tells the contract form from the stage form by the types
 * at each index, and lays out the controls to suit. The buttons later work from what Init left in
 * _options, GameMode and weaponID. LevelUpBtnClick compares chapter and power again on the click,
 * while GoWeaponSystem and GoWeaponpartinfopage open weaponID.
 */
#include "lobby/PowerNotEnoughPopPage.h"

#include <any>
#include <type_traits>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponManager.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"
#include "store/StoreManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

const bool registered_PowerNotEnoughPopPage =
    engine::ComponentRegistry::Register<PowerNotEnoughPopPage>("PowerNotEnoughPopPage");

// Values of option 0 that LevelUpBtnClick turns into a weapon type: 10 asks for a shotgun, 11 for
// a pistol, 8 for a sniper weapon. They count only for a stage form with flag false, since
// GameMode stays 0 otherwise.
constexpr int kSideMode = 8, kMultiKill = 10, kFinalMode = 11;

template <class T>
void SetShown_PowerNotEnoughPopPage(const engine::Ref<T>& ref, bool shown) {
    if (!ref) return;
    if constexpr (std::is_same_v<T, engine::SceneObject>)
        ref->SetActive(shown);
    else
        ref->gameObject()->SetActive(shown);
}

void SetKey(const engine::Ref<Label>& label, const std::string& key) {
    if (label) label->Key(key);
}

void SetText_PowerNotEnoughPopPage(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// Gives null both for an index past the end and for a value of another type, so callers can probe
// without exceptions. The match is exact: a stored int is not found as a float.
template <class T>
const T* As(const Options& o, size_t i) {
    return i < o.size() ? std::any_cast<T>(&o[i]) : nullptr;
}

// Powers arrive as the stage row's float or as whole numbers.
std::optional<float> Number_PowerNotEnoughPopPage(const Options& o, size_t i) {
    // std::any does not convert between number types, so each accepted one is tried in turn: an
    // int 1200 comes back as 1200.0f.
    if (const auto* f = As<float>(o, i)) return *f;
    if (const auto* d = As<double>(o, i)) return static_cast<float>(*d);
    if (const auto* n = As<int>(o, i)) return static_cast<float>(*n);
    return std::nullopt;
}

const Wexlo::WeaponInfo* InfoAt(const Options& o, size_t i) {
    // Pointers to const and to non-const are different types for std::any, so both are tried.
    if (const auto* p = As<const Wexlo::WeaponInfo*>(o, i)) return *p;
    if (const auto* p = As<Wexlo::WeaponInfo*>(o, i)) return *p;
    return nullptr;
}

std::string TextAt_PowerNotEnoughPopPage(const Options& o, size_t i) {
    const auto* s = As<std::string>(o, i);
    return s ? *s : "";
}

UserRoleInfo* Role_PowerNotEnoughPopPage() {
    return UserRoleManager::Instance().userRoleInfo.get();
}

int Power_PowerNotEnoughPopPage(const std::shared_ptr<WeaponData>& weapon) {
    return weapon ? weapon->power.Value() : 0;
}

void Route_PowerNotEnoughPopPage(const std::string& page, const MaybeOptions& options) {
    engine::Trace::Line("popup", "PowerNotEnoughPopPage -> " + page);
    PageManager::Instance().GoPage(page, options);
}

// The armory on a weapon's goods row; false when the weapon is not sold.
bool OpenOnGoods(const std::shared_ptr<WeaponData>& weapon, std::any type) {
    // False is returned before any page change, which lets OpenArmoryOn go on to its next
    // candidate.
    if (!weapon || !weapon->_purchaseItem) return false;
    Route_PowerNotEnoughPopPage(
        "WeaponSystemPage", Options{std::any(weapon->_purchaseItem->order), std::move(type), std::any(0)});
    return true;
}

}  // namespace

PowerNotEnoughPopPage::PowerNotEnoughPopPage() {
    RegisterMethod("LevelUpBtnClick", [this] { LevelUpBtnClick(); });
    RegisterMethod("EnterBtnClick", [this] { EnterBtnClick(); });
    RegisterMethod("GoWeaponSystem", [this] { GoWeaponSystem(); });
    RegisterMethod("GoWeaponpartinfopage", [this] { GoWeaponpartinfopage(); });
    RegisterMethod("GVELevelUpBtnClick", [this] { GVELevelUpBtnClick(); });
    RegisterMethod("GVEWeaponSystemBtnClick", [this] { GVEWeaponSystemBtnClick(); });
    RegisterMethod("SendBtnClick", [this] { SendBtnClick(); });
    RegisterMethod("CloseBtnClick", [this] { CloseBtnClick(); });
    RegisterMethod("CloseBtn", [this] { CloseBtn(); });
    RegisterMethod("SendTaskBtnClick", [this] { SendTaskBtnClick(); });
}

// --- opening ---

bool PowerNotEnoughPopPage::IsContractForm() const {
    // Mode 13 alone is not enough: option 1 must also be text. A stage form has the chapter there
    // as an int, so the same options cannot match both forms.
    const int* mode = As<int>(_options, 0);
    return mode && *mode == ContractMode && As<std::string>(_options, 1);
}

bool PowerNotEnoughPopPage::IsStageForm() const {
    // Option 2 is not examined, as it is only passed on. Methods that dereference options 0 and 1
    // depend on this check having passed.
    return As<int>(_options, 0) && As<int>(_options, 1) && Number_PowerNotEnoughPopPage(_options, 3) &&
           _options.size() > 4 && (As<bool>(_options, 4) || As<int>(_options, 4));
}

float PowerNotEnoughPopPage::RequiredPower() const {
    return Number_PowerNotEnoughPopPage(_options, 3).value_or(0);
}

void PowerNotEnoughPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    _options = options.value_or(Options{});
    // Cleared on every Init, since each is set on certain branches only and a value from an
    // earlier opening would otherwise steer the buttons.
    IsBlackList = false;
    GameMode = 0;
    weaponID = nullptr;
    if (IsContractForm()) {
        InitContract();
    } else if (IsStageForm()) {
        InitStage();
    } else {
        engine::Log::Error("PowerNotEnoughPopPage: options of no known form");
    }
}

void PowerNotEnoughPopPage::InitContract() {
    // Option 1 picks between two layouts, and the indexes after it differ: the weapon is option 3
    // for "LevelUp" but option 6 for "JumpWeaponSystemPage". Any other text leaves just the shared
    // part set here.
    const std::string form = TextAt_PowerNotEnoughPopPage(_options, 1);
    engine::Trace::Line("popup", "PowerNotEnoughPopPage contract " + form);
    SetKey(Title, "contract1");
    SetKey(PowerText, "mp12");
    SetShown_PowerNotEnoughPopPage(left_btn, false);
    SetShown_PowerNotEnoughPopPage(right_btn, false);
    SetShown_PowerNotEnoughPopPage(SendTaskBtn, true);
    SetShown_PowerNotEnoughPopPage(Level, false);
    SetKey(Content, "Weapon052");
    std::string entrance;
    if (form == "LevelUp") {
        SetShown_PowerNotEnoughPopPage(GVELevelUpBtn, true);
        SetShown_PowerNotEnoughPopPage(GVEJumpWeaponSystemPage, false);
        SetShown_PowerNotEnoughPopPage(PowerObj, true);
        SetShown_PowerNotEnoughPopPage(WeaponTypeObj, false);
        SetShown_PowerNotEnoughPopPage(gantanhao, true);
        SetShown_PowerNotEnoughPopPage(duihao, false);
        SetText_PowerNotEnoughPopPage(PowerNum, TextAt_PowerNotEnoughPopPage(_options, 2));
        weaponID = InfoAt(_options, 3);
        entrance = TextAt_PowerNotEnoughPopPage(_options, 4);
        if (entrance == "ContractLobbyPage") {
            SetShown_PowerNotEnoughPopPage(ContractLobbyPageWSbtn, false);
            SetShown_PowerNotEnoughPopPage(ContractLobbyPagesSUbtn, true);
        }
    } else if (form == "JumpWeaponSystemPage") {
        SetShown_PowerNotEnoughPopPage(GVELevelUpBtn, false);
        SetShown_PowerNotEnoughPopPage(GVEJumpWeaponSystemPage, true);
        SetShown_PowerNotEnoughPopPage(PowerObj, true);
        SetShown_PowerNotEnoughPopPage(WeaponTypeObj, true);
        const bool typeRight = As<bool>(_options, 2) && *As<bool>(_options, 2);
        SetShown_PowerNotEnoughPopPage(WeaponTypeDui, typeRight);
        SetShown_PowerNotEnoughPopPage(WeaponTypeX, !typeRight);
        // Settles the type block shown above: it stays only for a wrong type, and PowerObj is
        // treated likewise for the power. With the type right and the power short, the power line
        // with its warning mark remains.
        SetShown_PowerNotEnoughPopPage(WeaponTypeObj, !typeRight);
        const bool powerEnough = As<bool>(_options, 3) && *As<bool>(_options, 3);
        SetShown_PowerNotEnoughPopPage(gantanhao, !powerEnough);
        SetShown_PowerNotEnoughPopPage(duihao, powerEnough);
        SetShown_PowerNotEnoughPopPage(PowerObj, !powerEnough);
        SetText_PowerNotEnoughPopPage(WeaponTypeText, TextAt_PowerNotEnoughPopPage(_options, 4));
        if (WeaponTypeImage)
            if (const auto* sprite = As<std::shared_ptr<engine::Sprite>>(_options, 5))
                WeaponTypeImage->setSprite(*sprite);
        weaponID = InfoAt(_options, 6);
        entrance = TextAt_PowerNotEnoughPopPage(_options, 7);
        if (entrance == "ContractLobbyPage") {
            SetShown_PowerNotEnoughPopPage(ContractLobbyPageWSbtn, true);
            SetShown_PowerNotEnoughPopPage(ContractLobbyPagesSUbtn, false);
        }
        SetText_PowerNotEnoughPopPage(PowerNum, TextAt_PowerNotEnoughPopPage(_options, 8));
    }
    // The contract lobby has its own pair of buttons in place of sending and the contract's.
    if (entrance == "ContractLobbyPage")
        for (const auto* button : {&SendTaskBtn, &GVELevelUpBtn, &GVEJumpWeaponSystemPage})
            SetShown_PowerNotEnoughPopPage(*button, false);
}

// Runs after IsStageForm has matched, which is why options 0, 1 and 4 are read here without a
// test.
void PowerNotEnoughPopPage::InitStage() {
    const std::any& flag = _options[4];
    engine::Trace::Line("popup", "PowerNotEnoughPopPage stage mode " + std::to_string(*As<int>(_options, 0)) +
                                     " chapter " + std::to_string(*As<int>(_options, 1)));
    // Bool false marks a side mode and the int 1 a weapon barred from the chapter. Bool true takes
    // neither branch and keeps the template's buttons, as does an int other than 1.
    if (const bool* b = std::any_cast<bool>(&flag); b && !*b) {
        IsBlackList = true;
        SetShown_PowerNotEnoughPopPage(middle_btn, true);
        SetShown_PowerNotEnoughPopPage(left_btn, false);
        SetShown_PowerNotEnoughPopPage(right_btn, false);
        GameMode = *As<int>(_options, 0);
    } else if (const int* n = std::any_cast<int>(&flag); n && *n == 1) {
        ShowChapterBlock();
    }
    const UserRoleInfo* role = Role_PowerNotEnoughPopPage();
    SetText_PowerNotEnoughPopPage(PowerNum, std::to_string(role ? role->GetRolePrimaryFire() : 0));
    // Comes after the branches, because RefreshUI picks the action label and the weapon lookup by
    // IsBlackList.
    RefreshUI();
}

void PowerNotEnoughPopPage::ShowChapterBlock() {
    SetShown_PowerNotEnoughPopPage(Level, true);
    SetShown_PowerNotEnoughPopPage(close, true);
    SetShown_PowerNotEnoughPopPage(weaponsystemBtn, true);
    SetShown_PowerNotEnoughPopPage(left_btn, false);
    SetShown_PowerNotEnoughPopPage(right_btn, false);
    const auto& equipped = WeaponManager::Instance().WeaponEquiped;
    const Wexlo::WeaponInfo* info = equipped ? equipped->weaponInfo : nullptr;
    // A weapon with no usable chapter has nothing to name: the block stays as laid out.
    if (info && !info->chapterCanUse.empty()) {
        // The first usable chapter is named: with chapterCanUse holding 3 and 5, LevelNum shows 3
        // and "Recommend7" is filled with 3.
        const std::string chapter = std::to_string(info->chapterCanUse.front());
        if (LevelNotDes) {
            LevelNotDes->gameObject()->SetActive(true);
            LevelNotDes->Text(Assert::Format(Wexlo::Localization::GetText("Recommend7"), {chapter}));
        }
        SetShown_PowerNotEnoughPopPage(LevelDes, false);
        SetText_PowerNotEnoughPopPage(LevelNum, chapter);
    }
    const float need = RequiredPower();
    // The weapon's power is compared first, while the tick depends on info->fire. With 500 needed,
    // power 450 gives the warning; power 510 with fire 505 gives the tick; power 510 with fire 480
    // changes neither mark.
    if (equipped && static_cast<float>(Power_PowerNotEnoughPopPage(equipped)) < need) {
        SetShown_PowerNotEnoughPopPage(gantanhao, true);
        SetShown_PowerNotEnoughPopPage(duihao, false);
    } else if (info && static_cast<float>(info->fire) >= need) {
        SetShown_PowerNotEnoughPopPage(duihao, true);
        SetShown_PowerNotEnoughPopPage(gantanhao, false);
    }
    // The armory and part buttons lead to the store's candidate instead of the equipped weapon.
    // Without a candidate weaponID is null and both open the bare armory.
    const auto gold = StoreManager::GetCurrentChapterFalcrestGoldWeapon();
    weaponID = gold ? gold->weaponInfo : nullptr;
}

// Needs the stage form, since option 1 is dereferenced. An equal chapter counts as reached: 4
// against 4 is true. Without a role the chapter counts as 0.
bool PowerNotEnoughPopPage::PrimaryChapterReached() const {
    const UserRoleInfo* role = Role_PowerNotEnoughPopPage();
    const float primaryChapter = role ? role->GetRolePrimaryChapterid() : 0;
    return primaryChapter >= static_cast<float>(*As<int>(_options, 1));
}

void PowerNotEnoughPopPage::RefreshUI() {
    // The method is public, and what follows dereferences options that only the stage form is sure
    // to hold.
    if (!IsStageForm()) return;
    const engine::Ref<Label>& action = IsBlackList ? BlackCheckBtnText : CheckBtnText;
    // Once the chapter is reached, no owned weapon is looked up. LevelUpBtnClick makes the same
    // test, so the label agrees with the page it opens; the two must change together.
    if (PrimaryChapterReached()) {
        SetKey(Title, "Equip028");
        SetKey(action, "Equip028");
        SetKey(Content, "Recommend2");
        return;
    }
    SetKey(Title, "Recommend6");
    SetKey(action, "Recommend6");
    const auto& storage = StorageManager::Instance();
    const auto owned =
        IsBlackList ? storage.heightPowerofPlayersWeaponForSnipe() : storage.heightPowerofPlayersWeapon();
    // With 800 required, a best owned weapon of exactly 800 is enough and gives "Recommend1",
    // while 799 or no weapon at all gives "Recommend3".
    const bool ownsEnough =
        owned && static_cast<float>(Power_PowerNotEnoughPopPage(owned)) >= RequiredPower();
    SetKey(Content, ownsEnough ? "Recommend1" : "Recommend3");
}

// --- routing ---

void PowerNotEnoughPopPage::LevelUpBtnClick() {
    // Close runs before the routing, yet _options and GameMode are read after it, so Close must
    // leave these members as they are.
    Close();
    if (!IsStageForm()) return;
    if (PrimaryChapterReached()) {
        const UserRoleInfo* role = Role_PowerNotEnoughPopPage();
        Route_PowerNotEnoughPopPage("Weaponpartinfopage",
                                    Options{std::any(role ? role->srvData.primary : 0), _options[2]});
        return;
    }
    const auto& storage = StorageManager::Instance();
    switch (GameMode) {
        case kMultiKill:
            OpenArmoryOn(storage.heightPowerofPlayersWeaponForShotGun(), StoreManager::GetUnlockShotGunWeaponMaxPower(),
                         WeaponType::Shotgun);
            break;
        case kFinalMode:
            OpenArmoryOn(storage.heightPowerofPlayersWeaponForHandGun(), StoreManager::GetUnlockHandGunWeaponMaxPower(),
                         WeaponType::Pistol);
            break;
        case kSideMode:
            OpenArmoryOn(storage.heightPowerofPlayersWeaponForSnipe(),
                         StoreManager::GetCurrentChapterFalcrestGoldWeapon(), WeaponType::Snipe);
            break;
        // Taken by main-stage and chapter-block openings, where GameMode is 0, and by side modes
        // without a case of their own. The owned weapon need not be a Snipe here, so OpenArmoryOn
        // passes that weapon's own type.
        default:
            OpenArmoryOn(storage.heightPowerofPlayersWeapon(), StoreManager::GetCurrentChapterFalcrestGoldWeapon(),
                         WeaponType::Snipe);
            break;
    }
}

// The power test stands before OpenOnGoods in the condition, because that call already changes the
// page when it succeeds. With 600 required, a sold weapon of 650 opens its own row; one of 550
// leads to the store's candidate, whose power is not compared.
void PowerNotEnoughPopPage::OpenArmoryOn(const std::shared_ptr<WeaponData>& owned,
                                         const std::shared_ptr<WeaponData>& store, WeaponType storeType) {
    // An owned weapon that is not sold has no row to open on: the store's candidate serves then.
    if (owned && static_cast<float>(Power_PowerNotEnoughPopPage(owned)) >= RequiredPower() &&
        OpenOnGoods(owned, std::any(owned->type)))
        return;
    if (OpenOnGoods(store, std::any(storeType))) return;
    Route_PowerNotEnoughPopPage("WeaponSystemPage", std::nullopt);
}

void PowerNotEnoughPopPage::EnterBtnClick() {
    EventDispatcher::SendEvent(UIEventKeyDef::SurvivalModePage_EnterBatter, Options{std::any(3)});
}

void PowerNotEnoughPopPage::GoWeaponSystem() {
    // The any holds a const Wexlo::WeaponInfo*, and a receiver must cast to exactly that type.
    // With weaponID null no options are sent, rather than a list with a null pointer in it.
    Route_PowerNotEnoughPopPage("WeaponSystemPage",
                                weaponID ? MaybeOptions(Options{std::any(weaponID)}) : std::nullopt);
    Close();
}

// The second option is an empty std::any in the place where LevelUpBtnClick passes the stage.
void PowerNotEnoughPopPage::GoWeaponpartinfopage() {
    // Without a weapon to show the armory is the remedy left.
    if (weaponID)
        Route_PowerNotEnoughPopPage("Weaponpartinfopage", Options{std::any(weaponID->id), std::any()});
    else
        Route_PowerNotEnoughPopPage("WeaponSystemPage", std::nullopt);
    Close();
}

void PowerNotEnoughPopPage::SendBtnClick() {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_GVESendTaskPowerPageJump, std::nullopt);
    Close();
}

void PowerNotEnoughPopPage::CloseBtnClick() {
    Close();
}

void PowerNotEnoughPopPage::CloseBtn() {
    CloseBtnClick();
}

// --- template ---

void PowerNotEnoughPopPage::Serialize(engine::Fields& fields) {
    // The keys are the names under which the template's entries are found, so key and template
    // must change together. A control left empty is skipped by the null tests above.
    PopPageBase::Serialize(fields);
    fields.Ref("Title", Title);
    fields.Ref("Content", Content);
    fields.Ref("PowerText", PowerText);
    fields.Ref("PowerNum", PowerNum);
    fields.Ref("CheckBtnText", CheckBtnText);
    fields.Ref("BlackCheckBtnText", BlackCheckBtnText);
    fields.Ref("left_btn", left_btn);
    fields.Ref("right_btn", right_btn);
    fields.Ref("middle_btn", middle_btn);
    fields.Ref("close", close);
    fields.Ref("weaponsystemBtn", weaponsystemBtn);
    fields.Ref("SendTaskBtn", SendTaskBtn);
    fields.Ref("GVELevelUpBtn", GVELevelUpBtn);
    fields.Ref("GVEJumpWeaponSystemPage", GVEJumpWeaponSystemPage);
    fields.Ref("ContractLobbyPageWSbtn", ContractLobbyPageWSbtn);
    fields.Ref("ContractLobbyPagesSUbtn", ContractLobbyPagesSUbtn);
    fields.Ref("Level", Level);
    fields.Ref("LevelNum", LevelNum);
    fields.Ref("LevelNotDes", LevelNotDes);
    fields.Ref("LevelDes", LevelDes);
    fields.Ref("gantanhao", gantanhao);
    fields.Ref("duihao", duihao);
    fields.Ref("PowerObj", PowerObj);
    fields.Ref("WeaponTypeObj", WeaponTypeObj);
    fields.Ref("WeaponTypeText", WeaponTypeText);
    fields.Ref("WeaponTypeImage", WeaponTypeImage);
    fields.Ref("WeaponTypeDui", WeaponTypeDui);
    fields.Ref("WeaponTypeX", WeaponTypeX);
}
