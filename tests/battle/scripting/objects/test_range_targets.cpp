// Range targets: the board's pop-up, death and slide, the bound variant, and the timed target.
#include <gtest/gtest.h>

#include "battle/scripting/objects/ObjectsFixture.h"
#include "battle/scripting/objects/TargetController.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace {

// Drives the range targets through their life frame by frame: popping up, being shot, sliding
// between two ends, sitting on a spawn point and timing out. Board builds a plain board with a
// head and initialises it, leaving Spawn to each test; the bound and timed variants are put
// together in their own tests. A frame lasts an eighth of a second, so the frame counts are chosen
// to land just before and just after a deadline.
class RangeTargetTest : public objectstest::ObjectsTest {
protected:
    static TargetController* Board(bool popUp) {
        auto* obj = engine::SceneObject::Create("Target");
        // The head must be assigned before activation, and the record is handed over after it.
        obj->SetActive(false);
        auto* board = obj->AddComponent<TargetController>();
        board->isNeedAniamtion = popUp;
        auto* head = engine::SceneObject::Create("Head", obj);
        head->AddComponent<engine::BoxCollider>();
        board->head = head;
        obj->SetActive(true);
        board->InitWithData(Record(1));
        return board;
    }
};

TEST_F(RangeTargetTest, ABoardFlipsUpOnSpawnAndAimsAtItsHeadWhateverThePart) {
    TargetController* board = Board(true);
    board->Spawn();
    EXPECT_EQ(Pawn::AlivedPawns().back().get(), board);
    engine::Engine::RunFrames(4);  // 90 degrees at 360 a second take a quarter second
    const engine::Vector3 e = board->transform().eulerAngles();
    // A quarter turn backwards, -90, reads as 270 once wrapped into 0 to 360. The four frames last
    // 0.5 s, twice what the turn needs, so this also shows that the board stops there.
    EXPECT_NEAR(e.x, 270, 0.01);
    EXPECT_EQ(board->GetPosByBodyPart(BodyPart::LEG), &board->head->transform());
    EXPECT_EQ(board->GetPosByBodyPart(BodyPart::HEAD), &board->head->transform());
}

TEST_F(RangeTargetTest, AKilledBoardLetsShotsThroughAtOnceAndIsHiddenAfterASecond) {
    TargetController* board = Board(false);
    board->Spawn();
    engine::Ref<engine::SceneObject> obj = board->gameObject();
    board->OnHit(nullptr, 5, {}, {}, Wexlo::BodyType::Head, nullptr, false);
    EXPECT_FALSE(board->head->GetComponent<engine::BoxCollider>()->enabled());
    // A dead board leaves the list of living pawns straight away, although its object stays
    // visible for another second.
    for (auto& p : Pawn::AlivedPawns()) EXPECT_NE(p.get(), board);
    engine::Engine::RunFrames(8);  // 1 s
    EXPECT_TRUE(obj->activeSelf());
    // Eight frames make exactly 1 s and the board is still shown; the ninth frame hides it.
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(RangeTargetTest, ASlideWithEndsCloserThanOneRestsAtOnceAndOnlyFlipsItsHeading) {
    TargetController* board = Board(false);
    board->Spawn();
    // The end lies 0.5 to the left, closer than 1, with a speed of 2 and a rest of 0.25 s.
    board->MoveToTarget(board->transform().position() - engine::Vector3(0.5f, 0, 0), 2, 0.25f);
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(board->_isMoveWaiting);
    const engine::Vector3 rest = board->transform().position();
    engine::Engine::RunFrames(2);  // the rest runs out: heading back to the start
    EXPECT_TRUE(board->_isMoveStartPoint);
    EXPECT_FALSE(board->_isMoveWaiting);
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(board->_isMoveWaiting);
    // One frame of 0.125 s at speed 2 moves the board 0.25, and 0.25 squared is 0.0625.
    EXPECT_NEAR(engine::SqrMagnitude(board->transform().position() - rest), 0.0625f, 1e-4);  // 0.25 to the right
}

TEST_F(RangeTargetTest, ABoardBoundToItsSpawnPointSitsOnItWithoutPoppingUp) {
    auto* point = engine::SceneObject::Create("SpawnPoint");
    point->transform().setPosition({3, 0, 4});
    TargetController* board = nullptr;
    {
        auto* obj = engine::SceneObject::Create("Bound");
        board = obj->AddComponent<TargetController_BindSpawnPoint>();
    }
    auto data = Record(1);
    // The point has to be in the record before InitWithData, which is how the board gets to know
    // it.
    data->spawnPoint = point;
    board->InitWithData(data);
    board->Spawn();
    EXPECT_EQ(board->transform().parent(), &point->transform());
    EXPECT_NEAR(engine::SqrMagnitude(board->transform().position() - engine::Vector3(3, 0, 4)), 0, 1e-6);
    EXPECT_EQ(Pawn::AlivedPawns().back().get(), board);
}

TEST_F(RangeTargetTest, ATimedTargetFallsAfterEightSecondsOrAtOnceWhenHit) {
    // The hit run ends at the continue, so the checks of the eight-second limit belong to the run
    // left alone.
    for (bool hit : {false, true}) {
        SCOPED_TRACE(hit ? "hit at 2 s" : "left alone");
        auto* unit = engine::SceneObject::Create("Timed");
        unit->SetActive(false);
        auto* agent = unit->AddComponent<battletest::NotingAgent>();
        auto* timed = unit->AddComponent<TargetActionController>();
        unit->SetActive(true);
        timed->InitWithData(Record(100));
        objectstest::Unit victim{unit, timed, agent};
        engine::Ref<engine::SceneObject> obj = victim.obj;
        engine::Engine::RunFrames(16);  // 2 s
        if (hit) {
            timed->OnHit(nullptr, 30, {}, {}, Wexlo::BodyType::Head, nullptr, false);
            EXPECT_EQ(victim.agent->Count("hit 30 strike 0x0"), 1);
            // The fall takes the same two frames whether a hit or the clock starts it.
            engine::Engine::RunFrames(2);  // 0.25 s
            EXPECT_FALSE(obj->activeSelf());
            continue;
        }
        // With the 16 frames above this makes 63, or 7.875 s, one frame short of the limit.
        engine::Engine::RunFrames(47);
        EXPECT_FALSE(timed->flag);
        engine::Engine::RunFrames(1);  // 8 s after it was enabled
        EXPECT_TRUE(timed->flag);
        EXPECT_TRUE(obj->activeSelf());
        engine::Engine::RunFrames(2);
        EXPECT_FALSE(obj->activeSelf());
    }
}

}  // namespace
