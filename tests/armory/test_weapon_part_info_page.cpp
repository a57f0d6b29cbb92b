// The part upgrade page on the booted sample game (its owned 1001, every part at level 1): the part
// it opens on, the stage recommendation, prices and the gem alternative, leaving, and the upgrade
// roads with their presentation.
#include <gtest/gtest.h>

#include <algorithm>

#include "armory/PartUpgradeItem.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponPartInfoPage.h"
#include "armory/parts/PartsFixture.h"
#include "armory/parts/TimeLevelUp.h"
#include "battle/stage/StageManager.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/StaticValueManager.h"
#include "data/records/ProgressRecords.h"
#include "data/records/StageRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/AdvertisingManager.h"
#include "progression/UserRoleManager.h"
#include "resources/DownloadMgr.h"
#include "resources/MultiDownloader.h"
#include "services/module_state.h"
#include "ui/popups/SimplePopPage.h"

namespace {

using partstest::kWeapon;

// A part row of the 1001 changed in place for one test (each test runs in its own process).
Wexlo::WeaponPartInfo& PartRow(int part, int level) {
    // The DAO hands out its rows as const, and the cast lets a test edit the shared row itself, so
    // whatever reads it afterwards sees the change. The result of GetById is dereferenced
    // unchecked: the weapon, part and level must name an existing row.
    return const_cast<Wexlo::WeaponPartInfo&>(
        *Wexlo::DAO<Wexlo::WeaponPartInfo>::GetById(Wexlo::WeaponPartInfo::PartId(kWeapon, part, level)));
}

// Opens the real page through the page manager and judges it by its widgets, the popups on top of
// it and the captured trace. Each test starts with 5000 gold and 100 gems unless it sets other
// amounts.
class PartPageTest : public partstest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so this one has to return by
        // itself before it touches the game's tables.
        if (IsSkipped()) return;
        // The page reads the inventory's levels: keep the table at the same levels.
        Sql("UPDATE player_weapon SET lv_crit = 1, lv_rof = 1 WHERE id = 1001");
        Money(5000, 100);
    }
    // Writes the amounts to the table and to the role data held in memory, so that the two never
    // disagree within a test. The UPDATE has no WHERE and so sets every row of player_money.
    static void Money(int64_t gold, int64_t gems) {
        Sql("UPDATE player_money SET gold = " + std::to_string(gold) + ", diamond = " + std::to_string(gems));
        auto& role = UserRoleManager::Instance().userRoleInfo->srvData;
        role.gold = gold;
        role.diamond = gems;
    }
    // Returns the page from the reuse pool, or null when it is not there or has another type. The
    // pool owns it, so callers must not delete it. The wait ends after 120 frames even if the page
    // never becomes current, as happens when it goes straight back.
    static WeaponPartInfoPage* Open(const Options& options) {
        Pages().GoPage("Weaponpartinfopage", options);
        // The page before it fades out first.
        for (int i = 0; i < 120 && Pages().GetCurPageName() != "Weaponpartinfopage"; ++i) engine::Engine::RunFrames(1);
        auto it = Pages()._reusePages.find("Weaponpartinfopage");
        return it == Pages()._reusePages.end() ? nullptr : dynamic_cast<WeaponPartInfoPage*>(it->second->page.get());
    }
    // The three-value form names the part to open on, in place of the choice made by CalcPartid.
    static WeaponPartInfoPage* OpenOn(int part) { return Open(Options{std::any(part), std::any(kWeapon), std::any(0)}); }
    // A missing object counts as not shown, and an active object under an inactive parent does
    // too. EXPECT_FALSE(Shown(...)) therefore doesn't prove that the object exists.
    static bool Shown(const engine::Ref<engine::SceneObject>& obj) { return obj && obj->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) { return c && c->gameObject()->activeInHierarchy(); }
    // Captured trace lines holding the fragment, by their place in the trace.
    static std::vector<size_t> Traced(const std::string& fragment) {
        // Positions are returned instead of a plain count so that a test can also compare the
        // order of two events.
        std::vector<size_t> at;
        const auto& lines = engine::Trace::Captured();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(fragment) != std::string::npos) at.push_back(i);
        return at;
    }
    // This is the shared weapon data, so a level written through it is seen by the page on its
    // next refresh.
    static std::shared_ptr<WeaponData> Weapon() { return StorageManager::Instance().GetWeaponData(kWeapon); }
};

