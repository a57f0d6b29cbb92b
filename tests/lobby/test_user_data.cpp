// The user-data build after sign-in (its order, what the caller's callback sees, the refused
// last-login) and the data event framework.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lobby/UserDataManager.h"
#include "common/TimeManager.h"
#include "data/DBListManager.h"
#include "data/DBManager.h"
#include "data/DataStore.h"
#include "data/StaticValueManager.h"
#include "data/DataFixture.h"
#include "data/daof/Controller.h"
#include "data/daof/Daof.h"
#include "data/daof/Provider.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/DeviceClock.h"
#include "progression/UserRoleManager.h"
#include "ui/popups/HudManager.h"

namespace {

using datatest::DataTest;

// Checks two things: the chain of cache builds run by InitAllUserData, and the daof hub that
// passes requests and data events between providers and controllers. The build tests load SQL text
// through Start(), set the device clock to kStart and read the order of steps back from the
// captured trace with Steps(). They work on singletons, so the fixture empties the role, the
// status records and the timers before each of them. The hub tests set up no database; they attach
// small providers and controllers to scene objects and run one frame so that these register.
constexpr int32_t kStart = 1777636800;  // 2026-05-01 12:00:00 UTC

// There is no player row here, while a status record for 601 does exist. That lets the refused
// login test show that the record was not read, and not merely that it was absent.
const char* kPlayerTables = R"(
CREATE TABLE player (id INTEGER PRIMARY KEY, uid INTEGER, gid INTEGER, ot INTEGER, name TEXT, skin INTEGER,
  hat INTEGER, mask INTEGER, level INTEGER, exp INTEGER, ep INTEGER, ep_update INTEGER, vip INTEGER,
  diamond_acc INTEGER, create_time INTEGER, status INTEGER, token TEXT, blocked INTEGER, last_login INTEGER);
CREATE TABLE player_module_status (player_id INTEGER, type INTEGER, int1 INTEGER, int2 INTEGER, int3 INTEGER,
  int4 INTEGER, int5 INTEGER, int6 INTEGER, PRIMARY KEY (player_id, type));
INSERT INTO player_module_status VALUES (39, 601, 1777640000, 86400, 0, 0, 0, 0);
)";

// The steps traced by the build, in the order they ran, from `from` on.
std::vector<std::string> Steps(size_t from = 0) {
    const std::string mark = "user data step ";
    std::vector<std::string> steps;
    const auto& lines = engine::Trace::Captured();
    // The text after the mark is kept, so a line ending in "user data step 7
    // UserRoleManager.InitPlayerModuleStatus" gives "7 UserRoleManager.InitPlayerModuleStatus".
    // Lines without the mark are passed over.
    for (size_t i = from; i < lines.size(); ++i) {
        const size_t at = lines[i].find(mark);
        if (at != std::string::npos) steps.push_back(lines[i].substr(at + mark.size()));
    }
    return steps;
}

class UserDataTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        engine::Trace::Capture(true);
        // The date is fixed before the build runs, because the last login and the daily tasks
        // checked later depend on it.
        engine::DeviceClock::Set(kStart);
        UserRoleManager::Instance().userRoleInfo.reset();
        UserRoleManager::Instance()._playerModuleStatus.clear();
        TimeManager::Instance().UpdateTimelist.clear();
        TimeManager::Instance().UpdateTimeDict.clear();
    }
    void TearDown() override {
        UserRoleManager::Instance().userRoleInfo.reset();
        DataTest::TearDown();
    }
};

std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    // A file that cannot be opened adds nothing, so the result is an empty string and the failure
    // shows only later, as missing tables.
    text << file.rdbuf();
    return text.str();
}

// The sample configuration and player database, with a countdown record and a creation time.
std::string SampleConfig() {
    std::string config;
    for (const char* table : {"actor", "exchange", "item", "static_value", "store", "task", "weapon"})
        config += ReadText(std::string(LONGSHOT_SOURCE_DIR) + "/content/config/" + table + ".sql");
    return config;
}
std::string SamplePlayer() {
    // The extra statements come after the script because they need the tables it creates. The
    // UPDATE has no WHERE, so it touches each player row.
    return ReadText(std::string(LONGSHOT_SOURCE_DIR) + "/content/player/player.sql") +
           "INSERT INTO player_module_status VALUES (39, 601, 1777640000, 86400, 0, 0, 0, 0);"
           "UPDATE player SET create_time = 1777000000;";
}
void ReadSampleTables() {
    DBListManager::Instance().Init();
    StaticValueManager::Instance().Init();
    // ASSERT_TRUE returns from this helper only; after a failed schema read the flag below is not
    // set, while the calling test goes on.
    ASSERT_TRUE(DataStore::Instance().InitPlayerTablesFromText(
        ReadText(std::string(LONGSHOT_BUILT_CONTENT) + "/PlayerTableSchame.txt")));
    DataStore::Instance()._initialized = true;
}

