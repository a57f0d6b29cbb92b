// The contract mode's target: drawn from a finished wave's living enemies into the placeholder rows,
// dressed with the contract's prop, and counted only when killed with the demanded part.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/actors/units/BotAgent.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/CustomComparer.h"
#include "battle/stage/StageFixture.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskKinds.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "engine/device/Settings.h"

namespace {

// A finished wave is played by sending AiLoadEnd with a list of bots; TaskManager draws a target
// from it, writes the target's tag into the contract row and marks and dresses the pawn. Kills are
// then reported straight to OnKill, and the row's count shows which ones were accepted. The
// contract is a comma-separated text in Settings: its third value is the demanded part and its
// fifth the position of the prop. Game mode, settings and TaskManager are shared state, so SetUp
// prepares them before each test. This stage id must match the level_id in the rows of
// extraConfig.
constexpr int kStage_ContractTarget = 990777;

class ContractTargetTest : public stagetest::StageTest {
protected:
    // One contract row awaiting its target and a kill-all row after it.
    std::string extraConfig() const override {
        // The 9999 in param1 is the placeholder that a wave's draw replaces with the target's tag.
        return "INSERT INTO LevelResult (id, level_id, desc, type, param1, param2, score, exp, gold, ctype, "
               "task_phase, desc_prompt) VALUES (97701, 990777, 'd', 33, 9999, 1, 0, 0, 0, 1, 0, '0'),"
               " (97702, 990777, 'd', 1, 0, 0, 0, 0, 0, 1, 0, '0');";
    }
    void SetUp() override {
        StageTest::SetUp();
        namespace fs = std::filesystem;
        fs::create_directories(fs::path(package_) / "PVE" / "GVEProp");
        // The numbers 1, 2 and 10 tell the two orders apart: with shorter names first, position 3
        // is Part_10, while plain text order would put it second.
        for (int n : {1, 2, 10})
            std::ofstream(fs::path(package_) / "PVE" / "GVEProp" / ("Part_" + std::to_string(n) + ".json"))
                << R"({"name": "Part_)" << n << R"("})";
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::GVE;
        // The bus is emptied between tests; the manager listens once.
        EventDispatcher::UnRegEvent("AiLoadEnd", engine::Handler::Of(&tm, &TaskManager::RandomAiTarget));
        EventDispatcher::RegEvent("AiLoadEnd", engine::Handler::Of(&tm, &TaskManager::RandomAiTarget));
        ui = engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();
        tm.Clear();
        tm.InitTaskWithStageId(kStage_ContractTarget, 0);
        // Part 4 is demanded and the prop at position 3 is worn.
        Contract("0,100,4,1,3,10");
    }
    void TearDown() override {
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::NONE;
        StageTest::TearDown();
    }
    static void Contract(const std::string& text) { engine::Settings::SetString("CurGVELevelData", text); }
    // A living enemy with a bot agent, a head and a back to wear props on.
    static ActionController* Bot(int tag, bool withAgent = true) {
        // The object is inactive while it is put together, so agent, head and back are in place
        // before the pawn wakes.
        auto* obj = engine::SceneObject::Create("Bot" + std::to_string(tag));
        obj->SetActive(false);
        if (withAgent) obj->AddComponent<BotAgent>()->_groupId = Wexlo::GROUP_ID::Enemy;
        auto* pawn = obj->AddComponent<ActionController>();
        pawn->_head = engine::SceneObject::Create("Head", obj);
        pawn->_back = engine::SceneObject::Create("Back", obj);
        obj->SetActive(true);
        auto data = std::make_shared<ActorData>();
        data->hp(100);
        data->tag = tag;
        pawn->InitWithData(data);
        return pawn;
    }
    static void WaveEnd(const std::vector<ActionController*>& bots) {
        Options list;
        for (auto* b : bots) list.push_back(b->gameObject());
        // The event carries a single argument that is itself the list of bots, hence the Options
        // inside an Options.
        EventDispatcher::SendEvent("AiLoadEnd", Options{std::any(list)});
    }
    // The front row is looked up anew on each call, so it stays valid after a test clears and
    // loads the tasks again.
    Task& Row() const { return *tm.CheckEndTaskList().front(); }
    void Kill(ActionController* victim, int part) {
        // Only the report is made: the pawn loses no health, so one target can be reported several
        // times with different parts.
        TaskEventData r;
        r.victim = victim;
        r.ShotPart = part;
        tm.OnKill(&r);
    }
    static int Marked(const std::vector<ActionController*>& bots) {
        int n = 0;
        for (auto* b : bots) n += b->ConfigData()->contract_model;
        return n;
    }

