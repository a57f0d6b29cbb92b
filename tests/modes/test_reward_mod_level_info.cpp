// The map's contract panel and tab on the booted sample game with chapter 2 open: the contract
// kept or drawn, the dispatch and its claim, the start, and the cool-down ending while the map is open.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DataStore.h"
#include "data/Localization.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Settings.h"
#include "modes/ContractCallbacks.h"
#include "modes/ContractFixture.h"
#include "modes/MoshiRewardMod.h"
#include "modes/RewardModLevelInfo.h"
#include "modes/SurvivalModePage.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {

using State = StageManager::ContractModState;
using engine::Settings;

class RewardModLevelInfoTest : public contracttest::ContractTest {
protected:
    // The map with the contract tab chosen.
    void Open() {
        Boot();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::DeviceClock::Set(1'800'000'000);
        Pages().GoPage("SurvivalModePage", std::nullopt);
        engine::Engine::RunFrames(40);
        auto* page = dynamic_cast<SurvivalModePage*>(Pages()._reusePages.at("SurvivalModePage")->page.get());
        ASSERT_NE(page, nullptr);
        panel = dynamic_cast<RewardModLevelInfo*>(page->rewardModLevelInfo.get());
        ASSERT_NE(panel, nullptr);
        tab = page->gameObject()->GetComponentInChildren<MoshiRewardMod>(true);
        ASSERT_NE(tab, nullptr);
        EventDispatcher::SendEvent(UIEventKeyDef::UI_SurvivalModePage_ClickRewardMod, Options{});
        ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
        panel->Init(std::nullopt);
        ASSERT_NE(panel->RewardModInfo, nullptr);
    }
    static int Now() { return static_cast<int>(TimeUtil::GetLocalTS()); }
    // Moves the clock so the current second is `second`.
    static void ClockTo(int second) { engine::DeviceClock::Jump(second + 0.5 - TimeUtil::GetLocalTS()); }
    static State Current() { return StageManager::Instance().CurContractModState(); }
    static int Claims() {
        int n = 0;
        for (const auto& line : navtest::Traced("popup")) n += line.rfind("NewAchievementsPopPage award", 0) == 0;
        return n;
    }

    RewardModLevelInfo* panel = nullptr;
    MoshiRewardMod* tab = nullptr;
};

// Offline, the tab and the dispatch button say so in a plain notice of their own (not the energy
// question's text with its blanks), and every one-button notice of the panel carries its caption on
// the one button it shows.
TEST_F(RewardModLevelInfoTest, TheNoticesAreFilledAndCarryTheirCaptionOnTheButtonShown) {
    Open();
    if (IsSkipped() || HasFatalFailure()) return;
    using Wexlo::Localization;
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    const struct {
        std::function<void()> press;
        std::string content;
        const char* caption;
    } cases[] = {
        {[this] { tab->ClickRewardModTask(); }, Localization::GetText("warn002_unavailable"), "Equip008"},
        {[this] { panel->SendTask(); }, Localization::GetText("warn002_unavailable"), "bank15"},
        {[this] { panel->PopImposePage("contract38"); }, Localization::GetText("contract38"), "Equip008"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const size_t before = HudManager::Instance().Shown().size();
        c.press();
        ASSERT_EQ(HudManager::Instance().Shown().size(), before + 1);
        const SimplePopPage::Options& notice = HudManager::Instance().lastSimplePop;
        EXPECT_EQ(notice.content, c.content);
        EXPECT_EQ(notice.content.find('{'), std::string::npos);
        EXPECT_EQ(notice.tipMBtn, Localization::GetText(c.caption));
    }
    engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// A kept, readable contract stays; a missing or unreadable one is drawn and stored anew.
TEST_F(RewardModLevelInfoTest, AnUnreadableContractIsDrawnAgain) {
    Open();
    if (IsSkipped() || HasFatalFailure()) return;
    // "" stands for a contract drawn anew: a readable order on a contract stage.
    struct Case {
        int keptStage;
        const char* keptText;
        std::string shown;
    };
    const Case cases[] = {
        {0, "", ""},
        {800201, "abc", ""},
        {800201, "0,240", ""},
        {123, "2,1500,4,5,13,40", ""},
        {800201, "2,1500,4,5,13,40", "2,1500,4,5,13,40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.keptStage) + " " + c.keptText);
        Settings::SetInt("GVEStageLevelID", c.keptStage);
        Settings::SetString("SurvivalModePageCurGVELevelData", c.keptText);
        panel->RefreshUI();
        const std::string stored = Settings::GetString("SurvivalModePageCurGVELevelData");
        if (c.shown.empty()) EXPECT_TRUE(ContractCallbacks::Parse(stored).has_value()) << stored;
        else EXPECT_EQ(stored, c.shown);
        EXPECT_EQ(ContractCallbacks::Join(panel->fireWeaponType), stored);
        const int stage = Settings::GetInt("GVEStageLevelID");
        if (c.shown.empty()) EXPECT_TRUE(stage == 800101 || stage == 800201) << stage;
        else EXPECT_EQ(stage, c.keptStage);
        EXPECT_EQ(panel->Award->text(), std::to_string(panel->fireWeaponType[5]));
    }
    // The last one: a scoped rifle, head shots, level 5 in red.
    EXPECT_TRUE(panel->weaponType->gameObject()->activeSelf());
    EXPECT_EQ(panel->weaponType->Key(), "Weapon046");
    EXPECT_EQ(panel->KillText->Key(), "contract2");
    EXPECT_EQ(panel->DifficultyLevelText->Key(), "contract27");
    EXPECT_EQ(panel->Fire->text(), "1500");

    // No contract stage open to draw from: the objective line keeps no unfilled "Eliminate {0}".
    std::vector<Wexlo::StageLevel*> contracts;
    for (const auto* row : Wexlo::DAO<Wexlo::StageLevel>::GetAllInfos("StageLevel").value_or(
             std::vector<const Wexlo::StageLevel*>{}))
        if (row->id / 100000 == 8) contracts.push_back(const_cast<Wexlo::StageLevel*>(row));
    for (auto* row : contracts) row->id += 100000;  // out of the contract block for a moment
    Settings::SetInt("GVEStageLevelID", 0);
    panel->TaskDesText->Key("cond148");
    panel->RefreshUI();
    for (auto* row : contracts) row->id -= 100000;
    EXPECT_EQ(panel->RewardModInfo, nullptr);
    EXPECT_EQ(panel->TaskDesText->Text().find('{'), std::string::npos) << panel->TaskDesText->Text();
}

// A dispatch ends 180 to 900 s on; the state is rebuilt from the keys after a restart, and the
// end second itself changes nothing.
TEST_F(RewardModLevelInfoTest, ADispatchEndsWithinFifteenMinutesAndSurvivesARestart) {
    Open();
    if (IsSkipped() || HasFatalFailure()) return;
    int earliest = 1 << 30, latest = 0;
    for (int i = 0; i < 40; ++i) {
        StageManager::Instance().CurContractModState(State::NotReceive);
        const int t = Now();
        panel->StartSendTask();
        const int end = Settings::GetInt("GVESendTaskEndTime");
        ASSERT_GE(end, t + 180);
        ASSERT_LE(end, t + 900);
        earliest = std::min(earliest, end - t);
        latest = std::max(latest, end - t);
    }
    EXPECT_LT(earliest, latest);
    EXPECT_EQ(Current(), State::Receive);
    EXPECT_FALSE(panel->StartButton->interactable());
    EXPECT_TRUE(panel->SendNoBtn->gameObject()->activeSelf());
    EXPECT_FALSE(panel->SendButton->gameObject()->activeSelf());

    // A restart forgets the state; the keys bring it back, and later checks move it on.
    const int end = Settings::GetInt("GVESendTaskEndTime");
    StageManager::Instance().CurContractModState(State::NotReceive);
    struct Step {
        int second;
        State state;
        int keyAfter;
        bool claimShown;
    };
    const Step steps[] = {{end - 1, State::Receive, end, false},
                          {end, State::Receive, end, false},
                          {end + 1, State::WaitingReceive, 0, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.second - end);
        ClockTo(s.second);
        panel->Init(std::nullopt);
        EXPECT_EQ(Current(), s.state);
        EXPECT_EQ(Settings::GetInt("GVESendTaskEndTime"), s.keyAfter);
        EXPECT_EQ(panel->GetRawardBtn->gameObject()->activeSelf(), s.claimShown);
        EXPECT_FALSE(panel->StartButton->interactable());
    }
}

// Only a finished dispatch pays, once; a refused grant leaves the claim to be tried again.
TEST_F(RewardModLevelInfoTest, AClaimPaysHalfTheAwardOnceAndOnlyAfterAGrant) {
    Open();
    if (IsSkipped() || HasFatalFailure()) return;
    struct Case {
        const char* name;
        const char* sql;  // run before the claim
        bool granted;
    };
    const Case cases[] = {
        {"granted", "", true},
        {"no money row", "DELETE FROM player_money", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.sql) ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql(c.sql));
        Settings::SetInt("GVEStageLevelID", 800201);
        Settings::SetString("SurvivalModePageCurGVELevelData", "0,1,1,1,1,25");
        Settings::SetInt("GVESendRefreshCD", 0);
        StageManager::Instance().CurContractModState(State::WaitingReceive);
        const int claims = Claims();
        panel->GetRawardBtnClick();
        panel->GetRawardBtnClick();  // a second press finds nothing to claim
        EXPECT_EQ(Claims(), claims + (c.granted ? 1 : 0));
        if (c.granted) {
            EXPECT_EQ(navtest::Traced("popup").back(), "NewAchievementsPopPage award 0 12");
            EXPECT_EQ(Current(), State::Enter);
            EXPECT_NEAR(Settings::GetInt("GVESendRefreshCD"), Now() + 28800, 1);
            EXPECT_EQ(Settings::GetInt("GVEStageLevelID"), 0);
            EXPECT_FALSE(panel->GetRawardBtn->gameObject()->activeSelf());
            EXPECT_TRUE(panel->EnterText->activeSelf());
            EXPECT_TRUE(tab->isGVEDownTimeStart) << "the tab shows the cool-down";
        } else {
            EXPECT_EQ(Current(), State::WaitingReceive);
            EXPECT_EQ(Settings::GetInt("GVESendRefreshCD"), 0);
            EXPECT_EQ(Settings::GetInt("GVEStageLevelID"), 800201);
            EXPECT_TRUE(panel->GetRawardBtn->gameObject()->activeSelf());
        }
    }
}

// A dispatch goes out only from an open contract: not again while one runs, nor in the cool-down.
TEST_F(RewardModLevelInfoTest, ADispatchStartsOnlyFromAnOpenContract) {
    Open();
    if (IsSkipped() || HasFatalFailure()) return;
    for (State state : {State::Receive, State::WaitingReceive, State::Enter}) {
        SCOPED_TRACE(static_cast<int>(state));
        Settings::SetInt("GVESendTaskEndTime", 0);
        StageManager::Instance().CurContractModState(state);
        panel->StartSendTask();
        EXPECT_EQ(Current(), state);
        EXPECT_EQ(Settings::GetInt("GVESendTaskEndTime"), 0);
    }
}

// A contract needs no energy: at 0 it starts and nothing is charged, otherwise one point is.
// One press starts once, in game mode 13, on the contract stage.
TEST_F(RewardModLevelInfoTest, AStartNeedsNoEnergyAndRunsOnce) {
    Open();
    if (IsSkipped() || HasFatalFailure()) return;
    Settings::SetInt("GVEStageLevelID", 800201);
    Settings::SetString("SurvivalModePageCurGVELevelData", "0,0,1,1,1,10");
    panel->RefreshUI();
    const int own = Role().srvData.ep;
    ASSERT_GT(own, 0);
    for (const int energy : {0, own}) {
        SCOPED_TRACE(energy);
        SetEnergy(energy);
        Opened().clear();
        const int starts = StageStarts();
        panel->_entering = false;
        panel->AttackBtnClicked();
        panel->AttackBtnClicked();  // a second press while the first start runs
        EXPECT_EQ(StageStarts(), starts + 1);
        for (const auto& opened : Opened()) EXPECT_NE(opened.first.rfind("PopTiliPage", 0), 0u);
        EXPECT_EQ(GlobalMiscData::Instance()._gameMode, GlobalMiscData::GameMode::GVE);
        EXPECT_EQ(Role().srvData.ep, energy > 0 ? energy - 1 : 0) << "charged only when a point is left";
        EXPECT_EQ(StageManager::Instance().GVEEntranceName, "SurvivalModePage");
    }
}

// The cool-down ending while the map is open brings the next contract without reopening.
TEST_F(RewardModLevelInfoTest, TheCoolDownEndingOnTheMapOffersTheNextContract) {
    Open();
    if (IsSkipped() || HasFatalFailure()) return;
    Settings::SetInt("GVEStageLevelID", 0);
    ClockTo(Now());
    Settings::SetInt("GVESendRefreshCD", Now() + 2);
    StageManager::Instance().CurContractModState(State::Enter);
    EventDispatcher::SendEvent(UIEventKeyDef::UI_GVESendTaskDownTimeRefresh, Options{});
    ASSERT_TRUE(tab->isGVEDownTimeStart);
    EXPECT_TRUE(tab->TimeValue->gameObject()->activeSelf());
    EXPECT_EQ(tab->countDown, 1);  // 1.5 s left, truncated
    EXPECT_EQ(tab->TimeValue->text(), "00:00:01");
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return !tab->isGVEDownTimeStart; }, 5 * 60));
    EXPECT_FALSE(tab->TimeValue->gameObject()->activeSelf());
    EXPECT_EQ(Settings::GetInt("GVESendRefreshCD"), 0);
    EXPECT_EQ(Current(), State::NotReceive);
    EXPECT_EQ(Settings::GetInt("GVEStageLevelID"), 800201);
    EXPECT_TRUE(panel->SendButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->EnterText->activeSelf());
}

}  // namespace