TEST_F(UserDataTest, EveryCacheIsBuiltInItsOrderAndTheCallbackComesBeforeTheLastFour) {
    Start(SampleConfig(), SamplePlayer());
    ReadSampleTables();
    const size_t from = engine::Trace::Captured().size();

    std::vector<std::string> seenByCallback;
    bool recordsHeld = false, countdownResumed = false;
    // The callback runs before InitAllUserData returns, as its results are compared right after
    // the call with no frame in between. That is also why it may capture locals by reference.
    UserDataManager::Instance().InitAllUserData({}, [&] {
        // The snapshot is expected to hold step 23 already, so that line has to be traced before
        // the callback is invoked.
        seenByCallback = Steps(from);
        recordsHeld = UserRoleManager::Instance().GetPlayerModuleStatus(601) != nullptr;
        countdownResumed = TimeManager::Instance().GetUpdateTime(601) != nullptr;
    });

    const std::vector<std::string> order = {
        "1 DBManager.CreateMultipleStageDB",
        "2 StorageManager.InitPropsCache",
        "3 StorageManager.InitWeaponData",
        "4 StorageManager.InitAlllWeaponData",
        "5 StorageManager.InitSkillData",
        "6 UserRoleManager.InitUserRoleData",
        "7 UserRoleManager.InitPlayerModuleStatus",
        "8 PushgitManager.InitPushTime",
        "9 AdvertisingManager.InitAdTime",
        "10 TimeManager.InitTime",
        "11 StorageManager.InitConsumableData",
        "12 StageManager.InitStageResultData",
        "13 StageManager.InitGveStageResultData",
        "14 GlobalMiscData.Init",
        "15 PushgitManager.Refash",
        "16 ATMManager.InitAtmData",
        "17 OnlineRewardManager.InitOnlineReward",
        "18 StageManager.InitChapterDown",
        "19 WeaponManager.Init",
        "20 PackageManager.Init",
        "21 ActivityManager.Init",
        "22 InitEp started",
        "23 callback",
    };
    EXPECT_EQ(seenByCallback, order);
    EXPECT_TRUE(recordsHeld);
    EXPECT_TRUE(countdownResumed);

    std::vector<std::string> all = order;
    for (const char* step :
         {"24 WeaponPartUpgradeManager.InitUpgradeTime", "25 AdvertisingManager.InitInsertInvalidate",
          "26 DialManager.InitDialData", "27 RedeemService.InitCDKEnable"})
        all.push_back(step);
    EXPECT_EQ(Steps(from), all);

    ASSERT_TRUE(UserRoleManager::Instance().userRoleInfo);
    const UserRoleSrvData& role = UserRoleManager::Instance().userRoleInfo->srvData;
    EXPECT_EQ(role.id, 39);
    EXPECT_EQ(role.create_time, 1777000000);
    EXPECT_EQ(role.lv, 1);
    EXPECT_EQ(role.ep, 30);
    EXPECT_EQ(UserRoleInfo::GetMaxEp(), 40);
    EXPECT_EQ(role.gold, 1000);
    EXPECT_EQ(role.diamond, 50);
    EXPECT_EQ(role.primary, 1001);
    // 121 is the day of the year: 31 + 28 + 31 + 30 days up to the end of April, plus 1.
    EXPECT_EQ(UserRoleManager::Instance().userRoleInfo->playerTable.Last_login(), 121);  // 2026-05-01
    // The first login of the day made the day's tasks.
    auto tasks = DBManager::Instance().execute("SELECT * FROM player.player_daily_task");
    ASSERT_TRUE(tasks.has_value());
    EXPECT_FALSE(tasks->empty());
    EXPECT_TRUE(DBManager::Instance().execute("SELECT * FROM player.player_multiple_stage").has_value());

    // The energy clock starts only once the frame has ended.
    engine::Engine::Frame();
    const auto after = Steps(from);
    ASSERT_FALSE(after.empty());
    // Number 22 appears twice: "InitEp started" during the build and "UserRoleManager.InitEp"
    // after the frame, which makes 28 lines.
    EXPECT_EQ(after.back(), "22 UserRoleManager.InitEp");
    EXPECT_EQ(after.size(), all.size() + 1);
}

