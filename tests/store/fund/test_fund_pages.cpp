// The fund's screens over their sample templates: the pop-up's close and leave confirmation, its way
// to the store (from the lobby and from battle), the purchase view, the reward view's opening fund
// and claim, and the looks of the day cells.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "battle/interface/PVEUIManager.h"
#include "core/EventDispatcher.h"
#include "data/LocalDataKey.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/device/Settings.h"
#include "engine/ui/Button.h"
#include "platform/CommonClassBase.h"
#include "platform/FalcrestSDKMgr.h"
#include "store/OfferFixture.h"
#include "store/PackageMonetaryFund.h"
#include "store/fund/MonetaryFundDefinePopPage.h"
#include "store/fund/MonetaryFundInfo.h"
#include "store/fund/MonetaryFundRewardList.h"
#include "store/fund/PackageMonetaryFundPopPage.h"
#include "store/offers/OpenPopUps.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/widgets/buttons/ButtonTool.h"

namespace {

using Package::PackageMonetaryFund;
using Type = PackageMonetaryFund::MonetaryFundType;
using offertest::OpenPopUps;

constexpr double kDay_FundPages = 86400;
// 1772366400 / 86400 is 20513.5, so the clock stands exactly twelve hours from either UTC
// midnight, and adding whole multiples of kDay_FundPages lands on noon again. A day-count check
// therefore never sits on a day's edge.
constexpr double kNoon = 1772366400;  // 2026-03-01 12:00 UTC
const char* kRewardWidget = "ABPath/Prefabs/UI/Widgets/MonetaryFundRewardList";

// Drives the real fund package against a store whose answers the test gives by hand. Buy and Claim
// change the fund directly, OpenFund and RewardView put its screens up, and Awards reads from the
// trace which award pop-ups those screens raised. SetUp fixes the clock before Start, so the
// fund's first day is the day of kNoon, and tests move on by setting the clock again.
class FundPagesTest : public offertest::OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        engine::DeviceClock::Set(kNoon);
        Start({100101, 100102, 100103});
        armorytest::EnterTestLobby();
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/PackageMonetaryFundPopPage",
                                     "ABPath/Prefabs/UI/PopPages/MonetaryFundDefinePopPage",
                                     "ABPath/Prefabs/UI/PopPages/NewAchievementsPopPage", kRewardWidget});
        armorytest::RegisterTestPages({"StorePageLS"});
        // Awards() picks its lines out of the trace, so capture has to be on before a test buys or
        // claims through a view.
        engine::Trace::Capture(true);
    }
    // Starts the purchase and then plays the store's reply, in that order, because the reply
    // completes the request already made. Result code 0 means paid. The callback writes to a local
    // by reference, so the answer has to come before this returns, and the final check proves that
    // it did. The helper returns void because ASSERT macros need that.
    void Buy(Type type, const std::string& order) {
        bool done = false;
        auto finished = [&](bool ok) { done = ok; };
        type == Type::Gold ? Fund()->BuyGoldFund(finished) : Fund()->BuyDiamondFund(finished);
        store->Answer(type == Type::Gold ? "fund.gold" : "fund.diamond", 0, order);
        ASSERT_TRUE(done);
    }
    // Unlike Buy this needs no reply from the store: the callback must have reported success by
    // the time the call returns. A claim that is refused fails here, so use it only for a fund
    // that is bought and not yet claimed today.
    void Claim(Type type) {
        bool done = false;
        auto finished = [&](bool ok) { done = ok; };
        type == Type::Gold ? Fund()->GetGoldReward(finished) : Fund()->GetDiamondReward(finished);
        ASSERT_TRUE(done);
    }
    // Opens the pop-up the way the game does, through the package, and then looks it up by name
    // under the pop-up root. Gives null when no such pop-up is there. Tests that go on to close it
    // hold the result in an engine::Ref, which turns false once the page is gone, where a raw
    // pointer would dangle.
    static PackageMonetaryFundPopPage* OpenFund() {
        Fund()->PopPackagePage();
        auto* root = PageManager::Instance().popUI();
        auto* t = root->transform().Find("PackageMonetaryFundPopPage");
        return t ? t->gameObject()->GetComponent<PackageMonetaryFundPopPage>() : nullptr;
    }
    static PackageMonetaryFund* Fund() {
        return Package::PackageManager::Instance().GetPackage<PackageMonetaryFund>(Package::E_Package::MonetaryFund);
    }
    // Instantiates the widget on its own, with no pop-up around it. The view picks its fund while
    // being created, so purchases, claims and clock changes that should decide the opening tab
    // must come first.
    static MonetaryFundRewardList* RewardView() {
        return engine::Instantiate(engine::Templates::Load(kRewardWidget))->GetComponent<MonetaryFundRewardList>();
    }
    // The prefix is 29 characters long, so "NewAchievementsPopPage award 10000 0" yields "10000
    // 0": gold first, then diamonds. Lines pile up over the whole test, so a later expectation has
    // to list the earlier awards too.
    static std::vector<std::string> Awards() {
        std::vector<std::string> out;
        for (const auto& line : navtest::Traced("popup"))
            if (line.starts_with("NewAchievementsPopPage award ")) out.push_back(line.substr(29));
        return out;
    }
    // An unset reference counts as not shown, so a false result alone doesn't prove that the
    // element exists.
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
    // "choose", "unchoose" or "cant" from a tab's look.
    static std::string Tab(const engine::Ref<ButtonTool>& tab) {
        // Has to be tested first: a tab that can't be pressed reads "cant" whatever its
        // StateChoose object shows.
        if (!tab->btn->interactable()) return "cant";
        return tab->StateChoose->activeSelf() ? "choose" : "unchoose";
    }
};

