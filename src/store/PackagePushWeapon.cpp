/*
 * Chooses one discounted weapon after a battle and keeps it until it is collected. OnPlace counts
 * wins in the saved record and tries a level rule, then a chapter rule; a hit goes through Choose
 * into mWeaponPush and mWeaponPushOff. GetIsNeedPopPackage later hands that choice out, adds its
 * id to mWeaponsPushed and clears it. Init must come first, because it loads the record and the
 * list of ids that OnPlace tests.
 */
#include "store/PackagePushWeapon.h"

#include <algorithm>
#include <cstdint>

#include "armory/WeaponManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "core/Debug.h"
#include "data/DAO.h"
#include "data/LocalDataKey.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Settings.h"
#include "progression/UserRoleManager.h"
#include "store/PackageManager.h"
#include "store/PackageMonetaryFund.h"
#include "store/PriceType.h"

namespace Package {

namespace {

void Note_PackagePushWeapon(const std::string& text) {
    engine::Trace::Line("package", "weapon push: " + text);
}

// A whole decimal number and nothing else.
std::optional<int> ParseId(const std::string& text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    size_t used = 0;
    try {
        const long long value = std::stoll(text, &used);
        // stoll stops at the first character it cannot use, so "12a" gives used 2 against a size
        // of 3 and is refused. Ten digits can still exceed an int, as 9999999999 does, hence the
        // range test before the cast.
        if (used != text.size() || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<int>(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void PackagePushWeapon::Init() {
    PackageType = E_Package::PushWeapon;
    bool rewrite = false;
    PMS = UserRoleManager::Instance().GetPlayerModuleStatus<PMS_PushWeapon>(
        static_cast<int>(E_PlayerModuleStatusType::PackagePushWeapon));
    if (!PMS) {
        PMS.emplace();
        // Minus one lies below the 0 that PlayerLevel gives without role info, so the level rule
        // in OnPlace can run at level 0 too.
        PMS->LastPushPlayeLv(-1);
        PMS->WinTime(0);
        Save();
        rewrite = true;
    }
    mWeaponsPushed.clear();
    // Split as the setting was joined: every "|" ends a part, so "" and "7|" hold an empty one.
    const std::string stored = engine::Settings::GetString(LocalDataKey::KEY_PushWeaponId, "");
    size_t start = 0;
    // "7||9" gives the parts "7", "" and "9": the list becomes 7, 9 and the setting is rewritten
    // as "7|9".
    while (true) {
        const size_t bar = stored.find('|', start);
        const std::string part = stored.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (auto id = ParseId(part))
            mWeaponsPushed.push_back(*id);
        else
            rewrite = true;  // an unreadable part is dropped and the setting written anew
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (rewrite) SavePushedWeapon();
    fund = PackageManager::Instance().GetPackage<PackageMonetaryFund>(E_Package::MonetaryFund);
    mIsEnable = true;
}

bool PackagePushWeapon::OnPlace(E_PushPlace place, const MaybeOptions&) {
    if (GlobalMiscData::GetIsTutorialBattle() || !PMS) return false;
    // The win is counted and saved before the mode test below, so a win in a mode without offers
    // still counts towards a row's interval.
    if (place == E_PushPlace::GameWin) {
        PMS->WinTime(PMS->WinTime() + 1);
        Note_PackagePushWeapon(std::to_string(PMS->WinTime()) + " wins since the last offer");
        Save();
    }
    using Mode = GlobalMiscData::GameMode;
    const Mode mode = GlobalMiscData::Instance()._gameMode;
    if (mode != Mode::SinglePVE && mode != Mode::BlackList && mode != Mode::RewardMode) return false;
    if ((fund && fund->IsPopFund()) || (place != E_PushPlace::GameWin && place != E_PushPlace::GameFail)) return false;
    const bool won = place == E_PushPlace::GameWin;

    auto& weapons = WeaponManager::Instance();
    const int power = weapons.WeaponEquiped ? weapons.WeaponEquiped->power.Value() : 0;
    const auto* stage = SectionManager::Instance().stageLevel;
    // The stage's recommended power keeps its fraction: 100.5 is more than a weapon of 100.
    const float fire = stage ? stage->fire : 0.0f;
    const int chapter = StageManager::Instance().GetNewestChapterUnLocked();
    std::vector<const Wexlo::WeaponPush*> rows;
    if (auto all = Wexlo::DAO<Wexlo::WeaponPush>::GetAllInfos(std::string(Wexlo::WeaponPush::TableName))) rows = *all;
    if (rows.empty()) return false;
    const int diamond = static_cast<int>(PriceType::Diamond);
    auto pushed = [this](int id) { return std::find(mWeaponsPushed.begin(), mWeaponsPushed.end(), id) != mWeaponsPushed.end(); };

    // A new player level offers its row's weapons without the other rules.
    const int level = PlayerLevel();
    // With 4 stored and the player at 5, the row for level 5 is tried. The level is stored only
    // once a weapon is chosen, so a level without a usable row is tried again after the next
    // battle and the chapter rule below still gets its turn.
    if (PMS->LastPushPlayeLv() < level) {
        auto row = std::find_if(rows.begin(), rows.end(), [level](const auto* r) { return r->level == level; });
        if (row != rows.end()) {
            for (const auto& [id, discount] : (*row)->weapons) {
                // A discount of 0.25 reaches the money check as 0.75. This rule skips affordable
                // weapons after a loss as well as after a win.
                if (pushed(id) || weapons.GetIsEnoughMoneyBugWeapon(id, 1 - discount, diamond)) continue;
                if (Choose(id, discount)) {
                    PMS->LastPushPlayeLv(level);
                    PMS->WinTime(0);
                    Save();
                    Note_PackagePushWeapon("level " + std::to_string(level) + " offers weapon " +
                                           std::to_string(id));
                    return true;
                }
                break;
            }
        }
    }

    // One roll decides for the whole table with the first row's probability: at 0.3, a roll of 0.5
    // ends the call.
    if (engine::Random::Range(0.0f, 1.0f) > rows.front()->probability) return false;
    std::vector<const Wexlo::WeaponPush*> candidates;
    // The win just counted is already in WinTime. The force flag must equal the power comparison:
    // fire 80 against power 100 gives true, so rows with force false drop out.
    for (const auto* r : rows)
        if (r->chapter == chapter && PMS->WinTime() >= r->interval && r->victory == won &&
            r->force == (fire <= static_cast<float>(power)))
            candidates.push_back(r);
    for (const auto* r : candidates) {
        for (const auto& [id, discount] : r->weapons) {
            if (pushed(id)) continue;
            if (won && weapons.GetIsEnoughMoneyBugWeapon(id, 1 - discount, diamond)) continue;
            if (!won && weapons.WeaponUnlock().Contains(id)) continue;
            // Nothing is saved here: the win count is cleared and the level stored when
            // GetIsNeedPopPackage hands the weapon out.
            if (Choose(id, discount)) {
                Note_PackagePushWeapon("row " + std::to_string(r->id) + " offers weapon " +
                                       std::to_string(id));
                return true;
            }
            break;  // a weapon the catalogue does not know ends the row
        }
    }
    return false;
}

void PackagePushWeapon::RewardPackage() {
    Debug::LogError("PackagePushWeapon.RewardPackage is not supported");
}

Options PackagePushWeapon::GetIsNeedPopPackage() {
    // Copied before the fields are reset below. The weapon is held as a const WeaponInfo pointer
    // even when null, so a reader must cast to exactly that type.
    Options offer{std::any(mWeaponPush != nullptr), std::any(mWeaponPush), std::any(mWeaponPushOff)};
    if (!mWeaponPush) return offer;
    mWeaponsPushed.push_back(mWeaponPush->id);
    SavePushedWeapon();
    if (PMS) {
        PMS->WinTime(0);
        PMS->LastPushPlayeLv(PlayerLevel());
        Save();
    }
    Note_PackagePushWeapon("weapon " + std::to_string(mWeaponPush->id) + " offered");
    mWeaponPush = nullptr;
    mWeaponPushOff = 1;
    return offer;
}

void PackagePushWeapon::SavePushedWeapon() {
    std::string text;
    for (int id : mWeaponsPushed) text += (text.empty() ? "" : "|") + std::to_string(id);
    engine::Settings::SetString(LocalDataKey::KEY_PushWeaponId, text);
}

int PackagePushWeapon::PlayerLevel() const {
    auto role = UserRoleManager::Instance().userRoleInfo;
    return role ? role->srvData.lv : 0;
}

bool PackagePushWeapon::Choose(int weaponId, float discount) {
    const auto& all = WeaponManager::Instance().WeaponAll;
    const auto* found = all.Find(weaponId);
    // Covers both a missing id and a null entry. The fields stay untouched on failure, so an
    // earlier choice that was not yet collected survives.
    if (!found || !*found) return false;
    mWeaponPush = *found;
    mWeaponPushOff = discount;
    return true;
}

}  // namespace Package
