// The store's goods cells: the remaining-time text, the limit line, a box that sells out before its
// result shows, the gift's share off, an aide's lease, the daily limits, and a pop-up's buy request
// that only the cell of those goods answers (the box 0.1 s later).
#include <gtest/gtest.h>

#include "armory/PropColorBgWidget.h"
#include "engine/device/DeviceClock.h"
#include "store/goods/GoodsFixture.h"
#include "store/StoreGetBoxPopPage.h"
#include "store/StoreGetGiftPackPopPage.h"
#include "store/StoreGiftDetailPopPage.h"
#include "store/goods/CommandoAideView.h"
#include "store/goods/StoreAideItem.h"
#include "store/goods/StoreBoxItem.h"
#include "store/goods/StoreConsumableItem.h"
#include "store/goods/StoreDailyItem.h"
#include "store/goods/StoreFragmentItem.h"
#include "store/goods/StoreGiftItem.h"
#include "store/goods/StoreSubWeapon.h"
#include "store/goods/WeaponItemStore.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using goodstest::GoodsTest;

// 1777636800 is below 2147483647, so the cast to int and the small offsets added in the first test
// do not overflow. That test alone sets the device clock.
constexpr double kNow_StoreGoodsCells = 1777636800;  // 2026-05-01 12:00 UTC

// GetRemainTimeDesc takes the moment the sale ends, in seconds, and subtracts the device clock
// itself. Each case therefore adds its seconds left to the fixed clock instead of passing them
// alone.
TEST_F(GoodsTest, RemainingTimeIsWholeDaysHoursOrMinutesAndEmptyUnderAMinute) {
    Begin();
    engine::DeviceClock::Set(kNow_StoreGoodsCells);
    // The cases sit on both sides of a unit's boundary. The largest unit that fits is shown and
    // the rest is dropped: 3599 s is 59 whole minutes and reads 59m, one second more reads 1h. An
    // end 30 s in the past gives the same empty text as 59 s left.
    const struct {
        int left;
        const char* text;
    } cases[] = {{59, ""},       {60, "1m"},     {3599, "59m"}, {3600, "1h"},
                 {86399, "23h"}, {86400, "1d"},  {-30, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(StoreGoodsCell::GetRemainTimeDesc(static_cast<int>(kNow_StoreGoodsCells) + c.left), c.text)
            << c.left;
}

TEST_F(GoodsTest, GiftShowsItsLimitLeftAndItsShareOff) {
    Begin();
    // The 1 after the goods id is the count already bought. Goods 8 have a limit of 3, so 3 - 1 =
    // 2 are left and the tip reads 2/3.
    auto* limited = Cell<StoreGiftItem>("StoreGiftItem", 8, 1);
    ASSERT_NE(limited, nullptr);
    EXPECT_EQ(limited->saleBuyTip->Text(), "Limited\n2/3");
    // The factor of goods 8 is 0.8, so the share off is 1 - 0.8 = 20%. The price label keeps the
    // list price of 1000 because the share off stands beside it.
    EXPECT_TRUE(Shown(limited->DiscountText));
    EXPECT_EQ(limited->DiscountText->Text(), "20% OFF");
    EXPECT_EQ(limited->price->Text(), "1000");
    EXPECT_FALSE(Shown(limited->timeLimitBuyObj));  // no sale end

    auto* plain = Cell<StoreGiftItem>("StoreGiftItem", 6);
    EXPECT_FALSE(Shown(plain->DiscountText));
}

// The order matters to whoever listens: the sold-out event has to go out while the result page is
// not yet under the pop-up root, so the event cannot simply be looked for after the purchase. A
// probe takes a snapshot at the moment the event is sent.
TEST_F(GoodsTest, BoxReachingItsLimitSellsOutBeforeItsResultOpens) {
    Begin();
    auto* last = Cell<StoreBoxItem>("StoreBoxItem", 5, 1);
    ASSERT_NE(last, nullptr);
    std::vector<bool> resultOpenAtSoldOut;
    // Sent gathers the options of the events sent while its lambda runs. The probe adds what those
    // options cannot tell, namely whether a StoreGetBoxPopPage already hangs under the pop-up
    // root.
    const auto soldOut = Sent(UIEventKeyDef::UI_SP_StoreItemSoldOut, [&] {
        EventDispatcher::OnEvent probe([&](bool, const MaybeOptions&) {
            bool open = false;
            for (auto* child : PageManager::Instance().popUI()->transform().children())
                open = open || child->GetComponent<StoreGetBoxPopPage>() != nullptr;
            resultOpenAtSoldOut.push_back(open);
            return MaybeOptions();
        });
        EventDispatcher::RegEvent(UIEventKeyDef::UI_SP_StoreItemSoldOut, probe);
        last->BuyBtnClicked();
        // The probe writes into a local vector by reference, so it has to leave the dispatcher
        // before the test ends. A later sold-out event would otherwise write into a vector that no
        // longer exists.
        EventDispatcher::UnRegEvent(UIEventKeyDef::UI_SP_StoreItemSoldOut, probe);
    });
    // An ASSERT, because the next line indexes the first event and would read past the end of an
    // empty list.
    ASSERT_EQ(soldOut.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(soldOut[0][0]), 5);
    // A single false says two things: the event came once, and no result page was open at that
    // time.
    EXPECT_EQ(resultOpenAtSoldOut, std::vector<bool>{false});
    auto* result = dynamic_cast<StoreGetBoxPopPage*>(PageManager::Instance().GetTopStackPopPage());
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->_isCanBuyMore);
    EXPECT_EQ(result->_awardinfoList.size(), 1u);
    // Finished with before the next purchase, because the next check takes whatever page is on top
    // of the stack.
    result->OkBtnClicked();

    auto* unlimited = Cell<StoreBoxItem>("StoreBoxItem", 7);
    // Goods 7 have no limit, so buying them sends no sold-out event and their result page still
    // offers another purchase.
    EXPECT_TRUE(Sent(UIEventKeyDef::UI_SP_StoreItemSoldOut, [&] { unlimited->Buy(); }).empty());
    result = dynamic_cast<StoreGetBoxPopPage*>(PageManager::Instance().GetTopStackPopPage());
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->_isCanBuyMore);
}

