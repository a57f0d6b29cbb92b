// Canvas UI: rectangles on screen, raycast order, button listeners, taps, layouts and texts.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/device/Device.h"
#include "engine/device/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Handlers append a word here as they run, and tests compare the whole vector, so both the order
// of calls and an unwanted extra call show up. It sits at namespace scope because the capture-free
// handlers and the structs declared inside test bodies cannot reach a test's local variables.
// SetUp empties it; a test with several stages clears it again between them.
std::vector<std::string> journal_CanvasUi;

// Receives template-bound handlers by name.
struct Clicks : Behaviour {
    // Methods are registered per instance, under the names that the JSON templates below give as
    // "method". Renaming one here means changing those templates too.
    Clicks() {
        // The template's "arg" arrives as a std::any. With "arg": 2 the journal gets "tagged 2";
        // with no value it gets "tagged -1". std::any_cast throws if the value is held as another
        // type than int, so templates must give this method a whole number.
        RegisterMethod("OnTagged", [](const std::any& a) {
            journal_CanvasUi.push_back("tagged " +
                                       std::to_string(a.has_value() ? std::any_cast<int>(a) : -1));
        });
        RegisterMethod("OnPlain", [] { journal_CanvasUi.push_back("plain"); });
    }
};
// The initializer runs the registration before main, so the type name is known by the time a
// template asks for "UiTestClicks". Keeping the result in a constant gives SetUp something to
// check.
const bool registered_CanvasUi = ComponentRegistry::Register<Clicks>("UiTestClicks");

// Lets touches through inside a hole, as a cut-out mask does.
struct HoledImage : Image {
    // Given in screen pixels, the same space as the point passed to IsRaycastLocationValid. A
    // point inside it makes this image refuse the hit, so whatever lies behind gets its turn.
    Rect hole;
    bool IsRaycastLocationValid(const Vector2& p) const override { return !hole.Contains(p); }
};

class CanvasUiTest : public ::testing::Test {
protected:
    // The screen size belongs to the Device rather than to a scene, and one test changes it to
    // 2340 wide, so it is put back to 1920 x 1080 before each test. The pixel numbers in the
    // expectations below all rest on that size.
    void SetUp() override {
        ASSERT_TRUE(registered_CanvasUi);
        journal_CanvasUi.clear();
        Log::SetEcho(false);
        Device::SetScreenSize(1920, 1080);
    }

    // Adding a Canvas also gives the object a RectTransform: the geometry test reads one from the
    // returned object without adding it. Canvases made here are roots, because the object is
    // created without a parent.
    static SceneObject* MakeCanvas(const std::string& name, int order = 0, float scale = 1) {
        auto* obj = SceneObject::Create(name);
        auto* c = obj->AddComponent<Canvas>();
        c->setSortingOrder(order);
        c->setScaleFactor(scale);
        return obj;
    }
    // The size is a sizeDelta, so it is added to the span between the anchors. With equal anchors
    // {200, 100} is the size itself; with anchors {0, 0} and {1, 1} a size of {0, 0} fills the
    // parent and {-20, -20} leaves 10 units free on each side.
    static RectTransform* MakeRect(const std::string& name, SceneObject* parent, Vector2 aMin, Vector2 aMax,
                                   Vector2 pivot, Vector2 size, Vector2 pos) {
        auto* obj = SceneObject::Create(name, parent);
        auto* r = obj->AddComponent<RectTransform>();
        r->setAnchorMin(aMin);
        r->setAnchorMax(aMax);
        r->setPivot(pivot);
        r->setSizeDelta(size);
        r->setAnchoredPosition(pos);
        return r;
    }
    // The image covers its whole parent, so any point on the screen hits it when the parent fills
    // the screen. A later sibling made this way lies in front of the earlier ones, which the
    // raycast tests use to set up the draw order.
    static Image* FullImage(const std::string& name, SceneObject* parent) {
        auto* r = MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        return r->gameObject()->AddComponent<Image>();
    }
    // Keeps the order of the hits, front first, so a comparison checks the sorting as well as the
    // membership. A hit without an object becomes "?" instead of a null dereference, and then
    // shows as a plain mismatch.
    static std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.gameObject ? h.gameObject->name() : "?");
        return out;
    }
};

}  // namespace

// --- geometry ---

TEST_F(CanvasUiTest, RootCanvasIsTheScreenDividedByItsScale) {
    auto* root = MakeCanvas("Root", 0, 2);
    auto* r = root->GetComponent<RectTransform>();
    // 1920 / 2 = 960 and 1080 / 2 = 540 canvas units, with the origin in the middle, hence -480
    // and -270 for the lower-left corner. ScreenRect multiplies by the scale again and counts from
    // the screen's lower-left corner.
    EXPECT_EQ(r->rect(), (Rect{-480, -270, 960, 540}));
    EXPECT_EQ(r->sizeDelta(), Vector2(960, 540));
    EXPECT_EQ(r->ScreenRect(), (Rect{0, 0, 1920, 1080}));
    // No frame runs between the resize and the next check, so the root's rectangle has to follow
    // the Device's size at once rather than wait for a layout step.
    Device::SetScreenSize(2340, 1080);
    EXPECT_EQ(r->ScreenRect(), (Rect{0, 0, 2340, 1080}));
}

TEST_F(CanvasUiTest, ScreenRectFollowsAnchorsPivotSizeAndPosition) {
    struct Case {
        const char* name;
        Vector2 aMin, aMax, pivot, size, pos;
        Rect screen;  // under a root canvas of scale 2 on 1920 x 1080
    };
    // Worked for "centred": the root is 960 x 540 units and its middle is (480, 270); moving 50
    // right gives (530, 270), and a 200 x 100 box around it starts at (430, 220). Times the scale
    // of 2, that is 860, 440, 400, 200. For "top-right corner" the pivot is the box's own
    // top-right, so its right edge is at 960 - 10 = 950 units and its left at 850, which is 1700
    // pixels.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {50, 0}, {860, 440, 400, 200}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {20, 20, 1880, 1040}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {1700, 960, 200, 100}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {5, 5}, {10, 10, 20, 20}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 0}, {0, 0, 1920, 160}},
    };
    auto* root = MakeCanvas("Root", 0, 2);
    for (auto& c : cases) {
        auto* r = MakeRect(c.name, root, c.aMin, c.aMax, c.pivot, c.size, c.pos);
        EXPECT_EQ(r->ScreenRect(), c.screen) << c.name;
    }
}

