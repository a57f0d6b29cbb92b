// The store's result pop-ups: the lottery result (one weapon against a list with weapons), its
// title, the loot box that opens before it shows, the gift pack's items, the back key, and the
// got-weapon pop-up's equip button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "core/EventDispatcher.h"
#include "data/rows/InventoryRows.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/ServiceFixture.h"
#include "store/SentEvents.h"
#include "store/StoreGetAwardPopPage.h"
#include "store/StoreGetBoxPopPage.h"
#include "store/StoreGetGiftPackPopPage.h"
#include "store/StoreGetWeaponPopPage.h"
#include "store/StoreGiftDetailPopPage.h"
#include "store/offers/OpenPopUps.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

// 10001 to 10004 are the lottery goods; 20001 a box holding weapon 1002 and item 200001; 30001 a
// gift pack of three items. Revision 1 has stars, so the got-weapon queue shows its weapons.
const char* kConfig_StoreResultPopPages = R"(
CREATE TABLE PurchaseItem (id INTEGER, store_type INTEGER, shop_type INTEGER, name TEXT, icon TEXT, price_type TEXT,
  price TEXT, item1_id INTEGER, item1_num INTEGER, item1_rev_id INTEGER, item2_id INTEGER, item2_num INTEGER,
  item3_id INTEGER, item3_num INTEGER, item4_id INTEGER, item4_num INTEGER);
