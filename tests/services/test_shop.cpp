// The shop services and the store manager's money checks over goods of the test's own.
#include <gtest/gtest.h>

#include "engine/device/DeviceClock.h"
#include "data/DataStore.h"
#include "data/rows/InventoryRows.h"
#include "platform/BillingSDK.h"
#include "platform/CloudSaveService.h"
#include "services/GetShopListService.h"
#include "services/LastloginServer.h"
#include "services/ServiceFixture.h"
#include "services/ShopPurchaseService.h"
#include "store/StoreManager.h"

namespace {

using servicetest::Answer;
using servicetest::ServiceTest;

constexpr int32_t kMay1_Shop = 1777636800;  // 2026-05-01 12:00 UTC, day 121

// 501 costs 100 gold and has a limit of 3; 502 costs 7 diamonds at half price. 10003 and 10001 are
// the draws and grant no fixed item, so their item columns are 0.
const char* kConfig_Shop = R"(
CREATE TABLE PurchaseItem (id INTEGER, store_type INTEGER, shop_type INTEGER, "limit" INTEGER, start INTEGER,
  "end" INTEGER, discount REAL, price_type TEXT, price TEXT, item1_id INTEGER, item1_num INTEGER,
  item1_rev_id INTEGER);
INSERT INTO PurchaseItem VALUES
  (501, 1, 3, 3, 0, 0, 0, '1', '100', 3001, 2, 0),
  (502, 1, 3, 0, 0, 0, 0.5, '2', '7', 3001, 1, 0),
  (10003, 1, 7, 1, 0, 0, 0, '2', '30', 0, 0, 0), (10001, 2, 7, 0, 0, 0, 0, '1', '10', 0, 0, 0);
CREATE TABLE Props (id INTEGER, type INTEGER);
INSERT INTO Props VALUES (3001, 3);
CREATE TABLE DailyTask (id INTEGER, type INTEGER, param1 INTEGER, param2 INTEGER, progress_type INTEGER,
  item1_id INTEGER, item1_num INTEGER, item1_rev_id INTEGER, item2_id INTEGER, item2_num INTEGER,
  item2_rev_id INTEGER, item3_id INTEGER, item3_num INTEGER, item3_rev_id INTEGER);
INSERT INTO DailyTask VALUES (1, 33, 0, 20, 0, 900001, 100, 0, 0, 0, 0, 0, 0, 0);
)";

// Every test starts at noon on day 121 with 1000 gold and 50 diamonds, both in the stored row and
// in the role held in memory.
class ShopTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The clock is set before the services start, so a date read during the start is already
        // this one.
        engine::DeviceClock::Set(kMay1_Shop);
        StartServices(kConfig_Shop);
        // Gives the role in memory the same balance as the player_money row. The tests check the
        // stored row as well as the money checks, and the two must begin equal.
        auto& role = UserRoleManager::Instance().userRoleInfo->srvData;
        role.gold = 1000, role.diamond = 50;
    }
    // Gives 0 for a purchase that was answered. Otherwise it gives the number of row events minus
    // 1000, so -1000 means refused with nothing written, while a refusal that wrote two rows would
    // show as -998.
    int Buy(const ServiceRequest& request) {
        Answer answer;
        const size_t before = events_.size();
        ShopPurchaseService::Instance().shopPurchase(request, answer.Callback());
        return answer.called ? 0 : static_cast<int>(events_.size() - before) - 1000;  // an error writes nothing
    }
    std::vector<std::string> Limits() { return Rows<T_PlayerPuchaseLimitRecord>("player_puchase_limit_record"); }
};

