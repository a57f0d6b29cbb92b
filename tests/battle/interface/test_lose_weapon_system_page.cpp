// The weapon offer after a defeat over its sample template: the discount and the prices, the
// badges, the viewer or the download prompt (a queued download counts as here), a purchase and a
// purse too short for it, the back-out, and an offer opened without a weapon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "armory/Player3DShow.h"
#include "armory/StorageManager.h"
#include "armory/WeaponDownloadOffer.h"
#include "battle/interface/LoseWeaponSystemPage.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "resources/DownloadMgr.h"
#include "resources/MultiDownloader.h"
#include "services/ServiceFixture.h"
#include "store/offers/OpenPopUps.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

// 1001 (a rifle, built in) is owned; 1010 a sniper rifle whose "AWM" model must be downloaded; 1011 a
// shotgun with the same model.
const char* kConfig_LoseWeaponSystemPage = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, type_desc TEXT, prefab_name TEXT, name TEXT, star_max INTEGER,
  appraise TEXT, chaptershow TEXT);
INSERT INTO WeaponInfo VALUES (1001, 1, 'wtype_1', 'M24', 'wname_1001', 1, 'A', '1'),
  (1010, 2, 'wtype_2', 'AWM', 'wname_1010', 1, 'S', '2'), (1011, 5, 'wtype_5', 'AWM', 'wname_1011', 1, 'S', '3');
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER);
INSERT INTO WeaponStar VALUES (1, 10);
CREATE TABLE PurchaseItem (id INTEGER, shop_type INTEGER, name TEXT, "order" INTEGER, price_type TEXT, price TEXT,
  "limit" INTEGER, item1_id INTEGER, item1_num INTEGER, item1_rev_id INTEGER);
INSERT INTO PurchaseItem VALUES (1001, 1, 'goods_1001', 1, '2', '100', 1, 3001, 1, 0),
  (1010, 1, 'goods_1010', 2, '1|2', '1000|100', 1, 3001, 1, 0), (1011, 1, 'goods_1011', 3, '2', '200', 1, 3001, 1, 0);
CREATE TABLE Props (id INTEGER, type INTEGER);
INSERT INTO Props VALUES (3001, 3);
)";

// Counts how often an event reaches it and hands no options back to the sender. It lives on the
// test's stack, so a test unregisters it, with the same object and method it registered, before it
// goes out of scope.
struct Counter {
    int n = 0;
    MaybeOptions On(bool, const MaybeOptions&) {
        ++n;
        return std::nullopt;
    }
};

// Sets up a lobby with one owned weapon and two on sale, whose shared model is not on the device.
// Offer() opens the page in it.
class LoseWeaponSystemPageTest : public servicetest::ServiceTest {
protected:
    // The order matters: the services bring the configuration tables, the storage is filled after
    // that, and the lobby is entered last, when the weapons and the registered content are in
    // place.
    void SetUp() override {
        ServiceTest::SetUp();
        engine::Trace::Capture(true);
        StartServices(kConfig_LoseWeaponSystemPage, "UPDATE player_money SET diamond = 1000;");
        // The M24 model is registered and the AWM model is not. That is what makes 1010 and 1011
        // weapons that have to be downloaded first.
        armorytest::RegisterContent({"ABPath/Prefabs/UI/Widgets/Player3D", "weapon/M24/weapon_M24_UI",
                                     "ABPath/Prefabs/UI/PopPages/LoseWeaponSystemPage",
                                     "ABPath/Prefabs/UI/PopPages/WeaponBuySuc",
                                     "ABPath/Prefabs/UI/PopPages/StorePopupLackMoney"});
        auto& storage = StorageManager::Instance();
        storage.Init();
        storage.InitWeaponData();
        // The size is listed under the lower-case name although the weapon row says AWM. 3145728
        // bytes are 3 x 1024 x 1024, which the prompt shows as 3.00mb.
        FrameWork::HotUpdate::DownloadMgr::Instance().DownloadResourceSizeDic["awm"] = "3145728";
        armorytest::EnterTestLobby();
    }
    static const Wexlo::WeaponInfo* Info(int id) { return Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id); }
    // A handle taken before the first frame: a page that closes itself there is gone after it.
    static engine::Ref<LoseWeaponSystemPage> Offer(Options options) {
        // The cast gives null when a page of another type, or none, comes back. The Ref turns
        // false once its page is destroyed, so a test can ask about a page that closed itself,
        // which a plain pointer could not tell.
        engine::Ref<LoseWeaponSystemPage> page =
            dynamic_cast<LoseWeaponSystemPage*>(PageManager::Instance().PopPage("LoseWeaponSystemPage", options));
        engine::Engine::RunFrames(1);  // its first frame
        return page;
    }
    // The values go in the order the page takes them: weapon, price factor, then a flag that is
    // true in each test with a weapon.
    static engine::Ref<LoseWeaponSystemPage> Offer(int id, float factor) {
        return Offer(Options{std::any(Info(id)), std::any(factor), std::any(true)});
    }
    // Changes the purse held in memory and leaves the player_money row alone. The purchase test
    // relies on the difference: the page sees 79 or 80 diamonds while the row still holds 1000.
    static void Diamonds(int64_t amount) { UserRoleManager::Instance().userRoleInfo->srvData.diamond = amount; }
    static std::vector<std::string> PopUps() { return offertest::OpenPopUps(); }
    // The player's row as text with its fields parted by bars: the id 39 comes first and the
    // diamonds third.
    std::string Money() { return Rows<T_PlayerMoney>("player_money").at(0); }
};

