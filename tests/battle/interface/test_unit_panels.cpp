// Unit panels over actors and the boss panel: the low-health bar that stays, the countdown's
// whole seconds and its handlers, the boss panel that never goes, the ten-segment break gauge and
// a break's refill.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/interface/PanelFixture.h"
#include "battle/interface/UIAgent.h"
#include "battle/interface/panels/BossBattleInforUIAgent.h"
#include "battle/interface/panels/BossPanel.h"
#include "battle/interface/panels/BossUIAgent.h"
#include "battle/interface/widgets/UserNameAndTitle.h"
#include "common/GlobalMiscData.h"
#include "battle/interface/panels/RoundIndicator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ProgressBar.h"

namespace {

// Registers small panel templates built in code, lets agents make their panels from them and steps
// the engine to check health bars, countdowns, the boss's break gauge and the killer tag. An agent
// takes its template name from panelPrefab, so the template has to be registered and the name set
// before Init makes the panel. The boss fixture builds on the unit one and shares its frame step,
// while the killer tag needs a real character and so runs on the battle fixture. Timed checks
// count frames of a known length and look just before and just after a change is due.
class UnitPanelTest : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary, so frame times add up without rounding: 1.125
    // seconds are exactly nine frames.
    void SetUp() override { engine::Time::setFrameStep(0.125f); }

    UIAgent* Agent() {
        paneltest::RegisterPanel();
        auto* agent = engine::SceneObject::Create("Unit")->AddComponent<UIAgent>();
        agent->panelPrefab = paneltest::kPanel;
        // No character is given: these tests feed the agent its values directly.
        agent->Init(nullptr);
        return agent;
    }
};

TEST_F(UnitPanelTest, TheBarStaysUpAtLowHealthOnlyWhileAlive) {
    struct Case {
        float fraction;
        bool barShown, lowHp;
    };
    // The limit is inclusive, as 0.3 still keeps the bar up. At 0 the unit is dead, so the bar
    // goes and the low-health mark with it, though 0 lies below the limit.
    for (const Case c : {Case{0.25f, true, true}, Case{0.3f, true, true}, Case{0.5f, false, false},
                         Case{0, false, false}}) {
        UIAgent* agent = Agent();
        agent->ShowPanel();
        agent->UpdateHPProgress(c.fraction);
        // Hides without destroying. At low health the bar has to outlive this call, which is what
        // the next check looks at.
        agent->HidePanel(false);
        EXPECT_EQ(agent->HpBar()->gameObject()->activeSelf(), c.barShown) << c.fraction;
        EXPECT_EQ(agent->LowHp(), c.lowHp) << c.fraction;
    }
}

TEST_F(UnitPanelTest, AHitShowsThePanelForASecondAndDeathDestroysIt) {
    UIAgent* agent = Agent();
    // A Ref turns false when its object is destroyed, so it can be tested after the death below,
    // where a plain pointer could not.
    engine::Ref<engine::SceneObject> panel = agent->Panel();
    BotPanel* bot = agent->PanelOf();
    EXPECT_FALSE(bot->panel->activeSelf());  // made hidden
    agent->ShowPanel();
    EXPECT_TRUE(bot->panel->activeSelf());
    // Nine frames, one more than the second the panel stays up.
    engine::Engine::RunSeconds(1.125);
    EXPECT_FALSE(bot->panel->activeSelf());
    agent->HidePanel(true);
    engine::Engine::Frame();
    EXPECT_FALSE(panel);
}

TEST_F(UnitPanelTest, APanelStaysWhereItWasForAProjectionThatIsNoNumber) {
    UIAgent* agent = Agent();
    agent->Panel()->transform().setPosition({4, 5, 6});
    agent->UpdateWidgetPos();  // no cameras: nothing moves
    EXPECT_EQ(agent->Panel()->transform().position(), engine::Vector3(4, 5, 6));
}

