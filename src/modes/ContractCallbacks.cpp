/*
 * Checks the player's primary weapon against a contract, opens a matching pop-up when it falls
 * short, and sends the start request for a contract stage. CheckWeapon reads the demanded type and
 * power from the first two numbers of the contract, then picks between a jump to another weapon
 * and a level-up. Start does not repeat that check, so callers run CheckWeapon first. The
 * remaining functions convert the stored text and serve as service callbacks.
 */
#include "modes/ContractCallbacks.h"

#include <any>
#include <utility>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "battle/stage/SectionManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "modes/ModeEntry.h"
#include "progression/UserRoleManager.h"
#include "services/StageStartService.h"
#include "store/PushgitManager.h"
#include "store/StoreManager.h"
#include "ui/navigation/PageManager.h"

namespace {
// Kept as an int because the pop-up options carry the mode in std::any, where a cast to the enum
// type would not match.
constexpr int kGve = static_cast<int>(GlobalMiscData::GameMode::GVE);

UserRoleInfo* Role_ContractCallbacks() {
    return UserRoleManager::Instance().userRoleInfo.get();
}

std::shared_ptr<WeaponData> Primary() {
    UserRoleInfo* role = Role_ContractCallbacks();
    return role ? StorageManager::Instance().GetWeaponData(role->srvData.primary) : nullptr;
}

int PowerOf(const std::shared_ptr<WeaponData>& weapon) {
    // No weapon counts as power 0, so it fails any positive demand without a separate test.
    return weapon ? weapon->power.Value() : 0;
}

const Wexlo::WeaponInfo* InfoOf_ContractCallbacks(const std::shared_ptr<WeaponData>& weapon) {
    return weapon ? weapon->weaponInfo : nullptr;
}

// Label key, picture and suggested weapon of a demanded type.
struct TypeView {
    const char* key;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<WeaponData> suggestion;
};

std::shared_ptr<WeaponData> OrGold(std::shared_ptr<WeaponData> best, std::shared_ptr<WeaponData> (*gold)()) {
    // The gold weapon comes as a function, so it is looked up only when there is no best weapon.
    return best ? std::move(best) : gold();
}

// Types 1, 5 and 6 (and 2 when the power is already there): the strongest unlocked weapon of the
// type, else the chapter's gold one.
std::optional<TypeView> ViewOf(int type, const ContractCallbacks::TypeSprites& sprites, bool powerMet) {
    switch (type) {
    case 1:
        return TypeView{"Weapon056", sprites.SR,
                        OrGold(StoreManager::GetUnlockRifleWeaponMaxPower(), &StoreManager::GetCurrentChapterRifleGoldWeapon)};
    case 2:
        return TypeView{"Weapon046", sprites.SN,
                        powerMet ? OrGold(StoreManager::GetUnlockIsActiveFalcrestMaxPower(),
                                          &StoreManager::GetCurrentChapterFalcrestGoldWeapon)
                                 : StoreManager::GetCurrentChapterDiamondWeapon()};
    case 5:
        return TypeView{"Weapon047", sprites.ST,
                        OrGold(StoreManager::GetUnlockShotGunWeaponMaxPower(),
                               &StoreManager::GetCurrentChapterShotGunGoldWeapon)};
    case 6:
        return TypeView{"Weapon049", sprites.HD,
                        OrGold(StoreManager::GetUnlockHandGunWeaponMaxPower(),
                               &StoreManager::GetCurrentChapterPistolGoldWeapon)};
    default:
        // Any other type, such as 3, has no view; CheckWeapon then returns false without a pop-up.
        return std::nullopt;
    }
}

void OpenJump(const TypeView& view, bool typeMet, bool powerMet, int need) {
    engine::Trace::Line("modes", std::string("contract check: JumpWeaponSystemPage type ") +
                                     (typeMet ? "met" : "not met") + ", power " + (powerMet ? "met" : "not met"));
    // The pop-up's options are positional: mode, action name, type met, power met, type label,
    // picture, weapon record, entrance name, demand as text. A change in order or type has to be
    // made on the reading side too.
    PageManager::Instance().PopPage(
        "PowerNotEnoughPopPage",
        Options{std::any(kGve), std::any(std::string("JumpWeaponSystemPage")), std::any(typeMet),
                std::any(powerMet), std::any(Wexlo::Localization::GetText(view.key)), std::any(view.sprite),
                std::any(InfoOf_ContractCallbacks(view.suggestion)),
                std::any(StageManager::Instance().GVEEntranceName), std::any(std::to_string(need))});
}
}  // namespace

// --- the stored text ---

