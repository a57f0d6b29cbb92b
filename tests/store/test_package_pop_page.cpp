// The package pop-up: the weapon its promotion offers, an owned weapon closing it at once, the
// countdown that closes it, collapsing, the confirmation, and its panels' purchases.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "engine/core/Engine.h"
#include "platform/FalcrestSDKMgr.h"
#include "store/OfferFixture.h"
#include "store/PackagePopPage.h"
#include "store/Packagelweight.h"
#include "store/PromotionOffer.h"
#include "store/PushgitManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"

namespace {

using offertest::OfferTest;

// These tests open the pop-up the way the game does, through PageManager with the promotion id as
// first option, then press its buttons directly and read its public fields. Three things are
// shared with the page and outlive it: the PushgitManager singleton that holds the countdown, the
// fake store that answers purchases, and the player's money rows. Begin must run before a page is
// opened. A closed page is gone only after a frame has run, so most tests hold it by Ref, run a
// frame and expect the Ref to be empty.
class PackagePopPageTest : public OfferTest {
protected:
    // `config` runs on the offers' configuration after it is made.
    void Begin(const std::string& player = "", const std::string& config = "") {
        // Extra configuration has to be appended to the SQL before the services start, so that
        // path starts them by hand and inserts the won stage 100101 itself.
        if (config.empty()) {
            Start({100101}, player);
        } else {
            StartServices(std::string(offertest::kConfig) + config,
                          player + "INSERT INTO player_stage_level (player_id, stage_level_id, status) VALUES (39, 100101, 1);");
            Load();
        }
        armorytest::EnterTestLobby();
        // The award page is registered beside the pop-up because a completed purchase opens it.
        armorytest::RegisterContent(
            {"ABPath/Prefabs/UI/PopPages/PackagePopPage", "ABPath/Prefabs/UI/PopPages/NewAchievementsPopPage"});
    }
    // Gives null when no page opened or when it is of another type. Option 0 is the promotion id;
    // a false as option 2 switches TwiceSure off.
    PackagePopPage* Open(Options options) {
        return dynamic_cast<PackagePopPage*>(PageManager::Instance().PopPage("PackagePopPage", options));
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
    // The row is dereferenced unchecked, so the id must exist in the loaded configuration.
    static int Weapon(int promotionId) {
        return PromotionOffer::ChooseWeapon(*Wexlo::DAO<Wexlo::promotion>::GetById(promotionId));
    }
};

TEST_F(PackagePopPageTest, ThePromotionsWeaponRuleChoosesTheStrongestFirstAmongEqualFire) {
    Begin();
    EXPECT_EQ(Weapon(9), 102322);  // the holiday pack, whatever its column says
    EXPECT_EQ(Weapon(5), 1002);    // 1002 and 1006 share the highest fire: the earlier one
    EXPECT_EQ(Weapon(2), 1002);    // a fixed id
    EXPECT_EQ(Weapon(1), 0);       // no weapon in the pack
}

TEST_F(PackagePopPageTest, AnOfferOfAnOwnedWeaponClosesAtOnceAndFreesTheTrigger) {
    // The owned weapon must be 102322, the one the rule picks for promotion 9; owning another
    // would not match the offer.
    Begin("INSERT INTO player_weapon (id, player_id, weapon_id, star, level, rev_id) VALUES (102322, 39, 102322, 1, 1, 1);");
    auto& trigger = PushgitManager::Instance();
    // Both values start away from their cleared state, otherwise the reset checked below would
    // prove nothing.
    trigger.cdtimer = 12, trigger.isinCD = true;
    PackagePopPage* page = Open(Options{std::any(9)});
    ASSERT_NE(page, nullptr);
    // A raw pointer will do here, since no frame runs between opening and this read.
    EXPECT_TRUE(page->closedAtOnce);
    EXPECT_FALSE(trigger.isinCD);
    EXPECT_EQ(trigger.cdtimer, 0);
    EXPECT_FALSE(PageManager::Instance().HasPopPage());
}

TEST_F(PackagePopPageTest, TheCountdownShowsWhatIsLeftAndClosesAfterItsPasses) {
    struct Case {
        float counted;
        std::string shown;
        // The text shows 30 minus the seconds already counted: 30 - 10 = 20, and 30 - 31 = -1,
        // which is not clamped to zero. The closing comes later than the text suggests: with 20
        // shown, the page is still up after 30.5 s and gone by 32.5 s.
        double closedBy, openAt;  // seconds of game time
    } cases[] = {{10, "20s", 32.5, 30.5}, {31, "-1s", 4.5, 2.9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The services start once; the second case opens its page in the same session, after the
        // first page has released the trigger.
        if (&c == &cases[0]) Begin();
        auto& trigger = PushgitManager::Instance();
        // Set before opening, because the page works out its remaining time from this timer.
        trigger.cdtimer = c.counted;
        engine::Ref<PackagePopPage> page = Open(Options{std::any(5)});
        ASSERT_TRUE(page);
        EXPECT_TRUE(trigger.IsHaveLibao);
        EXPECT_EQ(trigger.LibaoId, 5);
        engine::Engine::Frame();
        EXPECT_EQ(page->time_->text(), c.shown);
        engine::Engine::RunSeconds(c.openAt);
        EXPECT_TRUE(page);
        // RunSeconds is relative, so only the rest is run: 2 s in the first case, 1.6 s in the
        // second.
        engine::Engine::RunSeconds(c.closedBy - c.openAt);
        EXPECT_FALSE(page);
        EXPECT_FALSE(trigger.IsHaveLibao);
        EXPECT_EQ(trigger.LibaoId, -1);
    }
}

TEST_F(PackagePopPageTest, CloseCollapsesAnOfferWithACountdownAndClosesOneWithout) {
    Begin();
    // Promotion 5 has a countdown, so the first close only folds the page: the icon appears and
    // the info is scaled to zero width. ClickInfo unfolds it again.
    engine::Ref<PackagePopPage> counting = Open(Options{std::any(5), std::any(0), std::any(false)});
    counting->CloseBtn();
    EXPECT_TRUE(counting->IsClose);
    EXPECT_TRUE(Shown(counting->tubiao));
    EXPECT_EQ(counting->InfoObj->transform().localScale().x, 0);
    counting->ClickInfo();
    EXPECT_FALSE(counting->IsClose);
    EXPECT_FALSE(Shown(counting->tubiao));
    counting->CloseBtn();
    // The first press folds the page once more; the second, on a folded page, really closes it.
    counting->CloseBtn();
    engine::Engine::Frame();
    EXPECT_FALSE(counting);

    engine::Ref<PackagePopPage> plain = Open(Options{std::any(1), std::any(0), std::any(false)});
    plain->OnCancleClick();  // TwiceSure off: straight to closing
    engine::Engine::Frame();
    EXPECT_FALSE(plain);
}

TEST_F(PackagePopPageTest, WithTwiceSureTheCancelButtonAsksFirst) {
    Begin();
    engine::Ref<PackagePopPage> page = Open(Options{std::any(1)});
    // Capturing starts after the page is open, so the lines compared below come from the two
    // button presses.
    engine::Trace::Capture(true);
    EXPECT_TRUE(page->TwiceSure);
    EXPECT_TRUE(Shown(page->One));
    EXPECT_FALSE(Shown(page->two_4));
    page->OnCancleClick();
    EXPECT_TRUE(Shown(page->twicetip));
    EXPECT_FALSE(Shown(page->GiftPop));
    page->NotSure();
    EXPECT_FALSE(Shown(page->twicetip));
    EXPECT_TRUE(Shown(page->GiftPop));
    EXPECT_TRUE(page);
    std::vector<std::string> said;
    for (const auto& line : engine::Trace::Captured())
        if (line.find("PackagePopPage: ") != std::string::npos) said.push_back(line.substr(line.find("PackagePopPage: ")));
    EXPECT_EQ(said, (std::vector<std::string>{"PackagePopPage: are you sure?", "PackagePopPage: not sure, the offer again"}));
}

TEST_F(PackagePopPageTest, ABoughtPackGrantsItsGoodsClosesAndShowsTheAward) {
    Begin();
    engine::Ref<PackagePopPage> page = Open(Options{std::any(1)});
    auto* panel = page->One->GetComponent<Packagelweight>();
    EXPECT_EQ(panel->CoinText->text(), "X3000");
    engine::Trace::Capture(true);
    panel->BuyLibao();
    // Nothing is granted by BuyLibao alone; the store's answer with code 0 completes the order.
    // Money goes from 1000 gold and 50 diamonds to 4000 and 170, the 3000 and 120 that the award
    // line repeats.
    store->Answer("pack.1", 0, "order-A");
    engine::Engine::Frame();
    EXPECT_EQ(Money(), "39|4000|170|0|0");
    EXPECT_FALSE(page);
    const auto& lines = engine::Trace::Captured();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               return l.find("NewAchievementsPopPage award true 120 3000 0") != std::string::npos;
                           }),
              lines.end());
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-A"});
}

