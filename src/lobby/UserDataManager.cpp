#include "lobby/UserDataManager.h"

#include <string>

#include "armory/StorageManager.h"
#include "armory/WeaponManager.h"
#include "armory/WeaponPartUpgradeManager.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeManager.h"
#include "data/DBManager.h"
#include "engine/core/Log.h"
#include "modes/activity/ActivityManager.h"
#include "modes/dial/DialManager.h"
#include "platform/AdvertisingManager.h"
#include "platform/RedeemService.h"
#include "progression/online/OnlineRewardManager.h"
#include "progression/UserRoleManager.h"
#include "store/ATMManager.h"
#include "store/PackageManager.h"
#include "store/PushgitManager.h"

namespace {

void Step(int step, const std::string& what) {
    engine::Trace::Line("start", "user data step " + std::to_string(step) + " " + what);
}

}  // namespace

void UserDataManager::InitAllUserData(const std::any& /*data*/, const std::function<void()>& callback) {
    Step(1, "DBManager.CreateMultipleStageDB");
    DBManager::Instance().CreateMultipleStageDB();

    auto& storage = StorageManager::Instance();
    Step(2, "StorageManager.InitPropsCache");
    storage.InitPropsCache();
    Step(3, "StorageManager.InitWeaponData");
    storage.InitWeaponData();
    Step(4, "StorageManager.InitAlllWeaponData");
    storage.InitAlllWeaponData();
    Step(5, "StorageManager.InitSkillData");
    storage.InitSkillData();

    // The local services answer at once, so the rest runs inside this call, and only when the
    // last-login request succeeded.
    Step(6, "UserRoleManager.InitUserRoleData");
    UserRoleManager::Instance().InitUserRoleData([this, callback] {
        Step(7, "UserRoleManager.InitPlayerModuleStatus");
        UserRoleManager::Instance().InitPlayerModuleStatus();
        Step(8, "PushgitManager.InitPushTime");
        PushgitManager::Instance().InitPushTime();
        Step(9, "AdvertisingManager.InitAdTime");
        AdvertisingManager::Instance().InitAdTime();
        Step(10, "TimeManager.InitTime");
        TimeManager::Instance().InitTime();
        Step(11, "StorageManager.InitConsumableData");
        StorageManager::Instance().InitConsumableData();
        auto& stages = StageManager::Instance();
        Step(12, "StageManager.InitStageResultData");
        stages.InitStageResultData();
        Step(13, "StageManager.InitGveStageResultData");
        stages.InitGveStageResultData();
        Step(14, "GlobalMiscData.Init");
        GlobalMiscData::Instance().Init();
        Step(15, "PushgitManager.Refash");
        PushgitManager::Instance().Refash();
        Step(16, "ATMManager.InitAtmData");
        ATMManager::Instance().InitAtmData();
        Step(17, "OnlineRewardManager.InitOnlineReward");
        OnlineRewardManager::Instance().InitOnlineReward();
        Step(18, "StageManager.InitChapterDown");
        stages.InitChapterDown();
        Step(19, "WeaponManager.Init");
        WeaponManager::Instance().Init();
        Step(20, "PackageManager.Init");
        Package::PackageManager::Instance().Init();
        Step(21, "ActivityManager.Init");
        Activity::ActivityManager::Instance().Init();
        Step(22, "InitEp started");
        StartCoroutine(InitEp());
        if (callback) {
            Step(23, "callback");
            callback();
        }
        Step(24, "WeaponPartUpgradeManager.InitUpgradeTime");
        WeaponPartUpgradeManager::Instance().InitUpgradeTime();
        Step(25, "AdvertisingManager.InitInsertInvalidate");
        AdvertisingManager::Instance().InitInsertInvalidate();
        Step(26, "DialManager.InitDialData");
        DialManager::Instance().InitDialData();
        Step(27, "RedeemService.InitCDKEnable");
        Service::RedeemService::Instance().InitCDKEnable();
    });
}

engine::Routine UserDataManager::InitEp() {
    co_await engine::WaitEndOfFrame();
    Step(22, "UserRoleManager.InitEp");
    UserRoleManager::Instance().InitEp();
}
