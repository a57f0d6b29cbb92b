// Tab bar, sliding box, option switch and the small widgets: sprites and callbacks of the tabs,
// the box's cell steps and greyed arrows, the switch's knob, the links and the grid sizes.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/device/ProgramSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetsFixture.h"
#include "ui/widgets/selection/OptionWidget.h"
#include "ui/widgets/selection/SlidingBox.h"
#include "ui/widgets/selection/TapBarWidget.h"
#include "ui/widgets/small/Hyperlink.h"
#include "ui/widgets/small/ImageWithoutEvent.h"
#include "ui/widgets/small/UiUtil.h"

namespace {

using widgets::WidgetsTest;

// Each call makes a new object, so the comparisons below match by identity and two sprites of the
// same name would still differ.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    return std::make_shared<engine::Sprite>(name);
}

// Four tabs share two selected sprites on purpose: indices 0 and 1 have one of their own, 2 and 3
// must fall back to the first.
class TapBarTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        auto* bar = Ui("Tabs", {400, 40});
        for (int i = 0; i < 4; ++i) {
            auto* tab = Ui("Tab" + std::to_string(i), {100, 40}, bar);
            tab->AddComponent<engine::Image>()->setSprite(normal[i] = Sprite("n" + std::to_string(i)));
            buttons.push_back(tab->AddComponent<engine::Button>());
        }
        tabs = bar->AddComponent<TapBarWidget>();  // no buttons yet: inert
        for (auto* b : buttons) tabs->_buttons.emplace_back(b);
        tabs->_selects = {sel0, sel1};
        // The delegate is in place before Init, so the empty list checked below also proves that
        // Init makes no call.
        tabs->SetClickDelegate([this](int i, engine::Button* b) { calls.emplace_back(i, b); });
        tabs->Init(0);
    }
    // Reads the sprite the image really draws, whether that is its own or one laid over it by the
    // tab bar.
    std::shared_ptr<engine::Sprite> Shown(int i) const {
        return buttons[static_cast<size_t>(i)]->GetComponent<engine::Image>()->activeSprite();
    }

    std::shared_ptr<engine::Sprite> normal[4], sel0 = Sprite("s0"), sel1 = Sprite("s1");
    std::vector<engine::Button*> buttons;
    TapBarWidget* tabs = nullptr;
    std::vector<std::pair<int, engine::Button*>> calls;
};

TEST_F(TapBarTest, TheSelectedTabShowsItsSpriteOrTheFirst) {
    struct Case {
        int selected;
        std::shared_ptr<engine::Sprite> look;
    };
    // The order 0, 1, 3 also proves that the tab left behind gets its normal sprite back. Index 3
    // lies past the two selected sprites and so shows sel0.
    for (const Case& c : {Case{0, sel0}, Case{1, sel1}, Case{3, sel0}}) {
        tabs->SetIndex(c.selected);
        // The two numbers in the message run together: "31" means tab 1 while tab 3 is selected.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(i), i == c.selected ? c.look : normal[i]) << c.selected << i;
    }
    EXPECT_TRUE(calls.empty());  // SetIndex does not call back
}

TEST_F(TapBarTest, AClickSelectsAndCallsBackOnceAfterASecondInit) {
    // SetUp has already called Init(0), so this is the second Init. It must not add a second
    // listener to the buttons, or one click would be reported twice.
    tabs->Init(1);
    EXPECT_EQ(Shown(1), sel1);
    EXPECT_EQ(buttons[2]->onClick().ListenerCount(), 1);
    buttons[2]->Press();
    EXPECT_EQ(tabs->CurrentIndex(), 2);
    EXPECT_EQ(Shown(2), sel0);
    EXPECT_EQ(Shown(1), normal[1]);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(2, buttons[2]));
}

