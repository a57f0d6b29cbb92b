/*
 * Decides whether the day's offer is due and pushes it when the main page opens. Init checks stage
 * progress, sorts the promotion rows and picks the one after the last pushed; OnPlace opens that
 * row's page and saves its id and time. NextPush and isPushToday carry the decision from one to
 * the other, so OnPlace does nothing until Init has found an offer due.
 */
#include "store/PackageReLogin.h"

#include <algorithm>
#include <cmath>

#include "armory/WeaponManager.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "data/DAO.h"
#include "data/StaticValueManager.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"
#include "store/PromotionOffer.h"
#include "ui/navigation/PageManager.h"

namespace Package {

namespace {

void Note_PackageReLogin(const std::string& text) {
    engine::Trace::Line("package", "re-login: " + text);
}

}  // namespace

void PackageReLogin::Init() {
    PackageType = E_Package::ReLogin;
    const int unlock = static_cast<int>(
        std::trunc(StaticValueManager::Instance().GetStaticValue(StaticType::ReLoginPackageUnlockLevel)));
    StageManager::Instance().GetNewestChapterUnLocked();  // the last unlocked stage is the newest chapter's
    const auto* stage = StageManager::Instance().GetMaxUnlockStage(GlobalMiscData::GameMode::SinglePVE);
    // With a static value of 5, stage 6 passes and stage 5 does not.
    if (!stage || stage->id < unlock + 1) {
        mIsEnable = false;
        return;
    }
    Config_PormotionPush.clear();
    if (auto rows = Wexlo::DAO<Wexlo::PushPromotion>::GetAllInfos(std::string(Wexlo::PushPromotion::TableName)))
        Config_PormotionPush = *rows;
    // GetNextPush returns the first row with a larger id, which is the next in turn only while the
    // rows stand in ascending order.
    std::stable_sort(Config_PormotionPush.begin(), Config_PormotionPush.end(),
                     [](const auto* a, const auto* b) { return a->id < b->id; });
    if (Config_PormotionPush.empty()) {
        // Nothing to offer in turn: the package stays off rather than push an empty row.
        engine::Trace::Line("error", "re-login package: \"PushPromotion\" has no rows; disabled");
        mIsEnable = false;
        return;
    }
    mIsEnable = true;
    PMS = UserRoleManager::Instance().GetPlayerModuleStatus<PMS_PackageReLogin>(PMS_PackageReLogin::Type);
    if (!PMS) {
        PMS.emplace();
        isPushToday = false;
        // Cannot be null here or below, since an empty table has already returned.
        NextPush = GetNextPush(0);
        Note_PackageReLogin("first offer due: row " + std::to_string(NextPush->id));
        UpdateSaveData(*PMS, nullptr);
        return;
    }
    // Both times are cut to their dates, so calendar days count, not hours: a push at 23:50 allows
    // another at 00:10.
    const engine::DateTime today = TimeUtil::GetLocalTimeNow(true).Date();
    const engine::DateTime last = TimeUtil::GetServerTS(PMS->PushTime()).Date();
    // isPushToday keeps its initial true on this path, which holds OnPlace back.
    if ((today - last).TotalDays() < 1) return;  // already pushed today
    isPushToday = false;
    NextPush = GetNextPush(PMS->CurrentId());
    NextPromotion = Wexlo::DAO<Wexlo::promotion>::GetById(NextPush->promotion);
    NextRecharge = PromotionOffer::ProductOf(NextPush->promotion);
    Note_PackageReLogin("offer due: row " + std::to_string(NextPush->id));
}

bool PackageReLogin::OnPlace(E_PushPlace place, const MaybeOptions& options) {
    if (place != E_PushPlace::Page || GlobalMiscData::GetIsTutorialBattle() || !options || options->empty())
        return false;
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* page = std::any_cast<std::string>(&(*options)[0]);
    if (!page || *page != "GameMainPage(Clone)" || !IsEnable() || isPushToday || !NextPush || !PMS) return false;
    PopPage(*NextPush);
    PMS->CurrentId(NextPush->id);
    PMS->PushTime(static_cast<int>(std::trunc(TimeUtil::GetLocalTS())));
    // Set without waiting for the save, so reopening the page in the same run cannot push again.
    isPushToday = true;
    Note_PackageReLogin("pushed row " + std::to_string(NextPush->id) + " (promotion " +
                        std::to_string(NextPush->promotion) + ")");
    UpdateSaveData(*PMS, nullptr);
    return true;
}

const Wexlo::PushPromotion* PackageReLogin::GetNextPush(int id) const {
    // With ids 1, 4 and 9, an id of 4 gives 9 and 9 wraps to 1. The last id need not exist any
    // more: 5 also gives 9.
    for (const auto* row : Config_PormotionPush)
        if (row->id > id) return row;
    return Config_PormotionPush.empty() ? nullptr : Config_PormotionPush.front();
}

void PackageReLogin::PopPage(const Wexlo::PushPromotion& pushPromotion) {
    using Type = Wexlo::PushPromotion::E_PushType;
    // A row of another type opens no page, but OnPlace still records it, so the turn moves on.
    if (pushPromotion.type == static_cast<int>(Type::Weapon)) {
        // The weapon is drawn at the moment of the push, so the record holds the row but not which
        // weapon was shown.
        const Wexlo::WeaponInfo* weapon = WeaponManager::Instance().RandomUnlockWeaponChapterUp(
            std::vector<int>{static_cast<int>(Wexlo::WeaponInfo::E_SubType::Vip)}, std::nullopt);
        PageManager::Instance().PopPage("RestartBag", Options{std::any(weapon), std::any(NextRecharge)});
    } else if (pushPromotion.type == static_cast<int>(Type::Package)) {
        PageManager::Instance().PopPage("PackagePopPage", Options{std::any(pushPromotion.promotion)});
    }
}

}  // namespace Package