TEST_F(ShopTest, APurchaseWithinItsLimitIsRecordedAndOneBeyondIsRefused) {
    // The first purchase of a limit window is not checked.
    EXPECT_EQ(Buy({{"id", "501=5"}, {"pid", "39"}, {"Type", "1"}}), 0);
    // Five pieces at 100 gold leave 1000 - 500 = 500.
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|500|50|0|0"});
    EXPECT_EQ(Limits(), std::vector<std::string>{"39|501|5|" + std::to_string(kMay1_Shop)});
    // Five are already recorded against a limit of 3, so even one more is refused, and the gold
    // stays at 500.
    EXPECT_EQ(Buy({{"id", "501=1"}, {"pid", "39"}, {"Type", "1"}}), -1000);
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|500|50|0|0"});

    Answer list;
    GetShopListService::Instance().shopList({{"pid", "39"}, {"type", "1"}, {"stype", "3,7"}}, list.Callback());
    // Pairs of goods id and count bought, for store type 1 and shop types 3 and 7. 10001 is
    // missing because its store type is 2, and goods never bought are listed with 0.
    EXPECT_EQ(list.data.dump(), "[[501,5],[502,0],[10003,0]]");

    // Half of 7 rounds half to even.
    EXPECT_EQ(Buy({{"id", "502=1"}, {"pid", "39"}, {"Type", "2"}, {"discount", "0.5"}}), 0);
    // 7 x 0.5 = 3.5 becomes 4 diamonds, and 50 - 4 = 46.
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|500|46|0|0"});
}

// Keeps the saved texts handed to the platform.
class SavesKept : public SDK::BillingSDK {
public:
    // Only collects the text, so a test can count the saves and read what each one held.
    void Save(const std::string& text) override { saves.push_back(text); }
    std::vector<std::string> saves;
};

