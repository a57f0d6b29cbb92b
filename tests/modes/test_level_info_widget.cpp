// The main-mission panel on the booted sample game: the held arrows' rhythm and the attack's
// branches, from the power checks to the start of the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "armory/WeaponManager.h"
#include "battle/stage/SectionManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/StaticValueManager.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "modes/LevelInfoWidget.h"
#include "modes/ModeEntry.h"
#include "modes/RecordingPopPage.h"
#include "modes/SurvivalModePage.h"
#include "platform/NetTimeService.h"
#include "progression/UserRoleManager.h"
#include "store/PushgitManager.h"
#include "SidePanelFixture.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using modestest::RecordingPopPage;

class LevelInfoWidgetTest : public navtest::NavigationTest {
protected:
    void Open() {
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        sidepanels::RecordMapPopUps();
        BootToMainPage();
        Pages().GoPage("SurvivalModePage", std::nullopt);
        engine::Engine::RunFrames(40);
        auto entry = Pages()._reusePages.at("SurvivalModePage");
        auto* page = dynamic_cast<SurvivalModePage*>(entry->page.get());
        ASSERT_NE(page, nullptr);
        widget = page->infowidget.get();
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(widget->sl, nullptr);
    }
    static int StageStarts() {
        int n = 0;
        for (const auto& line : navtest::Traced("service")) n += line.rfind("StageStartService.stageStart", 0) == 0;
        return n;
    }
    static UserRoleInfo& Role() { return *UserRoleManager::Instance().userRoleInfo; }

    LevelInfoWidget* widget = nullptr;
};

// A held arrow steps at once, after 1 s, 0.2 s later and then every 0.1 s, up to its bound; a
// release before the second ends it after the first step.
TEST_F(LevelInfoWidgetTest, AHeldArrowRepeatsFasterUntilItsBoundOrTheRelease) {
    Open();
    if (IsSkipped()) return;
    struct Case {
        const char* name;
        bool isLeft;
        int from, limit;
        double releaseAfter;  // seconds
        std::vector<std::pair<double, int>> steps;  // (seconds after the press, level)
    };
    const std::vector<Case> cases = {
        {"left from 5 to stage 1", true, 5, 5, 3.0, {{0, 4}, {1.0, 3}, {1.2, 2}, {1.3, 1}}},
        {"right from 1 to the limit", false, 1, 3, 3.0, {{0, 2}, {1.0, 3}}},
        {"right at the limit", false, 3, 3, 3.0, {}},
        {"released within a second", true, 5, 5, 0.9, {{0, 4}}},
    };
    // Short frames, so a step lands within a frame or two of its time.
    engine::Time::setFrameStep(0.01f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        widget->LimitNum = c.limit;
        widget->CurrentLevelNum = c.from;
        widget->CurrentLevelId = 100100 + c.from;
        std::vector<std::pair<double, int>> seen;
        const double start = engine::Time::timeAsDouble();
        int last = c.from;
        widget->OnLongClickArrow(c.isLeft);
        bool released = false;
        for (double t = 0; t < 3.0; t = engine::Time::timeAsDouble() - start) {
            if (widget->CurrentLevelNum != last) seen.push_back({t, last = widget->CurrentLevelNum});
            if (!released && t >= c.releaseAfter) {
                widget->OnEndLongClickArrow(engine::PointerEventData{});
                released = true;
            }
            engine::Engine::RunFrames(1);
        }
        widget->OnEndLongClickArrow(engine::PointerEventData{});
        ASSERT_EQ(seen.size(), c.steps.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].second, c.steps[i].second) << i;
            EXPECT_NEAR(seen[i].first, c.steps[i].first, 0.035) << i;
        }
        EXPECT_EQ(widget->CurrentLevelId, 100100 + widget->CurrentLevelNum);
    }
}

