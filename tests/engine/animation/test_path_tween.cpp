// Path and world-move tweens: even speed along the path, point callbacks with their index, step
// completion, pause, restart with its delay, kill, endless yoyo, and the move's completion.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/PathTween.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class PathTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Time::setFrameStep(0.125f);
        obj = SceneObject::Create("mover");
    }
    // From (0,0,0): 2 units up x, then 2 up y, then 4 up z (length 8), linear over 8 s.
    std::shared_ptr<PathTween> Make(std::vector<int>& reached) {
        auto t = PathTween::Path(obj->transform(), {{2, 0, 0}, {2, 2, 0}, {2, 2, 4}}, 8);
        t->SetEase(Ease::Linear);
        t->OnWaypointChange([&reached](int i) { reached.push_back(i); });
        return t;
    }
    SceneObject* obj = nullptr;
};

}  // namespace

TEST_F(PathTweenTest, RunsAtEvenSpeedAndReportsEachPointOnce) {
    std::vector<int> reached;
    int steps = 0, done = 0;
    auto t = Make(reached);
    t->OnStepComplete([&] { ++steps; })->OnComplete([&] { ++done; });
    Engine::RunFrames(8);  // 1 s: a unit along x
    EXPECT_NEAR(obj->transform().position().x, 1, 1e-4);
    EXPECT_EQ(reached, (std::vector<int>{0}));
    Engine::RunFrames(24);  // 4 s: x done, y done
    EXPECT_NEAR(obj->transform().position().y, 2, 1e-4);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    Engine::RunFrames(40);
    EXPECT_NEAR(obj->transform().position().z, 4, 1e-4);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(PathTweenTest, PauseHoldsAndRestartWithDelayReportsAfresh) {
    std::vector<int> reached;
    auto t = Make(reached);
    t->SetDelay(1);
    Engine::RunFrames(8 + 24);  // the delay, then 3 s
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    t->Pause();
    const Vector3 held = obj->transform().position();
    Engine::RunFrames(16);
    EXPECT_EQ(obj->transform().position(), held);
    reached.clear();
    t->Restart();
    // Restart puts it at the start (point 0) and waits the delay again.
    EXPECT_EQ(reached, (std::vector<int>{0}));
    EXPECT_EQ(obj->transform().position(), Vector3(0, 0, 0));
    Engine::RunFrames(8);
    EXPECT_EQ(obj->transform().position(), Vector3(0, 0, 0));
    Engine::RunFrames(16);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
}

TEST_F(PathTweenTest, KillStopsWhereItStandsWithoutCallbacks) {
    std::vector<int> reached;
    int done = 0;
    auto t = Make(reached);
    t->OnComplete([&] { ++done; });
    Engine::RunFrames(8);
    t->Kill();
    const Vector3 held = obj->transform().position();
    Engine::RunFrames(80);
    EXPECT_EQ(obj->transform().position(), held);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(reached.size(), 1u);
}

TEST_F(PathTweenTest, EndlessYoyoGoesBackAndForth) {
    auto t = PathTween::Path(obj->transform(), {{4, 0, 0}}, 1);
    t->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
    std::vector<int> reached;
    t->OnWaypointChange([&reached](int i) { reached.push_back(i); });
    Engine::RunFrames(8);
    EXPECT_NEAR(obj->transform().position().x, 4, 1e-4);
    Engine::RunFrames(4);
    EXPECT_NEAR(obj->transform().position().x, 2, 1e-4);
    Engine::RunFrames(4 + 8 * 10);
    EXPECT_NEAR(obj->transform().position().x, 0, 1e-4);
    EXPECT_TRUE(t->IsActive());
    // The start, then twelve runs, each ending at one end or the other.
    EXPECT_EQ(reached.size(), 13u);
}

TEST_F(PathTweenTest, TheTargetsDeathKillsIt) {
    auto t = PathTween::Path(obj->transform(), {{4, 0, 0}}, 1);
    Engine::RunFrames(2);
    SceneObject::Destroy(obj);
    Engine::RunFrames(2);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(PathTweenTest, WorldMoveReachesItsEndAndCompletes) {
    auto parent = SceneObject::Create("parent");
    parent->transform().setPosition({10, 0, 0});
    obj->transform().SetParent(&parent->transform());
    obj->transform().setPosition({10, 0, 0});
    int done = 0;
    PathTween::Move(obj->transform(), {10, 0, 3}, 0.5f)->OnComplete([&] { ++done; });
    Engine::RunFrames(4);
    EXPECT_NEAR(obj->transform().position().z, 3, 1e-4);
    EXPECT_NEAR(obj->transform().position().x, 10, 1e-4);
    EXPECT_EQ(done, 1);
}