// Goods bought reach the cloud copy with their grant, once the player turned automatic saving on;
// a refused purchase saves nothing.
TEST_F(ShopTest, AGrantOfGoodsSavesTheCloudCopyWhenAutomaticSavingIsOn) {
    auto owned = std::make_unique<SavesKept>();
    // The plain pointer is taken before the move, because the unique pointer is empty afterwards.
    // It is meant for use only until the bridge is replaced at the end of the test.
    SavesKept* bridge = owned.get();
    SDK::BillingSDK::Use(std::move(owned));
    auto& store = StoreManager::Instance();
    int granted = 0;
    // Counts the grants alone; what was awarded is checked through the stored row.
    auto counted = [&](const std::vector<AwardData>&) { ++granted; };

    // Set explicitly, so the first purchase shows that a grant by itself doesn't save.
    CloudSaveService::Instance()._IsAutoSave(false);
    store.ReqPurchaseGoodswithCount(502, 1, false, 2, counted);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(bridge->saves.empty());

    CloudSaveService::Instance()._IsAutoSave(true);
    store.ReqPurchaseGoodswithCount(502, 2, false, 2, counted);
    EXPECT_EQ(granted, 2);
    // One save for the whole purchase of two pieces. Asserted, because the first text is read
    // below.
    ASSERT_EQ(bridge->saves.size(), 1u);
    // The copy holds the row as the grant left it.
    std::string held;
    for (const std::string& row : Rows<T_PlayerConsumable>("player_consumable"))
        if (row.rfind("39|3001|", 0) == 0) held = row;
    // An empty row text would turn the search below into one for an empty data field, which says
    // nothing about the grant.
    ASSERT_FALSE(held.empty());
    // The closing quote belongs to the search, so the saved text has to end where the row ends. A
    // copy made before the grant would carry the older count and not match.
    EXPECT_NE(bridge->saves[0].find(R"("tbl":"player_consumable","data":")" + held + '"'), std::string::npos)
        << bridge->saves[0];

    store.ReqPurchaseGoodswithCount(502, 100, false, 2, counted);  // 350 diamonds: more than held
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(bridge->saves.size(), 1u);
    // Takes the recording bridge away again, so that later tests don't save into it.
    SDK::BillingSDK::Use(nullptr);
}

TEST_F(ShopTest, RefusalsWriteNothing) {
    // Covers an unknown currency type, discounts outside 0 to 1, a negative count, text after the
    // count, a missing count and an unknown player. The "nan" case matters because every ordered
    // comparison with NaN is false: a check that only asks whether the value is below 0 or above 1
    // would let it through.
    const ServiceRequest refused[] = {
        {{"id", "501=1"}, {"pid", "39"}, {"Type", "3"}},
        {{"id", "501=1"}, {"pid", "39"}, {"Type", "1"}, {"discount", "1.5"}},
        {{"id", "501=1"}, {"pid", "39"}, {"Type", "1"}, {"discount", "nan"}},
        {{"id", "501=1"}, {"pid", "39"}, {"Type", "1"}, {"discount", "-0.1"}},
        {{"id", "501=-2"}, {"pid", "39"}, {"Type", "1"}},
        {{"id", "501=1;drop"}, {"pid", "39"}, {"Type", "1"}},
        {{"id", "501"}, {"pid", "39"}, {"Type", "1"}},
        {{"id", "501=1"}, {"pid", "40"}, {"Type", "1"}},
        {{"id", "501=1"}, {"pid", "39"}, {"Type", "2"}},  // no diamond price: 999999999
    };
    for (const ServiceRequest& request : refused) {
        SCOPED_TRACE(request.at("id") + " " + request.at("Type"));
        // The value -1000 covers both halves of the rule: the callback wasn't called and no row
        // was written.
        EXPECT_EQ(Buy(request), -1000);
    }
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|1000|50|0|0"});
    // A refused purchase must not count towards the limit either.
    EXPECT_TRUE(Limits().empty());
}

TEST_F(ShopTest, AFreeDrawIsRecordedAndRefusedOnceNoneIsDue) {
    // A free draw is an ordinary purchase request with discount 0 and the free flag set, so it
    // passes through the same service as a paid one.
    const ServiceRequest draw{{"id", "10003=1"}, {"pid", "39"}, {"Type", "2"}, {"discount", "0"}, {"free", "1"}};
    EXPECT_TRUE(StoreManager::IsFreeDiamondBuyOne().isFree);
    EXPECT_EQ(Buy(draw), 0);
    // The draw costs 30 diamonds in the table, but the balance stays at 50.
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|1000|50|0|0"});
    // Read back after the purchase: the draw was recorded with its count and the time of the
    // clock, and that record is what makes the next one not free.
    const FreeBuyData after = StoreManager::IsFreeDiamondBuyOne();
    EXPECT_FALSE(after.isFree);
    EXPECT_EQ(after.boughtTimes, 1);
    EXPECT_EQ(after.lastBuyTime, kMay1_Shop);
    // The service refuses by itself and doesn't rely on the caller having asked first whether a
    // draw is due.
    EXPECT_EQ(Buy(draw), -1000);
}

// The five free gold draws are the day's: the sixth waits for the next UTC day, which starts the
// count again, for the card's check and the service's refusal alike.
TEST_F(ShopTest, ASixthFreeGoldDrawIsRefusedTheSameDayAndAllowedTheNext) {
    const ServiceRequest draw{{"id", "10001=1"}, {"pid", "39"}, {"Type", "1"}, {"discount", "0"}, {"free", "1"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Buy(draw), 0) << i;
        // Ten minutes between draws: five steps of 600 seconds move the clock from 12:00 to 12:50,
        // still on the same UTC day.
        engine::DeviceClock::Jump(600);
    }
    const FreeBuyData used = StoreManager::IsFreeGoldBuyOne();
    EXPECT_EQ(used.boughtTimes, 5);
    EXPECT_FALSE(used.isFree);
    // Sent with the same free request as before, so the refusal comes from the draws already used
    // that day.
    EXPECT_EQ(Buy(draw), -1000);

    // Noon of the following day, counted from the start and not from the moved clock.
    engine::DeviceClock::Set(kMay1_Shop + 86400);
    const FreeBuyData next = StoreManager::IsFreeGoldBuyOne();
    // The count reads 0 before anything is bought on the new day, so the check must judge the
    // stored record by its date and not wait for a purchase to reset it.
    EXPECT_EQ(next.boughtTimes, 0);
    EXPECT_TRUE(next.isFree);
    EXPECT_EQ(Buy(draw), 0);
    // The new day's draw is counted as 1 and not as a sixth.
    EXPECT_EQ(StoreManager::IsFreeGoldBuyOne().boughtTimes, 1);
    // Six free draws have left the gold untouched.
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|1000|50|0|0"});
}

TEST_F(ShopTest, MoneyChecksCompareTheBalanceWithThePrice) {
    // The balance may be spent to the last coin: 10 x 100 = 1000 passes and 11 x 100 = 1100 fails.
    // For 502 the price is rounded per piece before it is multiplied: 13 x 4 = 52 is more than 50,
    // whereas 13 x 3.5 = 45.5 would have passed.
    struct Case {
        int goods;
        int64_t count;
        bool enough;
    } cases[] = {{501, 10, true}, {501, 11, false}, {502, 12, true}, {502, 13, false}};  // 502: 12 x 4 (half of 7)
    for (const Case& c : cases) EXPECT_EQ(StoreManager::IsMoneyEnoughToPurchase(c.goods, c.count), c.enough) << c.goods;
    // With the price type None the check on goods passes, whereas the default Currency below is
    // refused.
    EXPECT_TRUE(StoreManager::IsMoneyEnoughToPurchase(501, PriceType::None));
    EXPECT_TRUE(StoreManager::IsMoneyEnoughToPurchase(Currency(PriceType::Diamond, 50)));
    EXPECT_FALSE(StoreManager::IsMoneyEnoughToPurchase(Currency(PriceType::Diamond, 51)));
    EXPECT_FALSE(StoreManager::IsMoneyEnoughToPurchase(Currency()));
    EXPECT_FALSE(StoreManager::IsMoneyEnough(PriceType::Gold, 1001));

    // A change that would leave a balance below zero is refused whole.
    int failed = -1;
    // Taking 100 gold would be possible, but 51 diamonds are more than the 50 held. Neither change
    // is applied, and the failure callback receives 105.
    StoreManager::Instance().ReqMoneyChange({Currency(PriceType::Gold, -100), Currency(PriceType::Diamond, -51)},
                                            nullptr, [&](int code) { failed = code; });
    EXPECT_EQ(failed, 105);
    // An entry without a value refuses the list as well, here with code 0, and the valid gain of
    // 100 gold isn't paid.
    StoreManager::Instance().ReqMoneyChange({Currency(PriceType::Gold, 100), std::nullopt}, nullptr,
                                            [&](int code) { failed = code; });
    EXPECT_EQ(failed, 0);
    // Checked after both refused lists, so it covers a part of either one having been written.
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|1000|50|0|0"});
    bool done = false;
    // Going down to exactly 0 is allowed; only a balance below zero is refused.
    StoreManager::Instance().ReqMoneyChange(PriceType::Gold, -1000, [&](const nlohmann::json&) { done = true; }, nullptr);
    EXPECT_TRUE(done);
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|0|50|0|0"});
}

// Today is day 121. A stored login day of 120 or 0 counts as an earlier day and refreshes; 121 and
// the later 200 don't.
TEST_F(ShopTest, TheFirstLoginOfANewDayRefreshesTheDailyState) {
    struct Case {
        int lastLogin;
        bool refreshed;
    } cases[] = {{120, true}, {121, false}, {200, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLogin);
        auto& sql = DataStoreSinge::DataStore_Instance();
        ASSERT_TRUE(sql.excuteSql("update player set last_login=" + std::to_string(c.lastLogin)));
        // A file from before the latest-date record: its day of the year decides, as it did then.
        ASSERT_TRUE(sql.excuteSql("delete from player_module_status where type=" +
                                  std::to_string(LastloginServer::LatestLoginDateType)));
        // Emptied for each case, so that rows found after the login can only come from a refresh.
        ASSERT_TRUE(sql.excuteSql("delete from player_daily_task"));
        ASSERT_TRUE(sql.excuteSql("replace into player_module_status values (39, 2, 3, 7, 0, 0, 0, 0)"));
        // The same status exists in memory and in the table, and both are put back to 3 and 7.
        // Otherwise a case would start with what the refresh before it left in memory.
        UserRoleManager::Instance()._playerModuleStatus[2] = PlayerModuleStatus(2);
        UserRoleManager::Instance()._playerModuleStatus[2].int1 = 3;
        UserRoleManager::Instance()._playerModuleStatus[2].int2 = 7;
        Answer answer;
        LastloginServer::Instance().LastLoginLocation({{"pid", "39"}}, answer.Callback());
        EXPECT_TRUE(answer.called);
        // The last column is the login day. It becomes 121 in every case, even where it stood at
        // 200 and nothing was refreshed.
        EXPECT_EQ(Rows<T_Player>("player")[0].substr(Rows<T_Player>("player")[0].rfind('|') + 1), "121");
        EXPECT_EQ(Rows<T_PlayerDailyTask>("player_daily_task").empty(), !c.refreshed);
        auto levelRecord = Wexlo::DAO<T_PlayerMouduleStatus>::GetInfoWithSqlPrepare(
            "select * from player_module_status where type=2", {});
        ASSERT_TRUE(levelRecord);
        // A refresh clears the first number of the status, 3 to 0, and keeps the second, 7.
        EXPECT_EQ(levelRecord->ToString(), c.refreshed ? "39|2|0|7|0|0|0|0" : "39|2|3|7|0|0|0|0");
    }
}

// Whole dates, and only a date past the latest one seen: the device clock set back a day and
// forward again keeps the day's task progress; the next real day, a new year's first day included,
// refreshes once.
TEST_F(ShopTest, OnlyADateLaterThanTheLatestSeenRefreshesTheDay) {
    auto& sql = DataStoreSinge::DataStore_Instance();
    // Sets the clock and logs in once. A failed assertion leaves only this lambda, so the test
    // itself goes on with the next line.
    auto login = [&](double at) {
        engine::DeviceClock::Set(at);
        Answer answer;
        LastloginServer::Instance().LastLoginLocation({{"pid", "39"}}, answer.Callback());
        ASSERT_TRUE(answer.called);
    };
    // The first 14 characters reach through the seventh field, param2, as in "39|1|1|1|1|0|7". The
    // field holds one digit here, which is why the fixed length is enough.
    auto progress = [&] { return Rows<T_PlayerDailyTask>("player_daily_task").at(0).substr(0, 14); };
    // Marks the task with a progress of 7, so that a refresh shows itself by putting it back to 0.
    auto play = [&] { ASSERT_TRUE(sql.excuteSql("update player_daily_task set param2 = 7")); };
    auto lastLogin = [&] {
        const std::string row = Rows<T_Player>("player")[0];
        return row.substr(row.rfind('|') + 1);
    };
    // The first login creates the daily tasks and records the latest date, from which the steps
    // below go on.
    login(kMay1_Shop);
    play();
    // The steps run in this order and build on each other, as each is judged against the latest
    // date the earlier ones left.
    struct Step {
        const char* what;
        double at;
        bool refreshed;
        const char* lastLogin;
    } steps[] = {
        {"the clock set back a day", kMay1_Shop - 86400, false, "121"},
        {"and forward again, the same day", kMay1_Shop + 3600, false, "121"},
        {"the next day", kMay1_Shop + 86400, true, "122"},
        {"later that day", kMay1_Shop + 86400 + 3600, false, "122"},
        {"the last day of the year", 1798675200, true, "365"},  // 2026-12-31 00:00
        {"a new year's first day", 1798761600, true, "1"},      // 2027-01-01 00:00
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        login(step.at);
        EXPECT_EQ(progress(), step.refreshed ? "39|1|1|1|1|0|0" : "39|1|1|1|1|0|7");
        // With the clock a day back, on day 120, the row still reads 121. On the first of January
        // it drops from 365 to 1, so the stored day can fall on a refresh.
        EXPECT_EQ(lastLogin(), step.lastLogin);
        // Marks the tasks again, since a refresh has just cleared them and the next step needs
        // something to lose.
        play();
    }
}

}  // namespace
