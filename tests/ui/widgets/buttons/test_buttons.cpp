// Button behaviours: press looks on real time, click sounds under the sound switch, the three-state
// look, press / release / click events, drags as bus events and the host text-input button.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameRoot.h"
#include "core/EventDispatcher.h"
#include "data/LocalDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/device/Host.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "platform/CommonAndroidClass.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/UACommunication.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/widgets/WidgetsFixture.h"
#include "ui/widgets/buttons/AddListener.h"
#include "ui/widgets/buttons/ButtonExtend.h"
#include "ui/widgets/buttons/ButtonFK.h"
#include "ui/widgets/buttons/ButtonInput.h"
#include "ui/widgets/buttons/ButtonTool.h"
#include "ui/widgets/buttons/OverrideButton.h"

namespace {

using widgets::WidgetsTest;

// Presses buttons by calling their pointer handlers, Press and OnClick directly, then runs frames
// where time matters and reads back scale, animator state, sound records or received events. SetUp
// registers two click clips so that plays can be counted by clip name, and MakeButton supplies a
// started component on a fresh object. The input-button tests build on the same base and add a
// host object whose callbacks stand for the keyboard. Fields that a component needs at start are
// set before its object is activated or before the first frame runs.
class ButtonsTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        GameRoot::Instance()->setEnabled(false);  // only carries the sound sources
        Clip(UIAudioDefs::UIBasePath + UIAudioDefs::UI_Click, 0.2f);
        Clip(UIAudioDefs::UIBasePath + UIAudioDefs::Btn_Normal, 0.2f);
    }
    // A button with an image and the component T, started.
    template <class T>
    T* MakeButton(engine::SceneObject** out = nullptr) {
        // Image and Button go on before T, and one frame runs before the return, so T has its
        // neighbours when it starts. The tests then use members such as btn without having
        // assigned them.
        auto* obj = Ui("Btn", {100, 40});
        obj->AddComponent<engine::Image>();
        obj->AddComponent<engine::Button>();
        T* c = obj->AddComponent<T>();
        engine::Engine::RunFrames(1);
        if (out) *out = obj;
        return c;
    }
    // The count covers the whole record list and is not reset between presses, so an unchanged
    // number after another press means that press was silent.
    static int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& r : engine::AudioSource::Records())
            if (r.action == "play" && r.clip == clip) ++n;
        return n;
    }
    engine::PointerEventData data;
};

TEST_F(ButtonsTest, ButtonFKShrinksAndComesBackOnRealTimeInAPausedGame) {
    engine::SceneObject* obj = nullptr;
    ButtonFK* fk = MakeButton<ButtonFK>(&obj);
    engine::Time::setTimeScale(0);
    fk->OnPointerDown(data);
    // Run turns seconds into a frame count whatever the time scale: 0.2 * 60 + 0.5 gives 12
    // frames. The scale must reach 0.9 within them although game time stands still.
    Run(0.2);
    EXPECT_NEAR(obj->transform().localScale().x, 0.9f, 1e-4);
    fk->OnPointerUp(data);
    Run(0.2);
    EXPECT_NEAR(obj->transform().localScale().y, 1.0f, 1e-4);
    EXPECT_TRUE(obj->GetComponent<engine::Button>()->interactable());
}

TEST_F(ButtonsTest, ButtonFKLeavesItsLookWhenItMayNotReact) {
    struct Case {
        const char* name;
        bool interactable, raycast, onlyMusic;
    };
    // Each case breaks one condition and leaves the others in order, so a failure points at a
    // single rule. The flags are changed after the button has started, which means they have to be
    // honoured at the moment of the press.
    for (const Case& c : {Case{"not interactable", false, true, false}, Case{"no touches", true, false, false},
                          Case{"music only", true, true, true}}) {
        engine::SceneObject* obj = nullptr;
        ButtonFK* fk = MakeButton<ButtonFK>(&obj);
        fk->IsOnlyNeedMusic = c.onlyMusic;
        obj->GetComponent<engine::Button>()->setInteractable(c.interactable);
        obj->GetComponent<engine::Image>()->setRaycastTarget(c.raycast);
        fk->OnPointerDown(data);
        Run(0.2);
        EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1) << c.name;
    }
}

TEST_F(ButtonsTest, ClickSoundsFollowTheSoundSetting) {
    ButtonFK* fk = MakeButton<ButtonFK>();
    fk->IsOnlyNeedMusic = true;
    ButtonExtend* ext = MakeButton<ButtonExtend>();
    // Two presses on two different components must give one play of each clip; a component playing
    // both, or the wrong one twice, would upset a count.
    fk->btn->Press();
    ext->_targetBtn->Press();
    EXPECT_EQ(Plays(UIAudioDefs::UI_Click), 1);
    EXPECT_EQ(Plays(UIAudioDefs::Btn_Normal), 1);

    // The setting changes after both buttons have started and played, so it has to be looked up at
    // each click rather than kept from the start.
    LocalDataManager::Instance().SaveSettingSound(0);
    fk->btn->Press();
    ext->_targetBtn->Press();
    EXPECT_EQ(Plays(UIAudioDefs::UI_Click), 1);
    EXPECT_EQ(Plays(UIAudioDefs::Btn_Normal), 1);
}