TEST_F(CanvasUiTest, NestedRectsScaleAndKeepTheirPlaceInTheParent) {
    auto* root = MakeCanvas("Root");
    auto* panel = MakeRect("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {100, 0});
    panel->transform().setLocalScale({0.5f, 0.5f, 1});
    auto* icon = MakeRect("Icon", panel->gameObject(), {0, 1}, {0, 1}, {0, 1}, {40, 40}, {0, 0});
    // The panel is 200 x 100 on screen around (1060, 540); the icon sits in its top-left corner.
    EXPECT_EQ(panel->ScreenRect(), (Rect{960, 490, 200, 100}));
    // The icon's 40 units shrink to 20 pixels through the panel's scale of 0.5. The panel's top is
    // at 490 + 100 = 590, and the icon hangs down from it by its top-left pivot, so its lower edge
    // is at 570.
    EXPECT_EQ(icon->ScreenRect(), (Rect{960, 570, 20, 20}));

    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
    EXPECT_EQ(panel->rect().width, 600);
    auto* stretched = MakeRect("Bar", panel->gameObject(), {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 10}, {0, 0});
    // The anchors span the panel's full width of 600, and sizeDelta is counted against that span.
    // To end up 100 wide it must become 100 - 600 = -500. For the panel itself, whose anchors meet
    // in one point, the requested width is taken as it is.
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(stretched->sizeDelta().x, -500);
    EXPECT_EQ(stretched->rect().width, 100);
}

TEST_F(CanvasUiTest, AnchoredPositionAndLocalPositionStayInStep) {
    auto* root = MakeCanvas("Root");
    auto* r = MakeRect("Corner", root, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {10, 20});
    // The corner anchor is the root's lower-left (-960, -540) in the root's own space.
    EXPECT_EQ(r->transform().localPosition(), Vector3(-950, -520, 0));
    // Writing the local position has to carry back into the anchored one: -900 - (-960) = 60 and
    // -500 - (-540) = 40. The 100 x 100 box around screen point (60, 40) then starts at (10, -10),
    // partly below the screen.
    r->transform().setLocalPosition({-900, -500, 3});
    EXPECT_EQ(r->anchoredPosition(), Vector2(60, 40));
    EXPECT_EQ(r->ScreenRect(), (Rect{10, -10, 100, 100}));
    // Moving the anchors leaves the anchored position alone and shifts the object instead. From
    // the upper-right corner (960, 540) the same (60, 40) gives a local position of (1020, 580).
    // The z of 3 has no anchored counterpart and must survive the recalculation.
    r->setAnchorMin({1, 1});
    r->setAnchorMax({1, 1});
    EXPECT_EQ(r->anchoredPosition(), Vector2(60, 40));
    EXPECT_EQ(r->transform().localPosition(), Vector3(1020, 580, 3));
}

// --- raycasts ---

TEST_F(CanvasUiTest, RaycastGoesFrontToBackBySortingOrderThenDrawOrder) {
    auto* low = MakeCanvas("Low", 0);
    auto* back = FullImage("Back", low);
    FullImage("Front", low);
    // Child is created after Front but belongs to Back, and drawing goes down the tree: Back,
    // Child, Front. A raycast reads that backwards, so Front comes before Child although it is the
    // older object.
    FullImage("Child", back->gameObject());
    auto* high = MakeCanvas("High", 5);
    // Covers 910 to 1010 across and 490 to 590 up, so the point (960, 540) hits it and (10, 10)
    // does not.
    auto* popup = MakeRect("Popup", high, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
    popup->gameObject()->AddComponent<Image>();
    // A nested canvas without its own order follows its parent's.
    auto* nested = MakeRect("Nested", low, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The 9 is higher than the 5 of the High canvas but has no effect yet, since the nested canvas
    // does not override sorting. InNested therefore stays behind Popup in the first check, and
    // ahead of Front because Nested is the last child of Low.
    nested->gameObject()->AddComponent<Canvas>()->setSortingOrder(9);
    FullImage("InNested", nested->gameObject());

    EXPECT_EQ(Names(EventSystem::RaycastAll({960, 540})),
              (std::vector<std::string>{"Popup", "InNested", "Front", "Child", "Back"}));
    EXPECT_EQ(Names(EventSystem::RaycastAll({10, 10})),
              (std::vector<std::string>{"InNested", "Front", "Child", "Back"}));
    // From here the nested canvas's own 9 counts against High's 5, and InNested moves ahead of
    // Popup.
    nested->gameObject()->GetComponent<Canvas>()->setOverrideSorting(true);
    EXPECT_EQ(Names(EventSystem::RaycastAll({960, 540})).front(), "InNested");
}

TEST_F(CanvasUiTest, RaycastSkipsWhatCannotTakeTouches) {
    auto* canvas = MakeCanvas("Canvas");
    // Each image that follows lies in front of Bottom, and most of them fill the screen. One that
    // wrongly took part in the raycast would appear in the list ahead of Bottom, so a single exact
    // comparison covers all the reasons for being skipped.
    FullImage("Bottom", canvas);
    FullImage("NotTarget", canvas)->setRaycastTarget(false);
    FullImage("Disabled", canvas)->setEnabled(false);
    FullImage("Inactive", canvas)->gameObject()->SetActive(false);
    auto* passGroup = FullImage("UnderPassingGroup", canvas);
    passGroup->gameObject()->AddComponent<CanvasGroup>()->setBlocksRaycasts(false);
    auto* small = MakeRect("Small", canvas, {0, 0}, {0, 0}, {0, 0}, {50, 50}, {0, 0});
    small->gameObject()->AddComponent<Image>();
    auto* masked = MakeRect("Mask", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The hole reaches from 900 to 1000 across and 500 to 600 up. The point (960, 540) falls
    // through it, while (25, 25) hits the mask first and then Small, which ends at 50.
    masked->gameObject()->AddComponent<HoledImage>()->hole = {900, 500, 100, 100};
    // An order of 3 would put this canvas ahead of the other, so an image found on it would come
    // first in the list. Disabling the Canvas component alone, with its object still active, must
    // take its images out of the raycast.
    auto* offCanvas = MakeCanvas("OffCanvas", 3);
    FullImage("OnDisabledCanvas", offCanvas);
    offCanvas->GetComponent<Canvas>()->setEnabled(false);
    // An image with no canvas above it has no place on the screen and must not be hit, nor upset
    // the raycast.
    SceneObject::Create("NoCanvas")->AddComponent<Image>();

    EXPECT_EQ(Names(EventSystem::RaycastAll({960, 540})), (std::vector<std::string>{"Bottom"}));
    EXPECT_EQ(Names(EventSystem::RaycastAll({25, 25})),
              (std::vector<std::string>{"Mask", "Small", "Bottom"}));
    EXPECT_TRUE(EventSystem::RaycastAll({2000, 540}).empty());
}

// --- buttons ---

TEST_F(CanvasUiTest, TemplateHandlersRunFirstAndSurviveRemoveAll) {
    // The button's two entries name methods of the UiTestClicks component, which sits on the panel
    // and not on the button. The first passes the number 2 as its argument, the second passes
    // none.
    Templates::Register("UI/TestButton", nlohmann::json::parse(R"({
        "name": "Panel",
        "components": [{"type": "Canvas"}, {"type": "UiTestClicks"}],
        "children": [{"name": "Btn", "components": [{"type": "Image"}, {"type": "Button", "fields": {
            "onClick": [{"target": "", "method": "OnTagged", "arg": 2}, {"target": "", "method": "OnPlain"}]}}]}]
    })"));
    auto* panel = Instantiate(Templates::Load("UI/TestButton"));
    auto* button = panel->transform().Find("Btn")->gameObject()->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->onClick().PersistentCount(), 2);
    // The listener is kept in a variable because RemoveListener needs the same object to find it
    // again. The "code 2" lambda is added without one, so it cannot be removed singly and goes
    // with RemoveAllListeners.
    UIEvent<>::Listener code([] { journal_CanvasUi.push_back("code"); });
    button->onClick().AddListener(code);
    button->onClick().AddListener([] { journal_CanvasUi.push_back("code 2"); });

    EXPECT_TRUE(button->Press());
    EXPECT_EQ(journal_CanvasUi, (std::vector<std::string>{"tagged 2", "plain", "code", "code 2"}));

    journal_CanvasUi.clear();
    button->onClick().RemoveListener(code);
    button->Press();
    EXPECT_EQ(journal_CanvasUi, (std::vector<std::string>{"tagged 2", "plain", "code 2"}));

    journal_CanvasUi.clear();
    // Drops the listeners added from code. The template's entries are stored apart from them, as
    // PersistentCount shows, and still run on the next press.
    button->onClick().RemoveAllListeners();
    button->Press();
    EXPECT_EQ(journal_CanvasUi, (std::vector<std::string>{"tagged 2", "plain"}));

    // A copy of the live panel keeps its template handlers, bound to the copy's own objects.
    journal_CanvasUi.clear();
    // Copying a live object must bind the handlers afresh. The journal holds each word once, so
    // the copied button calls each handler one time and does not call the original's as well.
    auto* copy = Instantiate(panel);
    copy->transform().Find("Btn")->gameObject()->GetComponent<Button>()->Press();
    EXPECT_EQ(journal_CanvasUi, (std::vector<std::string>{"tagged 2", "plain"}));
}

TEST_F(CanvasUiTest, ButtonClicksOnlyWhenActiveEnabledAndInteractable) {
    auto* canvas = MakeCanvas("Canvas");
    auto* img = FullImage("Btn", canvas);
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });

    // Each step below switches off one condition, expects the press to be refused, then restores
    // it before the next. Otherwise a refusal could come from an earlier condition still in force.
    button->setInteractable(false);
    EXPECT_FALSE(button->Press());
    button->setInteractable(true);
    // The group sits on the canvas, not on the button, so turning it off has to reach down to the
    // controls below it.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->setInteractable(false);
    EXPECT_FALSE(button->Press());
    group->setInteractable(true);
    button->setEnabled(false);
    EXPECT_FALSE(button->Press());
    button->setEnabled(true);
    img->gameObject()->SetActive(false);
    EXPECT_FALSE(button->Press());
    EXPECT_FALSE(EventSystem::Tap(img->gameObject()));
    // A refused press must return false and also leave the listeners uncalled. The count is
    // checked here, before the one press that is expected to get through.
    EXPECT_EQ(clicks, 0);
    img->gameObject()->SetActive(true);
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasUiTest, TapsReachTheButtonByPathPointAndScript) {
    auto* canvas = MakeCanvas("MainUIRoot");
    auto* pop = MakeRect("PopUI", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* btn =
        MakeRect("BtnOk", pop->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, {0, 0});
    btn->gameObject()->AddComponent<Image>();
    auto* button = btn->gameObject()->AddComponent<Button>();
    // A label on the button takes the hit; the click goes up to the button.
    auto* label = MakeRect("Label", btn->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label->gameObject()->AddComponent<Text>()->setText("OK");
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });

    // A path tap finds its object by names from the root down; the point tap on the next line goes
    // through the raycast instead. The button covers 860 to 1060 across and 500 to 580 up, so (10,
    // 10) misses it, and PopUI, which fills the screen, has no graphic to be hit.
    EXPECT_TRUE(EventSystem::Tap("MainUIRoot/PopUI/BtnOk"));
    EXPECT_TRUE(EventSystem::TapAt({960, 540}));
    EXPECT_FALSE(EventSystem::TapAt({10, 10}));
    EXPECT_EQ(clicks, 2);

    EXPECT_FALSE(EventSystem::Tap("MainUIRoot/PopUI/Missing"));
    EXPECT_TRUE(Log::Contains("tap: MainUIRoot/PopUI/Missing not found"));

    std::string error;
    // Both commands are due at time 0, so one Engine::Frame runs them both and takes the count
    // from 2 to 4. Loading alone taps nothing.
    ASSERT_TRUE(Script::Load("at 0 tap MainUIRoot/PopUI/BtnOk\nat 0 tap 960 540\n", error)) << error;
    Engine::Frame();
    EXPECT_EQ(clicks, 4);
}

// A script's author learns from the trace why a tap did nothing.
TEST_F(CanvasUiTest, AScriptedTapThatReachesNothingSaysSoInTheTrace) {
    auto* canvas = MakeCanvas("MainUIRoot");
    auto* pop = MakeRect("PopUI", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* btn = MakeRect("BtnOk", pop->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, {0, 0});
    btn->gameObject()->AddComponent<Image>();
    int clicks = 0;
    btn->gameObject()->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    // A picture in the corner that takes the hit and no tap.
    auto* picture = MakeRect("Picture", pop->gameObject(), {0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0});
    picture->gameObject()->AddComponent<Image>();
    // Exists in the tree but is inactive, so the trace can tell "nothing there (inactive)" from
    // the plain "nothing there" of a path that matches no object.
    MakeRect("Hidden", pop->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject()->SetActive(false);

    // Capturing starts before the script is loaded and run, so the lines of all six commands are
    // kept for the comparison below.
    Trace::Capture(true);
    std::string error;
    ASSERT_TRUE(Script::Load("at 0 tap MainUIRoot/PopUI/BtnOk\n"
                             "at 0 tap 960 540\n"
                             "at 0 tap SimplePopView(Clone)/Bg/BtnRight\n"
                             "at 0 tap MainUIRoot/PopUI/Hidden\n"
                             "at 0 tap 5000 5000\n"
                             "at 0 tap 100 100\n",
                             error))
        << error;
    Engine::Frame();
    // Six commands, two clicks: the path and the centre point both lead to BtnOk. The other four
    // must neither click nor stop the commands after them.
    EXPECT_EQ(clicks, 2);
    // Two numbers past the limit are a point out of range, not a path.
    EXPECT_FALSE(Script::Load("at 0 tap 2000000 0\n", error));
    // The literal is split after \xB1 on purpose. A hex escape takes in all the hex digits that
    // follow, so joined to "1,000,000" it would swallow the 1 as well.
    EXPECT_NE(error.find("line 1: tap: '2000000 0' is out of range: each number within \xC2\xB1" "1,000,000 px"),
              std::string::npos)
        << error;
    std::vector<std::string> input;
    // Trace lines have fixed columns: the channel name is the five characters from position 9 and
    // the message starts at position 18. A change to the trace's format breaks these offsets, here
    // and in the other tests that read the trace.
    for (const auto& line : Trace::Captured())
        if (line.substr(9, 5) == "input") input.push_back(line.substr(18));
    EXPECT_EQ(input, (std::vector<std::string>{
                         "tap MainUIRoot/PopUI/BtnOk",
                         "tap 960 540 -> MainUIRoot/PopUI/BtnOk",  // what the point reached
                         "tap SimplePopView(Clone)/Bg/BtnRight: nothing there",
                         "tap MainUIRoot/PopUI/Hidden: nothing there (inactive)",
                         "tap 5000 5000: nothing there",
                         "tap 100 100: nothing there takes a tap (MainUIRoot/PopUI/Picture)",
                     }));
}

TEST_F(CanvasUiTest, EventTriggerEntriesByNumberedKind) {
    Templates::Register("UI/TestTrigger", nlohmann::json::parse(R"({
        "name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Aim", "components": [{"type": "Image"}, {"type": "UiTestClicks"},
            {"type": "EventTrigger", "fields": {"triggers": [{"eventID": 3, "callback": [{"method": "OnPlain"}]}]}}]}]
    })"));
    auto* root = Instantiate(Templates::Load("UI/TestTrigger"));
    auto* aim = root->transform().Find("Aim")->gameObject();
    auto* trigger = aim->GetComponent<EventTrigger>();
    // This entry is added after the template's, yet "down" is expected first: one tap goes through
    // its stages in order, and the entries run by their stage and not by when they were added.
    trigger->AddEntry(EventTriggerType::PointerDown,
                      [](PointerEventData) { journal_CanvasUi.push_back("down"); });
    EventSystem::Tap(aim);
    EXPECT_EQ(journal_CanvasUi, (std::vector<std::string>{"down", "plain"}));

    journal_CanvasUi.clear();
    // Takes out the template's entry along with the one added in code, unlike RemoveAllListeners
    // on a button, which leaves template handlers in place.
    trigger->ClearEntries();
    EventSystem::Tap(aim);
    EXPECT_TRUE(journal_CanvasUi.empty());
}

TEST_F(CanvasUiTest, PointerHandlersOfBehaviours) {
    // A behaviour receives the pointer events whose interfaces it inherits, with no registration
    // by name. The struct is local to the test, so it writes to the shared journal and keeps the
    // drag sum in its own field.
    struct Pad : Behaviour, IPointerDownHandler, IPointerUpHandler, IDragHandler, IEndDragHandler {
        Vector2 dragged{0, 0};
        void OnPointerDown(PointerEventData&) override { journal_CanvasUi.push_back("down"); }
        void OnPointerUp(PointerEventData&) override { journal_CanvasUi.push_back("up"); }
        void OnDrag(PointerEventData& d) override { dragged += d.delta; }
        void OnEndDrag(PointerEventData&) override { journal_CanvasUi.push_back("end drag"); }
    };
    auto* canvas = MakeCanvas("Canvas");
    auto* img = FullImage("Pad", canvas);
    auto* pad = img->gameObject()->AddComponent<Pad>();
    EventSystem::Tap(img->gameObject());
    // Each pair is one move, handed to OnDrag as its delta: 3 - 1 = 2 and 4 + 2 = 6. The journal
    // shows that this drag adds "end drag" and no second "down" or "up".
    EventSystem::Drag(img->gameObject(), {{3, 4}, {-1, 2}});
    EXPECT_EQ(journal_CanvasUi, (std::vector<std::string>{"down", "up", "end drag"}));
    EXPECT_EQ(pad->dragged, Vector2(2, 6));
}

// A swiping parent takes presses made beside its controls, never a control's own click.
TEST_F(CanvasUiTest, AButtonKeepsItsClickUnderAParentThatTakesPresses) {
    // Handles the press but not the click, while the button inside it handles the click. A tap on
    // the button must therefore stop at the button, although an object above it would accept the
    // press.
    struct Swipe : Behaviour, IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { journal_CanvasUi.push_back("swipe"); }
    };
    auto* canvas = MakeCanvas("Canvas");
    auto* card = FullImage("Card", canvas);
    card->gameObject()->AddComponent<Swipe>();
    auto* button = FullImage("Entry", card->gameObject())->gameObject()->AddComponent<Button>();
    button->onClick().AddListener([] { journal_CanvasUi.push_back("click"); });
    EventSystem::Tap(button->gameObject());
    EventSystem::Tap(card->gameObject());
    EXPECT_EQ(journal_CanvasUi, (std::vector<std::string>{"click", "swipe"}));
}