TEST_F(FundPagesTest, TheFirstCloseAsksOnceAndContinueReturnsToTheFundLaterClosesCloseAtOnce) {
    engine::Ref<PackageMonetaryFundPopPage> pop = OpenFund();
    ASSERT_TRUE(pop);
    EXPECT_TRUE(Fund()->IsPopFund());
    EXPECT_EQ(pop->fund, Fund());

    pop->BtnClose();
    EXPECT_EQ(OpenPopUps(), (std::vector<std::string>{"PackageMonetaryFundPopPage", "MonetaryFundDefinePopPage"}));
    // The mark is kept in the settings and not in the page, which is why a page opened afresh
    // further down closes without asking.
    EXPECT_EQ(engine::Settings::GetInt(LocalDataKey::FundFirstClose, 0), 1);
    auto* confirm = PageManager::Instance().popUI()->transform().Find("MonetaryFundDefinePopPage");
    confirm->gameObject()->GetComponent<MonetaryFundDefinePopPage>()->BtnContinue();
    EXPECT_EQ(OpenPopUps(), std::vector<std::string>{"PackageMonetaryFundPopPage"});

    // With the mark now set, the same button closes the pop-up directly: two pop-ups after the
    // first press, one after BtnContinue, none after this one.
    pop->BtnClose();
    EXPECT_TRUE(OpenPopUps().empty());
    EXPECT_FALSE(pop);
    EXPECT_FALSE(Fund()->IsPopFund());  // the fund may pop again

    // A new opening remembers the confirmation was shown.
    OpenFund()->BtnClose();
    EXPECT_TRUE(OpenPopUps().empty());
}

TEST_F(FundPagesTest, TheConfirmationsExitClosesBothPopUps) {
    // Relies on FundFirstClose being unset at the start of the test. Were it set, this press would
    // close the fund at once and the lookup below would find no confirmation.
    OpenFund()->BtnClose();
    auto* confirm = PageManager::Instance().popUI()->transform().Find("MonetaryFundDefinePopPage");
    ASSERT_NE(confirm, nullptr);
    confirm->gameObject()->GetComponent<MonetaryFundDefinePopPage>()->BtnExit();
    EXPECT_TRUE(OpenPopUps().empty());
    EXPECT_FALSE(Fund()->IsPopFund());
}

TEST_F(FundPagesTest, TheRewardButtonOpensTheStoresFundTabInTheLobbyAndGoesThroughTheLobbyFromBattle) {
    engine::Ref<PackageMonetaryFundPopPage> pop = OpenFund();
    pop->GoAward();
    EXPECT_TRUE(OpenPopUps().empty());
    auto it = PageManager::Instance()._reusePages.find("StorePageLS");
    ASSERT_NE(it, PageManager::Instance()._reusePages.end());
    // The registered test page records the options of each Init call, so one entry means the store
    // page was opened exactly once. Its options are the tab, 5, and a true flag.
    const auto& inits = dynamic_cast<navtest::TestPage*>(it->second->page.get())->inits;
    ASSERT_EQ(inits.size(), 1u);
    ASSERT_TRUE(inits[0] && inits[0]->size() == 2);
    EXPECT_EQ(std::any_cast<int>((*inits[0])[0]), 5);
    EXPECT_TRUE(std::any_cast<bool>((*inits[0])[1]));

    auto& pages = PageManager::Instance();
    auto* battle = engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();
    // Battle pop-ups are given the lobby's pop-up root, so that OpenFund finds the page in the
    // same place on both routes.
    battle->BattlePopUIRoot = pages.m_pupUi;
    // From here the manager takes the game to be outside the lobby scene, which sends GoAward down
    // its other route.
    pages._isInUIScene = false;
    OpenFund()->GoAward();
    EXPECT_EQ(pages.GetCurSceneName(), "UIScene");
    const MaybeOptions params = pages.GetCurSceneParams();
    // The store page can't be opened directly from battle, so its name travels in front of the
    // same two options as scene parameters: {"StorePageLS", 5, true} instead of {5, true}.
    ASSERT_TRUE(params && params->size() == 3);
    EXPECT_EQ(std::any_cast<std::string>((*params)[0]), "StorePageLS");
    EXPECT_EQ(std::any_cast<int>((*params)[1]), 5);
    EXPECT_TRUE(std::any_cast<bool>((*params)[2]));
}

