// The tutorial's scene driver and its parts: creation, the step restored from the record, the step
// panels and their reports, the one-shot triggers, the back key, and the teardown with the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/core/Templates.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "progression/tutorial/TutorialEvent.h"
#include "progression/tutorial/TutorialFixture.h"
#include "progression/tutorial/TutorialPhase.h"
#include "progression/tutorial/TutorialSetPos.h"
#include "ui/navigation/NavigationFixture.h"

namespace {

using tutorialtest::Record;
using tutorialtest::TutorialTest;

// Counts the tutorial button events it hears while it lives.
class ButtonEvents {
public:
    // The same handler member goes to both calls, so the listener lives exactly as long as the
    // object. Declare the counter before the presses it should see, since events sent earlier are
    // not counted.
    ButtonEvents() { EventDispatcher::RegEvent("TutorialButtonEvent", handler); }
    ~ButtonEvents() { EventDispatcher::UnRegEvent("TutorialButtonEvent", handler); }
    int count = 0;

private:
    // The lambda captures this, so an instance must not be copied or moved while it is registered.
    // It answers with empty options and only counts.
    EventDispatcher::OnEvent handler{[this](bool, const MaybeOptions&) {
        ++count;
        return MaybeOptions();
    }};
};

// A phase of no lesson, handed to a manager so the reports and the back key have one to read.
TutorialManager* ManagerWith(int phase, int step = 0) {
    // The phase number lives in global data and the step in the phase object, and a report joins
    // the two: phase 1 with step 2 gives "TutorialShoot-2".
    GlobalMiscData::TutorialPhase(phase);
    auto* manager = engine::SceneObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    auto held = std::make_unique<TutorialPhaseBase>();
    held->TutorialStep = step;
    // Ownership of the phase passes to the manager here. The returned pointer is only borrowed, as
    // the manager belongs to its scene object and goes when that is destroyed.
    manager->SetPhases(std::move(held));
    return manager;
}

TEST_F(TutorialTest, CreationIsRefusedAtTheEndAndForASecondManager) {
    Open();
    // 19 is the value named "End", so creation must return false and leave neither a scene object
    // nor an instance behind.
    GlobalMiscData::TutorialPhase(19);
    EXPECT_FALSE(TutorialManager::CreateUITutorial());
    EXPECT_EQ(engine::SceneObject::Find("TutorialManager"), nullptr);
    EXPECT_EQ(TutorialManager::UIInstance(), nullptr);
    EXPECT_EQ(navtest::Traced("tutorial"), (navtest::Names{"no manager: the tutorial is over"}));

    TutorialManager* first = Begin(6);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Phases(), nullptr);
    // With one manager alive a second call is refused, and the instance must still be the first
    // one rather than null or a replacement.
    EXPECT_FALSE(TutorialManager::CreateUITutorial());
    EXPECT_EQ(TutorialManager::UIInstance(), first);
    EXPECT_EQ(first->tutorialAudioSource(), first->gameObject()->GetComponent<engine::AudioSource>());
}

