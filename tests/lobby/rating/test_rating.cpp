// The rating prompt's two layouts and its mark: closing it, or confirming three stars or fewer,
// marks it; four or five stars leave it to come back. The plain rating question's marks.
#include <gtest/gtest.h>

#include <string>

#include "armory/ArmoryFixture.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Host.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Settings.h"
#include "lobby/rating/EvaluatePopPage.h"
#include "lobby/rating/RateUtil.h"
#include "ui/popups/HudManager.h"

namespace {

class RatingTest : public navtest::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        engine::Settings::DeleteAll();
        armorytest::EnterTestLobby();
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/EvaluatePopPage"});
    }
    static EvaluatePopPage* Open(const MaybeOptions& options) {
        return dynamic_cast<EvaluatePopPage*>(Pages().PopPage("EvaluatePopPage", options));
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
};

TEST_F(RatingTest, OpensTheLayoutOfItsOptionsWithFiveStarsChosen) {
    for (bool second : {false, true}) {
        EvaluatePopPage* page = Open(second ? MaybeOptions(Options{std::any(1)}) : std::nullopt);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Shown(page->Bg), !second);
        EXPECT_EQ(Shown(page->BgEnterBtn), !second);
        EXPECT_EQ(Shown(page->BgCloseBtn), !second);
        EXPECT_EQ(Shown(page->Bg1), second);
        EXPECT_EQ(Shown(page->Bg1EnterBtn), second);
        EXPECT_EQ(Shown(page->Bg1CloseBtn), second);
        EXPECT_EQ(page->index, 4);
        ASSERT_EQ(page->images.size(), 5u);
        for (const auto& star : page->images) EXPECT_EQ(star->color(), page->color);
        page->Close();
        engine::Engine::RunFrames(1);
    }
}

struct MarkCase {
    const char* name;
    int star;       // chosen before the action; -1 keeps the five stars
    bool closeWin;  // closes the prompt in place of confirming
    bool marked;
};

TEST_F(RatingTest, MarksAClosedPromptOrThreeStarsOrFewer) {
    const MarkCase cases[] = {
        {"five stars", -1, false, false}, {"fourth star", 3, false, false}, {"third star", 2, false, true},
        {"first star", 0, false, true},   {"closed", -1, true, true},       {"closed at two", 1, true, true},
    };
    for (const auto& c : cases) {
        engine::Settings::DeleteAll();
        EvaluatePopPage* page = Open(Options{std::any(1)});
        ASSERT_NE(page, nullptr) << c.name;
        if (c.star >= 0) {
            // As the star's button does.
            ASSERT_TRUE(page->CallMethod("SetXing", std::any(c.star)));
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(page->images[i]->color(), (i <= c.star ? page->color : engine::Color{1, 1, 1, 1}))
                    << c.name;
        }
        c.closeWin ? page->CloseWin() : page->EvaluateGame();
        engine::Engine::RunFrames(1);
        EXPECT_FALSE(engine::SceneObject::Find("EvaluatePopPage")) << c.name;
        EXPECT_EQ(engine::Settings::GetString(EvaluatePopPage::kKey),
                  c.marked ? EvaluatePopPage::kClosed : "")
            << c.name;
    }
}

TEST_F(RatingTest, TheStoreButtonAsksTheHost) {
    EvaluatePopPage* page = Open(Options{std::any(1)});
    ASSERT_NE(page, nullptr);
    page->JumpAPPMarket();
    ASSERT_FALSE(engine::Host::Calls().empty());
    EXPECT_EQ(engine::Host::Calls().back().method, "OpenAPPMarket");
    EXPECT_EQ(engine::Settings::GetString(EvaluatePopPage::kKey), "");
}

// The plain question: the right button goes to the store and marks "hasRate"; a challenge's left
// button puts it off for the local day; a PvP question's left button marks nothing.
TEST_F(RatingTest, TheRatingQuestionKeepsItsMarks) {
    engine::ProgramSettings::Set("rate_package_name", "com.example.rifle");
    engine::DeviceClock::Set(1767225600);  // 2026-01-01 00:00 UTC
    const std::string today = RateUtil::TodayKey();
    EXPECT_EQ(today.size(), std::string("rate_20260101").size());
    EXPECT_EQ(today.rfind("rate_202", 0), 0u);

    RateUtil::ShowRateView(RateUtil::PVP);
    auto pvp = HudManager::Instance().lastSimplePop;
    EXPECT_EQ(pvp.style, SimplePopPage::Style::TwoBtn);
    EXPECT_EQ(pvp.title, Wexlo::Localization::GetText("warn079"));
    EXPECT_EQ(pvp.content, Wexlo::Localization::GetText("warn077"));
    EXPECT_EQ(pvp.tipLBtn, Wexlo::Localization::GetText("button127"));
    EXPECT_EQ(pvp.tipRBtn, Wexlo::Localization::GetText("button128"));
    EXPECT_FALSE(pvp.actionLBtn);
    ASSERT_TRUE(pvp.actionRBtn);
    pvp.actionRBtn();
    EXPECT_EQ(engine::Device::OpenedURLs().back(), "market://details?id=com.example.rifle");
    EXPECT_EQ(engine::Settings::GetInt("hasRate"), 1);

    RateUtil::ShowRateView(RateUtil::CHALLENGE);
    auto challenge = HudManager::Instance().lastSimplePop;
    EXPECT_EQ(challenge.content, Wexlo::Localization::GetText("warn078"));
    ASSERT_TRUE(challenge.actionLBtn);
    EXPECT_FALSE(engine::Settings::HasKey(today));
    challenge.actionLBtn();
    EXPECT_EQ(engine::Settings::GetInt(today), 1);

    // Nothing sets the PvP flag, so the PvP question is never wanted; with it, only until rated.
    EXPECT_FALSE(RateUtil::CheckNeedShowRateInPVP());
    RateUtil::rateFlag = true;
    EXPECT_FALSE(RateUtil::CheckNeedShowRateInPVP());
    engine::Settings::DeleteKey("hasRate");
    EXPECT_TRUE(RateUtil::CheckNeedShowRateInPVP());
    RateUtil::rateFlag = false;
}

}  // namespace
