// The top-up store page and its pop-up form over their sample templates: the tab the options choose,
// the pack cells made once and the offers on every showing, the free videos, the reward pop-up
// after a pack bought there, and the copies placed inside the lose page.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "common/TimeManager.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "platform/AdmobSDK.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "store/OfferFixture.h"
#include "store/PackageManager.h"
#include "store/offers/OpenPopUps.h"
#include "store/topup/StoreItemCell.h"
#include "store/topup/StorePageLS.h"
#include "store/topup/StorePopPage.h"
#include "store/topup/TopUpFixture.h"
#include "ui/navigation/PageManager.h"

namespace {

// Offer rows 303 (promotion 1), 304 (the weapon offer its owner never sees) and 305 (promotion 0,
// never shown), and the two store videos.
const char* kStoreRows = R"(
INSERT INTO Recharge VALUES (303, 3, 0, 0.99, 0, 1, 0, 'pack.1', 0, 0), (304, 3, 0, 4.99, 0, 2, 0, 'pack.2', 0, 0),
  (305, 3, 0, 4.99, 0, 0, 0, 'pack.0', 0, 0);
INSERT INTO WeaponInfo VALUES (104024, 2, '0', 'w104024', 100, 2, 0);
CREATE TABLE Advertising (id INTEGER, cd REAL, viewnum INTEGER, gem INTEGER, gold INTEGER);
INSERT INTO Advertising VALUES (11, 600, 20, 20, 0), (12, 600, 20, 0, 1000);
)";
const char* kOwns104024 = R"(
INSERT INTO player_weapon (id, player_id, weapon_id, star, level, equiped) VALUES (104024, 39, 104024, 1, 1, 0);
)";
const char* kPage = "ABPath/Prefabs/UI/Pages/StorePageLS";