TEST_F(PartPageTest, OpensOnTheFirstReadyPartElsePartOne) {
    // Nothing has been upgraded yet, so this is the fallback.
    EXPECT_EQ(WeaponPartInfoPage::CalcPartid(kWeapon), 1);
    Parts().Upgrade(kWeapon, 4, 0, nullptr);  // level 2 takes no time: ready at once
    Parts().Upgrade(kWeapon, 2, 0, nullptr);
    // Part 4 was started before part 2 and is the one picked, so the lower part number does not
    // decide.
    EXPECT_EQ(WeaponPartInfoPage::CalcPartid(kWeapon), 4);
    // [weapon id] alone is the two-value form without a stage.
    auto* page = Open(Options{std::any(kWeapon)});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->WeaponDateID, kWeapon);
    EXPECT_EQ(page->sl, nullptr);
    EXPECT_EQ(page->PartId, 4);
    EXPECT_EQ(Pages().GetCurPageName(), "Weaponpartinfopage");
}

TEST_F(PartPageTest, AWeaponNotOwnedLogsAndGoesBack) {
    // The result is ignored: the page turns back by itself, so only the current page and the log
    // tell what happened.
    Open(Options{std::any(1009), std::any()});
    engine::Engine::RunFrames(2);
    EXPECT_NE(Pages().GetCurPageName(), "Weaponpartinfopage");
    EXPECT_TRUE(engine::Log::Contains("no owned weapon to show"));
}

TEST_F(PartPageTest, TheStageRecommendsTheCheapestGoldPartOfTheSmallestGainThatReachesIt) {
    struct Next {
        int part, gain, costType, gold, gem;
    };
    // Type 1 is paid from cost_gold and type 2 from cost_gem. Parts 2, 3 and 5 tie at a gain of
    // 40: part 2 drops out for costing gems, then part 5 at 600 beats part 3 at 800.
    for (const Next& n : {Next{1, 20, 1, 100, 0}, Next{2, 40, 2, 0, 5}, Next{3, 40, 1, 800, 0}, Next{4, 10, 1, 50, 0},
                          Next{5, 40, 1, 600, 0}}) {
        // Every part is at level 1, so the level 2 row holds the gain and price of the next step.
        auto& row = PartRow(n.part, 2);
        row.fire_growth = n.gain, row.cost_type = n.costType, row.cost_gold = n.gold, row.cost_gem = n.gem;
    }
    auto weapon = Weapon();
    ASSERT_TRUE(weapon);
    const int P = weapon->power.Value();
    Wexlo::StageLevel stage;
    struct Case {
        int above;  // F - P
        int part;
    };
    // 30: 40 is the smallest gain reaching it, gold before gems, the cheaper gold; 100: none reaches,
    // the largest gain by the same rules; 15: the 20 of part 1 reaches.
    for (const Case& c : {Case{30, 5}, Case{100, 5}, Case{15, 1}}) {
        // The stage's demand is set relative to the weapon's present power, so the cases hold
        // whatever that power is in the sample data. With 15 above it, part 4's gain of 10 falls
        // short and part 1's 20 is enough.
        stage.fire = static_cast<float>(P + c.above);
        EXPECT_EQ(WeaponPartInfoPage::CalcMoney(*weapon, stage), c.part) << c.above;
    }
    // With no part payable in gold or gems there is no recommendation at all, and the function
    // does not fall back to part 1.
    for (int part = 1; part <= 5; ++part) PartRow(part, 2).cost_type = 0;  // tied, neither gold nor gems
    stage.fire = static_cast<float>(P + 30);
    EXPECT_EQ(WeaponPartInfoPage::CalcMoney(*weapon, stage), std::nullopt);
}

