// The combo display: the bar over the assess score and its drain, the kill counter and the head-shot
// labels with their objective events, and the modes that show it.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/feedback/ComboManager.h"
#include "common/GlobalMiscData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ProgressBar.h"

namespace {

using battletest::BattleTest;

// Runs the combo display on hand-made widgets and watches what a score or a kill does to them. The
// score lives in the shared battle data: each frame the display draws it on the bar and then
// drains it by the attenuator. Kills go in through ShowKill, which updates the counter and labels
// and raises events on the shared TaskManager. Managers used here outlive a single test, so
// handlers and the game mode have to be put back by the test that changed them.
class ComboManagerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        auto* ui = engine::SceneObject::Create("Combo");
        // The object stays inactive while its widgets are wired, so the display first wakes with
        // every reference in place.
        ui->SetActive(false);
        combo = ui->AddComponent<ComboManager>();
        combo->comboProgress = engine::SceneObject::Create("bar", ui)->AddComponent<Wexlo::ProgressBar>();
        combo->comboHeadNum = engine::SceneObject::Create("head", ui)->AddComponent<engine::Text>();
        combo->killNum = engine::SceneObject::Create("kills", ui)->AddComponent<engine::Text>();
        combo->leftComboBG = engine::SceneObject::Create("left", ui);
        combo->isComboShow = true;
        combo->attenuator = 2;
        ui->SetActive(true);
        auto player = MakeCharacter<battletest::NotingPlayer>("Soldier", Wexlo::GROUP_ID::LocalPlayer,
                                                             [](engine::SceneObject*) {});
        Wexlo::ActorManager::Instance().RegisterActor(player.pawn, Wexlo::GROUP_ID::LocalPlayer);
    }
    static BattleDataManager& Data() { return PVEGameManager::Instance().DataManager(); }
    ComboManager* combo = nullptr;
};

TEST_F(ComboManagerTest, TheBarShowsAndDrainsTheAssessScore) {
    struct Case {
        float score;
        float bar;        // after one frame
        float fullUntil;  // seconds the bar stays full
        float drained;    // seconds until the score is gone, at 2 points a second
    };
    // The bar is score / 8, capped at 1, so 4 gives 0.5 and 12 gives 1. A frame drains 2 * 0.125 =
    // 0.25 points.
    for (const Case& c : {Case{4, 0.5f, 0, 2}, Case{12, 1, 2, 6}}) {
        Data().Assess_Score(c.score);
        engine::Engine::Frame();
        // Exactly 4 / 8 after a frame that also drained 0.25, so the bar is drawn from the score
        // before the drain.
        EXPECT_FLOAT_EQ(combo->comboProgress->Progress(), c.bar) << c.score;
        int ran = 1;
        if (c.fullUntil > 0) {  // full while the score is at least 8
            // With 12 points, frame 17 draws 12 - 16 * 0.25 = 8, still full; frame 18 draws 7.75.
            engine::Engine::RunFrames(static_cast<int>(c.fullUntil * 8));
            EXPECT_FLOAT_EQ(combo->comboProgress->Progress(), 1) << c.score;
            engine::Engine::Frame();
            EXPECT_LT(combo->comboProgress->Progress(), 1) << c.score;
            ran += static_cast<int>(c.fullUntil * 8) + 1;
        }
        // Stops one frame short of empty: for 12 points 18 frames have run, 29 more make 47 and
        // leave 0.25, and the 48th takes the rest.
        engine::Engine::RunFrames(static_cast<int>(c.drained * 8) - 1 - ran);
        EXPECT_GT(Data().Assess_Score(), 0) << c.score;
        engine::Engine::Frame();
        EXPECT_LE(Data().Assess_Score(), 0) << c.score;
        engine::Engine::Frame();
        EXPECT_FLOAT_EQ(combo->comboProgress->Progress(), 0) << c.score;
    }
}

TEST_F(ComboManagerTest, KillsCountEvenUnshownAndDoubleHeadShotsReachTheObjectives) {
    int combos = 0, doubles = 0;
    auto& tasks = TaskManager::Instance();
    // Named slots, because the same objects are needed again to unsubscribe.
    Task::EventHandler::Slot onCombo([&](TaskEventData*) { ++combos; });
    Task::EventHandler::Slot onDouble([&](TaskEventData*) { ++doubles; });
    tasks.onComboHeadShoot += onCombo;
    tasks.onDounbleHeadShoot += onDouble;
    combo->ShowKill(0, 0, 0, nullptr);
    EXPECT_FALSE(combo->killNum->gameObject()->activeSelf());
    EXPECT_EQ(combo->CountKill(), 1);
    combo->ShowKill(2, 2, 2, nullptr);
    EXPECT_EQ(combo->killNum->text(), "2");
    EXPECT_EQ(combo->comboHeadNum->text(), "双杀爆头");
    EXPECT_EQ(combos, 1);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(combo->MultipleCombos().size(), 2u);
    // The handlers capture local counters by reference, so leaving them on the shared manager
    // would let a later event write to dead variables.
    tasks.onComboHeadShoot -= onCombo;
    tasks.onDounbleHeadShoot -= onDouble;
    combo->ClearCountKill();
    EXPECT_TRUE(combo->MultipleCombos().empty());
    engine::Engine::RunFrames(8);  // the labels go after 1 s
    EXPECT_FALSE(combo->comboHeadNum->gameObject()->activeSelf());

    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::BlackList;
    combo->ShowComboInfo(1, 0, 1, engine::Vector3(0), Data(), nullptr);
    // Stays at the 0 that ClearCountKill left, so a kill reported in this mode is not counted.
    EXPECT_EQ(combo->CountKill(), 0);
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::NONE;
}

}  // namespace
