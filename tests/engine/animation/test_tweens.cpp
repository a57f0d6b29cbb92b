// Tweens: game and real time, easings, zero-length tweens, kill and complete, loops, sequences,
// restarts, and the template-placed tween animation.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/TweenAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Counts OnDone calls for the whole program. It sits at namespace scope because the component that
// raises it is built from a template and its lambda captures nothing, so SetUp has to zero it for
// each test.
int doneCalls = 0;

struct DoneCounter : Behaviour {
    DoneCounter() {
        // The method gets a name so that the template's onComplete entry, which holds only the
        // text "OnDone", can reach it.
        RegisterMethod("OnDone", [] { ++doneCalls; });
    }
};
// The initialiser registers the component before the tests run, so a template can name it. The
// text must match the "type" in the template JSON at the end of the file.
const bool registered_Tweens = ComponentRegistry::Register<DoneCounter>("UiTestDoneCounter");

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(registered_Tweens);
        Log::SetEcho(false);
        doneCalls = 0;
        // An exact binary step keeps the expected values exact.
        Time::setFrameStep(0.125f);
    }

    // A linear tween of a plain float from its value to `end`.
    static TweenPtr Linear(float& value, float end, float duration) {
        // Both lambdas hold the float by reference, so the variable must stay alive for as long as
        // the tween may still be updated.
        return Tweens::Float([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            ->SetEase(Ease::Linear);
    }
};

}  // namespace

// The two tweens differ in SetUpdate(true), which puts one on real time. Four frames of 0.125 s
// make 0.5 s, so that one is half-way while the other has not moved. At scale 0.5, eight more
// frames give 8 x 0.125 x 0.5 = 0.5 s of game time.
TEST_F(TweenTest, GameTimeStandsStillAtScaleZeroRealTimeGoesOn) {
    float game = 0, real = 0;
    int realDone = 0;
    Linear(game, 1, 1);
    Linear(real, 1, 1)->SetUpdate(true)->OnComplete([&] { ++realDone; });
    Time::setTimeScale(0);
    Engine::RunFrames(4);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 0.5f);
    Engine::RunFrames(4);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(realDone, 1);
    Time::setTimeScale(0.5f);
    Engine::RunFrames(8);
    EXPECT_EQ(game, 0.5f);
}

