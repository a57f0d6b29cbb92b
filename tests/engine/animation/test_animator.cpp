// Animator: playing states by path, short name and hash, misses, cross-fades, parameters and
// transitions, clip events and exit hooks, update modes.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// Collects what the receivers hear from clip events and exit hooks, across all animators in a
// test. SetUp empties it, so a test can compare the whole list and catch an event that fired twice
// or too early.
std::vector<std::string> journal_Animator;

// The controller names its event functions as text, so the receiver registers its handlers under
// those same names; a renamed string on either side breaks the match. OnZoomHalf unpacks its
// argument with any_cast<int>, which throws for any other type, so the event's "arg" must arrive
// as an int.
struct Receiver_Animator : Behaviour {
    Receiver_Animator() {
        RegisterMethod("OnZoomHalf", [](const std::any& a) {
            journal_Animator.push_back("half " + std::to_string(std::any_cast<int>(a)));
        });
        RegisterMethod("OnAniOver", [] { journal_Animator.push_back("over"); });
        RegisterMethod("OnZoomExit", [] { journal_Animator.push_back("zoom exit"); });
        RegisterMethod("OnIdleBeat", [] { journal_Animator.push_back("beat"); });
        RegisterMethod("TimeSlowDown", [] { journal_Animator.push_back("slow"); });
    }
};
// Registered under a name so that a template can create the receiver from JSON; SetUp checks that
// this worked before a test relies on it.
const bool registered_Animator = ComponentRegistry::Register<Receiver_Animator>("UiTestAnimReceiver");

// BtnZoomIn has no transition of its own, so it holds at its end until something moves it on.
// "Open" names both a state and a Bool: the Go trigger leads into the state from anywhere, and the
// Bool being false lets it return to Idle once it has played through.
const char* kController = R"({
    "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Go", "type": "Trigger"},
                   {"name": "OffsetX", "type": "Float", "default": 0.5}],
    "clips": [{"name": "idle", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "OnIdleBeat"}]}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "idle"},
                   {"name": "BtnZoomIn", "length": 0.5, "onExit": ["OnZoomExit"],
                    "events": [{"time": 0.25, "function": "OnZoomHalf", "arg": 7}, {"time": 0.5, "function": "OnAniOver"}]},
                   {"name": "Open", "length": 1}],
        "transitions": [
            {"from": "any", "to": "Open", "duration": 0.25, "fixedDuration": true,
             "condition": {"parameter": "Go", "mode": "If"}},
            {"from": "Open", "to": "Idle", "exitTime": 1, "condition": {"parameter": "Open", "mode": "IfNot"}}]}]
})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(registered_Animator);
        journal_Animator.clear();
        Log::SetEcho(false);
        // An exact binary step lets tests compare times with ==. The events at 0.25 s and 0.5 s
        // fall on the second and fourth frame after a play.
        Time::setFrameStep(0.125f);
        AnimatorController::Register("Anim/TestButton", nlohmann::json::parse(kController));
    }

    // The receiver sits on the same object as the animator, where the clip events are delivered.
    static Animator* Make(const std::string& name = "Btn") {
        auto* obj = SceneObject::Create(name);
        obj->AddComponent<Receiver_Animator>();
        auto* a = obj->AddComponent<Animator>();
        a->setRuntimeAnimatorController(AnimatorController::Load("Anim/TestButton"));
        return a;
    }
    static std::string Current(const Animator* a) { return a->GetCurrentAnimatorStateInfo(0).path; }
};

}  // namespace

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndClipEventsFireOnce) {
    auto* a = Make();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    a->Play("Base Layer.BtnZoomIn");
    // Read before any frame has run: Play takes effect at once, with the new state at time 0.
    auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.fullPathHash, AnimatorController::StringToHash("Base Layer.BtnZoomIn"));
    EXPECT_EQ(info.shortNameHash, AnimatorController::StringToHash("BtnZoomIn"));
    EXPECT_EQ(info.length, 0.5f);
    EXPECT_EQ(info.normalizedTime, 0);

    Engine::RunFrames(2);
    EXPECT_EQ(journal_Animator, (std::vector<std::string>{"half 7"}));
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // Eight frames in all are 1 s, twice the state's length, yet "half 7" and "over" appear once
    // each because the state doesn't loop.
    Engine::RunFrames(6);
    EXPECT_EQ(journal_Animator, (std::vector<std::string>{"half 7", "over"}));
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);  // holds at its end

    // Leaving the state runs its exit hooks in the next animator pass, once.
    int hooked = 0;
    a->AddStateExitHook("Base Layer.BtnZoomIn", [&] { ++hooked; });
    a->Play("Idle");
    // Play has already switched the state, but the exit hook has not run yet; it waits for the
    // next pass.
    EXPECT_EQ(journal_Animator.size(), 2u);
    // Two frames bring Idle to 0.25 s, short of its beat at 0.5 s, so the exit hook's entry is the
    // only new one.
    Engine::RunFrames(2);
    EXPECT_EQ(journal_Animator, (std::vector<std::string>{"half 7", "over", "zoom exit"}));
    EXPECT_EQ(hooked, 1);
}

