// The win page's one-time offer and the re-login package's weapon pop-up over their sample
// templates: prices shown and charged, the discount labels, the weapon name, the model or its
// download, the second ask, and an owned weapon that is not bought again.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "armory/WeaponDownloadOffer.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "resources/DownloadMgr.h"
#include "services/ServiceFixture.h"
#include "store/offers/OpenPopUps.h"
#include "store/offers/OneTimeDiscount.h"
#include "store/offers/RestartBag.h"
#include "ui/navigation/PageManager.h"

namespace {

// 1001 (a rifle, built in) is owned; 1010 and 1012 are sniper rifles whose "AWM" model must be
// downloaded.
const char* kConfig_OneTimeDiscount = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, type_desc TEXT, prefab_name TEXT, name TEXT, star_max INTEGER,
  appraise TEXT);
INSERT INTO WeaponInfo VALUES (1001, 1, 'wtype_1', 'M24', 'wname_1001', 1, 'A'),
  (1010, 2, 'wtype_2', 'AWM', 'wname_1010', 1, 'S'), (1012, 2, 'wtype_2', 'AWM', 'wname_1012', 1, 'S');
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER);
INSERT INTO WeaponStar VALUES (1, 10);
CREATE TABLE PurchaseItem (id INTEGER, shop_type INTEGER, name TEXT, "order" INTEGER, price_type TEXT, price TEXT,
  "limit" INTEGER, item1_id INTEGER, item1_num INTEGER, item1_rev_id INTEGER);
INSERT INTO PurchaseItem VALUES (1001, 1, 'goods_1001', 1, '2', '100', 1, 3001, 1, 0),
  (1010, 1, 'goods_1010', 2, '2', '335', 1, 3001, 1, 0), (1012, 1, 'goods_1012', 3, '2', '333', 1, 3001, 1, 0);
CREATE TABLE Props (id INTEGER, type INTEGER);
INSERT INTO Props VALUES (3001, 3);
)";

// Each test starts with running services, a filled storage and a lobby, and with 1000 diamonds in
// the player's row. The tests change the role's diamonds in memory through Diamonds() and read the
// row back through Money(), which tells a purchase stopped in the game from one the service
// charged.
class OfferPopUpTest : public servicetest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        engine::Trace::Capture(true);
        StartServices(kConfig_OneTimeDiscount, "UPDATE player_money SET diamond = 1000;");
        armorytest::RegisterContent({"ABPath/Prefabs/UI/Widgets/Player3D", "weapon/M24/weapon_M24_UI",
                                     "ABPath/Prefabs/UI/PopPages/OneTimeDiscount",
                                     "ABPath/Prefabs/UI/PopPages/RestartBag",
                                     "ABPath/Prefabs/UI/PopPages/WeaponBuySuc",
                                     "ABPath/Prefabs/UI/PopPages/StorePopupLackMoney"});
        auto& storage = StorageManager::Instance();
        storage.Init();
        storage.InitWeaponData();
        // The size is a text in bytes: 3670016 / 1048576 = 3.5, which the pop-ups show as 3.50mb.
        // The key is in lower case although the weapon's prefab is named AWM.
        FrameWork::HotUpdate::DownloadMgr::Instance().DownloadResourceSizeDic["awm"] = "3670016";
        armorytest::EnterTestLobby();
    }
    static const Wexlo::WeaponInfo* Info(int id) { return Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id); }
    // The float parameter makes std::any hold a float. any_cast needs the exact type, so a bare
    // 0.5 in the options would be a double and could not be read as a float.
    static OneTimeDiscount* Offer(int id, float factor) {
        return dynamic_cast<OneTimeDiscount*>(PageManager::Instance().PopPage(
            "OneTimeDiscount", Options{std::any(Info(id)), std::any(factor), std::any(true)}));
    }
    // Changes the amount in memory only. The player's row keeps what the service last wrote.
    static void Diamonds(int64_t amount) { UserRoleManager::Instance().userRoleInfo->srvData.diamond = amount; }
    // Runs a frame before it lists the names, so calling it also moves the engine on.
    static std::vector<std::string> PopUps() { return offertest::OpenPopUps(); }
    // at(0) throws when the player has no row, which fails the test instead of reading past the
    // end.
    std::string Money() { return Rows<T_PlayerMoney>("player_money").at(0); }
};

