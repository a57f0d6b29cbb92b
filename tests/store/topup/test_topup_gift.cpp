// The top-up gift badge's fades at 60 frames a second and its pop-up shell.
#include <gtest/gtest.h>

#include "armory/ArmoryFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "store/offers/OpenPopUps.h"
#include "store/topup/TopUpFixture.h"
#include "store/topup/TopupGiftPopPage.h"
#include "store/topup/TopupGiftWidget.h"
#include "ui/navigation/PageManager.h"

namespace {

class TopupGiftTest : public topuptest::TopUpTest {
protected:
    void SetUp() override {
        TopUpTest::SetUp();
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/TopupGiftPopPage"});
        auto* obj = engine::SceneObject::Create("TopupGiftWidget");
        group = obj->AddComponent<engine::CanvasGroup>();
        widget = obj->AddComponent<TopupGiftWidget>();
        widget->group = group;
    }
    // Frames until the opacity reaches `alpha`; -1 when it does not within a second. A fade takes
    // its first step when it starts, so a whole fade is one more step than the frames counted.
    int FramesTo(float alpha) {
        for (int frames = 0; frames <= 60; ++frames) {
            if (group->alpha() == alpha) return frames;
            engine::Engine::RunFrames(1);
        }
        return -1;
    }
    engine::CanvasGroup* group = nullptr;
    TopupGiftWidget* widget = nullptr;
};

constexpr float kStep = 1.0f / 60 / 0.4f;

TEST_F(TopupGiftTest, AFadeTakesAboutTwentyFourFramesAndFadingInAgainRestartsFromZero) {
    widget->FadeIn();
    EXPECT_NEAR(group->alpha(), kStep, 1e-5f);
    const int in = 1 + FramesTo(1);
    EXPECT_GE(in, 24);
    EXPECT_LE(in, 25);

    widget->FadeOut();
    engine::Engine::RunFrames(10);
    EXPECT_GT(group->alpha(), 0.4f);
    widget->FadeIn();
    EXPECT_NEAR(group->alpha(), kStep, 1e-5f);
    EXPECT_GE(1 + FramesTo(1), 24);
}

TEST_F(TopupGiftTest, FadingOutAWidgetAlreadyTransparentEndsAtOnce) {
    group->setAlpha(0);
    widget->FadeOut();
    engine::Engine::RunFrames(3);
    EXPECT_EQ(group->alpha(), 0);
    // Nothing left running that would fight a fade in.
    widget->FadeIn();
    EXPECT_GE(1 + FramesTo(1), 24);
}

TEST_F(TopupGiftTest, TheBadgeOpensTheShellWhichShowsOnlyItsLoadingImage) {
    widget->OnClickGo();
    auto* pop = dynamic_cast<TopupGiftPopPage*>(PageManager::Instance().GetTopStackPopPage());
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->_imgLoad->activeSelf());
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(pop->_imgLoad->activeSelf());
    for (auto* hidden : {&pop->_imgContent, &pop->_btnClose, &pop->_btnBuy}) EXPECT_FALSE((*hidden)->activeSelf());
    pop->OnClickClose();
    EXPECT_TRUE(offertest::OpenPopUps().empty());
}

}  // namespace
