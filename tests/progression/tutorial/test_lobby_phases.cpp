// The lobby lessons: equipping a weapon and upgrading a part (saved and resumed on the way), the
// pointer to the mission map, and the raid and blacklist panels with their begin rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "progression/tutorial/TutorialFixture.h"

namespace {

using tutorialtest::Record;
using tutorialtest::TutorialTest;

// Equals what Stored() returns when the player has no type 300 row, so comparing with it checks
// that nothing was written.
constexpr Record kNone{-1, -1, -1};

class LobbyPhaseTest : public TutorialTest {
protected:
    static PageManager& Pages() { return PageManager::Instance(); }
    static void Go(const std::string& page) { Pages().GoPage(page, std::nullopt); }
    static std::string Page() { return Pages().GetCurPageName(); }
    // False in three cases: no manager, a manager without a lesson, and a lesson that has
    // finished. A test that needs the last one asserts the manager first.
    static bool Guiding() {
        TutorialManager* m = TutorialManager::UIInstance();
        return m && m->Phases() && m->Phases()->IsProcessingTutorial;
    }
};

// Notes the chapter swipe switch the map lessons send.
class SwipeSwitch {
public:
    SwipeSwitch() { EventDispatcher::RegEvent("UI_SurvivalModePage_OpenOrCloseEnable", handler); }
    ~SwipeSwitch() { EventDispatcher::UnRegEvent("UI_SurvivalModePage_OpenOrCloseEnable", handler); }
    std::vector<bool> sent;

private:
    // The lambda holds this object's address, so the object must stay in place while registered;
    // the destructor hands the same handler back. The cast throws if the sender's first option is
    // not a bool.
    EventDispatcher::OnEvent handler{[this](bool, const MaybeOptions& o) {
        sent.push_back(std::any_cast<bool>(o->front()));
        return MaybeOptions();
    }};
};

TEST_F(LobbyPhaseTest, EquippingResumedInTheArmoryReturnsToTheHubAndSaves) {
    // The row is inserted after Open's DELETE, so it is the player's sole record: phase 2, step 3,
    // not ended.
    Open("INSERT INTO player_module_status VALUES (39, 300, 2, 3, 0, 0, 0, 0);");
    Go("WeaponDisplayPage");
    ASSERT_NE(Begin(2), nullptr);
    // Begin() itself changed the page: the test stood on WeaponDisplayPage, and the saved step 3
    // belongs to WeaponSystemPage.
    EXPECT_EQ(Page(), "WeaponSystemPage");
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(Stored(), (Record{2, 3, 0}));
    Tap();
    EXPECT_EQ(Stored(), (Record{2, 4, 0}));
    EXPECT_EQ(Page(), "WeaponDisplayPage");
    EXPECT_EQ(Shown(), 4);
}

TEST_F(LobbyPhaseTest, EquippingWalksSixStepsThenIgnoresFurtherEvents) {
    Open();
    Go("WeaponDisplayPage");
    ASSERT_NE(Begin(2), nullptr);
    EXPECT_EQ(Stored(), (Record{2, 0, 0}));
    EXPECT_EQ(Shown(), 0);
    Tap();
    Go("WeaponSystemPage");
    EXPECT_EQ(Shown(), 1);
    Tap();
    EXPECT_EQ(Shown(), 2);
    Tap();
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(Stored(), (Record{2, 3, 0}));
    Tap();
    EXPECT_EQ(Page(), "WeaponDisplayPage");
    Tap();
    EXPECT_EQ(Shown(), 5);
    EXPECT_TRUE(Guiding());
    Tap();
    EXPECT_FALSE(Guiding());
    // The phase moves on in memory alone; the stored row below stays at phase 2, step 4.
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 3);
    EXPECT_EQ(Stored(), (Record{2, 4, 0}));

    // Back at 2, a second run of the ending would show, since it would set 3 again.
    GlobalMiscData::TutorialPhase(2);  // the seventh event finds nothing to do, whatever the phase
    Tap();
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 2);
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(Page(), "WeaponDisplayPage");
}

TEST_F(LobbyPhaseTest, PartUpgradeEndsOnTheMissionMap) {
    Open();
    Go("WeaponDisplayPage");
    ASSERT_NE(Begin(4), nullptr);
    EXPECT_EQ(Stored(), (Record{4, 0, 0}));
    for (int panel = 1; panel <= 3; ++panel) {
        Tap();
        EXPECT_EQ(Shown(), panel);
    }
    Tap();
    EXPECT_EQ(Stored(), (Record{4, 4, 0}));
    EXPECT_EQ(Page(), "SurvivalModePage");
    EXPECT_EQ(Shown(), 4);
    Tap();
    EXPECT_FALSE(Guiding());
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 5);
}