TEST_F(PackagePopPageTest, AnItemPacksAwardShowsTheCountsItsGrantGave) {
    Begin();
    // The panel works without its page here: Init takes the same options, promotion id first.
    auto* panel = engine::SceneObject::Create("panel")->AddComponent<Packagelweight>();
    panel->Init(Options{std::any(6), std::any(0)});
    engine::Trace::Capture(true);
    panel->BuyPropLibao();
    store->Answer("pack.6", 0, "order-P");
    const auto& lines = engine::Trace::Captured();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               return l.find("NewAchievementsPopPage award false 3 0 2 0") != std::string::npos;
                           }),
              lines.end());
}

TEST_F(PackagePopPageTest, ThePanelShowsTheStoresPriceAndTheTablesDollarsWhenTheStoreGivesNone) {
    // The base configuration has no price_us column, so it is added here and filled for one
    // product.
    Begin("", "ALTER TABLE Recharge ADD COLUMN price_us REAL; UPDATE Recharge SET price_us = 4.99 WHERE id = 101;");
    auto& host = *SDK::FalcrestSDKMgr::GetInstance().MyCommonClass;
    // The empty answer comes second, so a price kept from the first round would show up as a
    // failure.
    for (const auto& [answer, shown] : {std::pair{"US$5.49", "US$5.49"}, {"", "$4.99"}}) {
        SCOPED_TRACE(shown);
        engine::Ref<PackagePopPage> page = Open(Options{std::any(1)});
        ASSERT_TRUE(page);
        auto* panel = page->One->GetComponent<Packagelweight>();
        host.OnProductDetailes(std::string("pack.1|") + answer);
        EXPECT_EQ(panel->Xianjia->text(), shown);
        // Closing and running a frame makes the next round open a fresh page with a fresh panel.
        page->Close();
        engine::Engine::Frame();
    }
}

TEST_F(PackagePopPageTest, TheEnergyPackWithTooFewDiamondsOnlyPointsToTheStore) {
    Begin();
    engine::Ref<PackagePopPage> page = Open(Options{std::any(8)});
    page->Seven->GetComponent<Packagelweight>()->EpMaxLibao();
    EXPECT_EQ(HudManager::Instance().lastSimplePop.content, Wexlo::Localization::GetText("Equip010"));
    // Still the starting 1000 gold and 50 diamonds: the refused buy takes nothing, grants no
    // energy and leaves the page open.
    EXPECT_EQ(Money(), "39|1000|50|0|0");
    EXPECT_FALSE(PushgitManager::Instance().IsMaxEp());
    EXPECT_TRUE(page);
}

}  // namespace