TEST_F(PartPageTest, ShowsTheLevelAndGoldPriceAndMaxAtTheTop) {
    auto* page = OpenOn(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->LvNum->text(), "LV1");
    // The price belongs to the level being bought, 2, while the label shows the level already
    // reached, 1.
    EXPECT_EQ(page->MoneyText->text(), std::to_string(PartRow(2, 2).cost_gold));
    EXPECT_TRUE(Shown(page->MoneyText));
    EXPECT_FALSE(Shown(page->CoinAndDim));
    // The widget arrays count from zero, so part 2 is at index 1.
    EXPECT_TRUE(Shown(page->HightLight[1]));
    EXPECT_EQ(page->ChangePower->text(), "+" + std::to_string(Weapon()->CalcPartUpPower(*Weapon(), 2)));

    // Unlike the widget arrays, this one is indexed by the part number itself, and 5 is the top
    // level. The page has to be told to show the part afterwards in order to pick up the new
    // value.
    Weapon()->props.widgets[3] = 5;
    page->ChangePartInfo(3);
    EXPECT_EQ(page->LvNum->text(), "MAX");
    EXPECT_EQ(page->ChangePower->text(), "");
    EXPECT_FALSE(Shown(page->NoTopLevel));
    EXPECT_FALSE(Shown(page->MoneyImage));
    // At the top there is no next row, so the page holds the row of the level reached.
    EXPECT_EQ(page->partinfo->id, Wexlo::WeaponPartInfo::PartId(kWeapon, 3, 5));
}

TEST_F(PartPageTest, ShortGoldOffersTheWholePriceInGemsAndPaysIt) {
    // Sets the rate to 1000 gold for a gem, so a price of 5000 becomes 5000 / 1000 = 5 gems.
    StaticValueManager::Instance().StaticValueDict[static_cast<int>(StaticType::WeaponUpgradeMoneyChange)] = 1000;
    // Pins the chapter, on which the video limit depends: 1500 gold at chapter 1, less than the
    // 2000 missing here.
    ASSERT_EQ(StageManager::Instance().GetNewestChapterUnLocked(), 1);
    PartRow(1, 2).cost_gold = 5000;
    Money(3000, 100);
    auto* page = OpenOn(1);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page->CoinAndDim));
    EXPECT_FALSE(Shown(page->MoneyText));
    EXPECT_EQ(page->NewCoin->text(), "5000");
    EXPECT_EQ(page->NewDim->text(), "5");  // the whole price, not the 2000 missing

    // The argument selects the way to pay: 0 for the gold price, 1 for a price set in gems, and 2
    // for a gold price paid in gems.
    page->OnUpgradeBtn(2);
    EXPECT_TRUE(WasTraced("CostType=2, NeedJewel=5"));
    // Only the 5 gems are taken from the 100.
    EXPECT_EQ(UserRoleManager::Instance().GetMoneyWithType(PriceType::Diamond), 95);
    EXPECT_TRUE(Shown(page->Gold));
    EXPECT_FALSE(Shown(page->Jewel));
    EXPECT_EQ(page->LvNum->text(), "LV2");
}

TEST_F(PartPageTest, TheContentOfTheBuiltInModelNeedsNoDownload) {
    ASSERT_EQ(Weapon()->weaponInfo->prefab_name, "M24");
    auto* page = OpenOn(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->downloader, nullptr);
    EXPECT_FALSE(Shown(page->weaponDown));
    // Sizes are given in whole megabytes of 1048576 bytes with the fraction cut off, not rounded:
    // 12.7 shows as 12.0, where rounding would give 13.
    EXPECT_EQ(WeaponPartInfoPage::DownloadText(int64_t(12.7 * 1048576), int64_t(35.2 * 1048576)), "12.0/35.0M");
}

TEST_F(PartPageTest, AModelWithoutContentShowsTheDownloadPanelAndQueuesItsDownload) {
    // The name has to change before the page opens, because the page looks for the model's content
    // as it opens.
    const_cast<Wexlo::WeaponInfo*>(Weapon()->weaponInfo)->prefab_name = "NoSuchGun";
    auto* page = OpenOn(1);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->downloader, nullptr);
    EXPECT_EQ(page->downloader->AssetName(), "NoSuchGun");
    EXPECT_TRUE(Shown(page->weaponDown));
    EXPECT_FALSE(Shown(page->weapon3dShow));
    const auto& queue = FrameWork::HotUpdate::DownloadMgr::Instance().DownloadQueue;
    // The queue must hold the very downloader the page keeps, so that the panel follows the
    // download that actually runs.
    EXPECT_NE(std::find(queue.begin(), queue.end(), page->downloader), queue.end());
    EXPECT_EQ(page->LvNum->text(), "LV1") << "the rest of the page works meanwhile";
}

