// The main page's offer corner on the booted sample game: the video button and its cool-down, the
// gold pig entry by state, the holiday pack's prices and purchase, and the cloud-save prompt.
#include <gtest/gtest.h>

#include <string>

#include "platform/CloudSaveService.h"
#include "data/DAO.h"
#include "data/DataStore.h"
#include "engine/device/Settings.h"
#include "data/Localization.h"
#include "data/records/ProgressRecords.h"
#include "data/records/StoreRecords.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/device/ProgramSettings.h"
#include "lobby/GameMainPage.h"
#include "lobby/MainPageFixture.h"
#include "store/PromotionOffer.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "store/ATMManager.h"
#include "store/PriceType.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {

using Wexlo::Localization;

// Drives the offer widgets of the booted lobby page through its own methods and reads the outcome
// back from widget state, money balances, captured trace lines and the player database. Most cases
// first bend shared state (cached configuration rows, the ATM status, the language, program
// settings, the cloud-save flags), call the page, then compare. That state lives in singletons, so
// the cases save it and put it back, or set it to a known value, at their end. Timed behaviour
// moves only when a case runs the engine for some frames or seconds, so those calls are part of
// the order under test.
class OfferCornerTest : public lobbytest::MainPageTest {
protected:
    // A missing reference counts as inactive, so a false result covers both a hidden widget and an
    // absent one; only a true result proves that the widget exists.
    static bool Active(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
    template <class T>
    static bool Active(const engine::Ref<T>& part) {
        return part && part->gameObject()->activeSelf();
    }
    static std::string SpritePath(const engine::Ref<engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->path() : "";
    }
    static int64_t Money(PriceType type) { return UserRoleManager::Instance().GetMoneyWithType(type); }
    // Counts exact matches over the whole captured popup trace, so the number is a running total:
    // still 1 after a second attempt means the second attempt awarded nothing.
    static int Awards(const std::string& described) {
        int n = 0;
        for (const auto& line : navtest::Traced("popup")) n += line == "NewAchievementsPopPage award " + described;
        return n;
    }
    // The cached configuration row, changed for one case.
    template <class T>
    static T& Row(int id) {
        // The cast removes const from the shared cached object, so code that reads the row through
        // the same cache sees the change at once. The id must exist, because the pointer is
        // dereferenced unchecked, and the caller has to restore the row.
        return const_cast<T&>(*Wexlo::DAO<T>::GetById(id));
    }
};

TEST_F(OfferCornerTest, TheVideoShowsItsRewardAndStaysGreyUntilItsCoolDownEnds) {
    auto& row = Row<Wexlo::Advertising>(6);
    // A copy by value; row itself is a reference into the cache and changes with every case.
    const Wexlo::Advertising kept = row;
    struct Case {
        int gem, gold;
        const char* icon;
        const char* value;
    } cases[] = {
        {0, 1500, "Textures/Props/icon_gold", "+ 1500"},
        {20, 1500, "Textures/Props/icon_diamond", "+ 20"},
    };
    // Gems take precedence over gold: 0 gems with 1500 gold shows the gold icon and "+ 1500",
    // while 20 gems with the same gold shows the diamond icon and "+ 20".
    for (const auto& c : cases) {
        row.gem = c.gem, row.gold = c.gold;
        lobby->RefreshUI();
        EXPECT_EQ(SpritePath(lobby->_dimIcon), c.icon) << c.gem;
        EXPECT_EQ(lobby->_Value->text(), c.value) << c.gem;
    }
    // Put back before the playback, so the amounts of the cases cannot reach the grant checked
    // below.
    row = kept;

    ASSERT_TRUE(Active(lobby->VideoImeg));
    // These two settings script the simulated advert: it ends with a reward after 0.1 s, well
    // inside the one second run after PlayVideo.
    engine::ProgramSettings::Set("ad_video_outcome", "reward");
    engine::ProgramSettings::Set("ad_video_seconds", "0.1");
    lobby->PlayVideo();
    engine::Engine::RunSeconds(1);
    EXPECT_EQ(Awards("500 0"), 1);  // the gold and gems the advert manager granted
    auto* image = lobby->button->GetComponent<engine::Image>();
    EXPECT_FALSE(Active(lobby->VideoImeg));
    // A material on the button's image stands for the grey look; the image has none in its normal
    // state, as the check after the cool-down shows.
    EXPECT_NE(image->material(), nullptr);

    // With the one second already run, about 291 s have passed since the play request, which is
    // still short of the end.
    engine::Engine::RunSeconds(290);  // well into the 300 s cool-down
    EXPECT_FALSE(Active(lobby->VideoImeg));
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return Active(lobby->VideoImeg); }, 60 * 60));
    EXPECT_EQ(image->material(), nullptr);
    EXPECT_EQ(lobby->_VideoTime->text(), Localization::GetText("task4"));
}