TEST_F(AnimatorTest, NamesThatMatchNoStateChangeNothingAndAreRecorded) {
    auto* a = Make();
    Engine::RunFrames(3);
    struct Case {
        std::function<void()> request;
        std::string kind, name;
        bool miss;
        const char* state;  // current afterwards
    };
    // The cases share one animator and run in order, so each expected state is what the earlier
    // requests left behind. "BaseLayer" misses for want of its space, and layer 1 misses because
    // the controller has a single layer. A request by hash is recorded with the hash as decimal
    // text.
    const Case cases[] = {
        {[&] { a->Play("BaseLayer.BtnZoomIn"); }, "Play", "BaseLayer.BtnZoomIn", true, "Base Layer.Idle"},
        {[&] { a->Play("BtnZoomIn", 1); }, "Play", "BtnZoomIn", true, "Base Layer.Idle"},
        {[&] { a->CrossFade("Nowhere", 0.1f); }, "CrossFade", "Nowhere", true, "Base Layer.Idle"},
        {[&] { a->SetBool("Closed", true); }, "SetBool", "Closed", true, "Base Layer.Idle"},
        {[&] { a->Play("BtnZoomIn"); }, "Play", "BtnZoomIn", false, "Base Layer.BtnZoomIn"},
        {[&] { a->Play(AnimatorController::StringToHash("Base Layer.Open")); }, "Play",
         std::to_string(AnimatorController::StringToHash("Base Layer.Open")), false, "Base Layer.Open"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.request();
        // The list must have an entry before back() is taken from it.
        ASSERT_FALSE(a->requests().empty());
        auto& r = a->requests().back();
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.name, c.name);
        EXPECT_EQ(r.miss, c.miss);
        // Misses get the frame number too, so a request that had no effect can still be placed in
        // time.
        EXPECT_EQ(r.frame, Time::frameCount());
        EXPECT_EQ(Current(a), c.state);
    }
    EXPECT_TRUE(Log::Contains("Parameter 'Closed' does not exist"));
}

TEST_F(AnimatorTest, CrossFadeIsInTransitionForItsLength) {
    auto* a = Make();
    a->CrossFade("Open", 0.5f);  // half of Idle's one second
    // The target counts as the current state from the start of the fade, not from its end.
    EXPECT_EQ(Current(a), "Base Layer.Open");
    EXPECT_TRUE(a->IsInTransition(0));
    // The fade lasts 0.5 of Idle's 1 s, which is four frames: three leave it running and the
    // fourth ends it.
    Engine::RunFrames(3);
    EXPECT_TRUE(a->IsInTransition(0));
    Engine::Frame();
    EXPECT_FALSE(a->IsInTransition(0));

    // Here both the duration and the offset are in seconds: 0.25 s into a state of 0.5 s gives a
    // normalized time of 0.5, and the fade takes two frames.
    a->CrossFadeInFixedTime("BtnZoomIn", 0.25f, 0, 0.25f);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);  // the offset is in seconds
    Engine::Frame();
    EXPECT_TRUE(a->IsInTransition(0));
    Engine::Frame();
    EXPECT_FALSE(a->IsInTransition(0));
    // An event lying exactly on the start offset still fires: "half 7" is at 0.25 s, where the
    // state began.
    EXPECT_EQ(journal_Animator, (std::vector<std::string>{"half 7", "over"}));  // from its offset on
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndSpendTriggers) {
    auto* a = Make();
    EXPECT_FLOAT_EQ(a->GetFloat("OffsetX"), 0.5f);
    // Setting a trigger only stores it. The next animator pass tests the transitions, moves to
    // Open and resets the trigger, which GetBool then reads as false.
    a->SetTrigger("Go");
    EXPECT_EQ(Current(a), "Base Layer.Idle");
    Engine::Frame();
    EXPECT_EQ(Current(a), "Base Layer.Open");
    EXPECT_FALSE(a->GetBool("Go"));
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_EQ(a->requests().back().kind, "transition");

    // "Open" goes back to idle at its end unless the bool holds it.
    Engine::RunFrames(8);
    EXPECT_EQ(Current(a), "Base Layer.Idle");
    a->SetBool("Open", true);
    a->SetTrigger("Go");
    // One frame takes the transition and the rest carry Open past its 1 s. With the bool set, the
    // way back is blocked and the state holds at 1.
    Engine::RunFrames(12);
    EXPECT_EQ(Current(a), "Base Layer.Open");
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
}