TEST_F(ButtonsTest, ButtonExtendSmallButtonJumpsAndPlaysItsReleaseState) {
    std::string error;
    auto controller = engine::AnimatorController::FromJson(
        "btn",
        nlohmann::json::parse(R"({"layers": [{"name": "Base Layer", "defaultState": "Default", "states": [
            {"name": "Default", "length": 1}, {"name": "ZoomOuttoIn", "length": 1}]}]})"),
        &error);
    ASSERT_TRUE(controller) << error;

    auto* obj = Ui("Btn", {100, 40});
    obj->AddComponent<engine::Button>();
    auto* trigger = obj->AddComponent<engine::EventTrigger>();
    trigger->AddEntry(engine::EventTriggerType::Drag, [](engine::PointerEventData) {});
    auto* animator = obj->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(controller);
    auto* ext = obj->AddComponent<ButtonExtend>();
    // The type is set before the first frame, because the component rewires the trigger when it
    // starts. The single Drag entry added above is gone by then and two entries stand in its
    // place.
    ext->_btntype = ButtonExtend::ButtonType::SmallUIButton;
    engine::Engine::RunFrames(1);
    ASSERT_EQ(trigger->triggers().size(), 2u);  // the template's entries gave way to press and release

    trigger->OnPointerDown(data);
    // No frame runs between press and check, so the jump to 1.2 is immediate, unlike the gradual
    // shrink of ButtonFK.
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1.2f);
    trigger->OnPointerUp(data);
    // The path joins the layer name and the state name with a dot. It is read without running a
    // frame, so the release has to switch the state at once.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).path, "Base Layer.ZoomOuttoIn");
}

TEST_F(ButtonsTest, ButtonToolLooks) {
    auto* obj = Ui("Tool", {10, 10});
    auto* tool = obj->AddComponent<ButtonTool>();
    tool->btn = obj->AddComponent<engine::Button>();
    tool->StateChoose = Ui("On", {1, 1}, obj);
    tool->StateUnchoose = Ui("Off", {1, 1}, obj);
    struct Case {
        void (ButtonTool::*set)();
        bool interactable, chosen, unchosen;
    };
    // The three looks are applied in turn to the same button, so each setter has to undo what the
    // one before it left: the second must hide the chosen object again, and the third must hide
    // both and switch the button off.
    for (const Case& c : {Case{&ButtonTool::SetStateChoose, true, true, false},
                          Case{&ButtonTool::SetStateUnChoose, true, false, true},
                          Case{&ButtonTool::SetStateCantChoose, false, false, false}}) {
        (tool->*c.set)();
        EXPECT_EQ(tool->btn->interactable(), c.interactable);
        EXPECT_EQ(tool->StateChoose->activeSelf(), c.chosen);
        EXPECT_EQ(tool->StateUnchoose->activeSelf(), c.unchosen);
    }
}

TEST_F(ButtonsTest, OverrideButtonReportsAHoldOnceOnPress) {
    auto* obj = Ui("Fire", {10, 10});
    auto* b = obj->AddComponent<OverrideButton>();
    int down = 0, up = 0, click = 0;
    b->m_OnLongpress.AddListener([&] { ++down; });
    b->m_OnUp.AddListener([&] { ++up; });
    b->m_OnClick.AddListener([&] { ++click; });
    b->OnPointerDown(data);
    // Sixty frames pass with the pointer held, and the press event must still have fired once, not
    // once per frame.
    Run(1);
    EXPECT_EQ(down, 1);
    EXPECT_TRUE(b->isPointDown);
    b->OnPointerUp(data);
    // Release and click are separate calls with separate events; the release alone clears
    // isPointDown and raises m_OnUp.
    b->OnPointerClick(data);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(click, 1);
    EXPECT_FALSE(b->isPointDown);
}