INSERT INTO PurchaseItem VALUES (10001, 1, 1, 'g', 'gold1', '1', '300', 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (10002, 1, 1, 'g', 'gold10', '1', '2700', 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (10003, 1, 1, 'g', 'gem1', '2', '30', 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (10004, 1, 1, 'g', 'gem10', '2', '270', 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (20001, 7, 1, 'box', 'box1', '2', '120', 1002, 1, 1, 200001, 3, 0, 0, 0, 0),
  (30001, 5, 1, 'gift', 'gift1', '1', '800', 200001, 2, 0, 200002, 1, 200003, 5, 0, 7);
CREATE TABLE Props (id INTEGER, name TEXT, type INTEGER, stname TEXT, icon TEXT, icon_special TEXT);
INSERT INTO Props VALUES (1001, 'w1001', 1, 'st1', 'i1001', ''), (1002, 'w1002', 1, 'st2', 'i1002', ''),
  (1006, 'w1006', 1, 'st2', 'i1006', ''), (200001, 'p1', 3, '', 'i1', ''), (200002, 'p2', 3, '', 'i2', ''),
  (200003, 'p3', 3, '', 'i3', ''), (9001, 'chest', 5, '', 'i9001', 'chest3d');
CREATE TABLE PropsRev (id INTEGER, star INTEGER, appraise INTEGER);
INSERT INTO PropsRev VALUES (1, 3, 2);
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, type_desc TEXT, name TEXT);
INSERT INTO WeaponInfo VALUES (1001, 2, 'td1', 'w1001'), (1002, 2, 'td2', 'w1002'), (1006, 2, 'td2', 'w1006');
)";

// A second weapon of the sample player, not equipped.
const char* kSecondWeapon =
    "INSERT INTO player_weapon (id, player_id, weapon_id, star, level, appraise, rev_id, equiped) "
    "VALUES (2002, 39, 1002, 1, 1, 1, 1, 0);";

// The revision defaults to 0, which the item awards use; weapon awards pass revision 1, the one
// that has stars.
AwardData Award(int id, int count, int rev = 0) {
    return AwardData{id, count, rev};
}

// Each test calls Begin itself, because the equip test needs an extra player row and that has to
// be in place when the services start. Pages are opened through PageManager, and the helpers then
// look at the page's own fields, the events it sent or the traced requests.
class StoreResultPopPagesTest : public servicetest::ServiceTest {
protected:
    // Capture is switched on before the services start, so their requests are traced from the
    // beginning. The storage is set up once the tables exist and before a page opens, since the
    // pages show names, stars and weapon types taken from those tables.
    void Begin(const std::string& player = "") {
        engine::Trace::Capture(true);
        StartServices(kConfig_StoreResultPopPages, player);
        auto& storage = StorageManager::Instance();
        storage.Init();
        storage.InitPropsCache();
        storage.InitWeaponData();
        // The queue is a static member, so weapons left waiting by an earlier test would still be
        // in it. The lottery test, for one, ends with {1002, 1} queued.
        StorageManager::_needShowWeapons.clear();
        armorytest::EnterTestLobby();
        // GameMainPage is where the equip button leads. CoopPage serves as a place to start from,
        // so that the arrival can be seen.
        armorytest::RegisterTestPages({"GameMainPage", "CoopPage"});
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/StoreGetAwardPopPage",
                                     "ABPath/Prefabs/UI/PopPages/StoreGetBoxPopPage",
                                     "ABPath/Prefabs/UI/PopPages/StoreGetGiftPackPopPage",
                                     "ABPath/Prefabs/UI/PopPages/StoreGiftDetailPopPage",
                                     "ABPath/Prefabs/UI/PopPages/StoreGetWeaponPopPage",
                                     "ABPath/Prefabs/UI/Widgets/AwardWidget"});
    }
    template <class T>
    static T* Pop(const std::string& name, Options options) {
        // The cast gives null for a page of another type, so a wrong page shows up as a null
        // pointer instead of being read as a T.
        return dynamic_cast<T*>(PageManager::Instance().PopPage(name, options));
    }
    static std::vector<std::string> PopUps() { return offertest::OpenPopUps(); }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
    // Counts lines, not occurrences, over everything captured so far. The total runs on through a
    // test, so the same number at a second check means that no matching line came in between.
    static size_t Traced(const std::string& part) {
        const auto& lines = engine::Trace::Captured();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    template <class Act>
    static std::vector<Options> Sent(const std::string& name, Act act) {
        return storetest::Sent(name, act);
    }
    // Reads the got-weapon pop-ups from the direct children of the pop-up root, as pairs of weapon
    // id and revision in child order. Other pop-ups are passed over, so an open box or award page
    // does not disturb the comparison, and an empty list means that none is there.
    static std::vector<std::pair<int, int>> WeaponPopUps() {
        std::vector<std::pair<int, int>> shown;
        for (auto* child : PageManager::Instance().popUI()->transform().children())
            if (auto* pop = child->GetComponent<StoreGetWeaponPopPage>()) shown.emplace_back(pop->_weaponId, pop->_revId);
        return shown;
    }
};

// Card type and draw count pick the lottery goods for the price: Middle with One gives 30 from row
// 10003, Small with Ten gives 2700 from row 10002. A lone weapon is shown by the award page itself
// and opens no got-weapon pop-up, while weapons inside a list get their own, one at a time.
TEST_F(StoreResultPopPagesTest, ALotteryOfOneWeaponShowsItLargeAndTenAwardsListTheirWeaponsInOrder) {
    Begin();
    auto* one = Pop<StoreGetAwardPopPage>(
        "StoreGetAwardPopPage", Options{std::any(CardType::Middle), std::any(BuyType::One),
                                        std::any(std::vector<AwardData>{Award(1002, 1, 1)})});
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->_isWeapon);
    EXPECT_TRUE(one->_awardWidgets.empty());
    EXPECT_TRUE(Shown(one->weaponAwardObj));
    EXPECT_FALSE(Shown(one->normalAwardObj));
    EXPECT_EQ(one->weaponName->Key(), "w1002");
    // The stars come from the award's revision, not from the weapon: revision 1 has star 3 in
    // PropsRev.
    EXPECT_EQ(one->starLvWidget->_lv, 3);
    EXPECT_EQ(one->price->text(), "30");  // the diamond card's single draw
    EXPECT_TRUE(WeaponPopUps().empty());
    one->OkBtnClicked();
    EXPECT_TRUE(PopUps().empty());

    std::vector<AwardData> ten;
    for (int i = 0; i < 8; ++i) ten.push_back(Award(200001, 1));
    // This puts 1006 at index 2 of now nine awards; the next insert puts 1002 at index 6. The list
    // then holds ten, with 1006 ahead of 1002, and the queue must keep that order.
    ten.insert(ten.begin() + 2, Award(1006, 1, 1));
    ten.insert(ten.begin() + 6, Award(1002, 1, 1));
    auto* many = Pop<StoreGetAwardPopPage>(
        "StoreGetAwardPopPage", Options{std::any(CardType::Small), std::any(BuyType::Ten), std::any(ten)});
    EXPECT_FALSE(many->_isWeapon);
    EXPECT_EQ(many->_awardWidgets.size(), 10u);
    EXPECT_EQ(many->_awardWidgets[2]->_awardData.id, 1006);
    EXPECT_TRUE(Shown(many->normalAwardObj));
    EXPECT_EQ(many->price->text(), "2700");
    // The queue shows the first weapon and keeps the second for later.
    EXPECT_EQ(WeaponPopUps(), (std::vector<std::pair<int, int>>{{1006, 1}}));
    EXPECT_EQ(StorageManager::_needShowWeapons, (StorageManager::GotWeapons{{1002, 1}}));
}