// --- other controls ---

TEST_F(CanvasUiTest, ToggleGroupKeepsOneOn) {
    auto* canvas = MakeCanvas("Canvas");
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* t = FullImage("T" + std::to_string(i), canvas)->gameObject()->AddComponent<Toggle>();
        t->setGroup(group);
        // The index is captured by value, since the listener runs after the loop has moved on.
        // Each change is noted as the toggle's number and a sign, for example "2+" for the third
        // one switched on.
        t->onValueChanged().AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[0]->setIsOn(true);
    // Switching toggle 2 on makes the group switch toggle 0 off first, so "0-" is heard before
    // "2+". The second tap changes nothing and must not be heard either.
    EventSystem::Tap(toggles[2]->gameObject());
    EventSystem::Tap(toggles[2]->gameObject());  // the group may not switch its last one off
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
}

TEST_F(CanvasUiTest, SliderClampsAndTellsOnlyChanges) {
    auto* slider = SceneObject::Create("Zoom")->AddComponent<Slider>();
    slider->setMaxValue(4);
    std::vector<float> heard;
    slider->onValueChanged().AddListener([&](float v) { heard.push_back(v); });
    slider->setValue(2.5f);
    slider->setValue(2.5f);
    slider->setValue(9);
    // Leaves the slider at 1 without telling the listener. Lowering the maximum to 0.5 then forces
    // the value down, and that change is told, so the list goes from 4 straight to 0.5.
    slider->SetValueWithoutNotify(1);
    slider->setMaxValue(0.5f);
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 4, 0.5f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

// A 400 px wide zoom slider in the middle of the screen, 0 to 1.
TEST_F(CanvasUiTest, ADragAlongTheSliderCarriesItsValueAndStopsAtBothEnds) {
    auto* canvas = MakeCanvas("Canvas");
    auto* rect = MakeRect("Zoom", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40}, {0, 0});
    rect->gameObject()->AddComponent<Image>();
    auto* slider = rect->gameObject()->AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged().AddListener([&](float v) { heard.push_back(v); });

    // 100 of the slider's 400 pixels is a quarter of its range, so the two moves give 0.25 and
    // then 0.5. Each move is told by itself, and the 30 pixels upward in the second one count for
    // nothing.
    EXPECT_TRUE(EventSystem::Drag(rect->gameObject(), {{100, 0}, {100, 30}}));  // across only
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EventSystem::Drag(rect->gameObject(), {{600, 0}});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EventSystem::Drag(rect->gameObject(), {{-100, 0}});  // back from the end at once, not from 1.75
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EventSystem::Drag(rect->gameObject(), {{-2000, 0}});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f, 1, 0.75f, 0}));

    // Whole-number steps add up over small moves; an upright slider reads the vertical move.
    slider->setMaxValue(4);
    slider->setWholeNumbers(true);
    // With a maximum of 4, each 40 pixel move is worth 0.4, which alone would round to no step.
    // The three add up to 1.2 and give the value 1, so the unrounded sum has to be kept from one
    // move to the next.
    EventSystem::Drag(rect->gameObject(), {{40, 0}, {40, 0}, {40, 0}});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    slider->setDirection(Slider::Direction::TopToBottom);
    EventSystem::Drag(rect->gameObject(), {{0, -20}});  // half its 40 px height down: 2 more
    EXPECT_FLOAT_EQ(slider->value(), 3);

    slider->setInteractable(false);
    EventSystem::Drag(rect->gameObject(), {{0, -40}});
    EXPECT_FLOAT_EQ(slider->value(), 3);
}

