// Looping motions and screen effects: the icon bob and spin, the canvas-group fades, the
// fireworks draw, the light band's shader test, delayed state plays and the hidden random show.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/widgets/WidgetsFixture.h"
#include "ui/widgets/effects/FadeAniUtil.h"
#include "ui/widgets/effects/IconMove.h"
#include "ui/widgets/effects/LiuguangEffect.h"
#include "ui/widgets/effects/RandomShow.h"
#include "ui/widgets/effects/UIAniAgent.h"
#include "ui/widgets/effects/yanhuaCtrl.h"

namespace {

using widgets::WidgetsTest;

// Steps looping effects through simulated frames and samples them at chosen moments, with
// tolerances that absorb a frame or so of drift. Components that read their settings on activation
// are added to an inactive object, configured, and then switched on. The random effects run from
// fixed seeds, so their draws repeat from run to run. Most checks read the object itself, while
// the light band is read through its image, to tell its own values from the shared material.
TEST_F(WidgetsTest, IconMoveTopBobsUpAndBackAndRepeats) {
    auto* icon = Ui("Icon", {10, 10});
    icon->transform().setLocalPosition({5, 20, 0});
    icon->SetActive(false);
    auto* move = icon->AddComponent<IconMove>();
    move->IsMove = true;
    move->MoveType = IconMove::type::top;
    icon->SetActive(true);
    struct Mark {
        double at;
        float y;
    };
    double t = 0;
    // The marks are absolute times, so the loop runs just the difference, 0.5 s or 30 frames each
    // time. One bob lasts 1 s: y climbs from 20 to 30 in the first half and returns in the second,
    // while x stays put.
    for (const Mark& m : {Mark{0.5, 30}, Mark{1.0, 20}, Mark{1.5, 30}, Mark{2.0, 20}}) {
        Run(m.at - t);
        t = m.at;
        EXPECT_NEAR(icon->transform().localPosition().y, m.y, 0.6f) << m.at;
        EXPECT_FLOAT_EQ(icon->transform().localPosition().x, 5);
    }
    icon->SetActive(false);
    EXPECT_FLOAT_EQ(icon->transform().localPosition().y, 20);  // put back
}

TEST_F(WidgetsTest, IconMoveRotateSpinsEachTransformInTurn) {
    auto* icon = Ui("Spinner", {10, 10});
    icon->SetActive(false);
    auto* move = icon->AddComponent<IconMove>();
    move->IsMove = true;
    move->MoveType = IconMove::type::rotate;
    for (const char* n : {"A", "B", "C"}) move->_rotate.emplace_back(Ui(n, {1, 1}, icon));
    icon->SetActive(true);
    // Each turn: a 0.5 s spin, then a 1 s rest; looked at mid-spin.
    Run(0.25);
    EXPECT_EQ(move->a, 0);
    // With 1.5 s per turn the samples fall at 1.75, 3.25, 4.75 and 6.25 s, each 0.25 s into a
    // spin. The index passes through 1 and 2, then wraps to 0 after the third transform.
    for (int expected : {1, 2, 0, 1}) {
        Run(1.5);
        EXPECT_EQ(move->a, expected);
    }
}

TEST_F(WidgetsTest, FadeInTakesItsTimeAndStandsStillInAPausedGame) {
    auto* obj = Ui("Panel", {10, 10});
    auto* group = obj->AddComponent<engine::CanvasGroup>();
    auto* fade = obj->AddComponent<FadeAniUtil>();
    fade->canvasGroup = group;
    fade->FadeIn();
    // Half the alpha after 0.2 s means a full fade of about 0.4 s, so the further 0.25 s takes it
    // past the end, where alpha must rest at exactly 1.
    Run(0.2);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.06f);
    Run(0.25);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    fade->FadeOut();
    Run(0.45);
    EXPECT_FLOAT_EQ(group->alpha(), 0);