TEST_F(GoodsTest, DiscountedGoodsAreChargedTheirFactorAndShortMoneyAsksNothing) {
    Begin();
    auto* gift = Cell<StoreGiftItem>("StoreGiftItem", 8);
    // The first purchase of a limit of 3 raises the cell's own count to 1, and the tip is redrawn
    // from it as 2/3.
    gift->BuyBtnClicked();
    EXPECT_EQ(Traced("discount=0.8"), 1u);
    EXPECT_EQ(gift->_boughtCount, 1);
    EXPECT_EQ(gift->saleBuyTip->Text(), "Limited\n2/3");  // redrawn below the limit

    auto* box = Cell<StoreBoxItem>("StoreBoxItem", 7);
    box->Buy();
    // Traced counts over the whole test so far. The one match is still the gift's request, which
    // shows that the box's request carried no discount key.
    EXPECT_EQ(Traced("discount="), 1u);  // no factor, no key

    // Lowering the gold of the role in memory is enough here: the cell compares its price with
    // that amount before it sends a request, so the player's row does not come into it.
    UserRoleManager::Instance().userRoleInfo->srvData.gold = 50;
    // Purchases is a running total, so the refused buy is measured against the count taken just
    // before it.
    const size_t before = Purchases();
    box->Buy();
    EXPECT_EQ(Purchases(), before);
}

// A pop-up's buy button is the gift cell's own buy, so the price beside it is the one charged,
// though the cell itself shows the list price beside its share off.
TEST_F(GoodsTest, APopUpOfDiscountedGoodsShowsThePriceTheCellCharges) {
    Begin();
    armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/StoreGiftDetailPopPage"});
    auto* gift = Cell<StoreGiftItem>("StoreGiftItem", 8);
    ASSERT_NE(gift, nullptr);
    gift->ItemClicked();
    auto* detail = dynamic_cast<StoreGiftDetailPopPage*>(PageManager::Instance().GetTopStackPopPage());
    ASSERT_NE(detail, nullptr);
    // 1000 x 0.8 = 800. The cell itself still labels these goods 1000.
    EXPECT_EQ(detail->price->text(), "800");
    detail->BuyBtnClicked();
    // The whole request is matched, so the type, the factor, the count of one and the success code
    // are checked together.
    EXPECT_EQ(Traced("{Type=1, discount=0.8, id=8=1, pid=39} -> ec=0"), 1u);
    // The second column is gold and the third diamonds: 100000 - 800 = 99200, with the diamonds
    // untouched.
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|99200|10000|0|0"});
    auto* result = dynamic_cast<StoreGetGiftPackPopPage*>(PageManager::Instance().GetTopStackPopPage());
    ASSERT_NE(result, nullptr);
    // One of three is bought, so the result page may offer the goods again, and at the charged 800
    // rather than at the list price.
    ASSERT_TRUE(result->_isCanBuyMore);
    EXPECT_EQ(result->price->text(), "800");
}