    TaskManager& tm = TaskManager::Instance();
    PVEUIManager* ui = nullptr;
};

TEST_F(ContractTargetTest, TheFirstWaveGivesTheRowsOneLivingTargetDressedWithTheContractsProp) {
    ActionController* dead = Bot(5);
    // A loss of 1000 against 100 health kills the bot while it stays in the wave's list.
    dead->HPChange(-1000);
    std::vector<ActionController*> first = {dead, Bot(6), Bot(7)};
    const Task* firstRow = &Row();
    WaveEnd(first);
    const int tag = Row().Param1();
    EXPECT_TRUE(tag == 6 || tag == 7) << tag;  // the dead are never drawn
    EXPECT_EQ(Marked(first), 1);
    // The tags 5, 6 and 7 stand at indexes 0 to 2, so tag 6 is first[1].
    ActionController* target = first[tag - 5];
    EXPECT_EQ(target->ConfigData()->contract_model, 1);
    EXPECT_EQ(target->ConfigData()->head, 10);  // position 3 of 1, 2, 10: a hat
    EXPECT_TRUE(Traced("contract target Bot" + std::to_string(tag) + " tag " + std::to_string(tag) + " hat Part_10"));
    // Later waves find no placeholder: nobody else is marked or dressed, the order stays.
    std::vector<ActionController*> second = {Bot(8), Bot(9)};
    WaveEnd(second);
    EXPECT_EQ(Row().Param1(), tag);
    EXPECT_EQ(Marked(second), 0);
    EXPECT_EQ(second[0]->ConfigData()->head + second[1]->ConfigData()->head, 0);
    EXPECT_EQ(&Row(), firstRow);
}

TEST_F(ContractTargetTest, NothingIsDrawnOrMarkedWhenTheEventOrTheContractFallsShort) {
    const struct {
        const char* name;
        std::string contract;
        bool withAgent;
        bool empty;
        // The expected results: param1 is 9999 while the placeholder stands and 11, the bot's tag,
        // once it is drawn. A contract that is too short or names no prop still gives the row its
        // target.
        int param1, head, back;
    } cases[] = {
        {"an empty event", "0,100,4,1,3,10", true, true, 9999, 0, 0},
        {"a target without a bot agent keeps the placeholder", "0,100,4,1,3,10", false, false, 9999, 0, 0},
        {"a short contract marks nobody", "0,100,4", true, false, 11, 0, 0},
        {"position 0 names no prop", "0,100,4,1,0,10", true, false, 11, 0, 0},
        {"position 22 names no prop", "0,100,4,1,22,10", true, false, 11, 0, 0},
        {"position 2 is prop 2: a backpack", "0,100,4,1,2,10", true, false, 11, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading the rows again brings back the placeholder that an earlier case may have
        // replaced.
        tm.Clear();
        tm.InitTaskWithStageId(kStage_ContractTarget, 0);
        Contract(c.contract);
        ActionController* bot = Bot(11, c.withAgent);
        if (c.empty) EventDispatcher::SendEvent("AiLoadEnd", Options{std::any(Options{})});
        else WaveEnd({bot});
        EXPECT_EQ(Row().Param1(), c.param1);
        EXPECT_EQ(bot->ConfigData()->head, c.head);
        EXPECT_EQ(bot->ConfigData()->back, c.back);
    }
}

TEST_F(ContractTargetTest, OnlyTheDemandedPartCountsAndAWrongPartWarnsTheLosePage) {
    ActionController* target = Bot(6);
    WaveEnd({target});
    Kill(target, 3);  // chest, not the demanded head
    EXPECT_EQ(Row().CompleteCount(), 0);
    EXPECT_TRUE(ui->GVECheckLosePageTextShow);
    // This bot never went through a wave, so it lacks the contract mark; the tag alone is not
    // enough in this mode.
    Kill(Bot(6), 4);  // the same tag but not the target
    EXPECT_EQ(Row().CompleteCount(), 0);
    Kill(target, 4);
    EXPECT_EQ(Row().CompleteCount(), 1);
    EXPECT_TRUE(Row().IsComplete());
    EXPECT_TRUE(tm.IsNeedClose_Up);
    EXPECT_EQ(static_cast<TaskKillTargetGVE&>(Row()).lastKilled.get(), target);
}

TEST_F(ContractTargetTest, AnyPartCountsAnyMarkedPawnAndOtherModesCountTheTag) {
    // A third value of 1 accepts any part, so the shot to part 2 below counts.
    Contract("0,100,1,1,3,10");
    ActionController* marked = Bot(3);
    // The mark is set by hand and no wave is sent, so param1 is still 9999 and the kill counts by
    // the mark, not the tag.
    marked->ConfigData()->contract_model = 1;
    Kill(marked, 2);
    EXPECT_EQ(Row().CompleteCount(), 1);
    Contract("0,100");  // a short contract counts nothing
    Kill(marked, 2);
    EXPECT_EQ(Row().CompleteCount(), 1);

    // Outside the contract mode neither mark nor part matters: with param1 set to 8, the kill of
    // tag 7 is ignored and that of tag 8 counts, although part 2 was hit.
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::NONE;
    tm.Clear();
    tm.InitTaskWithStageId(kStage_ContractTarget, 0);
    Row().data->param1 = 8;
    Kill(Bot(7), 4);
    Kill(Bot(8), 2);
    EXPECT_EQ(Row().CompleteCount(), 1);
}

TEST(CustomComparer, ShorterNamesFirstThenCodeUnits) {
    const struct {
        const char *x, *y;
        // Length decides first: Part_2 has 6 characters and Part_10 has 7, so it comes before it.
        // At equal length the first differing character decides, and é (233) comes after z (122).
        // The prop positions above rest on this order.
        int order;
    } cases[] = {{"Part_2", "Part_10", -1}, {"Part_10", "Part_2", 1}, {"Part_10", "Part_11", -1},
                 {"Part_3", "Part_3", 0},   {"Part_é", "Part_z", 1}};
    for (const auto& c : cases) EXPECT_EQ(CustomComparer::Compare(std::string(c.x), std::string(c.y)), c.order) << c.x;
}

}  // namespace