TEST_F(TweenTest, EasingsRunFromZeroToTheirEnd) {
    // `end` is separate from 1 because a Flash easing may finish back at its start. Its parameter
    // acts as a number of one-way runs: 2 goes up and down and ends at 0, while 3 ends at 1 and is
    // half-way down its second run at time 0.5.
    struct Case {
        Ease ease;
        float param, at, expected, end;
    };
    // The expected values follow from the formulas: InOutQuad at 0.25 is 2 x 0.25^2 = 0.125,
    // OutQuart at 0.5 is 1 - 0.5^4 = 0.9375. OutBounce first touches 1 at 1/2.75, and InBounce at
    // 0.5 is 1 - OutBounce(0.5) = 1 - 0.765625.
    const Case cases[] = {
        {Ease::Linear, 0, 0.25f, 0.25f, 1},    {Ease::OutQuad, 0, 0.5f, 0.75f, 1},
        {Ease::InQuad, 0, 0.5f, 0.25f, 1},     {Ease::InOutQuad, 0, 0.25f, 0.125f, 1},
        {Ease::InQuart, 0, 0.5f, 0.0625f, 1},  {Ease::OutQuart, 0, 0.5f, 0.9375f, 1},
        {Ease::OutBounce, 0, 1 / 2.75f, 1, 1}, {Ease::InBounce, 0, 0.5f, 0.234375f, 1},
        {Ease::Flash, 2, 0.25f, 0.5f, 0},      {Ease::Flash, 3, 0.5f, 0.5f, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(Easing::Name(c.ease));
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0, c.param), 0);
        // A tolerance is needed here because 1/2.75 has no exact binary form.
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.at, c.param), c.expected, 1e-6);
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1, c.param), c.end);
    }

    // The default is ease-out quadratic; a keyframed curve decides the shape when given.
    float plain = 0, curved = 0;
    // No SetEase call, so the default applies: half-way through, 1 - 0.5^2 = 0.75 of the way to 10
    // is 7.5.
    Tweens::Float([&] { return plain; }, [&](float v) { plain = v; }, 10, 1);
    // The curve peaks at 1 in the middle and returns to 0, so the tween stands at 10 half-way and
    // finishes at 0. With a curve, the final value is the curve's last key and not necessarily the
    // tween's end value.
    AnimationCurve bump({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    Linear(curved, 10, 1)->SetEase(bump);
    Engine::RunFrames(4);
    EXPECT_FLOAT_EQ(plain, 7.5f);
    EXPECT_FLOAT_EQ(curved, 10);
    Engine::RunFrames(4);
    EXPECT_FLOAT_EQ(plain, 10);
    EXPECT_FLOAT_EQ(curved, 0);
}

TEST_F(TweenTest, CurveEvaluatesBetweenAndBeyondItsKeys) {
    // A key may be given as time and value alone or with its two tangents. Outside the keys the
    // curve holds its first or last value: -1 gives 0 and 9 gives 2.
    AnimationCurve c = nlohmann::json::parse("[[0, 0], [1, 2, 0, 0], [2, 2]]").get<AnimationCurve>();
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1);  // flat tangents: the middle of the segment is half-way
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 2);
    EXPECT_FLOAT_EQ(c.Evaluate(9), 2);
    // The arguments are start time, start value, end time and end value: from 1 to 3 over 2 s, so
    // 0.5 s gives 1.5. A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 1, 2, 3).Evaluate(0.5f), 1.5f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
    nlohmann::json back = c;
    EXPECT_EQ(back.get<AnimationCurve>(), c);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
    auto* group = SceneObject::Create("Panel")->AddComponent<CanvasGroup>();
    int done = 0;
    Tweens::Fade(group, 0, 0)->OnComplete([&] { ++done; });
    // Creating the tween writes nothing, even with no duration; the value changes in the next
    // frame's update.
    EXPECT_EQ(group->alpha(), 1);
    Engine::Frame();
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(done, 1);
    Engine::RunFrames(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // With a delay it waits for the delay first.
    Tweens::Fade(group, 1, 0)->SetDelay(0.25f)->OnComplete([&] { ++done; });
    // The 0.25 s delay is two frames. The first leaves the alpha alone, and the second uses up the
    // delay and completes the tween within the same frame.
    Engine::Frame();
    EXPECT_EQ(group->alpha(), 0);
    Engine::Frame();
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, KillLeavesTheValueCompleteJumpsToTheEnd) {
    // Each case acts on a tween from 0 to 8 stopped half-way, so 4 means the value was left where
    // it stood and 8 that it jumped to the end.
    struct Case {
        const char* name;
        std::function<void(const TweenPtr&, const Object* target)> act;
        float value;
        int completions;
    };
    // The kill calls by target and by id return how many tweens they ended. A count of 1 by id
    // also needs the tweens of the earlier cases to be gone, since they all used "fade".
    const Case cases[] = {
        {"kill", [](const TweenPtr& t, const Object*) { t->Kill(); }, 4, 0},
        {"kill completing", [](const TweenPtr& t, const Object*) { t->Kill(true); }, 8, 1},
        {"complete", [](const TweenPtr& t, const Object*) { t->Complete(); }, 8, 1},
        {"kill target", [](const TweenPtr&, const Object* o) { EXPECT_EQ(Tweens::KillTarget(o), 1); }, 4, 0},
        {"kill target completing", [](const TweenPtr&, const Object* o) { Tweens::KillTarget(o, true); }, 8,
         1},
        {"kill by id", [](const TweenPtr&, const Object*) { EXPECT_EQ(Tweens::KillById("fade"), 1); }, 4, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* obj = SceneObject::Create(c.name);
        float value = 0;
        int completions = 0;
        // A plain float belongs to no object, so the target has to be set by hand for KillTarget
        // to find this tween.
        auto t = Linear(value, 8, 1)->SetTarget(obj)->SetId("fade")->OnComplete([&] { ++completions; });
        Engine::RunFrames(4);
        c.act(t, obj);
        // Eight more frames would carry a tween that was still running to 8, and would show a
        // second completion call.
        Engine::RunFrames(8);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
    auto* obj = SceneObject::Create("Icon");
    auto* image = obj->AddComponent<Image>();
    int done = 0;
    auto t = Tweens::Fade(image, 0, 1)->OnComplete([&] { ++done; });
    // Neither tween is given a target by hand; Fade and LocalMove tie themselves to what they
    // move.
    auto moving = Tweens::LocalMove(obj->transform(), {5, 0, 0}, 1);
    Engine::RunFrames(2);
    SceneObject::Destroy(obj);
    Engine::RunFrames(10);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(moving->IsActive());
    // Completing a tween that has already ended does nothing, so its callback stays uncalled.
    t->Complete();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, MaterialPropertiesMoveByNameAndEndWithTheirMaterial) {
    auto blur = std::make_shared<Material>("Blur");
    blur->SetFloat("_CuOff", 1);
    blur->SetColor("_BlurColor", {0, 0, 0, 1});
    Tweens::MaterialFloat(blur.get(), "_CuOff", 0.5f, 1)->SetEase(Ease::Linear);
    Tweens::MaterialColor(blur.get(), "_BlurColor", {1, 1, 1, 1}, 1)->SetEase(Ease::Linear);
    Engine::RunFrames(4);
    EXPECT_EQ(blur->GetFloat("_CuOff"), 0.75f);
    EXPECT_EQ(blur->GetColor("_BlurColor").r, 0.5f);
    // Both tweens count the material as their target, so one call ends the two of them.
    EXPECT_EQ(Tweens::KillTarget(blur.get()), 2);
    Tweens::MaterialFloat(blur.get(), "_CuOff", 0, 1);
    blur.reset();  // the last holder lets the material go: its tween ends without touching it
    // Only 0.25 s of the 1 s tween has passed, so it is the material's end that removed it.
    Engine::RunFrames(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CompletionMayStartTweensThatMoveFromTheNextPass) {
    float a = 0, b = 0;
    // Tween a ends in frame 2 and its callback creates b during that same pass. b is not moved
    // until frame 3, where one step of 0.125 s out of 0.25 s makes 0.5.
    Linear(a, 1, 0.25f)->OnComplete([&] { Linear(b, 1, 0.25f); });
    Engine::RunFrames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    Engine::Frame();
    EXPECT_EQ(b, 0.5f);

    // An endless chain: each completion starts the next run.
    int runs = 0;
    float c = 0;
    // The function refers to itself by reference, so it must outlive the chain. Resetting c
    // matters because a tween starts from the current value and would otherwise run from 1 to 1.
    std::function<void()> again = [&] {
        ++runs;
        c = 0;
        Linear(c, 1, 0.25f)->OnComplete(again);
    };
    again();
    Engine::RunFrames(7);
    EXPECT_EQ(runs, 4);  // each run takes its two frames, the next starting in the following pass
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    float yoyo = 0, restart = 0, endless = 0;
    int yoyoSteps = 0, yoyoDone = 0, restartSteps = 0, endlessSteps = 0;
    // The loop count is the total number of runs, so 2 with Yoyo is once there and once back. Each
    // run lasts 0.5 s, or four frames; a step is reported per run and completion once after the
    // last.
    Linear(yoyo, 1, 0.5f)->SetLoops(2, LoopType::Yoyo)->OnStepComplete([&] { ++yoyoSteps; })->OnComplete([&] {
        ++yoyoDone;
    });
    Linear(restart, 1, 0.5f)->SetLoops(3)->OnStepComplete([&] { ++restartSteps; });
    auto forever = Linear(endless, 1, 0.5f)->SetLoops(-1)->OnStepComplete([&] { ++endlessSteps; });
    Engine::RunFrames(4);
    EXPECT_EQ(yoyo, 1);
    // Frame 6 is half-way through the second run: the yoyo is on its way down and the restarting
    // one on its way up, so both read 0.5.
    Engine::RunFrames(2);
    EXPECT_EQ(yoyo, 0.5f);
    EXPECT_EQ(restart, 0.5f);
    Engine::RunFrames(2);
    EXPECT_EQ(yoyo, 0);
    EXPECT_EQ(yoyoSteps, 2);
    EXPECT_EQ(yoyoDone, 1);
    EXPECT_EQ(restartSteps, 2);
    // At frame 16 the endless tween has finished 16 / 4 = 4 runs, while the one with three stopped
    // at frame 12.
    Engine::RunFrames(8);
    EXPECT_EQ(restartSteps, 3);
    EXPECT_EQ(endlessSteps, 4);
    EXPECT_TRUE(forever->IsActive());
}

TEST_F(TweenTest, SequencePlacesTweensIntervalsAndCallbacks) {
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> marks;
    auto seq = Tweens::NewSequence();
    // Append and AppendInterval go at the end of what is there, Join starts with the last appended
    // tween, and Insert takes an absolute time. So a runs from 0 to 0.5 s, the callback falls at
    // 0.75 s, and b and c share 0.75 s to 1 s.
    seq->Append(Linear(a, 1, 0.5f))
        ->AppendInterval(0.25f)
        ->AppendCallback([&] { marks.push_back("callback at " + std::to_string(Time::frameCount())); })
        ->Append(Linear(b, 1, 0.25f))
        ->Join(Linear(c, 1, 0.25f))
        ->Insert(0.25f, Linear(d, 1, 0.25f)->SetDelay(0.125f))
        ->OnComplete([&] { marks.push_back("done at " + std::to_string(Time::frameCount())); });
    EXPECT_EQ(seq->Duration(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the parts move with the sequence only

    Engine::RunFrames(4);  // 0.5 s
    EXPECT_EQ(a, 1);
    EXPECT_EQ(d, 0.5f);  // inserted at 0.25 s with its own delay: it runs from 0.375 s to 0.625 s
    EXPECT_EQ(b, 0);
    Engine::RunFrames(3);  // 0.875 s
    EXPECT_EQ(b, 0.5f);
    EXPECT_EQ(c, 0.5f);
    Engine::Frame();
    EXPECT_EQ(b, 1);
    // At 0.125 s a frame, 0.75 s is frame 6 and 1 s is frame 8.
    EXPECT_EQ(marks, (std::vector<std::string>{"callback at 6", "done at 8"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, RestartAndPlayBackwardsKeepAFinishedTween) {
    float v = 0;
    int done = 0;
    // Without SetAutoKill(false) the finished tween would be dropped, and there would be nothing
    // left to play backwards or restart.
    auto t = Linear(v, 1, 0.5f)->SetAutoKill(false)->OnComplete([&] { ++done; });
    Engine::RunFrames(4);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_TRUE(t->IsActive());
    t->PlayBackwards();
    Engine::RunFrames(2);
    EXPECT_EQ(v, 0.5f);
    // One frame more than needed: the tween stops at its start and does not overshoot. Arriving
    // there does not count as a completion, so `done` stays at 1.
    Engine::RunFrames(3);
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_EQ(done, 1);

    t->SetDelay(0.25f);
    // The stray value shows that Restart returns to the remembered start of 0 rather than reading
    // the variable again. It also turns the tween forwards after the backward run.
    v = 0.75f;
    t->Restart();
    EXPECT_EQ(v, 0);  // back to where it began at once
    Engine::RunFrames(2);
    EXPECT_EQ(v, 0);  // the delay
    Engine::RunFrames(4);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
    auto* dial = SceneObject::Create("Dial");
    dial->transform().setLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees forward through 360, so a quarter of the time
    // gives 355.
    Tweens::LocalRotate(dial->transform(), {0, 0, 10}, 1)->SetEase(Ease::Linear);
    auto* wheel = SceneObject::Create("Wheel");
    // FastBeyond360 keeps the full two turns, where the short way to 720 would be no turn at all.
    // A quarter of 720 is 180.
    Tweens::LocalRotate(wheel->transform(), {0, 0, 720}, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    Engine::RunFrames(2);
    EXPECT_NEAR(dial->transform().localEulerAngles().z, 355, 1e-3);
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 180, 1e-3);
    Engine::RunFrames(6);
    EXPECT_NEAR(dial->transform().localEulerAngles().z, 10, 1e-3);
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 0, 1e-3);
}

TEST_F(TweenTest, CrossFadeAlphaDrivesTheRendererNotTheColour) {
    auto* image = SceneObject::Create("Toast")->AddComponent<Image>();
    Time::setTimeScale(0);
    image->CrossFadeAlpha(0, 0.5f, true);
    Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(image->canvasRendererAlpha(), 0.5f);
    EXPECT_EQ(image->alpha(), 1);
    // Had the first fade gone on, its remaining 0.25 s of real time would have brought the alpha
    // to 0 within these four frames.
    image->CrossFadeAlpha(1, 0.25f, false);  // replaces the running fade; game time stands still
    Engine::RunFrames(4);
    EXPECT_FLOAT_EQ(image->canvasRendererAlpha(), 0.5f);
}

TEST_F(TweenTest, TemplateTweenAnimationPlaysRestartsAndRunsBackwards) {
    // The single number in endValue scales all three axes. The onComplete entry names a method
    // without an object, and the counter sits on the same object as the animation.
    Templates::Register("UI/TestTweenPage", nlohmann::json::parse(R"({
        "name": "Page",
        "children": [{"name": "Icon", "components": [{"type": "UiTestDoneCounter"},
            {"type": "TweenAnimation", "fields": {"animationType": "Scale", "endValue": 2, "duration": 0.5,
                "ease": "Linear", "onComplete": [{"method": "OnDone"}]}}]}]
    })"));
    auto* page = Instantiate(Templates::Load("UI/TestTweenPage"));
    auto* icon = page->transform().Find("Icon")->gameObject();
    auto* anim = icon->GetComponent<TweenAnimation>();
    ASSERT_NE(anim, nullptr);
    // Nothing starts the animation by hand; it plays by itself once the page is instantiated, and
    // 0.5 s is four frames.
    Engine::RunFrames(4);
    EXPECT_EQ(icon->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(doneCalls, 1);

    anim->PlayBackwards();
    Engine::RunFrames(2);
    EXPECT_EQ(icon->transform().localScale(), Vector3(1.5f, 1.5f, 1.5f));
    anim->Restart();
    EXPECT_EQ(icon->transform().localScale(), Vector3(1, 1, 1));
    Engine::RunFrames(4);
    EXPECT_EQ(icon->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(doneCalls, 2);

    // Killed from outside, it is made again when restarted.
    Tweens::KillTarget(icon);
    // Only the completion count is checked here, since the scale already stood at 2 when the tween
    // was killed.
    anim->Restart();
    Engine::RunFrames(4);
    EXPECT_EQ(doneCalls, 3);
}