// Opens three offers in turn: one with a discount, one at the full price, and one whose reduced
// price is not a whole number.
TEST_F(LoseWeaponSystemPageTest, ADiscountShowsItsShareAndTheReducedPriceAndNoneHidesTheBadges) {
    engine::Ref<LoseWeaponSystemPage> offer = Offer(1010, 0.8f);
    ASSERT_TRUE(offer);
    EXPECT_EQ(PageManager::Instance().GetCurPageName(), "LoseWeaponSystemPage");
    // The factor is what remains to be paid, the badge what is taken off: 0.8 gives 20%.
    EXPECT_EQ(offer->DisText->text(), "20%");
    EXPECT_EQ(offer->WeaponCellDisText->text(), "20%");
    // Weapon 1010 has two prices, 1000 and 100, for the price types 1 and 2. The diamond labels
    // use the second: 100 before the discount and 100 x 0.8 = 80 after it.
    EXPECT_EQ(offer->JewelLastPrice->text(), "100");
    EXPECT_EQ(offer->JewelPrice->text(), "80");
    EXPECT_TRUE(offer->DisIcon->activeSelf());
    // The type badge follows the weapon's type: 2 lights Snipe here, and 5 lights ShotGun for the
    // next offer.
    EXPECT_TRUE(offer->Snipe->activeSelf());
    EXPECT_FALSE(offer->ShotGun->activeSelf());
    EXPECT_EQ(offer->WeaponName->text(), Wexlo::Localization::GetText("wname_1010"));
    EXPECT_EQ(offer->WeaponCellChapter->text(),
              Assert::Format(Wexlo::Localization::GetText("Equip033"), {std::string("2")}));
    // Closing is complete after the next frame. Then no pop-up is left and the current page name
    // reads "null".
    offer->ClosePage();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(PageManager::Instance().GetCurPageName(), "null");

    LoseWeaponSystemPage* full = Offer(1011, 1.0f).get();
    // A factor of 1 means no discount, so both badges and the old price are hidden and the single
    // price left is the full 200.
    EXPECT_FALSE(full->DisIcon->activeSelf());
    EXPECT_FALSE(full->JewelLastPrice->gameObject()->activeSelf());
    EXPECT_FALSE(full->WeaponCellDisIcon->activeSelf());
    EXPECT_TRUE(full->ShotGun->activeSelf());
    EXPECT_EQ(full->JewelPrice->text(), "200");
    full->ClosePage();
    engine::Engine::RunFrames(1);

    // 0.875 x 100 is 87.5: the label reads the 88 a purchase takes.
    EXPECT_EQ(Offer(1010, 0.875f)->JewelPrice->text(), "88");
}