// A screen that takes the tab clicks, bound by name in the template.
class TabSink : public engine::Behaviour {
public:
    void OnTab(int index, engine::Button* button) { got.emplace_back(index, button); }
    std::vector<std::pair<int, engine::Button*>> got;
};
// This runs during static initialisation, before the tests load a template. The operation is
// registered only if the component was, and the comma makes that second half true whatever
// Register returns.
const bool sinkRegistered = engine::ComponentRegistry::Register<TabSink>("TabSink") &&
                            (TapBarAction::Register<TabSink>("OnTab", &TabSink::OnTab), true);

TEST_F(WidgetsTest, ATabBarComesWhollyFromItsTemplate) {
    auto selected = Sprite("sel");
    engine::Resources::Register("Sprites/sel", selected);
    // Builds one child of the template. It needs both an Image, whose sprite shows the selection,
    // and a Button, which takes the click.
    auto tab = [](const std::string& name) {
        return nlohmann::json{{"name", name},
                              {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}, {{"type", "Button"}}}}};
    };
    engine::Templates::Register(
        "Prefabs/Tabs",
        nlohmann::json{{"name", "Tabs"},
                       {"components",
                        {{{"type", "RectTransform"}},
                         {{"type", "TabSink"}},
                         {{"type", "TapBarWidget"},
                          {"fields",
                           {{"_buttons", {"T0", "T1"}},
                            {"_selects", {"Sprites/sel"}},
                            {"_currIdx", 1},
                            {"_clickDelegate", {{"target", ""}, {"component", "TabSink"}, {"method", "OnTab"}}}}}}}},
                       {"children", {tab("T0"), tab("T1")}}});
    // No Init or SetIndex follows: the buttons, the sprite, the start index 1 and the delegate all
    // come from the fields above, which is why T1 must already look selected.
    engine::SceneObject* bar = engine::Instantiate(engine::Templates::Load("Prefabs/Tabs"), canvas_);
    auto* t0 = bar->transform().Find("T0")->gameObject()->GetComponent<engine::Button>();
    auto* t1 = bar->transform().Find("T1")->gameObject();
    EXPECT_EQ(t1->GetComponent<engine::Image>()->activeSprite(), selected);
    // With one selected sprite for two tabs, T0 at index 0 now shows the same sprite T1 had, and
    // the sink on the bar's own object receives the call.
    t0->Press();
    EXPECT_EQ(bar->GetComponent<TabSink>()->got, (std::vector<std::pair<int, engine::Button*>>{{0, t0}}));
    EXPECT_EQ(t0->GetComponent<engine::Image>()->activeSprite(), selected);
}

// The view is 400 wide and the content 1000, so four of the ten 100-wide cells fit and 600, or six
// cells, can be scrolled. One cell is therefore 1/6 of the normalized position.
class SlidingBoxTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        auto* view = Ui("View", {400, 100});
        auto* content = Ui("Content", {1000, 100}, view);
        for (int i = 0; i < 10; ++i) Ui("Cell" + std::to_string(i), {100, 100}, content);
        sc = view->AddComponent<engine::ScrollRect>();
        sc->setContent(content->GetComponent<engine::RectTransform>());
        sc->setHorizontal(true);
        left = Ui("Left", {20, 20})->AddComponent<engine::Image>();
        right = Ui("Right", {20, 20})->AddComponent<engine::Image>();
        box = view->AddComponent<SlidingBox>();
        box->sc = sc;
        box->slidBoxContent = content;
        box->LeftBtn = left;
        box->RightBtn = right;
        box->BlackOrWhite = grey;
        // The fields are filled in after AddComponent, so a frame has to pass before the tests
        // read what the box works out from them.
        engine::Engine::RunFrames(1);
    }
    engine::ScrollRect* sc = nullptr;
    engine::Image *left = nullptr, *right = nullptr;
    SlidingBox* box = nullptr;
    std::shared_ptr<engine::Material> grey = std::make_shared<engine::Material>("grey");
};