TEST_F(OfferCornerTest, ThePigEntryFollowsTheStateAndTheUnlockRefreshRunsOnce) {
    auto& atm = ATMManager::Instance();
    // The status is optional and may be empty here; it has to hold a value before it can be copied
    // and changed.
    if (!atm.pms) atm.pms.emplace();
    const PlayerModuleStatus_Atm kept = *atm.pms;
    struct Case {
        E_AtmState state;
        int level;
        bool box, time, badge1, badge2, badge3;
    } cases[] = {
        {E_AtmState::Half, 3, true, false, false, true, false},
        {E_AtmState::Unlock, 1, true, false, true, false, false},
        {E_AtmState::Full, 5, true, true, false, false, true},
        {E_AtmState::None, 2, false, false, false, false, false},
    };
    // State and level are varied separately: Half at level 3 shows the second badge but the sprite
    // LevelPigS3, so the sprite number comes from the level and not from the badge.
    for (const auto& c : cases) {
        atm.pms->Level(c.level), atm.pms->State(static_cast<int>(c.state)), atm.pms->Amount(40);
        lobby->RefreshUI();
        const int s = static_cast<int>(c.state);
        EXPECT_EQ(Active(lobby->BtnMoneyBox), c.box) << s;
        EXPECT_EQ(Active(lobby->PigTime), c.time) << s;
        EXPECT_EQ(Active(lobby->PigLevel1), c.badge1) << s;
        EXPECT_EQ(Active(lobby->PigLevel2), c.badge2) << s;
        EXPECT_EQ(Active(lobby->PigLevel3), c.badge3) << s;
        EXPECT_EQ(Active(lobby->PigMoneyText), c.box) << s;
        if (c.box) EXPECT_EQ(SpritePath(lobby->moneybox), "Textures/ATM/LevelPigS" + std::to_string(c.level)) << s;
    }
    // The last case hides the entry, yet the text object still holds the amount of 40 set in every
    // case.
    EXPECT_EQ(lobby->PigMoneyText->text(), "40");

    // Unlock: the routine whitens the box at once and reapplies the entry 3 s later; a refresh on
    // the way restarts it, so the first never comes back.
    const engine::Color red{1, 0, 0, 1};
    // Reading also re-arms the probe: the box is painted red (green 0), so the next call reports
    // true only if the page has whitened it (green 1) since this one. An additional call between
    // two steps would therefore change the later result.
    auto Whitened = [&] {
        const bool white = lobby->moneybox->color().g == 1;
        lobby->moneybox->setColor(red);
        return white;
    };
    // Time zero of the sequence. This refresh starts a routine due at 3 s; the one made at 2 s
    // replaces it with a routine due at 5 s.
    atm.pms->State(static_cast<int>(E_AtmState::Unlock));
    lobby->RefreshUI();
    EXPECT_TRUE(Whitened());
    engine::Engine::RunSeconds(2);
    lobby->RefreshUI();
    EXPECT_TRUE(Whitened());
    // Now at 3.5 s. A box that is still red proves that the first routine was dropped and did not
    // run beside the second.
    engine::Engine::RunSeconds(1.5);  // past the first one's 3 s
    EXPECT_FALSE(Whitened());
    // Now at 5.5 s. The second routine fired at 5 s and, with the state still Unlock, whitened the
    // box again and started a further wait.
    engine::Engine::RunSeconds(2);  // past the second one's
    EXPECT_TRUE(Whitened());
    // The wait begun at 5 s ends at 8 s, inside this run to 9 s. It then finds Half, applies that
    // entry with its second badge and whitens nothing.
    atm.pms->State(static_cast<int>(E_AtmState::Half));
    engine::Engine::RunSeconds(3.5);  // the last Unlock run ended the chain
    EXPECT_FALSE(Whitened());
    EXPECT_TRUE(Active(lobby->PigLevel2));

    // 3661 s is 1 hour, 1 minute and 1 second. The text follows the event even though the Half
    // state keeps the timer hidden.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_ATM_CountDownUpdate, Options{std::any(3661)});
    EXPECT_EQ(lobby->PigTime->text(), "01:01:01");
    *atm.pms = kept;
}

