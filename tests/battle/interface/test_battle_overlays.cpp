// The player's overlays and the small widgets: low health with its flash and breathing layer, the
// hit overlays, the fader, the name plate, the team cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/interface/PanelFixture.h"
#include "battle/interface/overlays/HealthIndicator.h"
#include "battle/interface/overlays/PlayerBeHitShow.h"
#include "battle/interface/widgets/AlphaTween.h"
#include "battle/interface/widgets/GVETeamUnit.h"
#include "battle/interface/widgets/TeamUnit.h"
#include "battle/interface/widgets/UserNameAndTitle.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// These tests need no data tables, so the fixture only fixes the frame step and builds faders.
class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::setFrameStep(0.125f); }

    // Puts the fader and its image on one object and links them by hand. Without a parent the
    // object is created at the top level.
    static AlphaTween* Fader(const std::string& name, engine::SceneObject* parent = nullptr) {
        auto* obj = engine::SceneObject::Create(name, parent);
        auto* fader = obj->AddComponent<AlphaTween>();
        fader->image = obj->AddComponent<engine::Image>();
        return fader;
    }
};

// Each step builds on the state left by the one before, so the order of the steps matters: the low
// state is entered at 30, kept at 20 and left at 50.
TEST_F(OverlayTest, LowHealthStartsOnceAndTheBreathingLayerFollowsTheLoss) {
    auto* indicator = engine::SceneObject::Create("Indicator")->AddComponent<BattleIndicator>();
    HealthIndicator* health = paneltest::AddHealthOverlay(indicator);
    health->tween = Fader("Vignette", health->gameObject());
    struct Step {
        float hp;
        int delta;
        bool low;
        // The expected alpha is half the share of health lost. 31 of 100 gives 0.69 / 2 = 0.345,
        // and 80 of 100 gives 0.1.
        float red;
    };
    // 31 % to 30 % enters; more damage stays; a kit to 50 % leaves; 72 % to 80 % is far from it.
    for (const Step s : {Step{31, -10, false, 0.345f}, Step{30, -1, true, 0.35f}, Step{20, -10, true, 0.4f},
                         Step{50, 30, false, 0.25f}, Step{80, 8, false, 0.1f}}) {
        health->OnPlayerHpChange(s.hp, 100, s.delta);
        EXPECT_EQ(health->isLowHealth, s.low) << s.hp;
        EXPECT_FLOAT_EQ(paneltest::RedAlpha(health), s.red) << s.hp;
    }
    // A total of 0 leaves no ratio to work out, so the call changes nothing. The alpha stays at
    // the 0.1 of the last step and the low state stays off, even though 10 would count as low out
    // of 100.
    health->OnPlayerHpChange(10, 0, -5);  // no total: nothing
    EXPECT_FALSE(health->isLowHealth);
    EXPECT_FLOAT_EQ(paneltest::RedAlpha(health), 0.1f);
}

TEST_F(OverlayTest, TheVignetteFlashesEveryPointSixSecondsAtLowHealth) {
    auto* indicator = engine::SceneObject::Create("Indicator")->AddComponent<BattleIndicator>();
    HealthIndicator* health = paneltest::AddHealthOverlay(indicator);
    AlphaTween* vignette = Fader("Vignette", health->gameObject());
    health->tween = vignette;
    // Entering low health flashes at once, so the vignette is at 0.8 before a single frame has
    // run.
    health->OnPlayerHpChange(20, 100, -30);
    EXPECT_FLOAT_EQ(vignette->Alpha(), 0.8f);
    int flashes = 0;
    float last = vignette->Alpha();
    for (int i = 0; i < 24; ++i) {  // 3 s
        engine::Engine::Frame();
        // A flash shows as a jump up of more than 0.3 within one frame, since a fade only lowers
        // the alpha. The flash on entry is not counted, because last was read after it.
        if (vignette->Alpha() > last + 0.3f) ++flashes;
        last = vignette->Alpha();
    }
    // 3 s at 0.6 s each is five flashes. Frames are 0.125 s long, so a flash can come as late as
    // 0.625 s after the last one, and then only four fit.
    EXPECT_GE(flashes, 4);
    EXPECT_LE(flashes, 5);
}