TEST_F(FundPagesTest, ThePurchaseViewShowsPricesAndAmountsAndABoughtFundItsMark) {
    PackageMonetaryFundPopPage* pop = OpenFund();
    auto* info = pop->transform().Find("Info")->gameObject()->GetComponent<MonetaryFundInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(Shown(info->GoldBuy));
    EXPECT_FALSE(Shown(info->GoldReward));
    EXPECT_EQ(info->GoldRewardFirst->text(), "X10000");
    EXPECT_EQ(info->DiamondRewardFirst->text(), "X300");
    EXPECT_EQ(info->DiamondRewardEvery->text(), "X50");
    // The prices wait for the store's answer.
    EXPECT_EQ(info->GoldCurrPrice->text(), "");
    auto& host = *SDK::FalcrestSDKMgr::GetInstance().MyCommonClass;
    // The message holds the product id, a bar and the price text, and the view shows the part
    // after the bar unchanged.
    host.OnProductDetailes("fund.gold|US$4.99");
    host.OnProductDetailes("fund.diamond|US$9.99");
    EXPECT_EQ(info->GoldCurrPrice->text(), "US$4.99");
    EXPECT_EQ(info->DiamondCurrPrice->text(), "US$9.99");

    // A purchase the store refuses changes nothing.
    info->BuyGold();
    store->Answer("fund.gold", 1, "");
    EXPECT_TRUE(Shown(info->GoldBuy));
    EXPECT_TRUE(Awards().empty());

    // Buying the same fund again right after a refusal must work, so a refused purchase may not
    // leave the fund blocked or half bought.
    info->BuyGold();
    store->Answer("fund.gold", 0, "order-1");
    EXPECT_FALSE(Shown(info->GoldBuy));
    EXPECT_TRUE(Shown(info->GoldReward));
    EXPECT_TRUE(Shown(info->DiamondBuy));
    EXPECT_EQ(Awards(), std::vector<std::string>{"10000 0"});

    info->BuyDiamond();
    store->Answer("fund.diamond", 0, "order-2");
    EXPECT_TRUE(Shown(info->DiamondReward));
    // The gold line is still the one from order-1, since the trace keeps it; only "0 300" is new.
    EXPECT_EQ(Awards(), (std::vector<std::string>{"10000 0", "0 300"}));
}

// One state of the two funds and the look expected from it. A claimed flag needs its bought flag,
// because Claim fails for a fund that isn't owned. The gotten field is compared only when shown is
// not None.
struct OpeningCase {
    const char* name;
    bool goldBought, diamondBought, goldClaimed, diamondClaimed;
    Type shown;
    const char *goldTab, *diamondTab;
    bool gotten;
};