TEST_F(CanvasUiTest, TheScriptedDragMovesTheSliderAndABadDragLineIsRefused) {
    auto* canvas = MakeCanvas("MainUIRoot");
    auto* rect = MakeRect("Zoom Bar", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40}, {0, 0});
    auto* slider = rect->gameObject()->AddComponent<Slider>();
    MakeRect("Label", canvas, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0});

    std::string error;
    // The first line has one number where a move needs two, the second has a move but no path, and
    // the third has a letter for a number. All are refused on loading, before any object is looked
    // up.
    for (const char* bad : {"at 0 drag MainUIRoot/Zoom 300\n", "at 0 drag 300 0\n", "at 0 drag MainUIRoot/Zoom x 0\n"}) {
        EXPECT_FALSE(Script::Load(std::string("# zoom\n") + bad, error)) << bad;
        EXPECT_EQ(error.rfind("line 2: drag: ", 0), 0u) << error;
    }
    EXPECT_FALSE(Script::Load("at 0 drag MainUIRoot/Zoom 0 99999999\n", error));
    EXPECT_NE(error.find("drag: the move '0 99999999' is out of range: each number within \xC2\xB1" "1,000,000 px"),
              std::string::npos)
        << error;
    Trace::Capture(true);
    // The path "Zoom Bar" contains a space, so the last two words of the line are the move and
    // everything before them is the path. A slider at 0 that is dragged 300 of 400 pixels ends at
    // 0.75.
    ASSERT_TRUE(Script::Load("at 0 drag MainUIRoot/Zoom Bar 300 0\n"
                             "at 0 drag MainUIRoot/Label 10 0\n"
                             "at 0 drag MainUIRoot/Missing 10 0\n",
                             error))
        << error;
    Engine::Frame();
    // Ends the capturing but keeps what was captured, which is read below.
    Trace::Capture(false);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    std::vector<std::string> input;
    for (const auto& line : Trace::Captured())
        if (line.substr(9, 5) == "input") input.push_back(line.substr(18));
    EXPECT_EQ(input, (std::vector<std::string>{
                         "drag MainUIRoot/Zoom Bar 300 0",
                         "drag MainUIRoot/Label 10 0: nothing there takes a drag (MainUIRoot/Label)",
                         "drag MainUIRoot/Missing 10 0: nothing there",
                     }));
}

