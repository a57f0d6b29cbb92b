// The remove-adverts pop-up on the booted sample game, with every grant the sign-in sets.
#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "data/LocalDataManager.h"
#include "engine/core/Engine.h"
#include "engine/device/ProgramSettings.h"
#include "lobby/MainPageFixture.h"
#include "platform/AdvertisingManager.h"
#include "platform/deletevideo.h"
#include "progression/UserRoleManager.h"
#include "store/PriceType.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {

// Adds an event listener to the booted main page. It counts calls and ignores their arguments.
class DeleteVideoTest : public lobbytest::MainPageTest {
public:
    // Returns no value, so it adds nothing to the answer of the events it listens to.
    MaybeOptions Heard(bool, const MaybeOptions&) {
        ++heard;
        return std::nullopt;
    }
    int heard = 0;
};

TEST_F(DeleteVideoTest, BuyingItRemovesTheAdvertsWritesItsRecordAndTellsTheBuyer) {
    auto& ads = AdvertisingManager::Instance();
    // The purchase has to start with adverts still on, or the check after it would prove nothing.
    ASSERT_FALSE(ads.IsInvalidate);
    const int64_t gems = UserRoleManager::Instance().GetMoneyWithType(PriceType::Diamond);
    // Both events share one listener, so the expected count of 2 is the sum over the two names.
    for (const std::string& name :
         {UIEventKeyDef::AchievementsPopPage_ShowDeleteVideoAward, UIEventKeyDef::UI_DisplayWeapon_DeleteVideobtn})
        EventDispatcher::RegEvent(name, engine::Handler::Of(static_cast<DeleteVideoTest*>(this), &DeleteVideoTest::Heard));

    engine::ProgramSettings::Set("purchase_result", "0");
    // The cast gives null when no page or a page of another type was opened, and the assertion
    // then stops the test before the click.
    auto* page = dynamic_cast<deletevideo*>(PageManager::Instance().PopPage("deletevideo", std::nullopt));
    ASSERT_NE(page, nullptr);
    page->EnterBtnClick();
    // The click does not finish the purchase by itself; frames have to run before the results can
    // be read.
    engine::Engine::RunFrames(5);

    EXPECT_TRUE(ads.IsInvalidate);
    const PlayerModuleStatus* record = UserRoleManager::Instance().GetPlayerModuleStatus(401);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->int1, 1);
    // The reward of 300 is measured against the balance read before, so granting it twice would
    // show as 600.
    EXPECT_EQ(UserRoleManager::Instance().GetMoneyWithType(PriceType::Diamond), gems + 300);  // once
    // Starts at 0, so the expected 1 has to come from the stored value.
    int bought = 0;
    LocalDataManager::Instance().GetValue("IsBuyDeleteVideo", bought);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());

    // The handlers point at this test object, which ends with the test, so they have to leave the
    // dispatcher. Removal uses the same object and method as the registration.
    for (const std::string& name :
         {UIEventKeyDef::AchievementsPopPage_ShowDeleteVideoAward, UIEventKeyDef::UI_DisplayWeapon_DeleteVideobtn})
        EventDispatcher::UnRegEvent(name, engine::Handler::Of(static_cast<DeleteVideoTest*>(this), &DeleteVideoTest::Heard));
}

}  // namespace
