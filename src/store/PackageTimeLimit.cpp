/*
 * Runs the offer of one chapter weapon through the saved states Lock, Show, Cd and Buy. Init loads
 * the product rows and restores the state; a won stage or a newer chapter leads to GetNewPackage,
 * an unlock of the weapon moves Show to Cd, and Buy closes the offer. Config_Promotion must be
 * loaded first, since the gate, the weapon and the hide time come from it. mIsEnable tells whether
 * the offer is on, mIsCountDown only whether its time is running.
 */
#include "store/PackageTimeLimit.h"

#include <algorithm>
#include <cmath>

#include "armory/WeaponManager.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "store/PackageManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace Package {

namespace {

void Note_PackageTimeLimit(const std::string& text) {
    engine::Trace::Line("package", "time-limited: " + text);
}

}  // namespace

PackageTimeLimit::~PackageTimeLimit() {
    // Init can return before RegisterMsg, and then there is nothing to remove. Otherwise the
    // handlers must go, as they point at this object.
    if (!registered_) return;
    EventDispatcher::UnRegEvent(UIEventKeyDef::Data_Game_Success,
                                engine::Handler::Of(this, &PackageTimeLimit::OnGameSuc));
    EventDispatcher::UnRegEvent(UIEventKeyDef::Data_Weapon_Unlock_Change,
                                engine::Handler::Of(this, &PackageTimeLimit::OnWeaponUnlockChange));
}

// --- the package ---

void PackageTimeLimit::Init() {
    PackageType = E_Package::TimeLimit;
    Config_Rechage = Wexlo::DAO<Wexlo::Recharge>::GetById(RechargeId);
    Config_Promotion = Config_Rechage ? Wexlo::DAO<Wexlo::promotion>::GetById(Config_Rechage->promotion) : nullptr;
    if (!Config_Promotion) {
        // Without its product and offer rows there is nothing to sell: the package stays off.
        engine::Trace::Line("error", "time-limited package: product 302 or its promotion is missing; disabled");
        mIsEnable = false;
        return;
    }
    // Registered before the gate is tested, so that a stage won later in this run can open the
    // gate and start the offer.
    RegisterMsg();
    if (!GateOpen()) {
        mIsEnable = false;
        return;
    }
    const int chapter = StageManager::Instance().GetNewestChapterUnLocked();
    Weapon = WeaponManager::Instance().GetPromotionWeapon(*Config_Promotion);
    PMS = UserRoleManager::Instance().GetPlayerModuleStatus<PMS_TimeLimit>(PMS_TimeLimit::Type);
    if (!PMS) {
        PMS.emplace();
        PMS->Chapter(chapter);
        PMS->State(static_cast<int>(E_PackageState::Lock));
        Note_PackageTimeLimit("locked until the next won stage");
        Save();
        return;
    }
    // A newer chapter renews the offer whatever state the record is in, even after a purchase.
    if (PMS->Chapter() < chapter) {
        GetNewPackage();
        return;
    }
    // The other states stay as they are: Lock waits for a won stage, Cd and Buy for a newer
    // chapter.
    if (PMS->State() != static_cast<int>(E_PackageState::Show)) return;
    mIsEnable = true;
    // A countdown of 0 skips this test. The hide second itself counts as over: Now of 1000 against
    // TimeHide 1000 ends the time.
    if (Config_Promotion->countdown >= 1 && Now() >= PMS->TimeHide()) {
        // Over: still sold in the store, no longer counted down.
        mIsCountDown = false;
        Save();
        return;
    }
    if (std::find(CountDownChapter.begin(), CountDownChapter.end(), chapter) != CountDownChapter.end())
        StartCoundDown();
}

// Ownership is looked up on every call, so a weapon gained by another road switches the offer off
// even before OnWeaponUnlockChange has run.
bool PackageTimeLimit::IsEnable() {
    return mIsEnable && Weapon && !Owned(Weapon);
}