// The card's name, an X and the count fill the {0} of shop014. Small takes its name from shop039
// and Middle from shop040; None for both arguments reads like Middle and Ten.
TEST_F(StoreResultPopPagesTest, TheTitleNamesTheCardAndTheDrawCount) {
    Begin();
    engine::Resources::Register("Localization/content_en",
                                std::make_shared<engine::TextAsset>(
                                    "content_en", "shop014=You got: {0}\nshop039=Gold draw\nshop040=Diamond draw"));
    Wexlo::Localization::Instance().ParseLanguageFileTemp("content_en");
    EXPECT_EQ(StoreGetAwardPopPage::GetTitle(CardType::Small, BuyType::Ten), "You got: Gold drawX10");
    EXPECT_EQ(StoreGetAwardPopPage::GetTitle(CardType::Middle, BuyType::One), "You got: Diamond drawX1");
    EXPECT_EQ(StoreGetAwardPopPage::GetTitle(CardType::None, BuyType::None), "You got: Diamond drawX10");
    // The registered text is taken out again so that later tests do not find it. The checks above
    // are EXPECTs, which let the test run on to this line even when one of them fails.
    engine::Resources::Unregister("Localization/content_en");
}

// Each page sends back what it was opened with: the award page its card and draw type, the gift
// pack its goods id with a count of 1. The check for no open pop-ups at the end covers both pages,
// because the award page is still expected to have closed by then.
TEST_F(StoreResultPopPagesTest, BuyingAgainSendsTheCardsOrTheGoodsEventAndCloses) {
    Begin();
    auto* award = Pop<StoreGetAwardPopPage>(
        "StoreGetAwardPopPage",
        Options{std::any(CardType::Small), std::any(BuyType::One), std::any(std::vector<AwardData>{Award(200001, 2)})});
    auto lottery = Sent(UIEventKeyDef::UI_SP_FineWeapon_Buy_OneOrTen, [&] { award->BuyBtnClicked(); });
    // An ASSERT, because the next lines index the first event and must not run on an empty list.
    ASSERT_EQ(lottery.size(), 1u);
    EXPECT_EQ(std::any_cast<CardType>(lottery[0][0]), CardType::Small);
    EXPECT_EQ(std::any_cast<BuyType>(lottery[0][1]), BuyType::One);

    auto* gift = Pop<StoreGetGiftPackPopPage>("StoreGetGiftPackPopPage", Options{std::any(30001), std::any(true)});
    auto goods = Sent(UIEventKeyDef::UI_SP_BuyGoods, [&] { gift->BuyBtnClicked(); });
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(goods[0][0]), 30001);
    EXPECT_EQ(std::any_cast<int>(goods[0][1]), 1);
    EXPECT_TRUE(PopUps().empty());
}