TEST_F(OfferCornerTest, TheHolidayPricesFollowTheLanguage) {
    using Lang = Wexlo::CurlanguageS;
    // A reference to the current language itself, so assigning to it below switches the page's
    // language without any other call.
    auto& lang = Localization::Instance()._curl;
    const Lang keptLang = lang;
    auto& row = Row<Wexlo::promotion>(PromotionOffer::HolidayPromotionId);
    const float keptInitial = row.Initial;
    const std::string off = Localization::GetText("Equip024");
    // Puts p in place of the three characters "{0}" and keeps the text on both sides. The template
    // must contain that placeholder, since the position found is used unchecked.
    auto Off = [&](const std::string& p) { return off.substr(0, off.find("{0}")) + p + off.substr(off.find("{0}") + 3); };
    // The discount is expected rounded up: 4.99 against 9.99 is 50.05 % off and shows as 51%,
    // while 30 against 60 is exactly 50%.
    struct Case {
        Lang lang;
        float initial;
        const char *now, *was, *discount;
    } cases[] = {
        {Lang::ch_s, 9.99f, "¥30", "¥60", "50%"},
        {Lang::en, 9.99f, "$4.99", "$9.99", "51%"},
        {Lang::fr, 9.99f, "$4.99", "$9.99", "51%"},
        {Lang::kr, 9.99f, "kept", "W 9.99", "51%"},  // the dollar prices; the current price text stays
        {Lang::en, 0, "$4.99", "$0", ""},            // no regular price: no discount
    };
    for (const auto& c : cases) {
        lang = c.lang, row.Initial = c.initial;
        // Reset before each case, so that a text the page leaves alone can be told from one it
        // wrote, and no result of the previous language carries over.
        lobby->Xianjia->setText("kept");
        lobby->YuanJia->setText("W ");  // the laid-out text the two priceless languages keep
        lobby->ReFashShengDanInfo();
        lobby->ReFashShengDanInfo();  // every showing: the same texts, nothing appended twice
        const int l = static_cast<int>(c.lang);
        EXPECT_EQ(lobby->Xianjia->text(), c.now) << l;
        EXPECT_EQ(lobby->YuanJia->text(), c.was) << l;
        // An empty discount expects an empty label, not the template with nothing filled in.
        EXPECT_EQ(lobby->ZheKou->text(), *c.discount ? Off(c.discount) : "") << l;
    }
    lang = keptLang, row.Initial = keptInitial;
}

TEST_F(OfferCornerTest, TheHolidayPackGrantsOnlyAConfirmedOrderAndOnlyOnce) {
    // The sample player's balances are the baseline; later checks compare differences, so they do
    // not depend on the starting amounts.
    const int64_t gems = Money(PriceType::Diamond), gold = Money(PriceType::Gold);
    const std::string award = "true 300 5000 103024";
    lobby->OpenJieRilibao();
    ASSERT_TRUE(Active(lobby->jierilibao));
    // Searching backwards from position 0 is a prefix test, and each matching line adds 1. The
    // letters o and c pick the opened and closed lines and leave out other holiday pack lines.
    const auto panelLines = [] {
        int n = 0;
        for (const auto& line : navtest::Traced("page")) n += line.rfind("GameMainPage: holiday pack o", 0) == 0 ||
                                                            line.rfind("GameMainPage: holiday pack c", 0) == 0;
        return n;
    };
    EXPECT_EQ(panelLines(), 1);  // opened

    // The result is set before the purchase, and a few frames run before the checks. After a
    // cancelled order the panel stays open, which lets the next purchase start from the same
    // panel.
    engine::ProgramSettings::Set("purchase_result", "1");  // cancelled in the store
    lobby->BuyShengDan();
    engine::Engine::RunFrames(5);
    EXPECT_EQ(Money(PriceType::Diamond), gems);
    EXPECT_EQ(Awards(award), 0);
    EXPECT_TRUE(Active(lobby->jierilibao));

    engine::ProgramSettings::Set("purchase_result", "0");
    lobby->BuyShengDan();
    engine::Engine::RunFrames(5);
    EXPECT_EQ(Money(PriceType::Diamond), gems + 300);
    EXPECT_EQ(Money(PriceType::Gold), gold + 5000);
    EXPECT_EQ(Awards(award), 1);
    EXPECT_FALSE(Active(lobby->jierilibao));
    EXPECT_EQ(panelLines(), 2);  // and closed by the grant
    // Exactly one row is required, so a grant that stored the rifle twice would fail as well.
    auto rifle = DataStore::Instance().Query("select 1 from player_weapon where weapon_id = 103024");
    EXPECT_TRUE(rifle && rifle->size() == 1u);  // the rifle the award shows

    // The store hands the same order back: nothing more.
    SDK::FalcrestSDKMgr::GetInstance().MyPurchase->OnPurchaseCallBack("longshot.pack.holiday|0|GPA.1");
    engine::Engine::RunFrames(5);
    EXPECT_EQ(Money(PriceType::Diamond), gems + 300);
    EXPECT_EQ(Awards(award), 1);
}