void PackageTimeLimit::Buy(const ResultCallback& result, const MaybeOptions&) {
    if (result) result(false);
    // Save dereferences PMS, so a record must exist by then.
    if (!PMS) PMS.emplace();
    PMS->State(static_cast<int>(E_PackageState::Buy));
    // GetNewPackage does not reset this, so it adds up over the chapters.
    PMS->BuyCount(PMS->BuyCount() + 1);
    mIsEnable = false;
    mIsCountDown = false;
    Note_PackageTimeLimit("bought (" + std::to_string(PMS->BuyCount()) + " in all)");
    Save();
}

// --- the win page ---

bool PackageTimeLimit::PopPackageGuide() {
    // Read before the flag is cleared. During the tutorial the guide is not opened, yet the result
    // is still true and the flag is gone, so the guide is dropped rather than postponed.
    const bool armed = mIsNeedShowGuid;
    if (armed && !GlobalMiscData::GetIsTutorialBattle()) {
        using Wexlo::Localization;
        PageManager::Instance().PopPage(
            "GuideWomanPopPage",
            Options{std::any(Localization::GetText("Equip042")), std::any(Localization::GetText("Equip043")),
                    std::any(Localization::GetText("bank15")), std::any(Localization::GetText("Recommend6")),
                    std::any(true), std::any(true), std::any(std::string("Close")),
                    std::any(std::string("StorePageLe"))});
        SDK::FalcrestSDKMgr::GetInstance().gaManager.NewbieGiftShow();
        Note_PackageTimeLimit("guide to the store asked for");
    }
    mIsNeedShowGuid = false;
    return armed;
}

// --- offers ---

void PackageTimeLimit::RegisterMsg() {
    // Init may run again; a second registration would have each event handled twice.
    if (registered_) return;
    registered_ = true;
    EventDispatcher::RegEvent(UIEventKeyDef::Data_Game_Success, engine::Handler::Of(this, &PackageTimeLimit::OnGameSuc));
    EventDispatcher::RegEvent(UIEventKeyDef::Data_Weapon_Unlock_Change,
                              engine::Handler::Of(this, &PackageTimeLimit::OnWeaponUnlockChange));
}

MaybeOptions PackageTimeLimit::OnGameSuc(bool, const MaybeOptions&) {
    if (!Config_Promotion || !GateOpen()) return std::nullopt;
    // Past Lock, a won stage changes nothing unless it has brought a newer chapter. A locked or
    // absent record falls through and gets its first offer.
    if (PMS && PMS->State() != static_cast<int>(E_PackageState::Lock)) {
        if (PMS->Chapter() < StageManager::Instance().GetNewestChapterUnLocked()) GetNewPackage();
        return std::nullopt;
    }
    GetNewPackage();
    const auto* stage = StageManager::Instance().GetMaxUnlockStage(GlobalMiscData::GameMode::SinglePVE);
    // Equality, unlike the gate's "at least": with a promotion level of 10, stage 11 arms the
    // guide and stage 12 leaves the flag alone. It is armed only if GetNewPackage really put a
    // weapon on offer.
    if (stage && stage->id == Config_Promotion->level + 1) mIsNeedShowGuid = mIsEnable;
    return std::nullopt;
}

MaybeOptions PackageTimeLimit::OnWeaponUnlockChange(bool, const MaybeOptions&) {
    if (!PMS || PMS->State() != static_cast<int>(E_PackageState::Show) || !Weapon || !Owned(Weapon))
        return std::nullopt;
    PMS->State(static_cast<int>(E_PackageState::Cd));
    mIsEnable = false;
    Note_PackageTimeLimit("weapon " + std::to_string(Weapon->id) + " owned: offer withdrawn");
    // The event waits for a successful save, because UpdateSaveDate refreshes PMS before it calls
    // back.
    Save([](bool) { EventDispatcher::SendEvent(UIEventKeyDef::Data_Package_TimeLimit_StateChange, Options{}); });
    return std::nullopt;
}