TEST_F(CanvasUiTest, ScrollViewPositionIsClampedAndMovesTheContent) {
    auto* canvas = MakeCanvas("Canvas");
    auto* view = MakeRect("Scroll", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0});
    auto* content = MakeRect("Content", view->gameObject(), {0, 1}, {0, 1}, {0, 1}, {400, 900}, {0, 0});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->setContent(content);
    scroll->setHorizontal(false);
    std::vector<float> heard;
    scroll->onValueChanged().AddListener([&](Vector2 p) { heard.push_back(p.y); });

    // The content is 900 high in a view of 300, so 600 can be scrolled: position 1 shows its top,
    // 0 its bottom. Half way gives an anchored y of 300.
    scroll->setVerticalNormalizedPosition(0);  // the bottom of the content shows
    EXPECT_EQ(content->ScreenRect().yMin(), view->ScreenRect().yMin());
    scroll->setVerticalNormalizedPosition(-3);  // clamped: no change
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
    // A drag past the top stops there.
    EventSystem::Drag(view->gameObject(), {{0, -1000}});
    // The drag pulls the content down by 1000 from an offset of 300, far past the top, so it is
    // held at offset 0 and position 1. The listener hears this one change, and nothing for the
    // clamped -3 earlier.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_EQ(heard, (std::vector<float>{0, 0.5f, 1}));
}