// Looks at the two ways in which the viewer replaces the download prompt: the player asks for the
// model, or it is already at the head of the weapon downloads.
TEST_F(LoseWeaponSystemPageTest, AMissingModelShowsItsSizeUnlessItIsFirstInTheDownloadQueue) {
    LoseWeaponSystemPage* offer = Offer(1010, 0.8f).get();
    EXPECT_EQ(offer->EnterDownloadText->text(), Wexlo::Localization::GetText("download010") + " 3.00mb");
    // There is no model to show yet, so the viewer stays hidden behind the prompt until the button
    // is pressed.
    EXPECT_FALSE(offer->player3DShow->gameObject()->activeSelf());
    offer->EnterDownloadBtnClick();
    EXPECT_TRUE(offer->player3DShow->gameObject()->activeSelf());
    EXPECT_FALSE(offer->EnterDownloadBtn->gameObject()->activeSelf());
    // Asked for, the model downloads through the view's progress panel.
    EXPECT_TRUE(WeaponDownloadOffer::IsComing(offer->weaponInfo));
    // The progress panel has to exist before the next line can ask whether it is active.
    ASSERT_TRUE(offer->player3DShow->mUiDowning);
    EXPECT_TRUE(offer->player3DShow->mUiDowning->gameObject()->activeSelf());

    // Asked for already and running: the manager has taken it off its waiting queue, the weapon
    // downloads still head with this model.
    auto& downloads = FrameWork::HotUpdate::DownloadMgr::Instance();
    // Empties the waiting queue of the request made above, so that the weapon download list alone
    // can bring up the viewer.
    downloads.DownloadQueue.clear();
    downloads.TestDownloadQueue.assign(
        {std::make_shared<FrameWork::HotUpdate::MultiDownloader>("AWM", FrameWork::HotUpdate::DownLoadType::Weapon)});
    // Weapon 1011 was never asked for itself, but it shares the AWM model: the match goes by the
    // model, not by the weapon's id.
    LoseWeaponSystemPage* queued = Offer(1011, 0.8f).get();
    EXPECT_TRUE(queued->player3DShow->gameObject()->activeSelf());
    EXPECT_FALSE(queued->EnterDownloadBtn->gameObject()->activeSelf());
    // The download manager is shared, so the entry is taken out before other tests run.
    downloads.TestDownloadQueue.clear();
}

// The price is 100 x 0.8 = 80. One diamond less must be refused without a charge, and exactly 80
// must be enough.
TEST_F(LoseWeaponSystemPageTest, BuyingPaysTheRoundedShareAndAShortPurseBuysNothing) {
    LoseWeaponSystemPage* offer = Offer(1010, 0.8f).get();
    Diamonds(79);
    // The 2 is the price type that the shop table gives for diamonds.
    offer->BuyClick(2);
    // The row still holds its 1000 diamonds: the short purse stopped the purchase before anything
    // was charged.
    EXPECT_EQ(Money(), "39|1000|1000|0|0");
    const auto lack = PopUps();
    EXPECT_NE(std::find(lack.begin(), lack.end(), "StorePopupLackMoney"), lack.end());

    Diamonds(80);
    Counter bought;
    // Registered around this one purchase, so the count cannot include the refused attempt before
    // it.
    EventDispatcher::RegEvent(UIEventKeyDef::UI_BUY_WEAPON_SUCCESS, engine::Handler::Of(&bought, &Counter::On));
    offer->BuyClick(2);
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_BUY_WEAPON_SUCCESS, engine::Handler::Of(&bought, &Counter::On));
    EXPECT_EQ(bought.n, 1);
    // The charge is taken from the stored row, 1000 - 80 = 920, and not from the 80 set in memory.
    EXPECT_EQ(Money(), "39|1000|920|0|0");
    const auto open = PopUps();
    EXPECT_NE(std::find(open.begin(), open.end(), "WeaponBuySuc"), open.end());
    // The offer is hidden behind the success pop-up but not destroyed, so its object can still be
    // asked here.
    EXPECT_FALSE(offer->gameObject()->activeSelf());
}

// The event from the top menu's back button must do two things: send the event that brings the
// one-time offer back, within the same call, and close this page, which is complete a frame later.
TEST_F(LoseWeaponSystemPageTest, BackingOutClosesAndShowsTheOneTimeOfferAgain) {
    engine::Ref<LoseWeaponSystemPage> offer = Offer(1010, 0.8f);
    Counter shown;
    const std::string& again = UIEventKeyDef::UI_LosePageWeaponSystemBackShowOneTimeDiscontPage;
    EventDispatcher::RegEvent(again, engine::Handler::Of(&shown, &Counter::On));
    EventDispatcher::SendEvent(UIEventKeyDef::UI_TopMenu_LosePageBackBtnClick, Options{});
    EventDispatcher::UnRegEvent(again, engine::Handler::Of(&shown, &Counter::On));
    EXPECT_EQ(shown.n, 1);
    engine::Engine::RunFrames(1);
    // The Ref has turned false, which means the page is gone and not merely hidden.
    EXPECT_FALSE(offer);
}

TEST_F(LoseWeaponSystemPageTest, AnOfferWithoutAWeaponClosesItself) {
    // Empty options carry neither weapon nor factor. Offer() takes its handle before the first
    // frame, so a page that is gone by the time it returns can still be checked.
    engine::Ref<LoseWeaponSystemPage> offer = Offer(Options{});
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(offer);
}

}  // namespace
