// The end of a battle: the report handed to the main stages' end service, its once-per-run latch,
// the frame-rate tuning and the road of a refused report.
#include "app/GameRoot.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/StageFixture.h"
#include "common/GlobalMiscData.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"

namespace {

// Every test here starts on a freshly loaded stage 100199 in SinglePVE mode, and the mode goes
// back to NONE afterwards because its holder is shared by all tests.
class EndGameTest : public stagetest::StageTest {
protected:
    // Objectives 11 (5, 0) and 12 (0, 0): conditions that count kills of tags 5 and 0.
    std::string extraConfig() const override {
        // Row 13 has ctype 2, the fail kind. It is there to show that such an objective stays out
        // of the report's result.
        return ""
               "INSERT INTO LevelResult (id, level_id, \"desc\", type, param1, param2, ctype) VALUES "
               "(11, 100199, 'a', 13, 5, 0, 0), (12, 100199, 'b', 13, 0, 0, 0), (13, 100199, 'c', 20, 0, 0, 2);";
    }
    int stageId() const override { return 100199; }
    void SetUp() override {
        StageTest::SetUp();
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::SinglePVE;
        PVEGameManager::Instance().skills = nullptr;
        LoadStage();
        // This pointer belongs to the loaded battle, so a test that calls LoadStage again must
        // fetch it again.
        level = PVELevelManager::Instance();
        ASSERT_NE(level, nullptr);
    }
    void TearDown() override {
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::NONE;
        StageTest::TearDown();
    }
    static int Count(const std::string& text) {
        int n = 0;
        // Adds one for each captured line that holds the text, however often it occurs in that
        // line. The capture keeps growing during a test, so a repeated check needs the count from
        // before.
        for (const auto& l : engine::Trace::Captured()) n += l.find(text) != std::string::npos;
        return n;
    }
    PVELevelManager* level = nullptr;
};

TEST_F(EndGameTest, TheReportCarriesTheObjectivesAndIsSentOnce) {
    TaskEventData kill;
    auto* obj = engine::SceneObject::Create("Target");
    obj->SetActive(false);
    auto* pawn = obj->AddComponent<Pawn>();
    obj->SetActive(true);
    auto data = std::make_shared<ActorData>();
    // Tag 5 matches objective 11 only, so one kill moves it to 1 and leaves objective 12, which
    // counts tag 0, at 0.
    data->tag = 5;
    pawn->ConfigData(data);
    kill.victim = pawn;
    TaskManager::Instance().OnKill(&kill);

    level->EndGame(true);
    EXPECT_FALSE(level->IsBattleProcessing());
    const auto& report = level->lastReport;
    EXPECT_EQ(report.at("id"), "100199");
    EXPECT_EQ(report.at("win"), "1");
    // An entry reads id=param1|param2|count, so 11=5|0|1 is objective 11 with parameters 5 and 0
    // and one kill.
    EXPECT_EQ(report.at("result"), "11=5|0|1,12=0|0|0");  // the fail objective is left out
    EXPECT_EQ(report.at("props"), "");                     // no battle props
    EXPECT_EQ(report.at("killAward"), "1=0,2=0,3=0,4=0,5=0,6=0,7=0,8=0,9=0,10=0");
    // In this mode the key is missing altogether, not sent with an empty value.
    EXPECT_EQ(report.count("fid"), 0u);
    EXPECT_EQ(Count("report sent to StageEndService"), 1);

    // The latch ignores the verdict: neither a repeated win nor a later loss sends a second
    // report.
    level->EndGame(true);
    level->EndGame(false);
    EXPECT_EQ(Count("report sent to StageEndService"), 1);
}

TEST_F(EndGameTest, TheMeasuredFrameRateChoosesTheSavedOne) {
    struct Case {
        int average, fps;
        std::string quality;
    };
    // The cases sit on both sides of each limit: 55 still gives 60 frames and High, 54 down to 41
    // give 30 and Low, and 40 keeps 30 but drops to VeryLow.
    for (const Case& c : {Case{58, 60, GameRoot::Quality::High}, Case{55, 60, GameRoot::Quality::High},
                          Case{54, 30, GameRoot::Quality::Low}, Case{41, 30, GameRoot::Quality::Low},
                          Case{40, 30, GameRoot::Quality::VeryLow}}) {
        auto [fps, quality] = PVELevelManager::TunedPerformance(c.average);
        EXPECT_EQ(fps, c.fps) << c.average;
        EXPECT_EQ(quality, c.quality) << c.average;
    }
    // Replaces the measurement with a fixed 54, which falls just under the limit of 55, so EndGame
    // must store a lock of 30.
    level->mCheckGameFps = [] { return 54; };
    level->EndGame(true);
    EXPECT_EQ(GameRoot::Instance()->LockFps, 30);
}

TEST_F(EndGameTest, ARefusedReportOpensOnePopUpBackToTheLobby) {
    // The lobby's way out of the battle, empty here.
    engine::SceneManager::Register("LeaveGame", {{"objects", nlohmann::json::array()}});
    for (auto type : {PVELevelManager::ResponseType::LogicError, PVELevelManager::ResponseType::SystemError}) {
        // Cleared in each round, so that the pop-up of the first error type cannot pass for that
        // of the second.
        HudManager::Instance().lastSimplePop = {};
        level->_responseType = type;
        level->_errorCode = 702;
        // The response fields are set by hand, as if the service had answered; both error types
        // must lead to the same pop-up even though the battle was won.
        level->TryShowResult(PVELevelManager::RequestFrom::Http, true);
        auto& pop = HudManager::Instance().lastSimplePop;
        ASSERT_TRUE(pop.actionMBtn);
        // Calls the button's action directly, as a press would; only this sends the player to the
        // lobby scene.
        pop.actionMBtn();
        EXPECT_EQ(PageManager::Instance()._sceneName, "UIScene");
        PageManager::Instance()._sceneName.clear();
        Frames(2);  // the empty scene is in: the battle is gone
        // The loading flag is static and outlives the scene change, so it is lowered by hand
        // before the stage is loaded for the next round.
        PageManager::_inLoadingS = false;
        LoadStage();
        level = PVELevelManager::Instance();
        ASSERT_NE(level, nullptr);
    }
}

TEST_F(EndGameTest, KillsWithinEightSecondsContinueTheCombo) {
    auto* player = Wexlo::ActorManager::Instance().LocalPlayer();
    ASSERT_NE(player, nullptr);
    auto& gm = PVEGameManager::Instance();
    auto kill = [&] {
        auto* obj = engine::SceneObject::Create("Enemy");
        auto* pawn = obj->AddComponent<Pawn>();
        gm.OnKilled(player->AIAgent(), pawn, 2, engine::Vector3());
    };
    kill();
    EXPECT_EQ(gm.DataManager().CurrentCombo(), 1);
    // An eighth of a second under the limit, so the second kill still raises the combo to 2.
    Frames(7.875f);  // just below 8 s of game time
    kill();
    EXPECT_EQ(gm.DataManager().CurrentCombo(), 2);
    // A gap of the full 8 s is already too long. The next kill starts a new combo, which counts
    // that kill itself and so reads 1, not 0.
    Frames(8);
    kill();
    EXPECT_EQ(gm.DataManager().CurrentCombo(), 1);
}

TEST_F(EndGameTest, EveryModeSendsItsReportToItsOwnService) {
    using Mode = GlobalMiscData::GameMode;
    // Several modes share a service, and Tutorial has none: there EndGame only traces that fact.
    const std::pair<Mode, std::string> routes[] = {
        {Mode::SinglePVE, "report sent to StageEndService"},
        {Mode::RewardMode, "report sent to RewardEndService"},
        {Mode::BlackList, "report sent to SpecialActionEndService"},
        {Mode::TargetRange, "report sent to TargetRangeEndService"},
        {Mode::GVE, "report sent to TargetRangeEndService"},
        {Mode::MultipleHit, "report sent to MultipleStageEndService"},
        {Mode::FinalMode, "report sent to MultipleStageEndService"},
        {Mode::Activity, "report sent to MultipleStageEndService"},
        {Mode::Tutorial, "no end service for this mode"},
    };
    for (const auto& [mode, line] : routes) {
        SCOPED_TRACE(line + " " + std::to_string(static_cast<int>(mode)));
        // The mode changes on a stage that is already loaded: RewardMode, for example, is set on
        // the stage loaded during the SinglePVE round. EndGame therefore has to read the mode when
        // it is called, not when the battle starts.
        GlobalMiscData::Instance()._gameMode = mode;
        // MultipleHit, FinalMode and Activity expect the same line, so only the increase over the
        // earlier count proves that this round sent its report.
        const int before = Count(line);
        level->EndGame(false);
        EXPECT_EQ(Count(line), before + 1);
        LoadStage();  // a new battle: one report per run
        level = PVELevelManager::Instance();
        ASSERT_NE(level, nullptr);
    }
}

}  // namespace