// A click goes to the next cell edge in its direction, not simply one sixth further, and the ends
// of the range hold.
TEST_F(SlidingBoxTest, ArrowClicksStepByCells) {
    EXPECT_EQ(box->Cells, 6);
    EXPECT_NEAR(box->Celln, 1.0f / 6, 1e-6);
    struct Step {
        float from;
        bool rightward;
        float to;
    };
    // Position 0.4 is 2.4 cells in: right goes to edge 3 (0.5), left to edge 2 (0.3333). From an
    // exact edge such as 3/6 the step is a whole cell, to 4/6. Position 0.1 is 0.6 of a cell, so
    // left ends at 0.
    for (const Step& s : {Step{0.5f, true, 0.6667f}, Step{0.6667f, false, 0.5f}, Step{0.4f, true, 0.5f},
                          Step{0.4f, false, 0.3333f}, Step{0.1f, false, 0}, Step{0, false, 0},
                          Step{1, true, 1}}) {
        sc->setHorizontalNormalizedPosition(s.from);
        s.rightward ? box->OnRightBtnClick() : box->OnLeftBtnClick();
        EXPECT_NEAR(sc->horizontalNormalizedPosition(), s.to, 1e-3) << s.from << (s.rightward ? " right" : " left");
        // ScVn keeps the position from before the step, not the one reached.
        EXPECT_FLOAT_EQ(box->ScVn, s.from);
    }
}

TEST_F(SlidingBoxTest, HoldingTheRightArrowReachesTheEndAndGreysIt) {
    // The frame after this lets the box notice that it stands at the left end and grey that arrow.
    sc->setHorizontalNormalizedPosition(0);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(left->material(), grey);
    // Pressed once and not released: the frames that follow carry the movement on by themselves
    // until the end is reached.
    box->OnRightPress();
    engine::Engine::RunFrames(101);
    EXPECT_FLOAT_EQ(sc->horizontalNormalizedPosition(), 1);
    EXPECT_EQ(right->material(), grey);
    // A null material is the arrow's ordinary look, so leaving the left end must take the grey
    // away again.
    EXPECT_EQ(left->material(), nullptr);
}

// Move scrolls only as far as needed, to whichever side of the view the cell is missing from.
TEST_F(SlidingBoxTest, MoveBringsACellIntoView) {
    struct Case {
        float from;
        int cell;
        float to;
    };
    // At 0.5 cells 3 to 6 are visible, so cell 1 becomes the leftmost, at 1/6, and cell 4 needs no
    // movement. At 0 cells 0 to 3 are visible, so cell 5 becomes the rightmost and cell 2 the
    // leftmost, at 2/6.
    for (const Case& c : {Case{0.5f, 1, 1.0f / 6}, Case{0, 5, 2.0f / 6}, Case{0.5f, 4, 0.5f}}) {
        sc->setHorizontalNormalizedPosition(c.from);
        box->Move(c.cell);
        EXPECT_NEAR(sc->horizontalNormalizedPosition(), c.to, 1e-4) << c.cell;
    }
}

class OptionTest : public WidgetsTest {
protected:
    // Builds the switch while inactive, so the widget wakes only when its bar and labels exist.
    // The label count is a parameter because the widget accepts exactly two; the widget comes back
    // through out.
    engine::SceneObject* Switch(int labels, OptionWidget** out) {
        auto* obj = Ui("Switch", {120, 40});
        obj->SetActive(false);
        auto* bar = Ui("Bar", {60, 40}, obj)->AddComponent<engine::Image>();
        for (int i = 0; i < labels; ++i) {
            auto* l = Ui("L" + std::to_string(i), {60, 40}, obj);
            l->AddComponent<engine::Text>();
            l->AddComponent<Label>();
            if (i == 1) l->SetActive(false);  // hidden labels count too
        }
        *out = obj->AddComponent<OptionWidget>();
        (*out)->_bar = bar;
        obj->SetActive(true);
        return obj;
    }
};