// Where nothing on the cell tells of a discount, it shows what it charges, and a player holding
// just that buys.
TEST_F(GoodsTest, CellsWithoutADiscountMarkShowTheChargedPriceAndAreSoldForIt) {
    Begin();
    auto* sub = Cell<StoreSubWeapon>("StoreSubWeapon", 26);
    auto* fragment = Cell<StoreFragmentItem>("StoreFragmentItem", 27);
    ASSERT_TRUE(sub && fragment);
    EXPECT_EQ(sub->price->Text(), "50");
    EXPECT_EQ(fragment->_price->text(), "50");

    // Both copies of the money are set: the cell checks the role in memory, while the service
    // charges the player's row. With either one left rich, a wrong price could pass unnoticed.
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("UPDATE player_money SET gold = 50, diamond = 50"));
    auto& role = UserRoleManager::Instance().userRoleInfo->srvData;
    role.gold = 50, role.diamond = 50;
    sub->Buy();
    fragment->Buy();
    EXPECT_EQ(Traced("discount=0.5, id=26=1, pid=39} -> ec=0"), 1u);
    EXPECT_EQ(Traced("discount=0.5, id=27=1, pid=39} -> ec=0"), 1u);
    // Each purchase costs 50 and both columns end at 0, so one cell was paid in gold and the other
    // in diamonds. Any charge above 50 would have been refused.
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|0|0|0|0"});
}

TEST_F(GoodsTest, AideOnALeaseShowsItsDaysAndItsHalfPrice) {
    Begin();
    auto* aide = Cell<StoreAideItem>("StoreAideItem", 11);
    ASSERT_NE(aide, nullptr);
    EXPECT_TRUE(Shown(aide->rentTimeObj));
    EXPECT_FALSE(Shown(aide->aideMaxFire));
    EXPECT_EQ(aide->rentTimeDesc->Text(), "Lease:3d");
    // Key() gives the text's key and not its translation, so the check does not depend on the
    // language.
    EXPECT_EQ(aide->aideUseType->Key(), "shop037");
    EXPECT_TRUE(Shown(aide->discount));
    EXPECT_EQ(aide->countNum->Text(), "50% off");
    // On this cell lastNum holds the reduced price, 300 x 0.5 = 150, and price holds the list
    // price. StoreWeaponItem uses the two labels the other way round.
    EXPECT_EQ(aide->lastNum->Text(), "150");
    EXPECT_EQ(aide->price->Text(), "300");
    EXPECT_FALSE(Shown(aide->saleLimitBuyObj));
    // The ranks run from 1 to 10. A number past the top gives an empty text instead of a
    // neighbouring rank.
    EXPECT_EQ(StoreGoodsCell::SwitchStar(1), "G");
    EXPECT_EQ(StoreGoodsCell::SwitchStar(10), "SSS");
    EXPECT_EQ(StoreGoodsCell::SwitchStar(11), "");
}

TEST_F(GoodsTest, DailyGoodsSellToTheirLimitThenIgnoreTheButton) {
    Begin();
    auto* unlimited = Cell<StoreDailyItem>("StoreDailyItem", 12);
    // Without a limit the count still rises with each purchase, but the limit line stays hidden.
    for (int i = 0; i < 3; ++i) unlimited->BuyBtnClicked();
    EXPECT_EQ(Purchases(), 3u);
    EXPECT_EQ(unlimited->_boughtCount, 3);
    EXPECT_FALSE(Shown(unlimited->saleLimitBuyObj));

    auto* limited = Cell<StoreDailyItem>("StoreDailyItem", 13, 1);
    EXPECT_EQ(limited->saleBuyTip->Text(), "Limited\n1/2");
    std::vector<Options> money;
    // One click has to send both events, so one Sent is nested in the other. The inner list leaves
    // through the variable money, the outer one is returned.
    const auto empty = Sent(UIEventKeyDef::UI_SP_DailyGoodsEmpty, [&] {
        money = Sent(UIEventKeyDef::UI_MONEY_REFRESH, [&] { limited->BuyBtnClicked(); });
    });
    EXPECT_EQ(money.size(), 1u);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(empty[0][0]), 13);
    EXPECT_EQ(limited->saleBuyTip->Text(), "Limited\n0/2");
    EXPECT_TRUE(PopUps().empty());  // the daily sale opens no result

    limited->BuyBtnClicked();
    // Three unlimited purchases and one limited one make 4. The click on the empty goods adds
    // nothing.
    EXPECT_EQ(Purchases(), 4u);

    // A purchase counted elsewhere reaches the cell of those goods only.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_DailyGoodsRefresh, Options{std::any(12)});
    // The event names goods 12, so that cell goes from 3 to 4. The cell of goods 13 stays at 2,
    // which is the 1 it was given plus its own purchase.
    EXPECT_EQ(unlimited->_boughtCount, 4);
    EXPECT_EQ(limited->_boughtCount, 2);
}