// Needs no fixture: both functions are static and work from their arguments alone.
TEST(OneTimeDiscountPrices, TheChargeRoundsHalvesToEven) {
    // 335 x 0.5 = 167.5 goes up to 168 and 333 x 0.5 = 166.5 goes down to 166, because a half goes
    // to the even neighbour. Always rounding up would give 167 for the second. 1999 x 0.7 = 1399.3
    // is no half and becomes 1399.
    for (auto [factor, price, charged] :
         {std::tuple{1.0f, 100, 100}, {0.5f, 335, 168}, {0.5f, 333, 166}, {0.7f, 1999, 1399}}) {
        SCOPED_TRACE(std::to_string(factor) + " x " + std::to_string(price));
        EXPECT_EQ(OneTimeDiscount::ChargedPrice(factor, price), charged);
    }
    // The text gives the share taken off, 1 - 0.7, and not the factor.
    EXPECT_EQ(OneTimeDiscount::DiscountText(0.7f), "30%");
}

// Half of 335 is labelled what it takes, 168, and a player holding one less is sent to the top-up.
TEST_F(OfferPopUpTest, HalfPriceShowsAndNeeds168Diamonds) {
    OneTimeDiscount* offer = Offer(1010, 0.5f);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->JewelPrice->text(), "168");
    EXPECT_EQ(offer->JewelLastPrice->text(), "335");
    EXPECT_EQ(offer->Dis->text(), "50%");
    EXPECT_TRUE(offer->Dis->gameObject()->activeSelf());
    // A sniper rifle's name is followed by a space and the word under Weapon046.
    EXPECT_EQ(offer->WeaponName->text(),
              Wexlo::Localization::GetText("wname_1010") + " " + Wexlo::Localization::GetText("Weapon046"));

    // One short in memory while the row still holds 1000. The pop-up itself stops the purchase, so
    // the row is unchanged below and the top-up opens over the offer.
    Diamonds(167);
    offer->BuyClick(2);
    EXPECT_EQ(PopUps(), (std::vector<std::string>{"OneTimeDiscount", "StorePopupLackMoney"}));
    EXPECT_EQ(Money(), "39|1000|1000|0|0");

    // Exactly the price is enough: the check refuses only a smaller amount.
    Diamonds(168);
    offer->BuyClick(2);
    EXPECT_NE(Money(), "39|1000|1000|0|0");
    // Only the presence of the success page is looked for, because pop-ups from the refused try
    // may still be open.
    const auto open = PopUps();
    EXPECT_NE(std::find(open.begin(), open.end(), "WeaponBuySuc"), open.end());
}

TEST_F(OfferPopUpTest, FullPriceShowsNoDiscountAndAnOwnedWeaponIsNotBoughtAgain) {
    Diamonds(1000);
    OneTimeDiscount* offer = Offer(1001, 1.0f);
    // A factor of 1 takes nothing off, so the label, the button's label and the icon are all
    // hidden.
    EXPECT_FALSE(offer->Dis->gameObject()->activeSelf());
    EXPECT_FALSE(offer->BtnDis->gameObject()->activeSelf());
    EXPECT_FALSE(offer->DisIcon->activeSelf());
    EXPECT_EQ(offer->JewelPrice->text(), "100");
    // The separating space is added even when no word follows it, so the expected text ends in a
    // space.
    EXPECT_EQ(offer->WeaponName->text(), Wexlo::Localization::GetText("wname_1001") + " ");  // a rifle: no word

    // There is money enough, so it is ownership that stops the purchase. It stops without a
    // message: no money goes and no other pop-up opens.
    offer->BuyClick(2);
    EXPECT_EQ(Money(), "39|1000|1000|0|0");
    EXPECT_EQ(PopUps(), std::vector<std::string>{"OneTimeDiscount"});
}

TEST_F(OfferPopUpTest, AMissingModelIsOfferedWithItsSizeUntilAskedFor) {
    OneTimeDiscount* offer = Offer(1012, 0.5f);
    // The model of 1012 is not on the device, so the offer shows a button with the download size
    // where the 3D view would be.
    EXPECT_EQ(offer->EnterDownloadText->text(), Wexlo::Localization::GetText("download010") + " 3.50mb");
    EXPECT_FALSE(offer->player3DShow->gameObject()->activeSelf());
    EXPECT_TRUE(offer->EnterDownloadBtn->gameObject()->activeSelf());
    EXPECT_FALSE(offer->JewelBuyBtn->interactable());  // as the template sets it

    // Asking for the model swaps the two: the view appears and the button goes, even though the
    // download has not finished.
    offer->EnterDownloadBtnClick();
    EXPECT_TRUE(offer->player3DShow->gameObject()->activeSelf());
    EXPECT_FALSE(offer->EnterDownloadBtn->gameObject()->activeSelf());
    // Asked for, the model downloads through the view's progress panel.
    EXPECT_TRUE(WeaponDownloadOffer::IsComing(Info(1012)));
    // An ASSERT because the next line uses the panel, which has to exist by now.
    ASSERT_TRUE(offer->player3DShow->mUiDowning);
    EXPECT_TRUE(offer->player3DShow->mUiDowning->gameObject()->activeSelf());
    // The download manager is shared by the tests. A model left in its queues would count as
    // coming, and since 1010 and 1012 share the AWM model, a later test would find no download
    // button for either.
    FrameWork::HotUpdate::DownloadMgr::Instance().DownloadQueue.clear();
    FrameWork::HotUpdate::DownloadMgr::Instance().TestDownloadQueue.clear();
}