// A finger touches only what shows: nothing off the screen, nothing of a list outside its viewport.
TEST_F(CanvasUiTest, RaycastIsCutToTheScreenAndToScrollViewports) {
    auto* canvas = MakeCanvas("Canvas");
    // Half of this strip hangs off the right edge of the screen.
    auto* strip = MakeRect("Strip", canvas, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {400, 100}, {0, 0});
    // The strip runs from 1720 to 2120 across, so both 1820 and 1930 lie inside it. Only the first
    // is on the 1920 wide screen, which is why the second must find nothing.
    strip->gameObject()->AddComponent<Image>();
    auto* view = MakeRect("Scroll", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {0, 0});
    auto* viewport = MakeRect("Viewport", view->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* content = MakeRect("Content", viewport->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 600}, {0, 0});
    // Cells of 200 pixels from the top of the content: the first shows, the second and third lie below.
    for (int i = 0; i < 3; ++i) {
        auto* cell = MakeRect("Cell" + std::to_string(i), content->gameObject(), {0.5f, 1}, {0.5f, 1},
                              {0.5f, 1}, {400, 200}, {0, -200.0f * i});
        cell->gameObject()->AddComponent<Image>();
        cell->gameObject()->AddComponent<Button>();
    }
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->setContent(content);
    // The viewport covers 440 to 640 up, while the content reaches from 640 down to 40. It is the
    // scroll view's link to its viewport that cuts off the cells outside, for raycasts and for the
    // list of controls alike.
    scroll->setViewport(viewport);
    scroll->setHorizontal(false);

    EXPECT_EQ(Names(EventSystem::RaycastAll({1820, 540})), (std::vector<std::string>{"Strip"}));
    EXPECT_TRUE(EventSystem::RaycastAll({1930, 540}).empty());
    EXPECT_EQ(Names(EventSystem::RaycastAll({960, 540})), (std::vector<std::string>{"Cell0"}));
    // Cell1 lies under the viewport's bottom edge at y 340; no touch there reaches it.
    EXPECT_TRUE(EventSystem::RaycastAll({960, 300}).empty());
    auto names = [](const std::vector<EventSystem::Control>& controls) {
        std::vector<std::string> out;
        for (auto& c : controls) out.push_back(c.object->name());
        return out;
    };
    EXPECT_EQ(names(EventSystem::Controls(canvas)), (std::vector<std::string>{"Cell0"}));

    // Scrolled to the bottom, the last cell shows and the first is cut away.
    scroll->setVerticalNormalizedPosition(0);
    // The content has moved up by the 400 that did not fit, so Cell2, which began 400 below the
    // top, now fills the viewport.
    EXPECT_EQ(Names(EventSystem::RaycastAll({960, 540})), (std::vector<std::string>{"Cell2"}));
    EXPECT_EQ(names(EventSystem::Controls(canvas)), (std::vector<std::string>{"Cell2"}));
    // A viewport wholly off the screen shows nothing.
    view->setAnchoredPosition({3000, 0});
    EXPECT_EQ(EventSystem::VisibleArea(content->gameObject()), std::nullopt);
    EXPECT_TRUE(EventSystem::Controls(canvas).empty());

    // A button below the screen, in no list, is still a control: the reach check names it and its
    // point, and that nothing takes a finger there.
    auto* below = MakeRect("Below", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, {0, -835});
    below->gameObject()->AddComponent<Image>();
    below->gameObject()->AddComponent<Button>();
    // The cells are missing from the list because their viewport shows nothing, while Below has no
    // viewport to hide it and stays in. Its centre is at 540 - 835 = -295, the point named in the
    // message.
    EXPECT_EQ(names(EventSystem::Controls(canvas)), (std::vector<std::string>{"Below"}));
    std::string why;
    EXPECT_FALSE(EventSystem::Reach(canvas, why));
    EXPECT_EQ(why, "out of a finger's reach: Below at 960 -295 takes nothing");
}

// "reach" tells a script's author which controls a finger cannot get at their centre, and what it
// gets there instead; a pop-up over a page blocks the page, not itself.
TEST_F(CanvasUiTest, AScriptedReachNamesTheControlsAFingerCannotGet) {
    auto* canvas = MakeCanvas("MainUIRoot");
    auto* page = MakeRect("Page", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto button = [](const std::string& name, SceneObject* parent, Vector2 pos) {
        auto* r = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, pos);
        r->gameObject()->AddComponent<Image>();
        return r->gameObject()->AddComponent<Button>();
    };
    button("Play", page->gameObject(), {0, 0});
    button("Shop", page->gameObject(), {600, 400});
    // Stands on the page but must not be listed, because it is not interactable. This and the
    // Ghost button are why the trace below counts 3 controls.
    button("Off", page->gameObject(), {-600, 0})->setInteractable(false);
    // A control with nothing drawn (a viewer before its picture comes) is no control either.
    button("Ghost", page->gameObject(), {-600, 300})->gameObject()->GetComponent<Image>()->setEnabled(false);
    // A trigger that only drags is no control; one that takes a click is, with a label on it.
    auto* drag = MakeRect("Drag", page->gameObject(), {0, 0}, {0.2f, 0.2f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    drag->gameObject()->AddComponent<Image>();
    drag->gameObject()->AddComponent<EventTrigger>()->AddEntry(EventTriggerType::Drag,
                                                               [](PointerEventData) {});
    auto* dot =
        MakeRect("Dot", page->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {0, -300});
    // The dot has no image of its own. Its child Mark is what a finger hits, and that hit counts
    // as reaching the dot, because the click goes up to the trigger.
    dot->gameObject()->AddComponent<EventTrigger>()->AddEntry(EventTriggerType::PointerClick,
                                                              [](PointerEventData) {});
    MakeRect("Mark", dot->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
        ->gameObject()
        ->AddComponent<Image>();
    // A strip drawn over the shop button.
    auto* strip = MakeRect("Strip", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, 0});
    // Hangs from the top edge and covers 880 to 1080 up, so it hides the centre of Shop at 940 but
    // not Play at 540. It comes after Page under the canvas and is therefore in front of it.
    strip->gameObject()->AddComponent<Image>();

    Trace::Capture(true);
    std::string error;
    ASSERT_TRUE(Script::Load("at 0 reach MainUIRoot/Page\n", error)) << error;
    Engine::Frame();
    // Off before the pop-up is checked, so that in the next stage whatever covers the page's
    // controls is the pop-up alone.
    strip->gameObject()->SetActive(false);
    // A pop-up over the page: the page is blocked, the pop-up's own button is reached.
    auto* pop = MakeRect("Pop", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    pop->gameObject()->AddComponent<Image>();
    button("Ok", pop->gameObject(), {0, -100});
    // The commands run in the order they are written, and the failure of one does not keep the
    // next from running. The pop-up's button is reached at (960, 440), while the same cover blocks
    // all three controls of the page.
    ASSERT_TRUE(Script::Load("at 0 reach MainUIRoot/Pop\nat 0 reach MainUIRoot/Page\n", error)) << error;
    Engine::Frame();
    pop->gameObject()->SetActive(false);
    ASSERT_TRUE(Script::Load("at 0 reach MainUIRoot/Page\nat 0 reach MainUIRoot/Pop\n", error)) << error;
    Engine::Frame();

    std::vector<std::string> lines;
    // Two channels are wanted here: "input" holds the commands and their failures, "reach" holds
    // the list of controls that each check found. Taking them in one pass keeps their order
    // relative to each other.
    for (const auto& line : Trace::Captured())
        if (line.substr(9, 5) == "input" || line.substr(9, 5) == "reach") lines.push_back(line.substr(18));
    // Each command's input line comes before what it traced; a failed one tells why on a second.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "reach MainUIRoot/Page",
                         "MainUIRoot/Page: 3 controls: Play (960 540), Shop (1560 940), Dot (960 240)",
                         "reach MainUIRoot/Page: out of a finger's reach: "
                         "Shop at 1560 940 takes MainUIRoot/Strip",
                         "reach MainUIRoot/Pop",
                         "MainUIRoot/Pop: 1 controls: Ok (960 440)",
                         "reach MainUIRoot/Page",
                         "MainUIRoot/Page: 3 controls: Play (960 540), Shop (1560 940), Dot (960 240)",
                         "reach MainUIRoot/Page: out of a finger's reach: "
                         "Play at 960 540 takes MainUIRoot/Pop; "
                         "Shop at 1560 940 takes MainUIRoot/Pop; Dot at 960 240 takes MainUIRoot/Pop",
                         "reach MainUIRoot/Page",
                         "MainUIRoot/Page: 3 controls: Play (960 540), Shop (1560 940), Dot (960 240)",
                         "reach MainUIRoot/Pop: nothing there (inactive)",
                     }));
    // Looked through on purpose (a tutorial's cover), the pop-up leaves only the strip's covering.
    pop->gameObject()->SetActive(true);
    strip->gameObject()->SetActive(true);
    std::string why;
    // The third argument names an object whose hits are passed over. Play and Dot are free again,
    // while Shop is still covered, since the strip lies between the page and the pop-up.
    EXPECT_FALSE(EventSystem::Reach(page->gameObject(), why, pop->gameObject()));
    EXPECT_EQ(why, "out of a finger's reach: Shop at 1560 940 takes MainUIRoot/Strip");
}