TEST_F(OptionTest, SetStateMovesTheKnobBetweenItsTwoPlaces) {
    OptionWidget* w = nullptr;
    Switch(2, &w);
    auto* knob = w->_bar->rectTransform();
    // The odd height 7 is there to show that SetState changes x alone and keeps y.
    knob->setAnchoredPosition({knob->anchoredPosition().x, 7});
    EXPECT_FALSE(w->State());
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 0);
    w->SetState(true);
    EXPECT_TRUE(w->State());
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 60);  // its own width
    EXPECT_FLOAT_EQ(knob->anchoredPosition().y, 7);
    w->SetTitle("ON", "OFF");
    // The first title goes to the first label and the second to the other, although that one was
    // created hidden.
    EXPECT_EQ(w->_onOff[0]->Text(), "ON");
    EXPECT_EQ(w->_onOff[1]->Text(), "OFF");
}

TEST_F(OptionTest, AnyOtherNumberOfLabelsIsAProgrammingError) {
    // Old lines are dropped first, so a match can come only from the switch built here.
    engine::Log::ClearLines();
    OptionWidget* w = nullptr;
    Switch(3, &w);
    EXPECT_TRUE(engine::Log::Contains("OptionWidget onOff label err 1"));
}

TEST_F(WidgetsTest, HyperlinkOpensOnlyItsThreePages) {
    engine::ProgramSettings::Set(Hyperlink::kSubscriptionsKey, "https://store.example/subs");
    engine::ProgramSettings::Set(Hyperlink::kPrivacyKey, "https://game.example/privacy");
    engine::ProgramSettings::Set(Hyperlink::kTermsKey, "https://game.example/terms");
    auto* link = Ui("Links", {10, 10})->AddComponent<Hyperlink>();
    // The list of opened pages is shared by the whole process, so the test counts from its present
    // length.
    const size_t before = engine::Device::OpenedURLs().size();
    // 3 and -1 are out of range and open nothing. The rest arrive as 1, 0, 2, which fixes the
    // mapping: 1 is privacy, 0 subscriptions and 2 terms.
    for (int x : {3, -1, 1, 0, 2}) link->OnClick(x);
    const auto& opened = engine::Device::OpenedURLs();
    ASSERT_EQ(opened.size(), before + 3);
    EXPECT_EQ(opened[before], "https://game.example/privacy");
    EXPECT_EQ(opened[before + 1], "https://store.example/subs");
    EXPECT_EQ(opened[before + 2], "https://game.example/terms");
}

TEST_F(WidgetsTest, ImageWithoutEventLetsTouchesThrough) {
    auto* back = Ui("Back", {200, 200});
    back->AddComponent<engine::Image>();
    // The veil is created last and has the same size, so it lies over the back image and would be
    // the first hit if it took touches.
    Ui("Veil", {200, 200})->AddComponent<ImageWithoutEvent>();
    const auto hits = engine::EventSystem::RaycastAll({960, 540});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject.get(), back);
}

// A column takes 100 + 10 = 110, so 500 / 110 = 4.545 columns, not cut to 4, and ten cells make 3
// rows of 50 + 10. A row takes 60, so 300 / 60 = 5 rows and 2 columns. The spacing after the last
// row or column is counted too: 180 high, not 170.
TEST_F(WidgetsTest, GridSizesUseTheFractionalColumnCount) {
    auto* obj = Ui("Grid", {500, 300});
    auto* grid = obj->AddComponent<engine::GridLayoutGroup>();
    grid->setCellSize({100, 50});
    grid->setSpacing({10, 10});
    for (int i = 0; i < 10; ++i) Ui("C" + std::to_string(i), {1, 1}, obj);
    EXPECT_FLOAT_EQ(Wexlo::UiUtil::GetGridHeight(grid), 60 * 3);   // ceiling(10 / 4.545)
    EXPECT_FLOAT_EQ(Wexlo::UiUtil::GetGridWidth(grid), 110 * 2);   // ceiling(10 / 5)
}

}  // namespace