// Starting this lesson already moves the phase in memory from 6 to 7, before any event, and no
// record is written. Begin(6) therefore sets the phase afresh in each round.
TEST_F(LobbyPhaseTest, TheMapPointerStartsOneFurtherOnTheMapAndClosesOnTheFirstEvent) {
    struct Case {
        const char* page;
        int panel;
    };
    Open();
    for (const Case& c : {Case{"WeaponDisplayPage", 0}, Case{"SurvivalModePage", 1}}) {
        SCOPED_TRACE(c.page);
        Go(c.page);
        TutorialManager* manager = Begin(6);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(Shown(), c.panel);
        EXPECT_EQ(GlobalMiscData::TutorialPhase(), 7);
        Tap();
        EXPECT_FALSE(Guiding());
        EXPECT_EQ(GlobalMiscData::TutorialPhase(), 7);
        EXPECT_EQ(Stored(), kNone);
        // Both go at once, so the next round gets a new manager and Shown() cannot read the old
        // panel. The overlay is not destroyed with its manager.
        engine::SceneObject::DestroyImmediate(manager->gameObject());
        engine::SceneObject::DestroyImmediate(Overlay()->gameObject());
    }
}

// Here the page change alone ends the lesson, with no button event; panel 1 stays on show
// afterwards.
TEST_F(LobbyPhaseTest, TheMapPointerClosesWhenTheMapIsShown) {
    Open();
    Go("WeaponDisplayPage");
    ASSERT_NE(Begin(6), nullptr);
    Go("SurvivalModePage");
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(Guiding());
}

struct MapCase {
    const char* name;
    int phase;
    const char* player;  // the player's stage rows
    Record record;       // after the start
    int phaseAfter;      // in memory, after the start
    bool panel;
    int phaseAfterEvent;
};

// GoogleTest finds this by argument type and prints the case's name in failure messages instead of
// its raw bytes.
void PrintTo(const MapCase& c, std::ostream* os) {
    *os << c.name;
}

class MapPanels : public LobbyPhaseTest, public ::testing::WithParamInterface<MapCase> {};

// Raid opens after 100110, blacklist after 100205; chapter 2 with blacklist stage 100105 won.
TEST_P(MapPanels, ShowOnceAfterTheUnlockStage) {
    const MapCase& c = GetParam();
    Open(c.player);
    Go("SurvivalModePage");
    // Must be listening before Begin(), because the first switch is sent while the lesson starts.
    SwipeSwitch swipe;
    ASSERT_NE(Begin(c.phase), nullptr);
    EXPECT_EQ(Stored(), c.record);
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), c.phaseAfter);
    EXPECT_EQ(Shown(), c.panel ? 0 : -1);
    EXPECT_EQ(Guiding(), c.panel);
    // The panel turns swiping off when it opens and on again when it closes; without a panel
    // neither message is sent.
    EXPECT_EQ(swipe.sent, c.panel ? std::vector<bool>{false} : std::vector<bool>{});
    Tap();
    EXPECT_FALSE(Guiding());
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), c.phaseAfterEvent);
    EXPECT_EQ(swipe.sent, c.panel ? (std::vector<bool>{false, true}) : std::vector<bool>{});
}

const char* kRaidWon = "INSERT INTO player_stage_level (player_id, stage_level_id, status) VALUES (39, 100110, 1);";
const char* kChapter2 = "INSERT INTO player_gve_stage (player_id, stage_id, count) VALUES (39, 100105, 1);";
// The row for 100206 has status 0, yet its presence is enough to keep the blacklist panel away.
const char* kBlackWonNextPlayed =
    "INSERT INTO player_stage_level (player_id, stage_level_id, status) VALUES (39, 100205, 1), (39, 100206, 0);";
const char* kBlackWon = "INSERT INTO player_stage_level (player_id, stage_level_id, status) VALUES (39, 100205, 1);";

// RaidChapterTwoNotWon, traced: the won 100105 opens chapter 2 while 100110 has no row, so the
// start stores {9, 0, 0}, sets phase 9 and shows no panel. RaidNotWon has neither, so phase 10
// stays and nothing is stored. The names end up in the test names, so they must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lobby, MapPanels,
    ::testing::Values(MapCase{"RaidShown", 10, kRaidWon, {9, 0, 0}, 10, true, 9},
                      MapCase{"RaidChapterTwoNotWon", 10, kChapter2, {9, 0, 0}, 9, false, 9},
                      MapCase{"RaidNotWon", 10, "", {-1, -1, -1}, 10, false, 10},
                      MapCase{"BlacklistShown", 9, kBlackWon, {11, 0, 0}, 11, true, 11},
                      MapCase{"BlacklistNextPlayed", 9, kBlackWonNextPlayed, {-1, -1, -1}, 9, false, 9}),
    [](const ::testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

}  // namespace