TEST_F(UserDataTest, ARefusedLastLoginSkipsEverythingAfterTheRole) {
    Start("CREATE TABLE conf (id INTEGER);", kPlayerTables);  // no player row
    const size_t from = engine::Trace::Captured().size();
    const size_t notices = HudManager::Instance().Shown().size();
    bool called = false;
    UserDataManager::Instance().InitAllUserData({}, [&] { called = true; });
    EXPECT_FALSE(called);
    const std::vector<std::string> ran = Steps(from);
    ASSERT_FALSE(ran.empty());
    // Nothing is traced after step 6, so steps 7 to 27 and the callback are left out.
    EXPECT_EQ(ran.back(), "6 UserRoleManager.InitUserRoleData");
    EXPECT_EQ(HudManager::Instance().Shown().size(), notices + 1);  // the reply's error pop-up
    EXPECT_EQ(UserRoleManager::Instance().GetPlayerModuleStatus(601), nullptr);
}

// --- the data event framework ---

struct Shop : daof::Provider {
    std::vector<std::string> requests;
    std::string getTypeName() override { return "shop"; }
    Shop() {
        // The handler's name is built from the request with the provider's type taken off:
        // items.list becomes OnRequestItemsList. Publishing the short name from the provider
        // reaches the waiting caller as shop.items.list.
        RegisterRequestHandler("OnRequestItemsList", [this](const std::string& request, const daof::Param&) {
            requests.push_back("shop: " + request);
            Pub(request, {}, std::string("list"));
        });
    }
};
// Its type also matches the start of shop.items.list and is the longer match. It has no handler,
// so a request sent here would go unanswered.
struct ShopItems : daof::Provider {
    std::string getTypeName() override { return "shop.items"; }
};
struct Wallet : daof::Controller {
    std::vector<std::string> heard;
    std::vector<std::string> getDataTypes() override { return {"player.money", "player.level"}; }
    Wallet() {
        RegisterDataHandler(
            "OnDataPlayerMoney", [this](const std::string& name, const daof::Param& param, const std::any&) {
                // any_cast demands the exact type, so the fallback is a std::string and not a
                // literal; a bare "?" would be held as const char* and the cast would throw.
                heard.push_back(
                    name + " " +
                    std::any_cast<std::string>(daof::Daof::GetRequestParam(param, "by", std::string("?"))));
            });
    }
};
struct Silent : daof::Controller {};

TEST(DataEvents, RequestsFindTheShortestProviderAndAnswerOnce) {
    auto* root = engine::SceneObject::Create("Providers");
    auto* shop = root->AddComponent<Shop>();
    root->AddComponent<ShopItems>();
    engine::Engine::Frame();  // providers register when they start

    auto& hub = daof::Daof::Instance();
    std::vector<std::string> answers;
    auto answer =
        daof::DataEventCallback([&](const std::string& name, const daof::Param&, const std::any& data) {
            answers.push_back(name + "=" + std::any_cast<std::string>(data));
        });
    // Both shop and shop.items fit the start of this name. The shorter one wins, so shop is asked
    // for the rest, items.list.
    hub.Request("shop.items.list", {}, answer);
    EXPECT_EQ(shop->requests, std::vector<std::string>{"shop: items.list"});
    EXPECT_EQ(answers, std::vector<std::string>{"shop.items.list=list"});
    hub.Pub("shop.items.list", {}, std::string("again"));  // nobody waits any more
    EXPECT_EQ(answers.size(), 1u);
    hub.Request("bank.gold", {}, answer);  // no provider: dropped with its callback
    // Published to prove that the callback was not kept waiting for a later bank.gold.
    hub.Pub("bank.gold", {}, std::string("x"));
    EXPECT_EQ(answers.size(), 1u);
    hub.Request("shop.unknown", {});  // a provider without that handler only logs
    EXPECT_EQ(shop->requests.size(), 1u);
}

TEST(DataEvents, ControllersHandleTheirEventsByBuiltName) {
    auto* object = engine::SceneObject::Create("Controllers");
    auto* wallet = object->AddComponent<Wallet>();
    object->AddComponent<Silent>();
    engine::Engine::Frame();  // controllers subscribe when they start

    auto& hub = daof::Daof::Instance();
    hub.Pub("player.money", {{"by", std::any(std::string("shop"))}}, {});
    hub.Pub("player.level", {}, {});  // subscribed, but no handler: only logged
    hub.Pub("player.other", {}, {});
    // Just the first of the three events leaves a mark: player.level has no handler and
    // player.other is not subscribed.
    EXPECT_EQ(wallet->heard, std::vector<std::string>{"player.money shop"});
    // Each dotted part is capitalised and the dots are dropped before the prefix is put in front.
    EXPECT_EQ(daof::HandlerName("OnData", "player.money"), "OnDataPlayerMoney");
    EXPECT_EQ(daof::HandlerName("OnRequest", "buy.item"), "OnRequestBuyItem");

    wallet->DoUnSub();
    hub.Pub("player.money", {}, {});
    EXPECT_EQ(wallet->heard.size(), 1u);
}

}  // namespace