TEST_F(AnimatorTest, TimeSpeedAndEnabledDecideHowFarStatesRun) {
    auto* normal = Make("Normal");
    auto* unscaled = Make("Unscaled");
    auto* off = Make("Off");
    unscaled->setUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Two frames of 0.125 s at speed 2 make 0.5 s, the whole length of BtnZoomIn, even though the
    // time scale is 0.
    unscaled->setSpeed(2);
    off->setEnabled(false);
    for (auto* a : {normal, unscaled, off}) a->Play("BtnZoomIn");
    Time::setTimeScale(0);
    Engine::RunFrames(2);
    EXPECT_EQ(normal->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    EXPECT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
    Time::setTimeScale(1);
    // The normal animator starts to move only now: 0.25 s of 0.5 s gives 0.5. The disabled one
    // accepted its Play, but no pass advances it.
    Engine::RunFrames(2);
    EXPECT_EQ(normal->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_EQ(off->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);

    // A looping state fires its event on every pass; playing it again without a time goes on.
    normal->Play("Idle");
    Engine::RunFrames(16);
    // Sixteen frames are two passes of the 1 s idle clip, with beats at 0.5 s and 1.5 s. The other
    // two animators never enter Idle, so they add none.
    EXPECT_EQ(std::count(journal_Animator.begin(), journal_Animator.end(), "beat"), 2);
    // For a looping state the normalized time keeps counting whole passes instead of wrapping to
    // 0.
    EXPECT_EQ(normal->GetCurrentAnimatorStateInfo(0).normalizedTime, 2);
    normal->Play("Idle");
    EXPECT_EQ(normal->GetCurrentAnimatorStateInfo(0).normalizedTime, 2);
    // An explicit time makes Play jump even when the state is already current; without one, the
    // same call leaves the state running as it was.
    normal->Play("Idle", -1, 0.25f);
    EXPECT_EQ(normal->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, ControllerFromATemplateAndEventsAddedAtRunTime) {
    Templates::Register("UI/TestAnimated", nlohmann::json::parse(R"({
        "name": "Zoom", "components": [{"type": "UiTestAnimReceiver"},
            {"type": "Animator", "fields": {"controller": "Anim/TestButton", "speed": 1}}]
    })"));
    auto* first = Instantiate(Templates::Load("UI/TestAnimated"))->GetComponent<Animator>();
    auto* second = Make("Other");
    ASSERT_TRUE(first->hasController());
    // A clip that isn't found has length 0, so a zero here can't be taken as proof that the clip
    // exists.
    EXPECT_EQ(first->GetClipLength("idle"), 1);
    EXPECT_EQ(first->GetClipLength("missing"), 0);
    // Both share the controller, so both hear the added event.
    EXPECT_TRUE(first->AddClipEvent("BtnZoomIn", 0.125f, "TimeSlowDown"));
    EXPECT_FALSE(first->AddClipEvent("missing", 0.1f, "TimeSlowDown"));
    first->Play("BtnZoomIn");
    second->Play("BtnZoomIn");
    Engine::Frame();
    // One frame reaches the event at 0.125 s, and each animator tells the receiver on its own
    // object, hence two entries from one added event.
    EXPECT_EQ(journal_Animator, (std::vector<std::string>{"slow", "slow"}));

    std::string error;
    // The transition leads to B, which no state defines. The whole controller is refused: the
    // result is null and the reason goes into the error text.
    EXPECT_EQ(AnimatorController::FromJson("bad", nlohmann::json::parse(R"({"layers": [{"name": "L",
        "states": [{"name": "A"}], "transitions": [{"to": "B"}]}]})"),
                                           &error),
              nullptr);
    EXPECT_NE(error.find("missing state"), std::string::npos);
}

