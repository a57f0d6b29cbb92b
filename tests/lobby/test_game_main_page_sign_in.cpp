// The main lobby page's sign-in prompt on the booted sample game: the button once the server date
// is known, the pop-up it raises by itself, and the two buttons that open it.
#include <gtest/gtest.h>

#include <string>

#include "common/GlobalMiscData.h"
#include "engine/core/Engine.h"
#include "lobby/GameMainPage.h"
#include "lobby/MainPageFixture.h"
#include "modes/activity/ActivityManager.h"
#include "progression/signin/Sign7PopPage.h"
#include "store/PushgitManager.h"

namespace {

class SignInPromptTest : public lobbytest::MainPageTest {
protected:
    void TearDown() override {
        GlobalMiscData::TutorialPhase(-1);
        MainPageTest::TearDown();
    }
    // The stored claim on 2024-01-31; the server's today, none for an unknown date.
    static void State(int todayDay) {
        Activity::ActivityManager::Instance().RefreshActivityPMS(
            Activity::E_Activity::DailySign, *engine::DateTime::FromParts(2024, 1, 31), 3);
        const auto today = todayDay == 31 ? engine::DateTime::FromParts(2024, 1, 31, 10)
                                          : engine::DateTime::FromParts(2024, 2, 1, 10);
        PushgitManager::Instance()._dateTime =
            todayDay == 0 ? 0 : static_cast<int64_t>(today->ToUnixSeconds());
    }
    static Sign7PopPage* Shown() {
        engine::SceneObject* obj = engine::SceneObject::Find("Sign7PopPage");
        return obj ? obj->GetComponent<Sign7PopPage>() : nullptr;
    }
};

TEST_F(SignInPromptTest, ThePopUpOpensByItselfOnlyWhenAClaimIsDueAfterTheTutorial) {
    struct Case {
        const char* name;
        int today;  // 0 unknown, 31 the stored day, 1 the day after
        int phase;
        bool button, popUp;
    } cases[] = {
        {"the server date unknown", 0, 19, false, false},
        {"claimed today", 31, 19, true, false},
        {"a claim due", 1, 19, true, true},
        {"a claim due during the tutorial", 1, 8, true, false},
    };
    ASSERT_FALSE(lobby->IsPopLoign);  // the boot's showing was the first, the cloud-save check's
    ASSERT_EQ(Shown(), nullptr);
    for (const auto& c : cases) {
        State(c.today);
        GlobalMiscData::TutorialPhase(c.phase);
        lobby->Init(std::nullopt);
        EXPECT_EQ(lobby->Qiandaobtn->activeSelf(), c.button) << c.name;
        Sign7PopPage* page = Shown();
        EXPECT_EQ(page != nullptr, c.popUp) << c.name;
        if (!page) continue;
        EXPECT_TRUE(page->IsPopLibao) << c.name;
        page->Close();
        engine::Engine::RunFrames(1);
    }
}

TEST_F(SignInPromptTest, TheButtonOpensItPlainAndThePreviewWithAnOption) {
    State(1);
    lobby->PopSign7PopPage();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FALSE(Shown()->IsPopLibao);
    Shown()->Close();
    engine::Engine::RunFrames(1);
    lobby->Sign7Preview();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(Shown()->IsPopLibao);
}

}  // namespace