// --- layouts and text ---

TEST_F(CanvasUiTest, LayoutsPlaceActiveChildrenAtTheEndOfTheFrame) {
    auto* canvas = MakeCanvas("Canvas");
    auto* grid = MakeRect("Grid", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {330, 400}, {0, 0});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->setCellSize({100, 50});
    layout->setSpacing({10, 5});
    // The first number is the left padding and the third is the top, as the cell positions below
    // show. Of the width of 330, 325 is left, and three cells with two gaps take 3 * 100 + 2 * 10
    // = 320, so a fourth does not fit.
    layout->setPadding({5, 0, 8, 0});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(MakeRect("Cell" + std::to_string(i), grid->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {0.5f, 0.5f}, {1, 1}, {0, 0}));
    cells[1]->gameObject()->SetActive(false);
    // A line behind the cells keeps its own place.
    cells[6]->setAnchoredPosition({7, 7});
    cells[6]->gameObject()->AddComponent<LayoutElement>()->setIgnoreLayout(true);
    // Nothing has moved yet: placing the cells is left to the end of the frame, so code that reads
    // positions right after a change still sees the old ones.
    EXPECT_EQ(cells[4]->anchoredPosition(), Vector2(0, 0));
    Engine::Frame();
    EXPECT_EQ(layout->ColumnCount(), 3);
    // Active cells 0, 2, 3 fill the first row; 4 starts the second.
    EXPECT_EQ(cells[2]->anchoredPosition(), Vector2(165, -33));
    // Positions are counted from the grid's top-left corner to the cell's centre, even though the
    // cells were made with centred anchors. Cell 4 is the fourth active one and starts row two: x
    // = 5 + 50 = 55, y = -(8 + 50 + 5 + 25) = -88.
    EXPECT_EQ(cells[4]->anchoredPosition(), Vector2(55, -88));
    EXPECT_EQ(cells[4]->rect().size(), Vector2(100, 50));
    EXPECT_EQ(cells[6]->anchoredPosition(), Vector2(7, 7));
    EXPECT_EQ(cells[6]->rect().size(), Vector2(1, 1));

    auto* list = MakeRect("List", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* vertical = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    vertical->setSpacing(5);
    vertical->setPadding({0, 0, 10, 0});
    auto* a = MakeRect("A", list->gameObject(), {0, 0}, {0, 0}, {0, 0}, {200, 50}, {0, 0});
    auto* b = MakeRect("B", list->gameObject(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 30}, {0, 0});
    // A disabled layout must leave its children alone through a whole frame. Enabling it again is
    // enough to have them placed by the next one.
    vertical->setEnabled(false);
    Engine::Frame();
    EXPECT_EQ(b->anchoredPosition(), Vector2(0, 0));
    vertical->setEnabled(true);
    Engine::Frame();
    // Below the top padding of 10, A takes 50; its pivot is its lower edge, so y is -60. B begins
    // at 10 + 50 + 5 = 65, and its pivot is 15 further down at its centre, so y is -80 and x is
    // half its width, 50. Both keep the sizes they had.
    EXPECT_EQ(a->anchoredPosition(), Vector2(0, -60));
    EXPECT_EQ(b->anchoredPosition(), Vector2(50, -80));
}

TEST_F(CanvasUiTest, TextPreferredSizeUsesTheFixedMetric) {
    auto* canvas = MakeCanvas("Canvas");
    auto* r = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 20}, {0, 0});
    auto* text = r->gameObject()->AddComponent<Text>();
    text->setFontSize(20);
    struct Case {
        std::string text;
        HorizontalWrapMode wrap;
        float width, height;
    };
    // At font size 20 each visible character counts as 10 wide and each line as 20 high, whatever
    // the character. Tags add nothing, and the widest line sets the width. With wrapping on, the
    // preferred width is still that of the unbroken text.
    const Case cases[] = {
        {"abcd", HorizontalWrapMode::Overflow, 40, 20},
        {"<color=#E69800FF>ab</color>", HorizontalWrapMode::Overflow, 20, 20},
        {"ab\nabcdef", HorizontalWrapMode::Overflow, 60, 40},
        {"abcdefgh", HorizontalWrapMode::Wrap, 80, 60},  // 80 wide in a 30-wide box: three lines
        {"\xE9\x87\x91\xE5\xB8\x81", HorizontalWrapMode::Overflow, 20, 20},  // two characters, six bytes
    };
    for (auto& c : cases) {
        text->setText(c.text);
        text->setHorizontalOverflow(c.wrap);
        EXPECT_FLOAT_EQ(text->preferredWidth(), c.width) << c.text;
        EXPECT_FLOAT_EQ(text->preferredHeight(), c.height) << c.text;
    }
    // The text is handed back with its tags, exactly as it was set; they are left out just for
    // measuring and for VisibleText.
    text->setText("<color=#E69800FF>100</color>");
    EXPECT_EQ(text->text(), "<color=#E69800FF>100</color>");

    // Only the known tags are cut; outside texts of any length are read in one pass.
    const std::pair<std::string, std::string> visible[] = {
        {"<b>a</b><i>b</i><size=40>c</size><material=1>d</material>", "abcd"},
        {"<bold>x</bold> 1 < 2 <color=red", "<bold>x</bold> 1 < 2 <color=red"},
        {"<<b>>", "<>"},
        {std::string(1 << 20, ' '), std::string(1 << 20, ' ')},
        {std::string(1 << 20, '7'), std::string(1 << 20, '7')},
    };
    for (auto& [shown, seen] : visible) {
        text->setText(shown);
        // The label is cut to 40 characters because two of the inputs are a megabyte long.
        EXPECT_EQ(text->VisibleText(), seen) << shown.substr(0, 40);
    }
    std::string unclosed;
    // 100,000 tag openings with no closing bracket. Searching ahead to the end from each of them
    // would take time that grows with the square of the length, and the text must come back
    // unchanged because no tag is complete.
    for (int i = 0; i < 100'000; ++i) unclosed += "<b=";
    text->setText(unclosed);
    EXPECT_EQ(text->VisibleText(), unclosed);
}