TEST_F(AnimatorTest, LayerWeightsRebindStopPlaybackAndRootMotionAreKeptAndRecorded) {
    AnimatorController::Register("Anim/TwoLayers", nlohmann::json::parse(R"({
        "parameters": [{"name": "layer1", "type": "Int", "default": -1}],
        "clips": [{"name": "reload", "length": 2}],
        "layers": [{"name": "Base", "states": [{"name": "Idle", "length": 1}, {"name": "Run", "length": 1}]},
                   {"name": "Layer_Arm", "states": [{"name": "None"}, {"name": "Reload", "clip": "reload"}]},
                   {"name": "Layer1", "weight": 0.5, "states": [{"name": "Scope"}]}]})"));
    auto* a = Make();
    // Make has already given the animator the button controller; assigning another one replaces
    // its layers, states and parameters.
    a->setRuntimeAnimatorController(AnimatorController::Load("Anim/TwoLayers"));
    EXPECT_EQ(a->GetLayerWeight(0), 1);
    EXPECT_EQ(a->GetLayerWeight(1), 0);  // further layers start at 0 unless the controller says
    EXPECT_EQ(a->GetLayerWeight(2), 0.5f);
    a->SetLayerWeight(1, 0.75f);
    EXPECT_EQ(a->GetLayerWeight(1), 0.75f);
    EXPECT_EQ(a->requests().back().kind, "SetLayerWeight");
    // The request takes a layer index, but the record shows the layer's name.
    EXPECT_EQ(a->requests().back().name, "Layer_Arm");
    EXPECT_EQ(a->requests().back().value, "0.75");
    a->SetLayerWeight(5, 1);
    EXPECT_TRUE(a->requests().back().miss);
    // A layer that doesn't exist reads as weight 0, the same as an existing layer at rest; the
    // miss flag in the record tells them apart.
    EXPECT_EQ(a->GetLayerWeight(5), 0);

    // The clip of a layer's state, and states and numbers by hash.
    a->CrossFade(AnimatorController::StringToHash("Layer_Arm.Reload"), 0.2f, 1);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(1).path, "Layer_Arm.Reload");
    auto clips = a->GetCurrentAnimatorClipInfo(1);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clipName, "reload");
    EXPECT_EQ(clips[0].length, 2);
    // Scope has no clip, so the list is empty and a caller can't simply take its first element.
    EXPECT_TRUE(a->GetCurrentAnimatorClipInfo(2).empty());
    // This number is no state's hash, so it is recorded as a miss, like an unknown name.
    a->CrossFade(12345, 0.2f);
    EXPECT_TRUE(a->requests().back().miss);
    a->SetInteger(AnimatorController::StringToHash("layer1"), 3);
    EXPECT_EQ(a->GetInteger("layer1"), 3);

    a->Play("Run");
    a->StopPlayback();  // the states go on
    EXPECT_EQ(a->requests().back().kind, "StopPlayback");
    EXPECT_EQ(Current(a), "Base.Run");
    a->setApplyRootMotion(true);
    EXPECT_TRUE(a->applyRootMotion());
    EXPECT_EQ(a->requests().back().kind, "applyRootMotion");
    // Rebind takes each layer back to its default state and the parameters to their defaults,
    // which turns layer1 from 3 into -1. These layers name no defaultState, so the first state
    // listed serves: Idle and None.
    a->Rebind();
    EXPECT_EQ(a->requests().back().kind, "Rebind");
    EXPECT_EQ(Current(a), "Base.Idle");
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(1).path, "Layer_Arm.None");
    EXPECT_EQ(a->GetInteger("layer1"), -1);
    EXPECT_EQ(a->GetLayerWeight(1), 0.75f);  // weights stay
}

TEST_F(AnimatorTest, ADeactivatedAnimatorWakesInItsDefaultStateAndReplaysItsEvents) {
    auto* a = Make();
    a->Play("Base Layer.BtnZoomIn");
    Engine::RunFrames(8);
    EXPECT_EQ(journal_Animator, (std::vector<std::string>{"half 7", "over"}));
    a->gameObject()->SetActive(false);
    // Waking resets the state machine: BtnZoomIn had played to its end, but the animator comes
    // back in Idle at time 0.
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Current(a), "Base Layer.Idle");
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    journal_Animator.clear();
    // Five frames are 0.625 s, so the beat fires once. No "zoom exit" appears in these passes,
    // even though BtnZoomIn was the state before the object went inactive.
    Engine::RunFrames(5);  // past the idle clip's event at 0.5 s
    EXPECT_EQ(journal_Animator, (std::vector<std::string>{"beat"}));
}

