// The cut-scene player: the battle view switched off and back, one end per play (skips included),
// persistent animators, ids and stages without animators, and overlapping plays.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/GameRoutineAnimation.h"
#include "battle/weapons/PVECameraController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"

namespace {

using battletest::BattleTest;

// Builds the least a cut-scene needs: a battle camera, an interface canvas and the player itself.
// Tests add entries, start a play and step frames of 1/8 s, so a time in seconds times eight gives
// the number of frames.
class GameRoutineAnimationTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();  // frames of 1/8 s
        // The clip lasts 2 s, or 16 frames; the tests run 17 to be past its end. The state name
        // must keep this spelling, and Idle is the default, so the clip does not start by itself.
        engine::AnimatorController::Register("Test/Cut", nlohmann::json::parse(R"({
            "clips": [{"name": "cut", "length": 2}],
            "layers": [{"name": "Base", "defaultState": "Base.Idle",
                        "states": [{"name": "Idle"}, {"name": "AnimaionEvent", "clip": "cut"}]}]})"));
        auto* camObj = engine::SceneObject::Create("BattleCamera");
        camera = camObj->AddComponent<engine::Camera>();
        camObj->AddComponent<PVECameraController>();
        auto* uiObj = engine::SceneObject::Create("BattleUI");
        canvas = uiObj->AddComponent<engine::Canvas>();
        // The canvas is reached through PVEUIManager, so without this link a camera scene would
        // have no interface to switch off.
        uiObj->AddComponent<PVEUIManager>()->canvas = canvas;
        player = engine::SceneObject::Create("AnimatorManager")->AddComponent<GameRoutineAnimation>();
    }
    // An entry of cut-scene `id`, its animator object inactive as the scene holds it.
    EventAnimator& Entry(int id, bool isCamera, bool isExist = false, float delay = 0) {
        auto* obj = engine::SceneObject::Create("cut" + std::to_string(player->EventsAnimaoter.size()));
        auto* animator = obj->AddComponent<engine::Animator>();
        animator->setRuntimeAnimatorController(engine::AnimatorController::Load("Test/Cut"));
        obj->SetActive(false);
        EventAnimator e;
        e.ID = id;
        e.IsCamera = isCamera;
        e.IsExist = isExist;
        e.delayTime = delay;
        e._animator = animator;
        player->EventsAnimaoter.push_back(e);
        // The reference points into the vector, and adding another entry can move its elements. A
        // caller must finish with it before calling Entry again.
        return player->EventsAnimaoter.back();
    }
    // True only when both parts are on, so a false result does not tell which one is off.
    bool ViewOn() const { return camera->enabled() && canvas->enabled(); }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    GameRoutineAnimation* player = nullptr;
};

TEST_F(GameRoutineAnimationTest, OnlyACameraSceneSwitchesTheViewOffUntilItsEnd) {
    Entry(1, true);
    Entry(2, false);
    int ends = 0;
    // Scene 2 has no camera entry: it counts as playing, yet the battle view stays on.
    player->Playecutscenes(2, [&] { ++ends; });
    EXPECT_TRUE(ViewOn());
    EXPECT_TRUE(player->ISPlayerAniamtor());
    engine::Engine::RunFrames(17);
    EXPECT_EQ(ends, 1);

    player->Playecutscenes(1, [&] { ++ends; });
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(canvas->enabled());
    EXPECT_EQ(player->AnimatorEventIDforEnd, 1);
    engine::Engine::RunFrames(12);  // 1.5 s of its 2
    EXPECT_FALSE(ViewOn());
    // Together with the 12 frames before, this makes 17, or 2.125 s, just past the clip's 2 s.
    engine::Engine::RunFrames(5);
    EXPECT_TRUE(ViewOn());
    EXPECT_FALSE(player->ISPlayerAniamtor());
    EXPECT_EQ(player->AnimatorEventIDforEnd, 0);
    EXPECT_EQ(ends, 2);
}

TEST_F(GameRoutineAnimationTest, ARecordWithoutTheCameraFieldTakesTheCamera) {
    // The fixture's player has to be gone first, and the frame lets the destruction finish; a
    // second player would remove itself and leave nothing to test.
    engine::SceneObject::Destroy(player->gameObject());
    engine::Engine::Frame();
    engine::Templates::Register("Test/CutScenes", nlohmann::json::parse(R"({
        "name": "AnimatorManager",
        "components": [{"type": "GameRoutineAnimation",
                        "fields": {"EventsAnimaoter": [{"ID": 1, "_animator": "Cut"}]}}],
        "children": [{"name": "Cut", "active": false,
                      "components": [{"type": "Animator", "fields": {"controller": "Test/Cut"}}]}]})"));
    engine::SceneObject* obj = engine::Instantiate(engine::Templates::Load("Test/CutScenes"));
    auto* loaded = obj ? obj->GetComponent<GameRoutineAnimation>() : nullptr;
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->EventsAnimaoter.size(), 1u);
    // The template's record names no IsCamera, so the field keeps its default of true and the play
    // below must switch the view off.
    EXPECT_TRUE(loaded->EventsAnimaoter[0].IsCamera);
    loaded->Playecutscenes(1, [] {});
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(canvas->enabled());
}

