// The legacy clip player: the default and named clips, layers, cross-fades, "is playing", clips
// that end or loop, mixed copies and stop.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Each test gets its own door from a template and drives it with fixed frames. The step of 0.125 s
// is exact in binary, so clip ends fall on whole frames: four frames for the 0.5 s clips, eight
// for one pass of swing.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Time::setFrameStep(0.125f);
        Templates::Register("Test/Door", nlohmann::json::parse(R"({"name": "Door", "components": [
            {"type": "Animation", "fields": {"clip": "open", "playAutomatically": false,
             "clips": [{"name": "open", "length": 0.5}, {"name": "close", "length": 0.5},
                       {"name": "swing", "length": 1, "loop": true}, {"length": 3}]}}]})"));
    }
    static Animation* Door() { return Instantiate(Templates::Load("Test/Door"))->GetComponent<Animation>(); }
};

TEST_F(AnimationTest, ClipsPlayOnTheirLayerAndEndUnlessTheyLoop) {
    auto* a = Door();
    // The template lists four clips, but the one without a name is dropped with a log line.
    EXPECT_EQ(a->GetClipCount(), 3);
    EXPECT_TRUE(Log::Contains("animation clip without a name"));
    EXPECT_FALSE(a->isPlaying());  // not played automatically
    EXPECT_TRUE(a->Play());
    EXPECT_TRUE(a->IsPlaying("open"));
    Engine::RunFrames(3);
    EXPECT_TRUE(a->IsPlaying("open"));
    Engine::RunFrames(1);
    EXPECT_FALSE(a->IsPlaying("open"));  // 0.5 s played
    // An ended clip keeps its final time instead of rewinding to 0.
    EXPECT_EQ(a->GetState("open")->time, 0.5f);

    a->Play("swing");
    a->GetState("close")->layer = 1;
    a->Play("close");  // another layer: both play
    // Twenty frames are 2.5 s: past the end of close, but just two and a half passes of the
    // looping swing.
    Engine::RunFrames(20);
    EXPECT_TRUE(a->IsPlaying("swing"));
    EXPECT_FALSE(a->IsPlaying("close"));
    a->Play("open");  // the same layer as swing: it stops
    EXPECT_FALSE(a->IsPlaying("swing"));

    EXPECT_FALSE(a->Play("missing"));
    EXPECT_TRUE(a->requests().back().miss);
    // Play without a name falls back on this field, so clearing it leaves nothing to play.
    a->clip.clear();
    EXPECT_FALSE(a->Play());
}

TEST_F(AnimationTest, ACrossFadeLetsTheOthersOfTheLayerRunOutAndStopEndsEverything) {
    auto* a = Door();
    a->Play("swing");
    a->CrossFade("close", 0.25f);
    EXPECT_TRUE(a->IsPlaying("swing"));
    EXPECT_TRUE(a->IsPlaying("close"));
    // Two frames cover the 0.25 s fade, after which swing stops, while close is only halfway
    // through its 0.5 s.
    Engine::RunFrames(2);
    EXPECT_FALSE(a->IsPlaying("swing"));
    EXPECT_TRUE(a->IsPlaying("close"));
    EXPECT_EQ(a->requests().back().kind, "CrossFade");

    AnimationClip copy;
    copy.name = "swingArm";
    copy.length = 1;
    copy.loop = true;
    a->AddClip(copy, "swingArm");
    auto* bone = SceneObject::Create("Arm", a->gameObject());
    a->GetState("swingArm")->AddMixingTransform(&bone->transform());
    ASSERT_EQ(a->GetState("swingArm")->mixingTransforms().size(), 1u);
    a->GetState("swingArm")->layer = 3;
    a->Play("swingArm");
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(a->GetState("swingArm")->time, 0);

    // Paused game time holds the clips.
    a->Play("open");
    // Ten frames would be 1.25 s, well past the end of open, had the clip followed unscaled time.
    // The scale is global, so it is put back afterwards.
    Time::setTimeScale(0);
    Engine::RunFrames(10);
    EXPECT_TRUE(a->IsPlaying("open"));
    Time::setTimeScale(1);
}

}  // namespace