// Each attack ends in one pop-up or one start: energy first, then the weapon, then the power.
TEST_F(LevelInfoWidgetTest, TheAttackOpensTheRightPopUpOrStartsTheStageOnce) {
    Open();
    if (IsSkipped()) return;
    ASSERT_FALSE(GlobalMiscData::GetIsTutorialBattle());
    const auto* hard = Wexlo::DAO<Wexlo::StageLevel>::GetById(100105);
    ASSERT_NE(hard, nullptr);
    ASSERT_GT(hard->fire, static_cast<float>(Role().GetRolePrimaryFire()));
    const auto* first = widget->sl;
    const auto equipped = WeaponManager::Instance().WeaponEquiped;

    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string popup;  // "" for a start
        int fifthKind;      // PowerNotEnoughPopPage: 1 an integer 1, 2 the boolean true
    };
    const std::vector<Case> cases = {
        {"no energy", [&] { Role().srvData.ep = 0; }, "PopTiliPage", 0},
        {"weapon not for the chapter", [&] { WeaponManager::Instance().WeaponEquiped = nullptr; },
         "PowerNotEnoughPopPage", 1},
        {"power too low", [&] { widget->sl = hard; }, "PowerNotEnoughPopPage", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int ep = Role().srvData.ep;
        RecordingPopPage::Opened().clear();
        c.arrange();
        widget->EnterBattlePushGift();
        ASSERT_EQ(RecordingPopPage::Opened().size(), 1u);
        const auto& [name, options] = RecordingPopPage::Opened().front();
        EXPECT_EQ(name, c.popup);
        if (c.fifthKind) {
            ASSERT_TRUE(options && options->size() == 5);
            EXPECT_EQ(std::any_cast<int>((*options)[0]), 3);
            EXPECT_EQ(std::any_cast<const Wexlo::StageLevel*>((*options)[2]), widget->sl);
            EXPECT_EQ(std::any_cast<float>((*options)[3]), widget->sl->fire);
            if (c.fifthKind == 1) EXPECT_EQ(std::any_cast<int>((*options)[4]), 1);
            if (c.fifthKind == 2) EXPECT_TRUE(std::any_cast<bool>((*options)[4]));
        }
        EXPECT_EQ(StageStarts(), 0);
        Role().srvData.ep = ep;
        WeaponManager::Instance().WeaponEquiped = equipped;
        widget->sl = first;
    }

    // Full energy and a known server time: record 301 starts at this second, in the same call as
    // the start request; a second press while the mask fades sends nothing.
    RecordingPopPage::Opened().clear();
    const int stored = Role().srvData.ep;  // what the player row holds
    Role().srvData.ep = UserRoleInfo::GetMaxEp();
    UserRoleManager::Instance().GetNetTime = true;
    NetTimeService::Instance()._isGetting = true;
    NetTimeService::Instance()._isSuc = true;
    const auto now = TimeUtil::ParseServerSeconds(engine::Format::GeneralDate(TimeUtil::GetLocalTimeNow(true)));
    ASSERT_TRUE(now);
    widget->EnterBattlePushGift();
    widget->EnterBattlePushGift();
    EXPECT_EQ(StageStarts(), 1);
    const PlayerModuleStatus* clock = UserRoleManager::Instance().GetPlayerModuleStatus(301);
    ASSERT_NE(clock, nullptr);
    EXPECT_NEAR(clock->int1, std::floor(*now), 1);
    EXPECT_TRUE(UserRoleManager::Instance().IsStartEpTime);
    EXPECT_EQ(UserRoleManager::Instance().willtime - UserRoleManager::Instance().currnettime,
              ModeEntry::EnergyPeriod());
    EXPECT_EQ(Role().srvData.ep, stored - 1);  // refreshed from the charged row
    EXPECT_EQ(GlobalMiscData::Instance()._gameMode, GlobalMiscData::GameMode::SinglePVE);
    EXPECT_TRUE(RecordingPopPage::Opened().empty());
    ASSERT_TRUE(engine::Engine::RunUntil([] { return WasTraced("GoScene Level_1_1"); }, 90));
    EXPECT_FLOAT_EQ(Pages().blackMask()->alpha(), 1.0f);
}

// While the infinite-energy period runs, a player without energy goes in all the same.
TEST_F(LevelInfoWidgetTest, InfiniteEnergyLetsAPlayerWithoutEnergyIn) {
    Open();
    if (IsSkipped()) return;
    RecordingPopPage::Opened().clear();
    Role().srvData.ep = 0;
    PushgitManager::Instance().IsMaxEp(true);
    widget->EnterBattlePushGift();
    PushgitManager::Instance().IsMaxEp(false);
    EXPECT_TRUE(RecordingPopPage::Opened().empty());
    EXPECT_EQ(StageStarts(), 1);
}

// "SurvivalModePage_EnterBatter" (the power pop-up's enter-anyway): a main stage skips the power
// check but not the energy check; any other mode goes in at once and the mode becomes 3.
TEST_F(LevelInfoWidgetTest, EnteringAnywaySkipsThePowerCheckButNotTheEnergyForMainStages) {
    Open();
    if (IsSkipped()) return;
    widget->sl = Wexlo::DAO<Wexlo::StageLevel>::GetById(100201);  // beyond the player's power
    ASSERT_NE(widget->sl, nullptr);
    RecordingPopPage::Opened().clear();
    const int ep = Role().srvData.ep;
    Role().srvData.ep = 0;
    EventDispatcher::SendEvent(UIEventKeyDef::SurvivalModePage_EnterBatter, Options{std::any(3)});
    ASSERT_EQ(RecordingPopPage::Opened().size(), 1u);
    EXPECT_EQ(RecordingPopPage::Opened().front().first, "PopTiliPage");
    EXPECT_EQ(StageStarts(), 0);
    Role().srvData.ep = ep;
    SectionManager::Instance().SetSubLevelId(100101);
    EventDispatcher::SendEvent(UIEventKeyDef::SurvivalModePage_EnterBatter, Options{std::any(8)});
    EXPECT_EQ(StageStarts(), 1);
    EXPECT_TRUE(WasTraced("StageStartService.stageStart {id=100101"));
    EXPECT_EQ(GlobalMiscData::Instance()._gameMode, GlobalMiscData::GameMode::SinglePVE);
    EXPECT_EQ(RecordingPopPage::Opened().size(), 1u);
}

TEST(ModeEntry, TheEnergyPeriodIsTheRecoveryTimeLessTheAccelerationInWholeSeconds) {
    auto& values = StaticValueManager::Instance().StaticValueDict;
    const struct {
        float recovery, acceleration;
        int period;
    } cases[] = {{600, 0.2f, 480}, {599.875f, 0.2f, 479}, {600, 0, 600}};
    for (const auto& c : cases) {
        values[3] = c.recovery;
        values[26] = c.acceleration;
        EXPECT_EQ(ModeEntry::EnergyPeriod(), c.period) << c.recovery << " " << c.acceleration;
    }
}

}  // namespace