TEST_F(AnimatorTest, TheSkeletonReturnsToItsPoseEachPassButARagdollBoneIsLeftToPhysics) {
    Templates::Register("Test/Skeleton", nlohmann::json::parse(R"({
        "name": "Body", "components": [{"type": "Animator", "fields": {"controller": "Anim/TestButton",
                                                                     "skeleton": "Hips"}}],
        "children": [{"name": "Hips", "position": [0, 1, 0], "children": [
            {"name": "Spine", "position": [0, 0.1, 0], "components": [{"type": "Rigidbody",
                                                                      "fields": {"isKinematic": true}}]},
            {"name": "Leg", "position": [0, -0.5, 0], "components": [{"type": "Rigidbody",
                                                                    "fields": {"isKinematic": true, "useGravity": false}}]}]},
            {"name": "Gun", "position": [0, 1, 0.5]}]
    })"));
    // The skeleton is the subtree under Hips, which puts Spine and Leg inside it and leaves Gun, a
    // sibling of Hips, outside. The animator writes the stored pose to the inside bones in each
    // pass.
    auto* body = Instantiate(Templates::Load("Test/Skeleton"));
    Transform* spine = body->transform().Find("Hips/Spine");
    Transform* leg = body->transform().Find("Hips/Leg");
    Transform* gun = body->transform().Find("Gun");
    const Quaternion turn = AngleAxis(30, Vector3(0, 0, 1));
    // A turn added after animation, every frame: without the pose it would grow frame on frame.
    for (int i = 0; i < 3; ++i) {
        Engine::Frame();
        // Applied after the frame, on top of the pose just restored. Three rounds therefore end at
        // 30 degrees; without the restore they would add up to 90.
        spine->setLocalRotation(spine->localRotation() * turn);
    }
    EXPECT_NEAR(spine->localEulerAngles().z, 30, 1e-3f);
    // A bone whose body is not kinematic is skipped when the pose is written. Gravity is off for
    // this body, so its position stays at -2 exactly.
    leg->gameObject()->GetComponent<Rigidbody>()->isKinematic = false;  // falls as a ragdoll
    leg->setLocalPosition({0, -2, 0});
    gun->setLocalPosition({0, 0, 0});  // outside the skeleton
    Engine::Frame();
    // No turn was added after this frame, so the spine shows its plain pose again.
    EXPECT_NEAR(spine->localEulerAngles().z, 0, 1e-3f);
    EXPECT_FLOAT_EQ(spine->localPosition().y, 0.1f);
    EXPECT_FLOAT_EQ(leg->localPosition().y, -2);
    EXPECT_FLOAT_EQ(gun->localPosition().z, 0);

    // A body made on a bone after the bones were posed, and taken off again, is seen the next pass.
    Transform* hips = body->transform().Find("Hips");
    // The new body is not set kinematic, so Hips itself now counts as a ragdoll bone and keeps the
    // height of 3 given below.
    auto* ragdoll = hips->gameObject()->AddComponent<Rigidbody>();
    ragdoll->useGravity = false;
    hips->setLocalPosition({0, 3, 0});
    Engine::Frame();
    EXPECT_FLOAT_EQ(hips->localPosition().y, 3);
    // The immediate form removes the body before the next frame, so that pass already writes the
    // pose and returns Hips to 1.
    SceneObject::DestroyImmediate(ragdoll);
    Engine::Frame();
    EXPECT_FLOAT_EQ(hips->localPosition().y, 1);

    Templates::Register("Test/NoSkeleton", nlohmann::json::parse(R"({
        "name": "Bad", "components": [{"type": "Animator", "fields": {"skeleton": "Missing"}}]})"));
    // Cleared so that the count below covers this one instantiation: a skeleton name that isn't
    // found costs one log line and nothing more.
    Log::ClearLines();
    Instantiate(Templates::Load("Test/NoSkeleton"));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("no skeleton Missing"), std::string::npos);
}