// Until PlayOpen the pop-up holds back its widgets and buttons; completion then fills them, sends
// the sell event once and opens the weapon pop-up. Completion goes through a static list that the
// box pop-ups share, so a pop-up has to cope with being told again after it has drawn its awards.
TEST_F(StoreResultPopPagesTest, ABoxShowsItsAwardsOnlyOnceOpenedAndAWeaponInsideOnlyOnce) {
    Begin();
    auto* box = Pop<StoreGetBoxPopPage>(
        "StoreGetBoxPopPage", Options{std::any(20001), std::any(std::vector<AwardData>{Award(1002, 1, 1), Award(200001, 3)}),
                                      std::any(false), std::any(BoxType::PurchaseItem)});
    ASSERT_NE(box, nullptr);
    // For goods the template name comes from the icon column, box1; the props row further down
    // uses icon_special, chest3d. The message is expected here, and the pop-up has to work without
    // the template.
    EXPECT_TRUE(engine::Log::Contains("no box template PVE/BoxPreview/box1"));
    EXPECT_TRUE(box->_awardWidgets.empty());  // still dropping
    EXPECT_FALSE(Shown(box->okMidBtnObj));

    auto sold = Sent(UIEventKeyDef::UI_SPPP_SellSuccess, [&] { box->boxShow->PlayOpen(); });
    EXPECT_EQ(sold.size(), 1u);
    EXPECT_EQ(box->_awardWidgets.size(), 2u);
    EXPECT_FALSE(box->isgopage);
    // Without can-buy-more only the centred OK shows.
    EXPECT_TRUE(Shown(box->okMidBtnObj));
    EXPECT_FALSE(Shown(box->okBtnObj));
    EXPECT_FALSE(Shown(box->buyMoreBtnObj));
    EXPECT_EQ(WeaponPopUps(), (std::vector<std::pair<int, int>>{{1002, 1}}));

    // A second completion redraws nothing and opens no second weapon pop-up.
    const auto* first = box->_awardWidgets.front().get();
    // Called on the class and not on this box, so it reaches the pop-up through the shared list.
    // The address of the first widget, taken beforehand, tells a kept list from one rebuilt with
    // equal contents.
    StoreGetBoxPopPage::InvokePlayComplete();
    EXPECT_EQ(box->_awardWidgets.front().get(), first);
    EXPECT_EQ(WeaponPopUps().size(), 1u);

    // A box named by its props row, with more to buy: both buttons and the price.
    auto* props = Pop<StoreGetBoxPopPage>(
        "StoreGetBoxPopPage", Options{std::any(9001), std::any(std::vector<AwardData>{Award(200001, 1)}),
                                      std::any(true), std::any(BoxType::Props)});
    EXPECT_TRUE(engine::Log::Contains("no box template PVE/BoxPreview/chest3d"));
    props->boxShow->PlayOpen();
    EXPECT_TRUE(Shown(props->buyMoreBtnObj));
    EXPECT_TRUE(Shown(props->okBtnObj));
    EXPECT_FALSE(Shown(props->okMidBtnObj));

    // Closed pop-ups leave the completion list.
    box->OkBtnClicked();
    props->OkBtnClicked();
    PopUps();
    // The list belongs to the class and outlives a single pop-up, so an entry left behind would
    // refer to a page that has closed.
    EXPECT_TRUE(StoreGetBoxPopPage::OnPlayComplete.empty());
}

// Goods 30001 fills its slots with 200001 twice, 200002 once, 200003 five times, and a fourth slot
// with id 0 but number 7. The id ends the list, not the number, so three widgets are made. The
// detail page takes the goods id alone and arrives at the same items and price.
TEST_F(StoreResultPopPagesTest, AGiftPackListsItsItemsUpToTheFirstEmptySlot) {
    Begin();
    auto* gift = Pop<StoreGetGiftPackPopPage>("StoreGetGiftPackPopPage", Options{std::any(30001), std::any(true)});
    ASSERT_NE(gift, nullptr);
    ASSERT_EQ(gift->_awardWidgets.size(), 3u);
    EXPECT_EQ(gift->_awardWidgets[2]->_awardData.id, 200003);
    EXPECT_EQ(gift->_awardWidgets[2]->countLabel->text(), "5");  // the count in decimal
    EXPECT_EQ(gift->price->text(), "800");

    auto* detail = Pop<StoreGiftDetailPopPage>("StoreGiftDetailPopPage", Options{std::any(30001)});
    EXPECT_EQ(detail->_awardWidgets.size(), 3u);
    EXPECT_EQ(detail->price->text(), "800");
}