    engine::Time::setTimeScale(0);
    fade->FadeIn();
    // Sixty frames run at time scale 0 and alpha does not leave 0: this fade follows game time,
    // whereas the ButtonFK press look does not.
    Run(1);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(WidgetsTest, FireworksNeverPlayTheLastEffect) {
    engine::Random::InitState(7);
    auto* obj = Ui("Fireworks", {10, 10});
    std::vector<engine::ParticleSystem*> effects;
    for (int i = 0; i < 4; ++i) {
        auto* ps = Ui("Fx" + std::to_string(i), {1, 1}, obj)->AddComponent<engine::ParticleSystem>();
        ps->loop = false;
        ps->duration = 0.1f;
        ps->startLifetimeMultiplier = 0.1f;
        ps->playOnAwake = false;
        ps->Stop();
        effects.push_back(ps);
    }
    auto* ctrl = obj->AddComponent<yanhuaCtrl>();
    for (auto* ps : effects) ctrl->yanhua.emplace_back(ps);
    std::set<int> played;
    for (int round = 0; round < 60; ++round) {
        // No frames run between rounds, so no effect can finish by itself. Finding exactly one
        // playing each time means that a new draw stops the previous effect.
        ctrl->StartRandom();
        int playing = 0;
        for (int i = 0; i < 4; ++i)
            if (effects[static_cast<size_t>(i)]->isPlaying()) {
                played.insert(i);
                ++playing;
            }
        EXPECT_EQ(playing, 1);
    }
    // Of four effects, indexes 0 to 2 all turn up within the 60 rounds and index 3 never does; the
    // draw leaves out the last entry.
    EXPECT_EQ(played, (std::set<int>{0, 1, 2}));

    // A list of one always plays that one.
    ctrl->yanhua.resize(1);
    // Leaving out the last entry would leave nothing to draw from here, so a single entry has to
    // be handled apart.
    ctrl->StartRandom();
    EXPECT_TRUE(effects[0]->isPlaying());
}

TEST_F(WidgetsTest, TheLightBandSweepsOnlyOnItsOwnShader) {
    struct Case {
        const char* shader;
        bool written;
    };
    for (const Case& c : {Case{LiuguangEffect::kShader, true}, Case{"UI/Default", false}}) {
        auto material = std::make_shared<engine::Material>("band");
        material->shader = c.shader;
        auto* obj = Ui("Band", {10, 10});
        obj->SetActive(false);
        obj->AddComponent<engine::Image>()->setMaterial(material);
        auto* band = obj->AddComponent<LiuguangEffect>();
        band->speed = 32;  // 3.2 units a second: a sweep takes 2 s
        band->time = 1;
        obj->SetActive(true);
        // The band falls at 3.2 units a second and reaches 0 after 1 s, so it starts near 3.2 and
        // ends near -3.2 at 2 s.
        Run(1);
        auto* image = obj->GetComponent<engine::Image>();
        if (!c.written) {
            EXPECT_TRUE(image->GetMaterialProperty("_fooset").is_null()) << c.shader;
            continue;
        }
        EXPECT_NEAR(image->GetMaterialProperty("_fooset").get<float>(), 0, 0.06f);
        Run(1.05);
        EXPECT_TRUE(band->iscomplet);
        // The clock is now at about 3.15 s. The sweep ended at 2 s and the rest of 1 s is over, so
        // the offset has jumped back to 3.2 and fallen by roughly 0.5, which is still above 2.5.
        Run(1.1);
        EXPECT_FALSE(band->iscomplet);
        EXPECT_GT(band->fooset, 2.5f);  // the next sweep began
        EXPECT_TRUE(material->writes.empty());  // the shared asset is left alone
    }
}

TEST_F(WidgetsTest, UIAniAgentHidesUntilItsDelayedPlay) {
    auto* obj = Ui("Agent", {10, 10});
    auto* agent = obj->AddComponent<UIAniAgent>();
    int started = 0;
    agent->PlayWithTime("Open", 0.5f, [&] { ++started; });
    EXPECT_FALSE(obj->activeSelf());
    // The delay keeps counting while the object is inactive, and the callback arrives although the
    // test adds no animator. The stored state name is cleared once the play has begun.
    Run(0.6);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(agent->_aniName.empty());
}

TEST_F(WidgetsTest, RandomShowAlwaysHides) {
    // Several seeds are tried so that the result does not hang on one lucky draw. The frame lets
    // the component start, and the object is hidden afterwards in all three.
    for (int seed : {1, 2, 3}) {
        engine::Random::InitState(seed);
        auto* obj = Ui("Maybe", {10, 10});
        obj->AddComponent<RandomShow>();
        engine::Engine::RunFrames(1);
        EXPECT_FALSE(obj->activeSelf());
    }
}

}  // namespace
