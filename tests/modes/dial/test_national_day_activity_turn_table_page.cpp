/*
 * Checks the spin's step arithmetic on its own, then the whole page running on engine frames. The
 * fixture creates the page under the main UI root and lets it build its slots. A press on the play
 * button then draws through the dial manager, and the tests run frames until the spin ends before
 * they read the record, the money and the lit slot. Hiding the page ends a spin and showing it
 * sets it up again, so tests that change the record or the owned weapons behind its back toggle
 * it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "modes/dial/DialFixture.h"
#include "modes/dial/NationalDayActivityTurnTablePage.h"

namespace dialtest {
namespace {

using TurnTable = NationalDayActivityTurnTablePage;

TEST(TurnTablePlan, LapsThenLandsOnTheDrawnPlaceAndTheNextSpinStartsAfterIt) {
    // From index -1 the walk starts at 0: two laps of 8 plus 3 steps to reach index 2 make 19, and
    // the slow-down begins 5 steps before the end.
    const TurnTable::SpinPlan first = TurnTable::Plan(-1, 3, 2, 8, 5);
    EXPECT_EQ(first.Steps(), 19);
    EXPECT_EQ(first.slowAt, 14);
    EXPECT_EQ((first.end - 1) % 8, 2);  // the last lit view shows place 3
    // Index 2 is lit already, so the walk starts at 3 and two full laps, 16 steps, bring it back
    // to the same place.
    const TurnTable::SpinPlan second = TurnTable::Plan(2, 3, 2, 8, 5);
    EXPECT_EQ(second.first, 3);
    EXPECT_EQ(second.Steps(), 16);
}

class TurnTablePageTest : public DialTest {
protected:
    void Show() {
        Open();
        if (!Ready()) return;
        engine::SceneObject* object =
            engine::Instantiate(engine::Templates::Load("ABPath/Prefabs/UI/Widgets/NationalDayActivityTurnTablePage"),
                                Pages().mainUIRoot());
        // A failed assertion here leaves only Show, so each test checks Ready() again before it
        // goes on.
        ASSERT_NE(object, nullptr);
        page = object->GetComponent<TurnTable>();
        ASSERT_NE(page, nullptr);
        engine::Engine::RunFrames(2);
        ASSERT_EQ(page->items.size(), 8u);
    }
    bool Grey() const { return page->begin->color() == TurnTable::Grey; }
    TurnTable* page = nullptr;
};

TEST_F(TurnTablePageTest, AFreeSpinLandsOnTheDrawnSlotAndGrantsIt) {
    Show();
    if (!Ready()) return;
    // Without coins only the free spin can start.
    SetMoney(PriceType::Clg_Gold, 0);
    EXPECT_FALSE(Grey());  // the free spin is due
    page->OnBtnPlayClicked();
    ASSERT_TRUE(page->IsSpinning());
    EXPECT_FALSE(Pages().mIsCanBack);
    page->OnBtnPlayClicked();  // a press during the spin does nothing
    // The limit is 3600 frames, a minute at 60 frames a second, so a spin that never ends fails
    // here instead of hanging.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return !page->IsSpinning(); }, 60 * 60));
    EXPECT_TRUE(Pages().mIsCanBack);
    EXPECT_EQ(Record(), std::pair(2, Start + Day));
    EXPECT_TRUE(Opened("NewAchievementsPopPage"));
    ASSERT_TRUE(page->item);
    EXPECT_TRUE(page->item->effect->activeSelf());
    // currentIndex counts from 0 while places count from 1, so the granted item is compared by its
    // position in the list.
    EXPECT_EQ(page->items[static_cast<size_t>(page->currentIndex)].get(), page->item.get());
    // Coins short now and no free spin: grey, and the notice instead of a spin.
    EXPECT_TRUE(Grey());
    page->OnBtnPlayClicked();
    EXPECT_FALSE(page->IsSpinning());
    EXPECT_TRUE(page->failed->gameObject()->activeSelf());
    EXPECT_FALSE(Opened("StorePopupLackMoney"));
}

TEST_F(TurnTablePageTest, LeavingMidSpinChargesNothing) {
    Show();
    if (!Ready()) return;
    // With the free spin a day away the next spin is a paid one, so a charge made too early would
    // show in the 30 coins.
    Dials().RefreshDialInfo(3, Start + Day);
    SetMoney(PriceType::Clg_Gold, 30);
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);  // set up again from the record
    page->OnBtnPlayClicked();
    ASSERT_TRUE(page->IsSpinning());
    engine::Engine::RunFrames(3);
    page->gameObject()->SetActive(false);
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(page->IsSpinning());
    EXPECT_TRUE(Pages().mIsCanBack);
    EXPECT_EQ(Money(PriceType::Clg_Gold), 30);
    EXPECT_EQ(Record(), std::pair(3, Start + Day));
}

// The slow-down tween ends with its spin, and nothing of the spin is left to touch the page once it
// is gone (the sanitizer build shows a write into the freed page).
TEST_F(TurnTablePageTest, TheSlowDownEndsWithTheSpinAndThePage) {
    Show();
    if (!Ready()) return;
    SetMoney(PriceType::Clg_Gold, 0);
    page->OnBtnPlayClicked();
    ASSERT_TRUE(page->IsSpinning());
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return !page->IsSpinning(); }, 60 * 60));
    // The last step time the tween left. A tween that outlived its spin would still change it
    // during the next 30 frames.
    const float landed = page->duation;
    engine::Engine::RunFrames(30);
    EXPECT_FLOAT_EQ(page->duation, landed);
    // The Ref turns empty when its object is destroyed, whereas the plain pointer would dangle,
    // which is why page is cleared by hand.
    engine::Ref<TurnTable> gone = page;
    engine::SceneObject::Destroy(page->gameObject());
    page = nullptr;
    engine::Engine::RunFrames(60);
    EXPECT_FALSE(gone);
}

TEST_F(TurnTablePageTest, AnOwnedWeaponPrizeIsGreyedAndNeverDrawn) {
    Show();
    if (!Ready()) return;
    ASSERT_TRUE(page->weaponItem);
    EXPECT_FALSE(page->weaponItem->gray->activeSelf());
    OwnWeapon(1002);
    // Ownership is read when the page is set up, so the new weapon shows only after hiding and
    // showing it.
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    EXPECT_TRUE(page->haveWeapon);
    EXPECT_TRUE(page->weaponItem->gray->activeSelf());
    const int weaponPlace = page->weaponItem->GetID();
    // Steps through the range of r in hundredths, so a slot with even a small share of the weight
    // would be hit.
    for (float r = 0; r < 1; r += 0.01f) ASSERT_NE(Dials().PickPlace(page->haveWeapon, r), weaponPlace) << r;
}

}  // namespace
}  // namespace dialtest