TEST_F(UnitPanelTest, ACountdownReadsWholeSecondsDownAndEndsOnce) {
    auto* obj = engine::SceneObject::Create("Round");
    auto* text = obj->AddComponent<engine::Text>();
    auto* round = obj->AddComponent<RoundIndicator>();
    round->text = text;
    // A length of 0 starts nothing, so no display is due.
    round->Begin(0);
    EXPECT_FALSE(round->_needShow);
    int finished = 0;
    round->AddOnFinished([&] { ++finished; });
    // 3.5 is cut to "3" at once, and "0" is shown through the last part-second.
    round->Begin(3.5f);
    std::vector<std::string> shown;
    // Forty frames are 5 seconds, 1.5 more than the countdown, so an end reported over and over
    // would push `finished` past 1. Repeated readings are skipped, leaving just the changes.
    for (int i = 0; i < 40; ++i) {
        engine::Engine::Frame();
        if (shown.empty() || shown.back() != text->text()) shown.push_back(text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(obj->activeSelf());  // up until cancelled

    // The handler goes with the cancelled countdown, so the new one of 1 second runs out unheard
    // and the count stays at 1.
    round->Cancel();  // drops the handler
    EXPECT_FALSE(obj->activeSelf());
    round->Begin(1);
    engine::Engine::RunSeconds(2);
    EXPECT_EQ(finished, 1);
}

// --- the boss panel ---

class BossPanelTest : public UnitPanelTest {
protected:
    // A boss panel whose gauge "BreakGround" has `segments` bars "Break<i>" with an animation part.
    BossBattleInforUIAgent* Boss(int segments = 10) {
        auto* root = engine::SceneObject::Create("BossPanel");
        engine::RectTransform::Ensure(root);
        auto* ground = engine::SceneObject::Create("BreakGround", root);
        for (int i = 0; i < segments; ++i) {
            auto* seg = engine::SceneObject::Create("Break" + std::to_string(i), ground);
            // The bar's animation part, made before the ProgressBar so that it is there when the
            // component is added.
            engine::SceneObject::Create("Image", seg);
            seg->AddComponent<Wexlo::ProgressBar>();
        }
        auto* panel = root->AddComponent<BossPanel>();
        panel->BreakGround = ground;
        panel->Loricae = engine::SceneObject::Create("Loricae", root);
        panel->BreakShieldLight = engine::SceneObject::Create("Light", root);
        panel->BreakShieldLight->SetActive(false);
        panel->BreakTimeText = engine::SceneObject::Create("Time", root)->AddComponent<engine::Text>();
        engine::Templates::Register("Test/BossPanel", root);
        // The source goes once it is registered, so the panel the agent makes from the template is
        // the only one in the scene.
        engine::SceneObject::DestroyImmediate(root);
        auto* agent = engine::SceneObject::Create("Boss")->AddComponent<BossBattleInforUIAgent>();
        agent->panelPrefab = "Test/BossPanel";
        agent->Init(nullptr);
        return agent;
    }
    // Each segment's value (to one decimal) and whether its animation part shows ("0.5*").
    static std::vector<std::string> Gauge(BossBattleInforUIAgent* boss) {
        // Reading the gauge also ends moves still under way, so the result is where the bars are
        // heading and not what is on screen at that moment.
        std::vector<std::string> out;
        for (auto& ref : boss->_breakprogressArray) {
            Wexlo::ProgressBar* bar = ref.get();
            // Only a running move is ended: a bar set at once keeps no target of its own.
            if (!bar->IsCompleted()) bar->StopAnimationToEnd();
            char buf[16];
            std::snprintf(buf, sizeof buf, "%.1f", bar->CurProgress());
            out.push_back(std::string(buf) + (bar->ProgressAnimation()->gameObject()->activeSelf() ? "*" : ""));
        }
        return out;
    }
};

TEST_F(BossPanelTest, TheGaugeDrawsTheStrikeFractionInTenSegments) {
    using V = std::vector<std::string>;
    struct Case {
        float p;
        V gauge;
    };
    const V full(10, "1.0");
    const V empty{"0.0*", "0.0*", "0.0*", "0.0*", "0.0*", "0.0*", "0.0*", "0.0*", "0.0*", "0.0*"};
    // 0.35 of ten segments is 3.5: three are full, the fourth is half full and the rest are empty.
    // The animation part shows on the empty segments and not on the half-full one. Values beyond
    // the range are held to it, so -0.2 reads as 0 and 1.5 as 1.
    for (const Case& c : {Case{0.35f, {"1.0", "1.0", "1.0", "0.5", "0.0*", "0.0*", "0.0*", "0.0*", "0.0*", "0.0*"}},
                          Case{1, full}, Case{0, empty}, Case{-0.2f, empty}, Case{1.5f, full}}) {
        BossBattleInforUIAgent* boss = Boss();
        boss->UpdateBreakProgress(c.p);
        EXPECT_EQ(Gauge(boss), c.gauge) << c.p;
    }
}

TEST_F(BossPanelTest, ABreakCountsDownAfterTwoSecondsAndRefillsTheGauge) {
    BossBattleInforUIAgent* boss = Boss();
    BossPanel* panel = boss->bosspanl.get();
    // Starts from an empty gauge, so that segments found full later were filled by the break.
    boss->UpdateBreakProgress(0);
    EXPECT_TRUE(boss->SetBreakTime(true, 6));
    EXPECT_TRUE(panel->BreakShieldLight->activeSelf());
    // Fifteen frames, one short of the two-second wait, so the armour object must still be there;
    // the quarter second after this steps past the wait.
    engine::Engine::RunSeconds(1.875);
    EXPECT_TRUE(panel->Loricae->activeSelf());
    engine::Engine::RunSeconds(0.25);  // the countdown has started
    EXPECT_FALSE(panel->Loricae->activeSelf());
    EXPECT_FALSE(panel->BreakShieldLight->activeSelf());
    // Now 5.125 seconds in, about 3.1 of them counted down from 6, which leaves close to 2.9 on
    // the clock. The gauge fills with the share that has passed, a little over half, so segment 3
    // is full and segment 6 still empty.
    engine::Engine::RunSeconds(3);  // about half the break
    EXPECT_NEAR(std::stof(panel->BreakTimeText->text()), 3, 0.26);
    EXPECT_EQ(Gauge(boss)[3], "1.0");
    EXPECT_EQ(Gauge(boss)[6], "0.0*");
    // At 8.375 seconds both the wait of 2 and the countdown of 6 are over, so the panel must be
    // back in its normal state.
    engine::Engine::RunSeconds(3.25);
    EXPECT_TRUE(panel->Loricae->activeSelf());
    EXPECT_FALSE(panel->BreakTimeText->gameObject()->activeSelf());
    EXPECT_FALSE(boss->IsBreakTime);
    EXPECT_FLOAT_EQ(boss->BossBreakTime, 0);
}

// Breaks back to back, as a boss that breaks again as it recovers: each countdown starts from its
// break's length, never reads below zero, and only the latest break's pending start runs.
TEST_F(BossPanelTest, BreaksBackToBackCountDownFromTheirLengthAndNeverBelowZero) {
    BossBattleInforUIAgent* boss = Boss();
    BossPanel* panel = boss->bosspanl.get();
    engine::Text* text = panel->BreakTimeText.get();
    boss->SetBreakTime(true, 3);
    engine::Engine::RunSeconds(1);
    boss->SetBreakTime(true, 3);  // a second break before the first one's countdown started
    // At 2.5 seconds the first break's start, due at 2, has passed and the second's, due at 3, has
    // not. Loricae still showing means the first was dropped when the second was set.
    engine::Engine::RunSeconds(1.5);
    EXPECT_TRUE(panel->Loricae->activeSelf()) << "the first break's start was given up";
    engine::Engine::RunSeconds(2);  // the second break is about over, its countdown still running
    EXPECT_TRUE(boss->IsBreakTime);
    // Set at 4.5 seconds, with the running countdown due to end near 6 and the new one to start
    // near 6.5. The text is hidden in between, and the loop uses that gap to tell the two apart.
    boss->SetBreakTime(true, 3);  // the next break as the boss recovers
    // 99 lies above any reading expected here, and -1 means no reading yet, so a last countdown
    // that did not appear would fail the check on its start.
    float lowest = 99, first = -1;  // first: the first reading after the running countdown ended
    bool hidden = false;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        engine::Engine::Frame();
        if (!text->gameObject()->activeSelf()) {
            hidden = true;
            continue;
        }
        const float shown = std::stof(text->text());
        // Readings before the text was hidden belong to the second break and do not count as the
        // start of the last one.
        if (hidden && first < 0) first = shown;
        lowest = std::min(lowest, shown);
        // Checked as text because -0.0 equals 0 as a number and would pass the test for the lowest
        // reading.
        EXPECT_NE(text->text(), "-0.0");
    }
    EXPECT_GE(lowest, 0);
    // The margin of 0.15 leaves room for one frame of 0.125 to have passed by the first reading.
    EXPECT_NEAR(first, 3, 0.15) << "the last break's countdown starts from its length";
    EXPECT_TRUE(panel->Loricae->activeSelf());
    EXPECT_FALSE(boss->IsBreakTime);
}

TEST_F(BossPanelTest, StrikeTypeZeroHidesTheGaugeAndHidingNeverDestroysThePanel) {
    BossBattleInforUIAgent* boss = Boss(7);  // a template short of segments: the rest are skipped
    // Asks for 9.5 segments where the template has 7, so the update must do without the last
    // three.
    boss->UpdateBreakProgress(0.95f);
    boss->GetBossProperty(0);
    EXPECT_FALSE(boss->a->activeSelf());
    engine::Ref<engine::SceneObject> panel = boss->Panel();
    // On a plain unit HidePanel(true) destroys the panel; for a boss neither this call nor
    // dieHidePanel(true) may do so. The frame gives a destruction time to show in the Ref.
    boss->HidePanel(true);
    boss->dieHidePanel(true);
    engine::Engine::Frame();
    EXPECT_TRUE(panel);
}

// A boss panel's name plate shows the killer tag in a versus game, and only over the client player.
class BossKillerTagTest : public battletest::BattleTest {
protected:
    // The game mode sits in a singleton that outlives the test, so it is put back before the base
    // fixture is taken down.
    void TearDown() override {
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::NONE;
        BattleTest::TearDown();
    }
};

TEST_F(BossKillerTagTest, OnlyTheClientPlayerInAVersusGameWearsIt) {
    const std::string path = "Test/BossNamePanel";
    {
        auto* root = engine::SceneObject::Create("Panel");
        engine::RectTransform::Ensure(root);
        auto* panel = root->AddComponent<BotPanel>();
        panel->panel = engine::SceneObject::Create("Body", root);
        auto* plate = engine::SceneObject::Create("Plate", root);
        // The tag's image is placed before the name plate component is added, so that it is there
        // from the start.
        engine::SceneObject::Create("Killer", plate)->AddComponent<engine::Image>();
        plate->AddComponent<Wexlo::UserNameAndTitle>();
        engine::Templates::Register(path, root);
        engine::SceneObject::DestroyImmediate(root);
    }
    struct Case {
        GlobalMiscData::GameMode mode;
        Wexlo::GROUP_ID side;
        // The first row meets both conditions, versus mode and the player's side. Each of the
        // others breaks one of them, which shows that neither is enough alone.
        bool tagged;
    } cases[] = {{GlobalMiscData::GameMode::PVP, Wexlo::GROUP_ID::Player, true},
                 {GlobalMiscData::GameMode::PVP, Wexlo::GROUP_ID::Enemy, false},
                 {GlobalMiscData::GameMode::NONE, Wexlo::GROUP_ID::Player, false}};
    for (const Case& c : cases) {
        // Set before the agent is made, since the tag depends on the mode. The character carries
        // the side, and Init hands it to the agent.
        GlobalMiscData::Instance()._gameMode = c.mode;
        auto unit = MakeCharacter("Unit", c.side);
        auto* agent = unit.obj->AddComponent<BossUIAgent>();
        agent->panelPrefab = path;
        agent->Init(unit.pawn);
        engine::Engine::Frame();
        auto* killer = agent->Panel()->transform().Find("Plate/Killer");
        ASSERT_TRUE(killer);
        // The tag is switched by its image component and not by the object, so `enabled` is what
        // tells whether it shows.
        EXPECT_EQ(killer->gameObject()->GetComponent<engine::Image>()->enabled(), c.tagged) << static_cast<int>(c.side) << " in mode " << static_cast<int>(c.mode);
    }
}

}  // namespace