TEST_F(CanvasUiTest, ImageAndMaterialState) {
    auto* img = SceneObject::Create("Icon")->AddComponent<Image>();
    img->setFillAmount(1.5f);
    EXPECT_EQ(img->fillAmount(), 1);
    auto shared = std::make_shared<Material>("Grey");
    shared->properties["_Strength"] = 1;
    img->setMaterial(shared);
    // Writing must not go through to the material handed in, because other elements may hold the
    // same pointer. A property that the material does not have reads as a JSON null rather than an
    // error.
    img->SetMaterialProperty("_Strength", 0.25);
    // The element writes its own copy; the shared material stays as it was.
    EXPECT_EQ(img->GetMaterialProperty("_Strength"), 0.25);
    EXPECT_EQ(shared->properties["_Strength"], 1);
    EXPECT_TRUE(img->GetMaterialProperty("_Missing").is_null());
    auto sprite = std::make_shared<Sprite>("gold");
    auto other = std::make_shared<Sprite>("silver");
    img->setSprite(sprite);
    // The override wins while it is set, and the element's own sprite is kept underneath, so
    // clearing the override with a null pointer brings it back.
    img->setOverrideSprite(other);
    EXPECT_EQ(img->activeSprite(), other);
    img->setOverrideSprite(nullptr);
    EXPECT_EQ(img->activeSprite(), sprite);
}

// --- raw images ---

TEST_F(CanvasUiTest, RawImageShowsItsTemplateTextureAtItsPixelSize) {
    auto target = std::make_shared<Texture>("RenderTextures/Viewer");
    target->width = 512, target->height = 256;
    // The texture has to be registered before the template is instantiated, since the template
    // refers to it by name and the name is looked up when the field is set.
    Resources::Register("RenderTextures/Viewer", target);
    Templates::Register("UI/TestRaw", nlohmann::json::parse(R"({
        "name": "Raw", "components": [{"type": "RectTransform"}, {"type": "RawImage", "fields": {
            "texture": "RenderTextures/Viewer", "color": [1, 1, 1, 0.5]}}]
    })"));
    auto* raw = Instantiate(Templates::Load("UI/TestRaw"))->GetComponent<RawImage>();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->texture(), target);
    EXPECT_FLOAT_EQ(raw->alpha(), 0.5f);
    raw->SetNativeSize();
    EXPECT_EQ(raw->rectTransform()->sizeDelta(), Vector2(512, 256));
    // An unknown name returns false and also clears the picture, so the old texture does not stay
    // on view after a failed change.
    EXPECT_FALSE(raw->SetTexture("RenderTextures/None"));
    EXPECT_EQ(raw->texture(), nullptr);
}

// A scripted press stays down across frames; the lift releases it and clicks only over the same
// handler, as a finger slid away before lifting does not click.
TEST_F(CanvasUiTest, ScriptedPressHoldsAcrossFramesUntilTheLift) {
    auto* canvas = MakeCanvas("MainUIRoot");
    auto* fire = MakeRect("Fire", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0});
    fire->gameObject()->AddComponent<Image>();
    auto* trigger = fire->gameObject()->AddComponent<EventTrigger>();
    trigger->AddEntry(EventTriggerType::PointerDown,
                      [](PointerEventData) { journal_CanvasUi.push_back("down"); });
    trigger->AddEntry(EventTriggerType::PointerUp,
                      [](PointerEventData) { journal_CanvasUi.push_back("up"); });
    trigger->AddEntry(EventTriggerType::PointerClick,
                      [](PointerEventData) { journal_CanvasUi.push_back("click"); });
    // Has an image and so takes the hit, but handles nothing. That makes it a place to lift over
    // without a click, and one where a press is refused.
    auto* other = MakeRect("Other", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0});
    other->gameObject()->AddComponent<Image>();

    Trace::Capture(true);
    std::string error;
    // The script starts with a lift while nothing is down, then presses twice, so that the second
    // press meets a finger already held. The first hold ends over Fire itself and the second one
    // over Other. The last press lands where nothing takes it.
    ASSERT_TRUE(Script::Load("at 0 lift MainUIRoot/Fire\n"
                             "at 0 press MainUIRoot/Fire\n"
                             "at 0.5 press MainUIRoot/Fire\n"
                             "at 1 lift MainUIRoot/Fire\n"
                             "at 1.5 press MainUIRoot/Fire\n"
                             "at 2 lift MainUIRoot/Other\n"
                             "at 2 press MainUIRoot/Other\n",
                             error))
        << error;
    Engine::Frame();
    EXPECT_EQ(journal_CanvasUi, (std::vector<std::string>{"down"}));
    // The press outlives the frame that made it: the handler has heard "down" and nothing more,
    // and the finger is still held.
    EXPECT_TRUE(EventSystem::IsPressing());
    // Enough frames to carry the script's time past its last command at 2 seconds. If the length
    // of a frame gets much shorter, this count has to grow.
    for (int i = 0; i < 150; ++i) Engine::Frame();
    // The first lift gives "up" and "click"; the second, over Other, still sends "up" to Fire but
    // no "click". The refused press at 0.5 adds no extra "down".
    EXPECT_EQ(journal_CanvasUi, (std::vector<std::string>{"down", "up", "click", "down", "up"}));
    EXPECT_FALSE(EventSystem::IsPressing());
    std::vector<std::string> input;
    for (const auto& line : Trace::Captured())
        if (line.substr(9, 5) == "input") input.push_back(line.substr(18));
    EXPECT_EQ(input, (std::vector<std::string>{
                         "lift MainUIRoot/Fire: nothing pressed",
                         "press MainUIRoot/Fire",
                         "press MainUIRoot/Fire: a finger is already down",
                         "lift MainUIRoot/Fire",
                         "press MainUIRoot/Fire",
                         "lift MainUIRoot/Other",
                         "press MainUIRoot/Other: nothing there takes a press (MainUIRoot/Other)",
                     }));
}