TEST_F(PartPageTest, LeavingWithAnAffordableLevelGoesBackAtOnce) {
    auto* page = OpenOn(1);
    ASSERT_NE(page, nullptr);
    page->Close();
    // No frame runs between Close and this check, so the page has to be left within the call
    // itself, with no popup in between.
    EXPECT_NE(Pages().GetCurPageName(), "Weaponpartinfopage");
}

// --- upgrade actions ---

TEST_F(PartPageTest, ShortGoldOffersTheVideoUpToFifteenHundredPerChapter) {
    const int limit = StageManager::Instance().GetNewestChapterUnLocked() * 1500;
    // Sets the price in the shared row and remembers it in one statement.
    const int64_t price = PartRow(1, 2).cost_gold = 5000;
    // The video is offered only while the advertisement module is on.
    module_state::AddModule_State(Constant::Advertisement);
    // Tests both sides of the limit, which is itself included. At chapter 1, 3500 gold is 1500
    // short and brings the video, while 3499 gold is 1501 short and brings the popup for lack of
    // money.
    for (const auto& [short_, video] : {std::pair{limit, true}, std::pair{limit + 1, false}}) {
        SCOPED_TRACE(short_);
        Money(price - short_, 100);
        auto* page = OpenOn(1);
        ASSERT_NE(page, nullptr);
        page->OnUpgradeBtn(0);
        auto* pop = Popped<SimplePopPage>();
        EXPECT_EQ(pop != nullptr, video);
        // The popup promises exactly the missing gold, not a fixed reward.
        if (pop) EXPECT_EQ(pop->options().AddCoinNum, "+" + std::to_string(short_));
        EXPECT_EQ(Popped("StorePopupLackMoney"), !video);
        // In neither case may an upgrade request go out before the gold is there.
        EXPECT_FALSE(WasTraced("WeaponComponentUpgrade"));
        while (Pages().HasPopPage()) Pages().GetTopStackPopPage()->Close();
        // The popups are closed and a frame is run so that the second round can't find a popup
        // left by the first.
        engine::Engine::RunFrames(1);
    }
}

TEST_F(PartPageTest, TheWatchedVideoGrantsTheMissingGoldAndAsksForTheLevelAgain) {
    const int64_t price = PartRow(1, 2).cost_gold;
    Money(price - 100, 100);
    module_state::AddModule_State(Constant::Advertisement);
    auto* page = OpenOn(1);
    ASSERT_NE(page, nullptr);
    page->PlayVideo(100);
    // The reward arrives some frames after the call, so the loop waits for the upgrade request,
    // for at most 120 frames.
    for (int i = 0; i < 120 && !WasTraced("CostType=0"); ++i) engine::Engine::RunFrames(1);
    EXPECT_TRUE(WasTraced("AddReward gold 100 gems 0 for video 13"));
    // The request is an ordinary gold purchase: the granted 100 fills the gap exactly, (price -
    // 100) + 100 = price.
    EXPECT_TRUE(WasTraced("WeaponComponentUpgrade {CostType=0,"));
    EXPECT_EQ(page->LvNum->text(), "LV2");
}

TEST_F(PartPageTest, NoVideoLeftTodayTellsSo) {
    const auto* row = AdvertisingManager::Instance().GetAdvertisingObj(7);
    const auto* coins = AdvertisingManager::Instance().GetAdvertisingObj(13);
    ASSERT_TRUE(row && coins);
    module_state::AddModule_State(Constant::Advertisement);
    // int1 counts the videos already watched. Taking the larger of the two limits uses up both
    // advertising rows, whichever one the page checks.
    UserRoleManager::Instance().GetPlayerModuleStatus(Constant::Advertisement)->int1 =
        std::max(row->viewnum, coins->viewnum);
    auto* page = OpenOn(1);
    ASSERT_NE(page, nullptr);
    page->PlayVideo(100);
    auto* pop = Popped<SimplePopPage>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->options().content, Wexlo::Localization::GetText("download011"));
}