// Started elsewhere (the armory) and running: off the manager's waiting queue, at the head of the
// weapon downloads. The offer follows it rather than offering it again.
TEST_F(OfferPopUpTest, AModelAlreadyDownloadingIsShownNotOffered) {
    auto& downloads = FrameWork::HotUpdate::DownloadMgr::Instance();
    // The waiting queue is emptied so that the running list alone can tell the offer that the
    // model is on its way.
    downloads.DownloadQueue.clear();
    downloads.TestDownloadQueue.assign(
        {std::make_shared<FrameWork::HotUpdate::MultiDownloader>("AWM", FrameWork::HotUpdate::DownLoadType::Weapon)});
    // Opened only after the queue is set, because the offer chooses between view and button as it
    // opens. No click is made here.
    OneTimeDiscount* offer = Offer(1012, 0.5f);
    EXPECT_TRUE(offer->player3DShow->gameObject()->activeSelf());
    EXPECT_FALSE(offer->EnterDownloadBtn->gameObject()->activeSelf());
    downloads.TestDownloadQueue.clear();
}

TEST_F(OfferPopUpTest, ClosingAsksASecondTimeAndOnlyGivingUpCloses) {
    // A Ref turns false once its object is destroyed, which the last check reads. A plain pointer
    // would be left dangling.
    engine::Ref<OneTimeDiscount> offer = Offer(1010, 0.5f);
    // The first close only swaps the offer for the question. Declining it brings the offer back,
    // and the pop-up is still the same object.
    offer->CloseBtn->onClick().Invoke();
    EXPECT_FALSE(offer->img_bg->activeSelf());
    EXPECT_TRUE(offer->ClosePage->activeSelf());
    offer->TwiceTipClose();
    EXPECT_TRUE(offer->img_bg->activeSelf());
    EXPECT_FALSE(offer->ClosePage->activeSelf());
    offer->TwiceTipEnter();
    // The closed page is gone only after a frame, so the check has to wait for one.
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(offer);
}

TEST_F(OfferPopUpTest, TheRestartPackShowsADownloadedModelAtOnceAndOtherwiseItsDownload) {
    // Weapon 1001 is built in, so its model shows without a download. The second option is left as
    // an empty any.
    auto* shown = dynamic_cast<RestartBag*>(
        PageManager::Instance().PopPage("RestartBag", Options{std::any(Info(1001)), std::any()}));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Weapon->activeSelf());
    EXPECT_FALSE(shown->EnterDownloadBtn->gameObject()->activeSelf());
    EXPECT_EQ(shown->Title->Text(), Wexlo::Localization::GetText("wname_1001"));

    auto* missing = dynamic_cast<RestartBag*>(
        PageManager::Instance().PopPage("RestartBag", Options{std::any(Info(1010)), std::any()}));
    EXPECT_TRUE(missing->EnterDownloadBtn->gameObject()->activeSelf());
    EXPECT_EQ(missing->EnterDownloadText->text(), Wexlo::Localization::GetText("download010") + " 3.50mb");
    // As with the offer, the click starts the download and shows its progress panel in the view.
    missing->EnterDownloadBtnClick();
    EXPECT_TRUE(WeaponDownloadOffer::IsComing(Info(1010)));
    ASSERT_TRUE(missing->player3DShow->mUiDowning);
    EXPECT_TRUE(missing->player3DShow->mUiDowning->gameObject()->activeSelf());
    // Emptied for the same reason as above: the manager keeps its queues from one test to the
    // next.
    FrameWork::HotUpdate::DownloadMgr::Instance().DownloadQueue.clear();
    FrameWork::HotUpdate::DownloadMgr::Instance().TestDownloadQueue.clear();

    // Opened without options, the page has no weapon to show. It hides the model and the look
    // button instead of failing.
    auto* empty = dynamic_cast<RestartBag*>(PageManager::Instance().PopPage("RestartBag", std::nullopt));
    EXPECT_FALSE(empty->Weapon->activeSelf());
    EXPECT_FALSE(empty->LookBtn->gameObject()->activeSelf());
}

}  // namespace