// The fixture already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class FundOpeningTest : public FundPagesTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(FundOpeningTest, TheRewardViewOpensOnTheFundWithAClaimLeftToday) {
    const OpeningCase& c = GetParam();
    if (c.goldBought) Buy(Type::Gold, "order-1");
    if (c.diamondBought) Buy(Type::Diamond, "order-2");
    if (c.goldClaimed) Claim(Type::Gold);
    if (c.diamondClaimed) Claim(Type::Diamond);
    MonetaryFundRewardList* view = RewardView();
    // Gold comes first while it has a claim left. With gold claimed and diamond open the view
    // starts on Diamond, and with both claimed it falls back to Gold and shows Gotten.
    EXPECT_EQ(view->currType, c.shown);
    EXPECT_EQ(Tab(view->BtnGold), c.goldTab);
    EXPECT_EQ(Tab(view->BtnDiamond), c.diamondTab);
    if (c.shown != Type::None) {
        EXPECT_EQ(Shown(view->Gotten), c.gotten);
        EXPECT_EQ(Shown(view->Get), !c.gotten);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Funds, FundOpeningTest,
    ::testing::Values(OpeningCase{"diamond only, open", false, true, false, false, Type::Diamond, "cant", "choose", false},
                      OpeningCase{"both, both claimed", true, true, true, true, Type::Gold, "choose", "unchoose", true},
                      OpeningCase{"both, gold open", true, true, false, false, Type::Gold, "choose", "unchoose", false},
                      OpeningCase{"both, gold claimed", true, true, true, false, Type::Diamond, "unchoose", "choose", false},
                      OpeningCase{"gold only, claimed", true, false, true, false, Type::Gold, "choose", "cant", true},
                      OpeningCase{"none bought", false, false, false, false, Type::None, "cant", "cant", false}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so "both, both claimed"
        // becomes "both__both_claimed". The names must also stay distinct after this change. The
        // cast is needed because isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(FundPagesTest, TabsIgnoreAFundNotBoughtAndSwitchBetweenBoughtOnes) {
    Buy(Type::Gold, "order-1");
    MonetaryFundRewardList* view = RewardView();
    // Diamond isn't bought yet, so the click must leave the view on Gold. The same view accepts
    // the click after the purchase below, which shows that ownership is looked up at the click and
    // not remembered from creation.
    view->DiamondBtnClick();
    EXPECT_EQ(view->currType, Type::Gold);
    Buy(Type::Diamond, "order-2");
    view->DiamondBtnClick();
    EXPECT_EQ(view->currType, Type::Diamond);
    EXPECT_EQ(Tab(view->BtnGold), "unchoose");
    EXPECT_EQ(view->RewardNum->text(), "X50");
    view->GoldBtnClick();
    EXPECT_EQ(view->RewardNum->text(), "X2000");
    EXPECT_EQ(view->DayNum->text(), std::to_string(Fund()->GetGoldRemainedDays()));
}

// The cells' expected looks are written as positional lists, so reordering these fields would
// silently change what they mean.
struct DayLook {
    bool grey, today, notSign, num, finished;
    float opacity;
};

TEST_F(FundPagesTest, AClaimOnDayThreeTurnsItCollectedAndTheMissedDaysShowNotSigned) {
    int tipsRefreshed = 0;
    EventDispatcher::RegEvent(UIEventKeyDef::FundNewTipsRefresh,
                              EventDispatcher::OnEvent([&](bool, const MaybeOptions&) -> MaybeOptions {
                                  ++tipsRefreshed;
                                  return std::nullopt;
                              }));
    Buy(Type::Diamond, "order-1");
    Claim(Type::Diamond);  // day 1 collected
    // Bought on day 1, so two days later is day 3, with day 2 missed. The clock must move before
    // the view is created. Cell indexes start at 0, which makes items[2] today's cell.
    engine::DeviceClock::Set(kNoon + 2 * kDay_FundPages);
    MonetaryFundRewardList* view = RewardView();
    ASSERT_EQ(view->currType, Type::Diamond);
    ASSERT_GE(view->items.size(), 4u);
    auto look = [&](int i) {
        const auto& cell = *view->items[i];
        return DayLook{Shown(cell.Grey), Shown(cell.TodayImg), Shown(cell.NotSign),
                       cell.Num->gameObject()->activeSelf(), Shown(cell.Finished), cell.Day->color().a};
    };
    auto expect = [&](int i, DayLook want) {
        // All cells go through the same checks, so a failure names its day: index 2 reports "day
        // 3".
        SCOPED_TRACE("day " + std::to_string(i + 1));
        const DayLook got = look(i);
        EXPECT_EQ(got.grey, want.grey);
        EXPECT_EQ(got.today, want.today);
        EXPECT_EQ(got.notSign, want.notSign);
        EXPECT_EQ(got.num, want.num);
        EXPECT_EQ(got.finished, want.finished);
        EXPECT_FLOAT_EQ(got.opacity, want.opacity);
    };
    EXPECT_EQ(view->items[2]->Day->text(), "3");
    EXPECT_EQ(view->items[2]->Num->text(), "X50");
    expect(2, {false, true, false, true, false, 0.8f});  // today, open
    EXPECT_TRUE(Shown(view->Get));

    // Claims through the view, which must redraw its existing cells. The four that follow cover
    // collected, missed, just collected and still to come, and today's opacity drops from 0.8 to
    // 0.4.
    view->GetReward();
    expect(0, {true, false, false, false, true, 0.4f});   // earlier, collected
    expect(1, {true, false, true, false, false, 0.4f});   // earlier, missed
    expect(2, {true, false, false, false, true, 0.4f});   // today, collected
    expect(3, {false, false, false, true, false, 0.4f});  // later
    EXPECT_TRUE(Shown(view->Gotten));
    EXPECT_FALSE(Shown(view->Get));
    // The purchase and the day 1 claim went straight to the fund and raised no award pop-up, so
    // only the view's claim is listed.
    EXPECT_EQ(Awards(), std::vector<std::string>{"0 50"});
    // The handler was already listening during the day 1 claim, so a count of 1 means that only
    // the claim made through the view sent the refresh.
    EXPECT_EQ(tipsRefreshed, 1);

    // Nothing left to claim today: no second award.
    view->GetReward();
    EXPECT_EQ(Awards().size(), 1u);
}

}  // namespace