class StorePageTest_StorePageLs : public offertest::OfferTest {
protected:
    void SetUp() override { OfferTest::SetUp(); }
    void TearDown() override {
        TimeUtil::IsSync = false;
        OfferTest::TearDown();
    }
    // The services with the packs, `won` main stages won and `player` rows.
    void Begin(std::vector<int> won = {}, const std::string& player = "") {
        std::string rows = player;
        for (int id : won)
            rows += "INSERT INTO player_stage_level (player_id, stage_level_id, status) VALUES (39, " +
                    std::to_string(id) + ", 1);";
        StartServices(std::string(offertest::kConfig) + topuptest::kPacks + kStoreRows, rows);
        Load();
        armorytest::EnterTestLobby();
        armorytest::RegisterContent({kPage, "ABPath/Prefabs/UI/PopPages/StorePageLS",
                                     "ABPath/Prefabs/UI/Widgets/StoreGoldCell",
                                     "ABPath/Prefabs/UI/Widgets/StoreDimondCell",
                                     "ABPath/Prefabs/UI/Widgets/StoreLibaoCell",
                                     "ABPath/Prefabs/UI/Widgets/MonetaryFundRewardList",
                                     "ABPath/Prefabs/UI/PopPages/NewAchievementsPopPage"});
        TimeManager::Instance().Init();
        SDK::FalcrestSDKMgr::GetInstance().MyAdmobSDK = std::make_unique<SDK::AdmobSDK>();
    }
    static StorePageLS* Go(MaybeOptions options) {
        PageManager::Instance().GoPage("StorePageLS", options);
        return dynamic_cast<StorePageLS*>(PageManager::Instance().CurActivePage());
    }
    // The pack rows of the cells under a container, the gold pig's entry as 0.
    static std::vector<int> Rows(const engine::Ref<engine::SceneObject>& container) {
        std::vector<int> rows;
        for (engine::SceneObject* child : container->transform().children()) {
            auto* cell = child->GetComponent<StoreItemCell>();
            rows.push_back(cell && cell->r ? cell->r->id : 0);
        }
        return rows;
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
};

TEST_F(StorePageTest_StorePageLs, TheOptionsChooseTheTab) {
    struct Case {
        MaybeOptions options;
        bool fundShown;
        int tab;
    } cases[] = {
        {std::nullopt, false, 1},
        {std::nullopt, true, 5},
        {Options{}, true, 5},
        {Options{std::any()}, false, 1},
        {Options{std::any(2.5f)}, true, 5},  // a type not listed
        {Options{std::any(4)}, true, 4},
        {Options{std::any(std::string("FirstPay"))}, true, 1},
        {Options{std::any(5), std::any(true)}, false, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(StorePageLS::ChooseTab(c.options, c.fundShown), c.tab);
}

TEST_F(StorePageTest_StorePageLs, EachTabShowsItsContainerAndTheFirstPurchaseLabelOnlyOnTheMoneyTabs) {
    Begin();
    StorePageLS* page = Go(std::nullopt);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page->Domin));  // without the fund icon
    ASSERT_TRUE(page->transform().Find("Tabs/TabGold")->gameObject()->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(Shown(page->COIN));
    const struct {
        int tab;
        engine::Ref<engine::SceneObject> StorePageLS::*shown;
        bool firstText;
    } cases[] = {{0, &StorePageLS::COIN, true},     {1, &StorePageLS::Domin, true},
                 {2, &StorePageLS::Libao, false},   {3, &StorePageLS::_Video, false},
                 {4, &StorePageLS::Libao, false},   {7, &StorePageLS::Libao, false},
                 {5, &StorePageLS::Fund, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        page->Show(c.tab);
        for (auto container : {&StorePageLS::COIN, &StorePageLS::Domin, &StorePageLS::Libao, &StorePageLS::_Video,
                               &StorePageLS::Fund})
            EXPECT_EQ(Shown(page->*container), container == c.shown);
        EXPECT_EQ(Shown(page->FirstText), c.firstText);
    }
    // Nothing bought: the fund tab shows the purchase view, unless the options ask for the rewards.
    EXPECT_TRUE(Shown(page->FundBuy));
    EXPECT_FALSE(Shown(page->FundReward));
    page->Init(Options{std::any(5), std::any(true)});
    EXPECT_TRUE(Shown(page->FundReward));
    EXPECT_FALSE(Shown(page->FundBuy));
}

TEST_F(StorePageTest_StorePageLs, WithTheFundIconShownThePageOpensOnTheFund) {
    TimeUtil::IsSync = true;
    Begin({100101, 100102, 100103});
    StorePageLS* page = Go(std::nullopt);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page->Fund));
    EXPECT_TRUE(page->FundImage->transform().parent()->gameObject()->activeSelf());
}

TEST_F(StorePageTest_StorePageLs, WithoutTheFundPackageTheFundTabLeavesTheFundViewsAsTheyAre) {
    Begin();
    StorePageLS* page = Go(std::nullopt);
    ASSERT_NE(page, nullptr);
    page->ChangeRewardPage();
    Package::PackageManager::Instance().mPackages.erase(Package::E_Package::MonetaryFund);
    page->Init(std::nullopt);
    EXPECT_FALSE(page->FundImage->transform().parent()->gameObject()->activeSelf());
    page->Show(5);
    EXPECT_TRUE(Shown(page->Fund));
    EXPECT_TRUE(Shown(page->FundReward));
    EXPECT_FALSE(Shown(page->FundBuy));
}

TEST_F(StorePageTest_StorePageLs, MoneyCellsAreMadeOnceAndTheOffersOnEveryShowingBesideTheGoldPig) {
    Begin();
    StorePageLS* page = Go(Options{std::any(2)});
    ASSERT_NE(page, nullptr);
    const std::vector<int> gold{11, 12, 13, 14, 111}, diamond{21, 22, 23, 201};
    EXPECT_EQ(Rows(page->COIN), gold);
    EXPECT_EQ(Rows(page->Domin), diamond);
    EXPECT_EQ(Rows(page->Libao), (std::vector<int>{0, 303, 304}));  // 305 has no promotion
    EXPECT_NE(page->Libao->transform().Find("GoldPigItem"), nullptr);

    // The page manager keeps the page object and shows it again.
    page->Init(Options{std::any(1)});
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Rows(page->COIN), gold);
    EXPECT_EQ(Rows(page->Domin), diamond);
    EXPECT_EQ(Rows(page->Libao), (std::vector<int>{0, 303, 304}));
}

TEST_F(StorePageTest_StorePageLs, TheOwnerOfWeapon104024NeverSeesOfferRow304) {
    Begin({}, kOwns104024);
    StorePageLS* page = Go(Options{std::any(2)});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Rows(page->Libao), (std::vector<int>{0, 303}));
}