TEST_F(OverlayTest, TheJetOverlayTakesElementsTwoAndSixAndHideAllClearsEverything) {
    auto* show = engine::SceneObject::Create("Hits")->AddComponent<PlayerBeHitShow>();
    for (int i = 0; i < 3; ++i) show->tween.push_back(Fader("T" + std::to_string(i), show->gameObject()));
    // Seven bullet holes are needed because the jet overlay uses index 6, just as it needs index 2
    // among the three tweens.
    for (int i = 0; i < 7; ++i) show->Bulletholes.push_back(Fader("B" + std::to_string(i), show->gameObject()));
    show->at = Fader("Scratch", show->gameObject());
    show->JetHit();
    EXPECT_FLOAT_EQ(show->tween[2]->Alpha(), 0.8f);
    EXPECT_FLOAT_EQ(show->Bulletholes[6]->Alpha(), 0.8f);
    EXPECT_FLOAT_EQ(show->tween[1]->Alpha(), 1);  // untouched
    show->clawHit();
    EXPECT_FLOAT_EQ(show->at->Alpha(), 1);
    // Five frames, after which the claw overlay has faded from 1 to 0.
    engine::Engine::RunSeconds(0.625);
    EXPECT_FLOAT_EQ(show->at->Alpha(), 0);
    // Switched off first to show that HideAll turns the object back on as well as clearing its
    // alpha.
    show->tween[0]->gameObject()->SetActive(false);
    show->HideAll();
    EXPECT_TRUE(show->tween[0]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(show->tween[0]->Alpha(), 0);
}

TEST_F(OverlayTest, ASecondFadeJumpsToItsOwnStart) {
    AlphaTween* fader = Fader("Fader");
    fader->FadeTo(0.8f, 0, 0.5f);
    engine::Engine::Frame();
    // One frame into the first fade the alpha is already below 0.8. The second call must not
    // continue from there, so 1 is expected before another frame runs.
    fader->FadeTo(1, 0, 0.5f);
    EXPECT_FLOAT_EQ(fader->Alpha(), 1);
    // Two frames are 0.25 s, half of the 0.5 s fade. Three more take it past the end, where the
    // tween flag clears.
    engine::Engine::RunFrames(2);
    EXPECT_NEAR(fader->Alpha(), 0.5f, 0.01f);
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(fader->isInTween);
}

TEST_F(OverlayTest, TheNamePlateHidesAnEmptyTitle) {
    auto* root = engine::SceneObject::Create("Plate");
    auto* title = engine::SceneObject::Create("Title", root);
    engine::SceneObject::Create("Text", title)->AddComponent<engine::Text>();
    engine::SceneObject::Create("Text", engine::SceneObject::Create("Name", root))->AddComponent<engine::Text>();
    // The child objects are built before the component is added. The test sets neither _name nor
    // _title, so the plate has to find both texts in this tree.
    auto* plate = root->AddComponent<Wexlo::UserNameAndTitle>();
    plate->SetName("Vex", "");
    EXPECT_EQ(plate->_name->text(), "Vex");
    // The whole Title object is hidden and not just its text, and a later call with a title brings
    // it back.
    EXPECT_FALSE(title->activeSelf());
    plate->SetName("Vex", "Captain");
    EXPECT_TRUE(title->activeSelf());
    EXPECT_EQ(plate->_title->text(), "Captain");
}

TEST_F(OverlayTest, TeamCards) {
    auto* obj = engine::SceneObject::Create("Mate");
    // The object stays inactive until its weapon image is assigned, so nothing that runs on
    // activation meets an unset field.
    obj->SetActive(false);
    auto* unit = obj->AddComponent<TeamUnit>();
    unit->weapon = engine::SceneObject::Create("Weapon", obj)->AddComponent<engine::Image>();
    obj->SetActive(true);
    unit->Kill("unit_target");  // the stage's target counts for nothing
    EXPECT_FALSE(unit->needShow);
    unit->Kill("enemy");
    engine::Engine::RunSeconds(1.5);
    unit->Kill("enemy");
    // This is 3.375 s after the first kill but only 1.875 s after the second. The icon still shows
    // because the second kill restarted its 2 s, and the next 0.25 s takes it past them.
    engine::Engine::RunSeconds(1.875);
    EXPECT_TRUE(unit->weapon->gameObject()->activeSelf());  // 2 s from the second kill
    engine::Engine::RunSeconds(0.25);
    EXPECT_FALSE(unit->weapon->gameObject()->activeSelf());

    auto* card = engine::SceneObject::Create("Card")->AddComponent<GVETeamUnit>();
    card->deadTimmer = engine::SceneObject::Create("Timer", card->gameObject())->AddComponent<engine::Text>();
    card->DeadAndStartTimmer(3, 50);
    std::vector<std::string> shown;
    // 40 frames are 5 s, enough for the whole 3 s countdown and some time after it.
    for (int i = 0; i < 40; ++i) {
        engine::Engine::Frame();
        // Stores a text only when it differs from the last one, so the list holds the order of the
        // changes and not one entry per frame. "3" is never seen after a frame.
        if (shown.empty() || shown.back() != card->deadTimmer->text()) shown.push_back(card->deadTimmer->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", "2", "1", "0"}));
    card->SetScore(9);  // ignored while dead
    card->Revival();
    EXPECT_FALSE(card->isDead);
}

}  // namespace