// Close is called through the base type, so the page's own override decides the outcome. The box
// case passes an empty award list, which must not keep the page from opening.
TEST_F(StoreResultPopPagesTest, TheBackKeyLeavesTheResultsOpenAndClosesOnlyTheDetail) {
    Begin();
    struct Case {
        const char* name;
        Options options;
        bool closes;
    } cases[] = {
        {"StoreGetAwardPopPage", Options{std::any(CardType::Small), std::any(BuyType::One),
                                         std::any(std::vector<AwardData>{Award(200001, 1)})}, false},
        {"StoreGetBoxPopPage", Options{std::any(20001), std::any(std::vector<AwardData>{}), std::any(true),
                                       std::any(BoxType::PurchaseItem)}, false},
        {"StoreGetGiftPackPopPage", Options{std::any(30001), std::any(false)}, false},
        {"StoreGetWeaponPopPage", Options{std::any(1002), std::any(1)}, false},
        {"StoreGiftDetailPopPage", Options{std::any(30001)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held as a Ref and not as a raw pointer, because the detail page is gone by the check
        // below and the Ref then tests false.
        engine::Ref<PopPageBase> pop = PageManager::Instance().PopPage(c.name, c.options);
        ASSERT_TRUE(pop);
        pop->Close();  // what the back key calls on the top pop-up
        PopUps();
        EXPECT_EQ(static_cast<bool>(pop), !c.closes);
        // The qualified name skips the page's override and runs the base class's Close. A plain
        // Close would leave the result page open while the next case runs.
        if (pop) pop->PopPageBase::Close();
        PopUps();
    }
}

// OwnedWeaponKey decides the path. It is the id of the player_weapon row, not of the weapon: 2002
// for weapon 1002, and 0 for 1006, which the player does not own. With a key the button requests
// the change and then goes to the main page; with 0 it goes there without a request.
TEST_F(StoreResultPopPagesTest, EquipMakesTheOwnedWeaponPrimaryAndAnUnownedOneGoesStraightToTheMainPage) {
    Begin(kSecondWeapon);
    auto* owned = Pop<StoreGetWeaponPopPage>("StoreGetWeaponPopPage", Options{std::any(1002), std::any(1)});
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->weaponType->Key(), "td2");
    EXPECT_EQ(owned->OwnedWeaponKey(), 2002);
    owned->EquipBtnClicked();
    // A few frames are run before the checks, so that the request and the page change have time to
    // take effect.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(Traced("changeWeapon"), 1u);
    // Searching from position 0 and expecting 0 makes this a starts-with test: player 39 and
    // weapon key 2002 must lead the row, and the rest of it may hold anything.
    EXPECT_EQ(Rows<T_PlayerForce>("player_force").at(0).rfind("39|2002", 0), 0u);
    EXPECT_EQ(PageManager::Instance().GetCurPageName(), "GameMainPage");
    EXPECT_TRUE(WeaponPopUps().empty());

    // Leaves the main page first. Otherwise the last page check would already hold from the first
    // half of the test and prove nothing.
    PageManager::Instance().GoPage("CoopPage", std::nullopt);
    engine::Engine::RunFrames(3);
    auto* unowned = Pop<StoreGetWeaponPopPage>("StoreGetWeaponPopPage", Options{std::any(1006), std::any(1)});
    EXPECT_EQ(unowned->OwnedWeaponKey(), 0);
    unowned->EquipBtnClicked();
    engine::Engine::RunFrames(3);
    EXPECT_EQ(Traced("changeWeapon"), 1u);  // no second request
    EXPECT_EQ(PageManager::Instance().GetCurPageName(), "GameMainPage");
    EXPECT_TRUE(WeaponPopUps().empty());
}

}  // namespace