void PackageTimeLimit::GetNewPackage() {
    if (!PMS) PMS.emplace();
    Weapon = Config_Promotion ? WeaponManager::Instance().GetPromotionWeapon(Config_Promotion->id) : nullptr;
    // A missing Config_Promotion leaves Weapon null and ends in this branch, so the other one can
    // use the promotion freely.
    if (!Weapon || Owned(Weapon)) {
        mIsEnable = false;
        PMS->State(static_cast<int>(E_PackageState::Cd));
    } else {
        mIsEnable = true;
        PMS->State(static_cast<int>(E_PackageState::Show));
        // An absolute second, so a restart keeps the same end: 5000 now with a countdown of 3600
        // gives 8600.
        PMS->TimeHide(Now() + Config_Promotion->countdown);
    }
    // Stored even with nothing to offer, which keeps Cd from being tried again until a newer
    // chapter opens.
    PMS->Chapter(StageManager::Instance().GetNewestChapterUnLocked());
    Note_PackageTimeLimit(
        std::string(mIsEnable ? "offers weapon " + std::to_string(Weapon->id) : "nothing to offer") +
        " in chapter " + std::to_string(PMS->Chapter()));
    Save();
    if (Config_Promotion && Config_Promotion->countdown > 0 &&
        std::find(CountDownChapter.begin(), CountDownChapter.end(), PMS->Chapter()) != CountDownChapter.end())
        StartCoundDown();
}

void PackageTimeLimit::StartCoundDown() {
    mIsCountDown = true;
    Note_PackageTimeLimit("counts down " + std::to_string(std::max(0, (PMS ? PMS->TimeHide() : 0) - Now())) +
                          " s");
    // Never stopped: a later offer or a purchase leaves it to run to its own end.
    PackageManager::Instance().CountDown(
        PMS ? PMS->TimeHide() : 0, 0.1f, [this](int left) { OnTimeUpdate(left); }, [this] { OnTimeOut(); });
}

void PackageTimeLimit::UpdateSaveDate(const PMS_TimeLimit& record, const ResultCallback& callback) {
    // The callback is captured by value since it may run after the caller's argument is gone. On a
    // failed save it is not called, and PMS keeps the values changed in memory.
    UpdateSaveData(record, [this, callback](bool saved) {
        if (!saved) return;
        if (auto stored = UserRoleManager::Instance().GetPlayerModuleStatus<PMS_TimeLimit>(PMS_TimeLimit::Type))
            PMS = *stored;
        if (callback) callback(true);
    });
}

void PackageTimeLimit::OnTimeUpdate(int left) {
    EventDispatcher::SendEvent(UIEventKeyDef::Data_Package_TimeLimit_TimeUpdate, Options{std::any(left)});
}

void PackageTimeLimit::OnTimeOut() {
    // mIsEnable is left alone, so the offer stays on sale without its clock, the same result Init
    // reaches for an expired one.
    mIsCountDown = false;
}

// --- helpers ---

bool PackageTimeLimit::GateOpen() const {
    if (!Config_Promotion) return false;
    StageManager::Instance().GetNewestChapterUnLocked();  // the last unlocked stage is the newest chapter's
    const auto* stage = StageManager::Instance().GetMaxUnlockStage(GlobalMiscData::GameMode::SinglePVE);
    return stage && stage->id >= Config_Promotion->level + 1;
}

bool PackageTimeLimit::Owned(const Wexlo::WeaponInfo* weapon) const {
    return weapon && WeaponManager::Instance().WeaponUnlock().Contains(weapon->id);
}

int PackageTimeLimit::Now() {
    // The fraction is dropped: 1000.9 counts as 1000.
    return static_cast<int>(std::trunc(TimeUtil::GetLocalTS()));
}

}  // namespace Package
