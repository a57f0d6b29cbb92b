/*
 * Runs the start-up initialisation of the player's data as one numbered sequence, tracing each
 * step. Steps 1 to 5 run directly; the rest sit in a continuation handed to the role manager at
 * step 6, so they depend on its answer. A shared flag tells the outer function whether that
 * continuation ran, and if not, the start is stopped. The energy clock is the one piece put off to
 * a coroutine, which finishes at the end of the frame.
 */
#include "lobby/UserDataManager.h"

#include <memory>
#include <string>

#include "app/GameRoot.h"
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

// Called before the work it names, so when a start breaks off, the last line traced is the step
// that was entered, not the last one completed.
void Step_UserDataManager(int step, const std::string& what) {
    engine::Trace::Line("start", "user data step " + std::to_string(step) + " " + what);
}

}  // namespace

void UserDataManager::InitAllUserData(const std::any& /*data*/, const std::function<void()>& callback) {
    Step_UserDataManager(1, "DBManager.CreateMultipleStageDB");
    DBManager::Instance().CreateMultipleStageDB();

    auto& storage = StorageManager::Instance();
    Step_UserDataManager(2, "StorageManager.InitPropsCache");
    storage.InitPropsCache();
    Step_UserDataManager(3, "StorageManager.InitWeaponData");
    storage.InitWeaponData();
    Step_UserDataManager(4, "StorageManager.InitAlllWeaponData");
    storage.InitAlllWeaponData();
    Step_UserDataManager(5, "StorageManager.InitSkillData");
    storage.InitSkillData();

    // The local services answer at once, so the rest runs inside this call, and only when the
    // last-login request succeeded.
    Step_UserDataManager(6, "UserRoleManager.InitUserRoleData");
    // Held by the continuation too, should an answer ever come after this call.
    auto continued = std::make_shared<bool>(false);
    // The callback is captured by copy because the parameter is only a reference, which might not
    // outlive this call if the answer came late. `this` is a plain pointer, needed for
    // StartCoroutine and InitEp.
    UserRoleManager::Instance().InitUserRoleData([this, callback, continued] {
        *continued = true;
        // From here on the role is available. Several managers are visited more than once, for
        // example storage at steps 2 to 5 and again at 11, or the push manager at 8 and 15, so
        // their calls can't simply be grouped together without changing the order.
        Step_UserDataManager(7, "UserRoleManager.InitPlayerModuleStatus");
        UserRoleManager::Instance().InitPlayerModuleStatus();
        Step_UserDataManager(8, "PushgitManager.InitPushTime");
        PushgitManager::Instance().InitPushTime();
        Step_UserDataManager(9, "AdvertisingManager.InitAdTime");
        AdvertisingManager::Instance().InitAdTime();
        Step_UserDataManager(10, "TimeManager.InitTime");
        TimeManager::Instance().InitTime();
        Step_UserDataManager(11, "StorageManager.InitConsumableData");
        StorageManager::Instance().InitConsumableData();
        auto& stages = StageManager::Instance();
        Step_UserDataManager(12, "StageManager.InitStageResultData");
        stages.InitStageResultData();
        Step_UserDataManager(13, "StageManager.InitGveStageResultData");
        stages.InitGveStageResultData();
        Step_UserDataManager(14, "GlobalMiscData.Init");
        GlobalMiscData::Instance().Init();
        Step_UserDataManager(15, "PushgitManager.Refash");
        PushgitManager::Instance().Refash();
        Step_UserDataManager(16, "ATMManager.InitAtmData");
        ATMManager::Instance().InitAtmData();
        Step_UserDataManager(17, "OnlineRewardManager.InitOnlineReward");
        OnlineRewardManager::Instance().InitOnlineReward();
        Step_UserDataManager(18, "StageManager.InitChapterDown");
        stages.InitChapterDown();
        Step_UserDataManager(19, "WeaponManager.Init");
        WeaponManager::Instance().Init();
        Step_UserDataManager(20, "PackageManager.Init");
        Package::PackageManager::Instance().Init();
        Step_UserDataManager(21, "ActivityManager.Init");
        Activity::ActivityManager::Instance().Init();
        Step_UserDataManager(22, "InitEp started");
        // Only starts the coroutine: its body waits for the end of the frame, so the callback and
        // steps 24 to 27 run before the energy clock starts. Code in the callback must not count
        // on that clock.
        StartCoroutine(InitEp());
        // An empty std::function would throw when called, so it is tested first; without a
        // callback the trace goes from 22 straight to 24.
        if (callback) {
            Step_UserDataManager(23, "callback");
            callback();
        }
        // The callback has already returned here, so anything it does synchronously sees the state
        // before steps 24 to 27.
        Step_UserDataManager(24, "WeaponPartUpgradeManager.InitUpgradeTime");
        WeaponPartUpgradeManager::Instance().InitUpgradeTime();
        Step_UserDataManager(25, "AdvertisingManager.InitInsertInvalidate");
        AdvertisingManager::Instance().InitInsertInvalidate();
        Step_UserDataManager(26, "DialManager.InitDialData");
        DialManager::Instance().InitDialData();
        Step_UserDataManager(27, "RedeemService.InitCDKEnable");
        Service::RedeemService::Instance().InitCDKEnable();
    });
    // The notice stays and the lobby is never entered: the program ends with an error.
    if (!*continued)
        GameRoot::StopStart("user data step 6 UserRoleManager.InitUserRoleData: "
                            "the player's login could not be recorded");
}

engine::Routine UserDataManager::InitEp() {
    co_await engine::WaitEndOfFrame();
    // Number 22 is traced twice, first when the coroutine is started and again here when it
    // resumes, so this second line normally appears after 27 in the log.
    Step_UserDataManager(22, "UserRoleManager.InitEp");
    UserRoleManager::Instance().InitEp();
}