TEST_F(TutorialTest, TheStepIsRestoredOnlyForThePhaseOfTheRecord) {
    struct Case {
        int phase;
        int step;
    };
    // The third and fourth values are the recorded phase and step. Phase 4 matches the record and
    // resumes at step 3, while phase 5 does not match and starts at 0.
    Open("INSERT INTO player_module_status VALUES (39, 300, 4, 3, 0, 0, 0, 0);");
    for (const Case& c : {Case{4, 3}, Case{5, 0}}) {
        SCOPED_TRACE(c.phase);
        TutorialManager* manager = Begin(c.phase);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->step, c.step);
        // The manager has to be gone before the next round, because creation is refused while one
        // is alive.
        engine::SceneObject::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(TutorialTest, APanelPastTheLastChangesNothingAndReportsNothing) {
    Open();
    // Phase 2 with its counter at 4, deliberately different from the panel index 2 shown below, so
    // the report's name tells which of the two numbers was used.
    ManagerWith(2, 4);
    engine::Engine::RunFrames(1);
    auto* overlay = engine::Instantiate(engine::Templates::Load("Prefabs/Tutorial/TutorialEquipWeapon"),
                                        tutorialRoot.get())
                        ->GetComponent<TutorialExcute>();
    ASSERT_EQ(overlay->TutorialStep.size(), 6u);
    overlay->ShowMask(2);
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(Reported("TutorialEquipWeapon-4")) << "named after the phase's counter, not the panel";

    // Switching the phase gives any new report a different name, so it can't be confused with the
    // one already made above.
    GlobalMiscData::TutorialPhase(3);
    // The six panels have indices 0 to 5, so 7 is out of range: panel 2 stays visible and no
    // report is made. Only HideMask then brings the shown index to -1.
    overlay->ShowMask(7);
    EXPECT_EQ(Shown(), 2);
    EXPECT_FALSE(Reported("TutorialHeartbeat-4"));
    overlay->HideMask();
    EXPECT_EQ(Shown(), -1);
}

TEST_F(TutorialTest, PanelsWithoutAManagerChangeButReportNothing) {
    Open();
    // Only the global phase is set and no manager exists. The panel still changes and one button
    // event is still sent across both calls, but the step report needs a manager.
    GlobalMiscData::TutorialPhase(2);
    auto* overlay = engine::Instantiate(engine::Templates::Load("Prefabs/Tutorial/TutorialEquipWeapon"),
                                        tutorialRoot.get())
                        ->GetComponent<TutorialExcute>();
    ButtonEvents events;
    overlay->ShowMask(1);
    overlay->NextStep();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(events.count, 1);
    EXPECT_FALSE(Reported("TutorialEquipWeapon-0"));
}

TEST_F(TutorialTest, HookingTwiceLeavesOneTriggerPerActiveButton) {
    Open();
    auto* page = engine::SceneObject::Create("Page");
    auto button = [page](const std::string& name) {
        return engine::SceneObject::Create(name, page)->AddComponent<engine::Button>();
    };
    engine::Button* shown = button("Shown");
    engine::Button* hidden = button("Hidden");
    // The button is made inactive before the hooking, which skips inactive buttons, so it must end
    // up with no trigger.
    hidden->gameObject()->SetActive(false);
    TutorialPhaseBase::HookScreen(page);
    // The second pass must recognise the trigger left by the first. A duplicate would make a
    // single press send two events.
    TutorialPhaseBase::HookScreen(page);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(shown->gameObject()->GetComponents<TutorialEvent>().size(), 1u);
    EXPECT_EQ(hidden->gameObject()->GetComponent<TutorialEvent>(), nullptr);

    ButtonEvents events;
    shown->Press();
    shown->Press();
    EXPECT_EQ(events.count, 1);
}

// Each case feeds its values in order to one new slider. In phase 1 a value of 0.5 does nothing,
// 0.95 sends the event and locks the slider, and 0.97 adds nothing. In phase 12 a move to 0.2 is
// already enough, and in phase 5 even 0.95 is ignored.
TEST_F(TutorialTest, TheSliderCountsOnceAndOnlyInItsLessons) {
    struct Case {
        const char* name;
        int phase;
        std::vector<float> values;
        int events;       // tutorial button events sent
        bool locked;      // the slider no longer reacts
        std::string report;  // the step report made, empty for none
    };
    const Case cases[] = {
        {"ShootBelowTheMark", 1, {0.5f}, 0, false, ""},
        {"ShootPastTheMarkTwice", 1, {0.5f, 0.95f, 0.97f}, 1, true, "TutorialShoot-0"},
        {"BulletDropSmallMove", 12, {0.2f}, 1, true, ""},
        {"OtherPhase", 5, {0.95f}, 0, false, ""},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialManager* manager = ManagerWith(c.phase);
        auto* slider = engine::SceneObject::Create("Zoom")->AddComponent<engine::Slider>();
        slider->gameObject()->AddComponent<TutorialEvent>();
        engine::Engine::RunFrames(1);
        ButtonEvents events;
        for (float v : c.values) slider->setValue(v);
        EXPECT_EQ(events.count, c.events);
        EXPECT_EQ(!slider->interactable(), c.locked);
        // This holds for every case, including phase 12, where the event is sent and the slider
        // locks without this report.
        EXPECT_FALSE(Reported("TutorialBulletFull-0"));
        if (!c.report.empty()) EXPECT_TRUE(Reported(c.report));
        engine::SceneObject::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(TutorialTest, APointerReleaseSendsItsDataOnce) {
    Open();
    ManagerWith(1, 2);
    auto* obj = engine::SceneObject::Create("DragArea");
    auto* trigger = obj->AddComponent<engine::EventTrigger>();
    obj->AddComponent<TutorialEvent>();
    engine::Engine::RunFrames(1);
    std::vector<float> xs;
    // Only a call carrying exactly one PointerEventData is recorded. The pointer form of any_cast
    // yields null for another type instead of throwing, so other events are passed over.
    EventDispatcher::OnEvent note([&xs](bool, const MaybeOptions& o) {
        if (o && o->size() == 1)
            if (const auto* d = std::any_cast<engine::PointerEventData>(&o->front())) xs.push_back(d->position.x);
        return MaybeOptions();
    });
    EventDispatcher::RegEvent("TutorialButtonEvent", note);
    engine::PointerEventData data;
    data.position = {120, 40};
    trigger->OnPointerUp(data);
    trigger->OnPointerUp(data);
    // The listener holds a reference to the local vector, so it has to be removed before the test
    // returns.
    EventDispatcher::UnRegEvent("TutorialButtonEvent", note);
    EXPECT_EQ(xs, (std::vector<float>{120}));
    EXPECT_TRUE(Reported("TutorialShoot-2"));
}

// A weapon whose reload the test switches.
class StuckGun : public HWeapon {
public:
    // Sets the inherited flag directly, so no real reload has to be started or waited for.
    void Reloading(bool on) { _isReloading = on; }
};

TEST_F(TutorialTest, TheAdrenalineButtonWaitsOutAReload) {
    Open();
    ButtonEvents events;
    auto* button = engine::SceneObject::Create("Adrenaline")->AddComponent<engine::Button>();
    button->gameObject()->AddComponent<TutorialEventBt>();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(button->onClick().ListenerCount(), 1) << "its own click only";
    // A second button is used for the case without a weapon, because a counted press uses up a
    // button's trigger and the first one is still needed below.
    auto* early = engine::SceneObject::Create("Early")->AddComponent<engine::Button>();
    early->gameObject()->AddComponent<TutorialEventBt>();
    engine::Engine::RunFrames(1);
    early->Press();
    EXPECT_EQ(events.count, 1) << "without a weapon nothing reloads";

    auto* player = engine::SceneObject::Create("Player");
    // The player stays inactive until all its components are attached, so that activation finds
    // the complete set.
    player->SetActive(false);
    player->AddComponent<AIPlayer>();
    auto* weapons = engine::SceneObject::Create("Weapons", player)->AddComponent<PVEWeaponManager>();
    auto* pawn = player->AddComponent<ActionController>();
    player->SetActive(true);
    Wexlo::ActorManager::Instance().RegisterActor(pawn, Wexlo::GROUP_ID::LocalPlayer);
    weapons->Init(pawn, &player->transform());
    auto* gun = engine::SceneObject::Create("Gun")->AddComponent<StuckGun>();
    weapons->AddWeapon(gun);
    ASSERT_EQ(weapons->MasterWeapon(), gun);

    // A press during the reload is ignored but not used up. The count stays at 1 from the early
    // button, rises to 2 on the first press after the reload, and the last press adds nothing.
    gun->Reloading(true);
    button->Press();
    EXPECT_EQ(events.count, 1);
    gun->Reloading(false);
    button->Press();
    button->Press();
    EXPECT_EQ(events.count, 2);
}

// The back key reads this flag (the app root's own tests press the key against it).
TEST_F(TutorialTest, GuidanceHoldsTheBackKeyUntilClose) {
    Open();
    PageManager::Instance().GoPage("SurvivalModePage", std::nullopt);
    TutorialManager* manager = Begin(6);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->Phases()->IsProcessingTutorial);
    Tap();
    EXPECT_FALSE(manager->Phases()->IsProcessingTutorial);

    // Without a manager a phase's Close leaves the flag alone.
    TutorialPhaseBase loose;
    loose.IsProcessingTutorial = true;
    // The manager is destroyed before Close is called, so the loose phase finds none and its flag,
    // set by hand above, stays true.
    engine::SceneObject::DestroyImmediate(manager->gameObject());
    loose.Close();
    EXPECT_TRUE(loose.IsProcessingTutorial);
}

TEST_F(TutorialTest, AfterTheSceneEndsNoEventReachesThePhase) {
    Open();
    PageManager::Instance().GoPage("WeaponDisplayPage", std::nullopt);
    TutorialManager* manager = Begin(2);
    ASSERT_NE(manager, nullptr);
    // The page manager points at the phase the manager owns, so this pointer must be cleared
    // together with the manager or it would dangle.
    EXPECT_EQ(PageManager::Instance().tutorial, manager->Phases());
    EXPECT_EQ(Stored(), (Record{2, 0, 0}));

    engine::SceneObject::Destroy(manager->gameObject());
    // Destroy is followed by a frame so that the teardown has run before the checks.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(TutorialManager::UIInstance(), nullptr);
    EXPECT_EQ(PageManager::Instance().tutorial, nullptr);
    // Taps and a page change are what would move a living tutorial on. The stored record and the
    // phase must both stay as they were.
    Tap();
    Tap();
    Tap();
    EXPECT_EQ(Stored(), (Record{2, 0, 0}));
    PageManager::Instance().GoPage("WeaponSystemPage", std::nullopt);
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 2);
}

TEST_F(TutorialTest, TheTimersRunOutOnGameTime) {
    Open();
    TutorialManager* manager = ManagerWith(2);
    TutorialPhaseBase* phase = manager->Phases();
    engine::Engine::RunFrames(1);
    int called = 0;
    phase->delayedCallback = [&called] { ++called; };
    phase->delayedArmed = true;
    // The two times are chosen around the frame length: one frame must use up 0.01 but not 0.05,
    // and four frames must use up 0.05. That holds for frames of roughly 0.0125 to 0.05 seconds.
    phase->delayedTime = 0.05f;
    phase->clipArmed = true;
    phase->clipTime = 0.01f;
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(phase->clipArmed);
    // The remaining time stops at zero instead of going negative.
    EXPECT_FLOAT_EQ(phase->clipTime, 0);
    EXPECT_EQ(called, 0);
    engine::Engine::RunFrames(3);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(phase->delayedArmed);
    EXPECT_FALSE(phase->delayedCallback);
    // Firing disarms the timer and empties the callback, so further frames must not call it again.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(called, 1);
}

TEST(TutorialSpotlight, TellsItsMaterialWhereItStandsOnScreen) {
    auto* eye = engine::SceneObject::Create("Camera");
    eye->setTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    auto* hole = engine::SceneObject::Create("Spot")->AddComponent<TutorialSetPos>();
    // Straight ahead of a camera left at its default place, so the point projects to the middle of
    // the screen, 0.5 by 0.5.
    hole->transform().setPosition({0, 0, 10});
    hole->material = std::make_shared<engine::Material>("Spotlight");
    engine::Engine::RunFrames(1);
    // The screen position travels as a colour, with x in red and y in green.
    const engine::Color pos = hole->material->GetColor("_pos");
    EXPECT_NEAR(pos.r, 0.5f, 1e-4);
    EXPECT_NEAR(pos.g, 0.5f, 1e-4);
    EXPECT_EQ(pos.b, 1);
    // The test sets neither of these nor the colour below, so they are the component's own
    // defaults reaching the material.
    EXPECT_FLOAT_EQ(hole->material->GetFloat("_canshux"), 0.125f);
    EXPECT_FLOAT_EQ(hole->material->GetFloat("_canshuy"), 0.075f);
    EXPECT_EQ(hole->material->GetColor("_color"), (engine::Color{0, 0, 0, 0.8f}));
}

TEST(TutorialNames, PhasesAreNamedAfterTheirValues) {
    // These names form the first part of the step reports, as in "TutorialShoot-0", so changing
    // one changes the reports too. They don't all share a prefix, and -1 has a name as well.
    EXPECT_EQ(TutorialPhaseName(1), "TutorialShoot");
    EXPECT_EQ(TutorialPhaseName(10), "TutorialReMode");
    EXPECT_EQ(TutorialPhaseName(15), "UI_Enter_Usage");
    EXPECT_EQ(TutorialPhaseName(19), "End");
    EXPECT_EQ(TutorialPhaseName(-1), "None");
}

}  // namespace