TEST_F(PartPageTest, AnInstantGemLevelPresentsAtOnceAndATimedGoldLevelStartsItsTimer) {
    // The two rows cover the two roads: part 1 costs gems and takes no time, part 2 costs gold and
    // takes 600 seconds.
    auto& gems = PartRow(1, 2);
    gems.cost_type = 2, gems.cost_gem = 10, gems.time = 0;
    auto& timed = PartRow(2, 2);
    timed.cost_type = 1, timed.cost_gold = 100, timed.time = 600;
    auto* page = OpenOn(1);
    ASSERT_NE(page, nullptr);
    page->OnUpgradeBtn(1);
    EXPECT_EQ(Traced("GunUp1001").size(), 1u) << "one design event";
    EXPECT_TRUE(WasTraced("WeaponPartInfoPage: level-up of part 1"));
    EXPECT_EQ(page->LvNum->text(), "LV2");
    EXPECT_TRUE(Shown(page->Jewel));
    EXPECT_FALSE(Shown(page->TimeLevelUp_));

    page->ChangePartInfo(2);
    page->OnUpgradeBtn(0);
    const auto designs = Traced("GunUp1001");
    // The gem purchase of part 1 has another cost type, so this fragment matches the request for
    // part 2 alone.
    const auto requests = Traced("WeaponComponentUpgrade {CostType=0,");
    ASSERT_EQ(designs.size(), 2u);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_LT(designs[1], requests[0]) << "the timed level's design event goes at the tap";
    EXPECT_FALSE(WasTraced("WeaponPartInfoPage: level-up of part 2"));
    // Paying only starts the timer: the level and its presentation wait until the time is up or
    // bought off.
    EXPECT_EQ(page->LvNum->text(), "LV1");
    EXPECT_EQ(page->Leveluptext[1]->text(), Wexlo::Localization::GetText("Member30"));
    EXPECT_TRUE(Shown(page->TimeLevelUp_));
    EXPECT_TRUE(Shown(page->Gold));
    // The 600 seconds of the row appear as 10:00.
    EXPECT_TRUE(WasTraced("part 2 " + Wexlo::Localization::GetText("Member30") + ", 10:00 left, finish now for 13 gems"));
    EXPECT_FALSE(Shown(page->objs[0]));

    // Finishing now runs the page's presentation through the widget.
    page->TimeLevelUp_->BuyLevelUp();
    // Finishing early is a request of its own with cost type 3, and it carries the 13 gems quoted
    // in the timer's text.
    EXPECT_TRUE(WasTraced("CostType=3, NeedJewel=13"));
    EXPECT_TRUE(WasTraced("WeaponPartInfoPage: level-up of part 2"));
    EXPECT_EQ(page->LvNum->text(), "LV2");
}

TEST_F(PartPageTest, CollectingOnePartMovesOnToTheNextReadyOne) {
    Parts().Upgrade(kWeapon, 2, 0, nullptr);
    Parts().Upgrade(kWeapon, 4, 0, nullptr);
    engine::Engine::RunFrames(1);  // both run out at their first tick
    auto* page = OpenOn(2);
    ASSERT_NE(page, nullptr);
    // Indices 1 and 3 are the marks of parts 2 and 4, both ready to collect.
    EXPECT_TRUE(Shown(page->partred[1]));
    EXPECT_TRUE(Shown(page->partred[3]));
    EXPECT_EQ(page->Leveluptext[3]->text(), Wexlo::Localization::GetText("Weapon037"));
    // Collects the part on display, then the page switches to the other ready part by itself.
    page->NowLevelUp();
    EXPECT_TRUE(WasTraced("WeaponPartInfoPage: level-up of part 2"));
    EXPECT_EQ(page->PartId, 4);
    // Read from the weapon data, as the page already shows part 4 and no longer tells the level of
    // the part just collected.
    EXPECT_EQ(Weapon()->GetPartLevel(E_PartType::Ammo), 2);
}

}  // namespace
