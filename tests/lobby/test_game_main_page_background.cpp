// The main page's moving background: the city's 45 s drift, the two icons swaying in step, the
// elements spinning in turn, the chains ending with the page, and the notch nodes after the show.
#include <gtest/gtest.h>

#include <vector>

#include "core/EventDispatcher.h"
#include "engine/animation/Tweens.h"
#include "lobby/GameMainPage.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/widgets/WidgetsFixture.h"

namespace {

class MainPageBackgroundTest : public widgets::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        page = Ui("GameMainPage", {1920, 1080})->AddComponent<GameMainPage>();
    }
    static void Frames(int n) { engine::Engine::RunFrames(n); }
    static float X(engine::SceneObject* o) { return o->transform().localPosition().x; }
    static float Y(engine::SceneObject* o) { return o->transform().localPosition().y; }
    GameMainPage* page = nullptr;
};

TEST_F(MainPageBackgroundTest, TheCityDriftsToAndFroInA45SecondRound) {
    auto* city = Ui("City", {100, 100}, page->gameObject());
    city->transform().setLocalPosition({0, 40, 0});
    page->_CityBg = city;
    page->CityMove();
    Run(7.5);
    EXPECT_GT(X(city), 50);  // on its way out, and down
    EXPECT_LT(X(city), 100);
    EXPECT_LT(Y(city), 40);
    // Looked at a frame before the ends.
    Frames(449);
    EXPECT_NEAR(X(city), 100, 0.5f);
    EXPECT_NEAR(Y(city), 0, 0.5f);
    Frames(1800);
    EXPECT_NEAR(X(city), -100, 0.5f);
    EXPECT_NEAR(Y(city), 0, 0.5f);
    Frames(900);  // the next round
    EXPECT_NEAR(X(city), 100, 0.5f);
}

TEST_F(MainPageBackgroundTest, TheIconsSwayTogetherAndOnlyAsAPair) {
    auto* left = Ui("Left", {10, 10}, page->gameObject());
    auto* right = Ui("Right", {10, 10}, page->gameObject());
    left->transform().setLocalPosition({150, 0, 0});
    right->transform().setLocalPosition({650, 0, 0});
    page->LeftIcon = left;
    page->IconMove();  // one icon alone stays put
    Run(0.5);
    EXPECT_FLOAT_EQ(X(left), 150);

    page->RightIcon = right;
    page->IconMove();
    // One leg a second; looked at a frame before each end.
    const struct {
        int frames;
        float left, right;
    } marks[] = {{59, 200, 600}, {60, 150, 650}, {60, 200, 600}, {60, 150, 650}};
    for (const auto& m : marks) {
        Frames(m.frames);
        EXPECT_NEAR(X(left), m.left, 0.5f) << m.frames;
        EXPECT_NEAR(X(right), m.right, 0.5f) << m.frames;
    }
}

TEST_F(MainPageBackgroundTest, TheElementsSpinOneAfterAnotherAndRestBetween) {
    std::vector<engine::SceneObject*> spun;
    for (const char* n : {"A", "B"}) {
        spun.push_back(Ui(n, {1, 1}, page->gameObject()));
        page->_rotate.emplace_back(spun.back());
    }
    page->angles = 90;
    page->StartRotate();
    auto yaw = [](engine::SceneObject* o) { return o->transform().eulerAngles().y; };
    Run(0.25);
    EXPECT_GT(yaw(spun[0]), 1);
    EXPECT_LT(yaw(spun[0]), 89);
    EXPECT_NEAR(yaw(spun[1]), 0, 0.01f);
    Run(0.5);  // the rest after the spin: back at 0, nothing turning
    EXPECT_NEAR(yaw(spun[0]), 0, 0.01f);
    EXPECT_NEAR(yaw(spun[1]), 0, 0.01f);
    EXPECT_EQ(page->a, 0);
    Run(0.55);
    EXPECT_EQ(page->a, 1);
    EXPECT_GT(yaw(spun[1]), 1);
    EXPECT_NEAR(yaw(spun[0]), 0, 0.01f);
    Run(1.0);
    EXPECT_EQ(page->a, 0);  // round again from the first
}

TEST_F(MainPageBackgroundTest, TheChainsEndWithThePage) {
    auto* holder = Ui("Holder", {10, 10});
    auto* city = Ui("City", {100, 100}, holder);
    page->_CityBg = city;
    page->CityMove();
    Run(1);
    ASSERT_GT(X(city), 0);
    engine::SceneObject::Destroy(page->gameObject());
    Run(0.1);
    const float stopped = X(city);
    Run(20);
    EXPECT_FLOAT_EQ(X(city), stopped);
}

TEST_F(MainPageBackgroundTest, TheShowRegistersTheNotchNodes) {
    auto* notch = Ui("iphoneXliuhai", {10, 10}, page->gameObject());
    page->button = Ui("Video", {10, 10}, page->gameObject());
    page->GoldPigBtn = Ui("Pig", {10, 10}, page->gameObject());
    struct Sink {
        std::vector<std::pair<bool, engine::SceneObject*>> got;
        MaybeOptions On(bool, const MaybeOptions& o) {
            if (o && o->size() == 2)
                got.emplace_back(std::any_cast<bool>((*o)[0]), std::any_cast<engine::SceneObject*>((*o)[1]));
            return std::nullopt;
        }
    } sink;
    EventDispatcher::RegEvent(UIEventKeyDef::UI_RegBang, engine::Handler::Of(&sink, &Sink::On));
    page->OnShowAnimEnd();
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_RegBang, engine::Handler::Of(&sink, &Sink::On));
    // The carousel is absent here: its slot goes out empty, on the right side.
    const std::vector<std::pair<bool, engine::SceneObject*>> expected = {
        {true, notch}, {true, page->button.get()}, {false, nullptr}, {true, page->GoldPigBtn.get()}};
    EXPECT_EQ(sink.got, expected);
}

}  // namespace