std::optional<ContractCallbacks::Contract> ContractCallbacks::Parse(const std::string& text) {
    return StageManager::ParseContract(text);
}

std::string ContractCallbacks::Join(const Contract& contract) {
    std::string text;
    // The comma goes before every number but the first, so 2, 300, 0, 0, 1, 50 becomes
    // "2,300,0,0,1,50" with none at the end.
    for (size_t i = 0; i < contract.size(); ++i) text += (i ? "," : "") + std::to_string(contract[i]);
    return text;
}

// --- the weapon check ---

bool ContractCallbacks::CheckWeapon(const Contract& contract, const TypeSprites& sprites) {
    const int type = contract[0], need = contract[1];
    const auto primary = Primary();
    const int power = PowerOf(primary);
    const Wexlo::WeaponInfo* info = InfoOf_ContractCallbacks(primary);
    // Without a weapon the held type is 0, which differs from every specific demand and so leads
    // to the wrong-type branch.
    const int held = info ? info->type : 0;
    const bool powerMet = power >= need;
    if (type == 0 && powerMet) return true;
    // Type 0 accepts any weapon. For a demand of type 5 and power 300, a type 1 weapon of power
    // 400 lands here with the power met and the type not met.
    if (type != 0 && type != held) {
        if (const auto view = ViewOf(type, sprites, powerMet)) OpenJump(*view, false, powerMet, need);
        return false;
    }
    if (powerMet) return true;
    // From here the type fits and only power is short. For a demand of 300, a weapon at 200 with
    // firemax 350 is sent to levelling; with firemax 250 it can never get there, so another weapon
    // is suggested.
    if (info && info->firemax >= need) {
        engine::Trace::Line("modes", "contract check: LevelUp to " + std::to_string(need));
        PageManager::Instance().PopPage("PowerNotEnoughPopPage",
                                        Options{std::any(kGve), std::any(std::string("LevelUp")),
                                                std::any(std::to_string(need)), std::any(info),
                                                std::any(StageManager::Instance().GVEEntranceName)});
        return false;
    }
    if (type == 0 || type == 2) {
        // The best owned weapon up to the newest chapter, or the chapter's diamond weapon when that is
        // weaker or there is none.
        auto suggestion =
            StoreManager::GetUnlockIsActiveWeaponMaxPower(StageManager::Instance().GetNewestChapterUnLocked());
        if (!suggestion || PowerOf(suggestion) < need) suggestion = StoreManager::GetCurrentChapterDiamondWeapon();
        OpenJump(TypeView{"Weapon046", sprites.SN, suggestion}, true, false, need);
        return false;
    }
    // Only types other than 0 and 2 get here, and ViewOf reads its power argument for type 2
    // alone, so the true passed to it changes nothing; the pop-up itself is told that the power is
    // not met.
    if (const auto view = ViewOf(type, sprites, true)) OpenJump(*view, true, false, need);
    return false;
}

// --- the start ---

bool ContractCallbacks::Start(int stageId) {
    // Stage and mode are set before the request because the answer arrives inside the stageStart
    // call, and the success handler already runs there.
    SectionManager::Instance().SetSubLevelId(stageId);
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::GVE;
    engine::Trace::Line("modes", "contract start: stage " + std::to_string(stageId) + ", game mode 13");
    UserRoleInfo* role = Role_ContractCallbacks();
    // Shared with the success callback: a bool captured by value would change only the callback's
    // copy, and a reference would dangle if the service kept the callback.
    auto answered = std::make_shared<bool>(false);
    StageStartService::Instance().stageStart(
        {{"id", std::to_string(stageId)}, {"pid", std::to_string(role ? role->srvData.id : 0)}, {"mode", "0"}},
        [answered, stageId](const nlohmann::json& data) {
            *answered = true;
            PushgitManager::Instance().winTime = 0;
            // StartSuccess builds a handler for this stage, which is then called at once with the
            // reply.
            ModeEntry::StartSuccess(stageId)(data);
        },
        &StartFailure, &StartFailure);
    // The local service answers within the call: no success means the start was refused.
    return *answered;
}

// --- callbacks handed to the services ---

void ContractCallbacks::OnRewardClaimed(const AddMoney& added) {
    // The diamonds are read from the service's grant, not recomputed from the contract.
    PageManager::Instance().PopPage("NewAchievementsPopPage", Options{std::any(0), std::any(added.Gem)});
}

PMS_ContractCell ContractCallbacks::ContractCell(int index) {
    // Each call builds a new record and returns it by value; storing it is left to the caller.
    PMS_ContractCell cell(index);
    cell.PushTime(static_cast<int>(TimeUtil::GetLocalTS()));
    return cell;
}

// --- template fields ---