TEST_F(GameRoutineAnimationTest, ASkipEndsAtOnceAndTheEndRunsOnce) {
    Entry(1, true);
    int ends = 0;
    player->Playecutscenes(1, [&] { ++ends; });
    engine::Engine::Frame();
    // The end callback runs inside this call, which is why it is checked without another frame.
    player->SkipAniamtion();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ViewOn());
    EXPECT_FALSE(player->isExcute);
    player->SkipAniamtion();  // nothing waits any more
    // These 20 frames are 2.5 s, long enough for the skipped play's own end step to come due after
    // its 2 s.
    engine::Engine::RunFrames(20);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player->isExcute);  // the skipped play's end step only reset it
}

TEST_F(GameRoutineAnimationTest, PersistentAnimatorsStayAndSeveralEntriesEndOnceAfterTheLongest) {
    EventAnimator& kept = Entry(1, false, true);
    auto* batchObj = engine::SceneObject::Create("batch");
    BatchAnimators batch;
    batch._animator = batchObj->AddComponent<engine::Animator>();
    // Half a second is 4 frames, so the batch object is on by the check after 5.
    batch.delayTime = 0.5f;
    batchObj->SetActive(false);
    // Must come before the next Entry call, which may leave the reference dangling.
    kept.BatchAnimator.push_back(batch);
    Entry(1, false, false, 1);  // ends at 3 s
    int ends = 0;
    player->Playecutscenes(1, [&] { ++ends; });
    engine::Engine::RunFrames(5);
    EXPECT_TRUE(batchObj->activeSelf());
    engine::Engine::RunFrames(18);  // 2.875 s
    EXPECT_EQ(ends, 0);
    // Frame 25, or 3.125 s: the later entry has finished its 1 s delay and 2 s clip, and the two
    // entries share one end callback.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player->EventsAnimaoter[0]._animator->gameObject()->activeSelf());
    // Staying on applies to the entry's own animator only; a batch animator attached to it is
    // still switched off at the end.
    EXPECT_FALSE(batchObj->activeSelf());
    EXPECT_FALSE(player->EventsAnimaoter[1]._animator->gameObject()->activeSelf());
}

TEST_F(GameRoutineAnimationTest, NothingToPlayEndsAtOnce) {
    Entry(1, true);
    int ends = 0;
    player->Playecutscenes(7, [&] { ++ends; });  // no entry
    // The callback has already run when Playecutscenes returns, and the view was never touched,
    // although the one entry present is a camera scene.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ViewOn());
    player->Playecutscenes(0, [&] { ++ends; });  // id 0 plays nothing and calls nothing
    EXPECT_EQ(ends, 1);

    engine::SceneObject::Destroy(player->gameObject());
    // Lets the destruction finish, so that PlayOrEnd finds no player and runs the callback itself.
    engine::Engine::Frame();
    GameRoutineAnimation::PlayOrEnd(1, [&] { ++ends; });  // a stage without cut-scenes
    EXPECT_EQ(ends, 2);
}

TEST_F(GameRoutineAnimationTest, OverlappingPlaysCleanUpTheirOwnAnimators) {
    Entry(1, true);
    Entry(2, false, false, 1);  // ends at 3 s
    int first = 0, second = 0;
    player->Playecutscenes(1, [&] { ++first; });
    engine::Engine::Frame();
    player->Playecutscenes(2, [&] { ++second; });
    // The first play is now 18 frames old, or 2.25 s, and over; the second has run 2.125 s of its
    // 3.
    engine::Engine::RunFrames(17);  // the first ends; the second's entry is still on
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(ViewOn());
    EXPECT_FALSE(player->EventsAnimaoter[0]._animator->gameObject()->activeSelf());
    // The end of the older play must not clear the shared playing state or the id, since both now
    // belong to the newer one.
    EXPECT_TRUE(player->ISPlayerAniamtor());
    EXPECT_EQ(player->AnimatorEventIDforEnd, 2);
    // Brings the second play to 25 frames, or 3.125 s, past its end.
    engine::Engine::RunFrames(8);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(player->ISPlayerAniamtor());  // the pause button works again
}

TEST_F(GameRoutineAnimationTest, ASecondPlayerRemovesItself) {
    auto* otherObj = engine::SceneObject::Create("Other");
    otherObj->AddComponent<GameRoutineAnimation>();
    // The check on the removed component needs this frame. The first player stays the Instance,
    // and only the extra component goes, not its object.
    engine::Engine::Frame();
    EXPECT_EQ(GameRoutineAnimation::Instance.get(), player);
    EXPECT_EQ(otherObj->GetComponent<GameRoutineAnimation>(), nullptr);
}

}  // namespace