TEST_F(GoodsTest, FragmentAndConsumableBuyWithoutAResult) {
    Begin();
    auto* fragment = Cell<StoreFragmentItem>("StoreFragmentItem", 14, 9);
    ASSERT_NE(fragment, nullptr);
    EXPECT_EQ(fragment->_boughtCount, 0);  // options past the goods id are not read
    EXPECT_EQ(fragment->_price->text(), "30");
    EXPECT_EQ(fragment->_colorBar->propColor, PropColor::Green);
    EXPECT_EQ(Sent(UIEventKeyDef::UI_MONEY_REFRESH, [&] { fragment->Buy(); }).size(), 1u);

    auto* consumable = Cell<StoreConsumableItem>("StoreConsumableItem", 12);
    consumable->BuyBtnClicked();
    // The running total covers both cells, one purchase each.
    EXPECT_EQ(Purchases(), 2u);
    EXPECT_TRUE(PopUps().empty());
}

TEST_F(GoodsTest, APopUpsBuyReachesOnlyItsGoodsAndTheBoxBuysATenthOfASecondLater) {
    Begin();
    auto* box = Cell<StoreBoxItem>("StoreBoxItem", 5);
    auto* gift = Cell<StoreGiftItem>("StoreGiftItem", 6);
    ASSERT_TRUE(box && gift);
    // The options are the goods id and the count. Both cells are listening, and only the one
    // showing goods 5 may act on it.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_BuyGoods, Options{std::any(5), std::any(1)});
    EXPECT_EQ(Purchases(), 0u);
    engine::Engine::RunFrames(3);  // 0.05 s
    EXPECT_EQ(Purchases(), 0u);
    // Three frames last 0.05 s, so seven last about 0.117 s and pass the box's delay of 0.1 s.
    engine::Engine::RunFrames(4);
    EXPECT_EQ(Traced("id=5=1"), 1u);
    EXPECT_EQ(Traced("id=6="), 0u);
    EXPECT_EQ(box->_boughtCount, 1);

    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_BuyGoods, Options{std::any(6), std::any(1)});
    EXPECT_EQ(Traced("id=6=1"), 1u);  // the gift buys at once
}

TEST_F(GoodsTest, OlderItemsShowTheGoodsAndAnAideSlotReadsTheRole) {
    Begin();
    auto* obj = engine::SceneObject::Create("OldItem", root_);
    auto* item = obj->AddComponent<WeaponItemStore>();
    // The item is built by hand, without a template, so the labels that the checks read have to be
    // created and assigned before Init fills them.
    item->_name = engine::SceneObject::Create("name", obj)->AddComponent<engine::Text>();
    item->_weaponRank = engine::SceneObject::Create("rank", obj)->AddComponent<engine::Text>();
    item->Init(Wexlo::DAO<Wexlo::PurchaseItem>::GetById(20));
    EXPECT_EQ(item->_itemID, 20);
    EXPECT_EQ(item->_name->text(), "w20");
    EXPECT_EQ(item->_weaponRank->text(), "A");

    UserRoleManager::Instance().userRoleInfo->srvData.slots = {0, 7001, 0, 0, 0, 0};
    auto* view = engine::SceneObject::Create("Slot", root_)->AddComponent<CommandoAideView>();
    view->aideInfoWidget = engine::SceneObject::Create("Info", root_)->AddComponent<AideInfoWidget>();
    // The option is a slot index and not an aide's id: index 1 of the role's slots holds 7001.
    view->Init(Options{std::any(1)});
    EXPECT_EQ(view->aideInfoWidget->_id, 7001);
    // The role has six slots, 0 to 5. An index beyond them empties the view and its widget, so the
    // earlier 7001 does not stay on show.
    view->OnChangeSlotIndex(6);  // past the role's slots
    EXPECT_EQ(view->_id, 0);
    EXPECT_EQ(view->aideInfoWidget->_id, 0);
}

}  // namespace