TEST_F(ButtonsTest, AddListenerSendsDragsOnTheBus) {
    auto* obj = Ui("Pad", {100, 100});
    obj->SetActive(false);
    auto* trigger = obj->AddComponent<engine::EventTrigger>();
    auto* pad = obj->AddComponent<AddListener>();
    pad->_contend = "Battle_Look";
    obj->SetActive(true);
    std::vector<Options> sent;
    struct Sink {
        std::vector<Options>* out;
        MaybeOptions On(bool, const MaybeOptions& o) {
            // Missing options are stored as an empty list, so the later check on the click holds
            // whether the sender passes nothing or an empty list.
            out->push_back(o.value_or(Options{}));
            return std::nullopt;
        }
    } sink{&sent};
    EventDispatcher::RegEvent("Battle_Look", engine::Handler::Of(&sink, &Sink::On));
    data.delta = {3, -2};
    trigger->OnDrag(data);
    pad->OnClick();
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[0].size(), 1u);
    EXPECT_EQ(std::any_cast<engine::Vector2>(sent[0][0]), engine::Vector2(3, -2));
    EXPECT_TRUE(sent[1].empty());
    // The sink is a local object and the handler points to it, so it has to be unregistered before
    // the test returns.
    EventDispatcher::UnRegEvent("Battle_Look", engine::Handler::Of(&sink, &Sink::On));
}

class ButtonInputTest : public ButtonsTest {
protected:
    // The object name UACommunication is the target that Host() addresses, so the two must stay
    // the same. The button is kept inactive until its hint and text objects are assigned, and the
    // two callbacks are attached after activation, so nothing reported during activation is
    // recorded.
    void SetUp() override {
        ButtonsTest::SetUp();
        engine::SceneObject::Create("UACommunication")->AddComponent<SDK::UACommunication>();
        SDK::FalcrestSDKMgr::GetInstance().MyCommonClass = std::make_unique<SDK::CommonAndroidClass>();
        auto* obj = Ui("Name", {200, 40});
        obj->SetActive(false);
        obj->AddComponent<engine::Button>();
        input = obj->AddComponent<ButtonInput>();
        input->mPlaceHolder = Ui("Hint", {1, 1}, obj)->AddComponent<engine::Text>();
        input->mTextUi = Ui("Text", {1, 1}, obj)->AddComponent<engine::Text>();
        obj->SetActive(true);
        input->Act_OnValueChange = [this](const std::string& t) { changes.push_back(t); };
        input->Act_OnInputShowChange = [this](bool s) { shows.push_back(s); };
    }
    // The host's answer, as it arrives at the next frame start.
    static void Host(const std::string& method, const std::string& text) {
        engine::Host::SendCallback("UACommunication", method, text);
        engine::Engine::RunFrames(1);
    }

    ButtonInput* input = nullptr;
    std::vector<std::string> changes;
    std::vector<bool> shows;
};

TEST_F(ButtonInputTest, TheHostsKeyboardEditsTheTextAndAnUnchangedTextIsIgnored) {
    EXPECT_TRUE(input->mPlaceHolder->gameObject()->activeSelf());  // empty preset
    EXPECT_FALSE(input->mTextUi->gameObject()->activeSelf());

    input->OnClick();
    ASSERT_EQ(engine::Host::CallCount("OpenInput"), 1);
    // The keyboard opens with the current text as its one argument, which is still empty here.
    EXPECT_EQ(engine::Host::Calls().back().arguments, std::vector<std::string>{""});
    EXPECT_FALSE(input->mButton->interactable());  // the keyboard is up
    // An empty answer equals the current text, so no change is reported. Of the two "Ace" answers
    // below, the first differs and is reported, and the second is dropped for the same reason.
    Host("OnInputValueChange", "");
    EXPECT_TRUE(changes.empty());
    Host("OnInputValueChange", "Ace");
    Host("OnInputValueChange", "Ace");
    EXPECT_EQ(changes, std::vector<std::string>{"Ace"});
    EXPECT_EQ(input->Text(), "Ace");
    EXPECT_EQ(input->mTextUi->text(), "Ace");
    EXPECT_FALSE(input->mPlaceHolder->gameObject()->activeSelf());
    // The host sends the flag as text. Closing the keyboard makes the button usable again and
    // reports false exactly once.
    Host("OnInputShowChange", "false");
    EXPECT_TRUE(input->mButton->interactable());
    EXPECT_EQ(shows.back(), false);
    EXPECT_EQ(std::count(shows.begin(), shows.end(), false), 1);
}

TEST_F(ButtonInputTest, AFailingHostLeavesTheButtonUsableAndAGoneButtonIsLeftAlone) {
    engine::Host::SetFailing("OpenInput");
    input->OnClick();
    // When the call fails no keyboard will ever report that it closed, so the button must not stay
    // locked, and no show change is announced.
    EXPECT_TRUE(input->mButton->interactable());
    EXPECT_TRUE(shows.empty());

    engine::Host::SetFailing("OpenInput", false);
    input->OnClick();
    engine::SceneObject::Destroy(input->gameObject());
    // The frame completes the destruction, after which input must not be touched. The late host
    // answers that follow have to find no button to change.
    engine::Engine::RunFrames(1);
    Host("OnInputValueChange", "Ace");
    Host("OnInputShowChange", "false");
    EXPECT_TRUE(changes.empty());
}

}  // namespace