TEST_F(StorePageTest_StorePageLs,
       OnlyTheGemVideoAvailableAtTheFirstShowingGivesOneVideoCellForThePageObjectsLife) {
    Begin();
    AdvertisingManager::Instance().TimeStartForOtherCD(12);
    StorePageLS* page = Go(Options{std::any(3)});
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->_Video->transform().childCount(), 1);
    auto* gem = page->_Video->transform().GetChild(0)->gameObject()->GetComponent<StoreItemCell>();
    EXPECT_EQ(gem->_thistype, StoreItemTypeNew::Dimond);
    EXPECT_TRUE(gem->gameObject()->activeSelf());
    EXPECT_TRUE(gem->VideoObj->activeSelf());
    EXPECT_FALSE(gem->CoinObj->activeSelf());
    EXPECT_TRUE(Shown(page->Gantanhao));

    // The gem's cool-down starts: no video cell is shown, nor the mark.
    AdvertisingManager::Instance().TimeStartForOtherCD(11);
    EventDispatcher::SendEvent("StorePageLS_FalseVideo");
    EXPECT_FALSE(gem->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(page->Gantanhao));

    TimeManager::Instance().UpdateTimelist.clear();
    TimeManager::Instance().UpdateTimeDict.clear();
    page->Init(Options{std::any(3)});
    EXPECT_EQ(page->_Video->transform().childCount(), 1);
    EXPECT_TRUE(gem->gameObject()->activeSelf());
}

TEST_F(StorePageTest_StorePageLs, APackBoughtOnThePageOpensTheRewardWithItsRowAndDoubling) {
    Begin();
    StorePageLS* page = Go(Options{std::any(1)});
    ASSERT_NE(page, nullptr);
    auto* cell = page->Domin->transform().Find("StoreDimondCell_21")->gameObject()->GetComponent<StoreItemCell>();
    ASSERT_EQ(cell->r->id, 21);
    EXPECT_TRUE(cell->DoubleRewardObj->activeSelf());
    cell->OnClick();
    store->Answer("diamond.21", 0, "order-1");
    EXPECT_EQ(offertest::OpenPopUps(), std::vector<std::string>{"NewAchievementsPopPage"});
    EXPECT_FALSE(cell->DoubleRewardObj->activeSelf());
    EXPECT_EQ(Money(), "39|1000|170|0|0");  // 50 + 2 x 60
}

TEST_F(StorePageTest_StorePageLs, CopiesInsideTheLosePageAreOnlyHiddenWhenClosed) {
    Begin();
    auto* lose = engine::SceneObject::Create("LosePage(Clone)");
    auto* copy = engine::Instantiate(engine::Templates::Load(kPage), lose)->GetComponent<StorePageLS>();
    copy->Close();
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_TRUE(lose->activeSelf());

    auto* pop = dynamic_cast<StorePopPage*>(PageManager::Instance().PopPage("StorePageLS", std::nullopt));
    ASSERT_NE(pop, nullptr);
    engine::Ref<engine::SceneObject> popObject = pop->gameObject();
    pop->transform().SetParent(&lose->transform(), false);
    pop->Close();
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(popObject);
    EXPECT_FALSE(popObject->activeSelf());
}

TEST_F(StorePageTest_StorePageLs, ThePopUpFormShowsTheDiamondPacksAndWithZeroNeitherList) {
    Begin();
    auto* pop = dynamic_cast<StorePopPage*>(PageManager::Instance().PopPage("StorePageLS", std::nullopt));
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(Rows(pop->Domin), (std::vector<int>{21, 22, 23, 201}));
    EXPECT_TRUE(Shown(pop->Domin));
    EXPECT_FALSE(Shown(pop->COIN));
    EventDispatcher::SendEvent("StorePageLS_PlayCoin");
    EXPECT_FALSE(Shown(pop->Domin));
    EXPECT_FALSE(Shown(pop->COIN));

    auto* zero = dynamic_cast<StorePopPage*>(PageManager::Instance().PopPage("StorePageLS", Options{std::any(0)}));
    ASSERT_NE(zero, nullptr);
    EXPECT_FALSE(Shown(zero->Domin));
    EXPECT_FALSE(Shown(zero->COIN));
}

}  // namespace