// Orders the store hands back (as at a start) pay every weapon their packs show, and the one-time
// gift bag is gone once delivered.
TEST_F(OfferCornerTest, HandedBackPackOrdersPayTheWeaponsTheyShow) {
    // A failed query counts as not owned, so it is the later true result that proves a row was
    // written.
    auto owns = [](int weapon) {
        auto rows = DataStore::Instance().Query("select 1 from player_weapon where weapon_id = " + std::to_string(weapon));
        return rows && !rows->empty();
    };
    const struct {
        const char* product;
        int weapon;
    } orders[] = {{"longshot.holiday.jewel1", 108054}, {"longshot.holiday.jewel", 108014},
                  {"longshot.pack.holiday", PromotionOffer::HolidayWeaponId}};
    EXPECT_EQ(engine::Settings::GetInt("OneJewelGiftBag", 0), 0);
    int n = 0;
    for (const auto& order : orders) {
        SCOPED_TRACE(order.product);
        EXPECT_FALSE(owns(order.weapon));
        // The counter makes GPA.back1, GPA.back2 and GPA.back3, so no order looks like a repeat of
        // an earlier one, which would pay nothing.
        SDK::FalcrestSDKMgr::GetInstance().MyPurchase->OnPurchaseCallBack(std::string(order.product) + "|0|GPA.back" +
                                                                          std::to_string(++n));
        engine::Engine::RunFrames(2);
        EXPECT_TRUE(owns(order.weapon));
    }
    EXPECT_EQ(engine::Settings::GetInt("OneJewelGiftBag", 0), 1);
}

TEST_F(OfferCornerTest, TheStoreButtonNamesAFreeVideoWhileOneIsReady) {
    for (bool ready : {true, false}) {
        engine::ProgramSettings::Set("ad_video_ready", ready ? 1 : 0);
        lobby->IsShowFreeVideo();
        EXPECT_EQ(Active(lobby->FreeStoreText), ready);
        EXPECT_EQ(Active(lobby->_FreeVideoIcon), ready);
        EXPECT_EQ(Active(lobby->StoreText), !ready);
        EXPECT_EQ(Active(lobby->ganTanHao), ready);  // no fund reward waits in the sample game
    }
    // The loop ends on false, so the setting is turned back on for whatever runs next.
    engine::ProgramSettings::Set("ad_video_ready", 1);
}

TEST_F(OfferCornerTest, TheDebugGrantAddsThirtyDiamonds) {
    const int64_t gems = Money(PriceType::Diamond);
    lobby->addDiamond();
    EXPECT_EQ(Money(PriceType::Diamond), gems + 30);
}

TEST_F(OfferCornerTest, TheCloudPromptNeedsNetworkSignInAndNoAutomaticSave) {
    auto& cloud = CloudSaveService::Instance();
    // The first case meets every condition and each other case changes just one of them, which
    // shows that each condition blocks the prompt by itself.
    struct Case {
        const char* name;
        bool online, signedIn, autoSave, autoCheck, prompt;
    } cases[] = {
        {"all met", true, true, false, false, true},
        {"offline", false, true, false, false, false},
        {"not signed in", true, false, false, false, false},
        {"automatic saving on", true, true, true, false, false},
        {"start-up check pending", true, true, false, true, false},
    };
    for (const auto& c : cases) {
        engine::Device::SetInternetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
        engine::ProgramSettings::Set("signed_in", c.signedIn);
        cloud._IsAutoSave(c.autoSave);
        cloud.AutoCheck = c.autoCheck;
        // Earlier prompts stay in the list, so each case compares with the size just before its
        // call. The size check is an assertion because the text check below reads the last
        // element, which must exist.
        const size_t shown = HudManager::Instance().Shown().size();
        lobby->SyncData();
        ASSERT_EQ(HudManager::Instance().Shown().size(), shown + (c.prompt ? 1 : 0)) << c.name;
        if (c.prompt)
            EXPECT_EQ(HudManager::Instance().Shown().back(),
                      Localization::GetText("warn001") + ": " + Localization::GetText("set019"));
    }
    // The last case left the network reachable, so only the three other inputs are put back.
    cloud._IsAutoSave(false);
    cloud.AutoCheck = false;
    engine::ProgramSettings::Set("signed_in", false);
}

}  // namespace
