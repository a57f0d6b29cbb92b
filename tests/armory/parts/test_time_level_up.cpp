// The part timer widget: the countdown text, the collect state, the finish-now price and its two
// roads, and only its own part's events.
#include <gtest/gtest.h>

#include "armory/parts/PartsFixture.h"
#include "armory/parts/TimeLevelUp.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/rows/InventoryRows.h"
#include "engine/assets/Assets.h"
#include "engine/core/Templates.h"
#include "progression/UserRoleManager.h"
#include "store/PriceType.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using partstest::kT0;
using partstest::kWeapon;

// Each test starts with the widget bound to a crit upgrade from level 3 to 4 that began at kT0 and
// has 600 s to run.
class TimeLevelUpTest : public partstest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        // Without the sample databases the base set-up stops before booting, so there is no page
        // root or weapon to use below.
        if (IsSkipped()) return;
        auto tpl = engine::AsTemplate(ResManager::GetInstance().Load(Constant::UIWidgetsPath + "TimeLevelUp", false));
        ASSERT_TRUE(tpl);
        widget = engine::Instantiate(tpl, Pages()._mainUIRoot.get(), false)->GetComponent<TimeLevelUp>();
        ASSERT_TRUE(widget);
        Parts().Upgrade(kWeapon, 0, 0, nullptr);  // crit level 4: 600 s
        // Upgrades are keyed by weapon * 10 + part: crit, part 0, is 10010 and rate of fire, part
        // 1, is 10011.
        item = Parts().GetPartUpgradeItem(kWeapon * 10);
        widget->Reafash(item);
    }
    // Both halves count: the collect button is shown and the first of the countdown objects is
    // hidden.
    bool Ready() const { return widget->NowLeveup->gameObject()->activeSelf() && !widget->levelup[0]->activeSelf(); }
    engine::Ref<TimeLevelUp> widget;
    // Shared ownership keeps the item readable after the upgrade has finished.
    std::shared_ptr<PartUpgradeItem> item;
};

TEST(TimeLevelUpText, MinutesAndSecondsEachTwoDigitsAtLeast) {
    // Minutes do not roll over into hours: 3725 s is 62 * 60 + 5, shown as "62:05", and 6000 s
    // needs three digits.
    for (const auto& [seconds, text] : {std::pair{59.0f, "00:59"}, std::pair{61.0f, "01:01"}, std::pair{1.0f, "00:01"},
                                        std::pair{3725.0f, "62:05"}, std::pair{6000.0f, "100:00"}})
        EXPECT_EQ(TimeLevelUp::TimeText_(seconds), text) << seconds;
}

TEST_F(TimeLevelUpTest, CountsDownUntilTheLastSecondShowsTheCollectButton) {
    EXPECT_EQ(widget->LeveIpText->text(), Assert::Format(Wexlo::Localization::GetText("Weapon036"), {"4"}));
    EXPECT_FALSE(Ready());
    widget->TimeChang(61);
    EXPECT_EQ(widget->TimeText->text(), "01:01");
    EXPECT_FALSE(Ready());
    // The collect state begins with a second still on the display, not at zero.
    widget->TimeChang(1);
    EXPECT_EQ(widget->TimeText->text(), "00:01");
    EXPECT_TRUE(Ready());
    widget->NowLeveup->onClick().Invoke();
    EXPECT_FALSE(widget->gameObject()->activeSelf()) << "collecting hides the widget";
}

TEST_F(TimeLevelUpTest, AnItemThatRanOutShowsTheCollectButtonAtOnce) {
    // 700 s is past the 600 s duration, so Reafash alone must choose the collect state, without a
    // TimeChang call.
    At(kT0 + 700);
    widget->Reafash(item);
    EXPECT_TRUE(Ready());
}

TEST_F(TimeLevelUpTest, OnlyItsOwnPartsEventsRedrawIt) {
    Parts().Upgrade(kWeapon, 1, 0, nullptr);  // rate of fire level 4 runs beside it
    PartUpgradeItem* other = Parts().GetInfo(kWeapon * 10 + 1);
    ASSERT_NE(other, nullptr);
    // Puts a value on the display that differs from the real time left. It survives the other
    // part's event, whereas the widget's own event replaces it with 600 - 1 = 599 s, "09:59".
    widget->TimeChang(300);
    EventDispatcher::SendEvent(UIEventKeyDef::UI_Upgrade_Time_Show, Options{std::any(other)});
    EXPECT_EQ(widget->TimeText->text(), "05:00");
    At(kT0 + 1);
    EventDispatcher::SendEvent(UIEventKeyDef::UI_Upgrade_Time_Show, Options{std::any(item.get())});
    EXPECT_EQ(widget->TimeText->text(), "09:59");
}

TEST_F(TimeLevelUpTest, APriceAboveTheGemsIsRedAndOpensTheLackMoneyPopUp) {
    At(kT0 + 460);  // 13 - 10 elapsed steps: 3 gems
    // One gem less than the price of 3.
    UserRoleManager::Instance().userRoleInfo->srvData.diamond = 2;
    // Redraws after both the clock and the gems have changed, since price and colour depend on
    // them; 600 - 460 = 140 s remain.
    widget->TimeChang(item->CureentTime());
    EXPECT_EQ(widget->DimText->text(), "3");
    EXPECT_TRUE(widget->DimText->color() == (engine::Color{1, 0, 0, 1}));
    widget->BuyLevelUp();
    EXPECT_TRUE(Popped("StorePopupLackMoney"));
    EXPECT_EQ(Parts().GetInfo(kWeapon * 10), item.get()) << "nothing was sent";
}

TEST_F(TimeLevelUpTest, FinishingNowPaysTheGemsRaisesThePartAndHidesTheWidget) {
    // Read before paying, so the check is on the difference of 13 and not on the sample's starting
    // balance.
    const int64_t gems = UserRoleManager::Instance().GetMoneyWithType(PriceType::Diamond);
    widget->BuyLevelUp();  // 13 gems at the start
    EXPECT_FALSE(widget->gameObject()->activeSelf());
    EXPECT_EQ(UserRoleManager::Instance().GetMoneyWithType(PriceType::Diamond), gems - 13);
    // Reads the weapon back from the player table, to show that the new level was stored and not
    // just displayed.
    auto row = Wexlo::DAO<T_PlayerWeapon>::GetInfoWithCondition("player_weapon", {std::string("id"), kWeapon});
    EXPECT_EQ(row->lvCrit(), 4);
    EXPECT_EQ(item->CureentState(), UpgradeState::CompletedUpgrade);
}

}  // namespace
