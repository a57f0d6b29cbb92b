// The two slot pop-ups over the booted sample: one change an opening, refused changes, carried
// counts, the swap, and the empty slot's text.
#include <gtest/gtest.h>

#include "armory/props/EquipPopPage.h"
#include "armory/props/EquipPropPopPage.h"
#include "armory/props/PropFixture.h"
#include "data/Localization.h"

namespace {

// The tests lay out holdings and slots, open a page for one goods, press its handlers and check
// both the resulting slots and the requests traced on the way. A slot assignment lives in two
// places, the prop's own row written by Hold and the force row written by Slots, so the two calls
// must agree. A traced request reads as prop, slot and carried count, where a count of 0 takes the
// prop out.
class EquipPopTest : public proptest::PropTest {
protected:
    // The name opens the page and T finds it again, so the two must belong together. Goods of that
    // id must exist.
    template <class T>
    T* Pop(const std::string& name, int goodsId) {
        Pages().PopPage(name, Options{std::any(*PropSlots::Goods(goodsId))});
        T* page = Popped<T>();
        EXPECT_NE(page, nullptr);
        return page;
    }
};

TEST_F(EquipPopTest, AChosenSlotTakesTheWholeCountOnceAndARefusalKeepsTheOtherSlot) {
    Hold(200001, 2, 1, 2), Hold(200003, 40);
    Slots(200001, 0);
    auto* pop = Pop<EquipPopPage>("EquipPopPage", 200003);
    EXPECT_EQ(pop->item1Name->text(), Wexlo::Localization::GetText("prop_name_200001"));
    EXPECT_FALSE(pop->item2icon->enabled());
    // Taking an occupied slot costs two requests: the occupant leaves with count 0, then the new
    // prop enters with all 40.
    pop->ClickItem1();
    EXPECT_EQ(PropSlots::SlotProp(1), 200003);
    EXPECT_EQ(Count("EquipPopPage: slot request {200001, slot 1, 0}"), 1);
    EXPECT_EQ(Count("EquipPopPage: slot request {200003, slot 1, 40}"), 1);
    EXPECT_EQ(PropSlots::Held(200001)->equiped, 0);
    for (const auto& button : pop->btn) EXPECT_FALSE(button->interactable());
    // Closed before the next opening, because Popped returns the first page of the type and would
    // otherwise find this one.
    pop->Close();

    // Slot 2 for the prop of slot 1: the service refuses, slot 1 keeps it.
    auto* again = Pop<EquipPopPage>("EquipPopPage", 200003);
    again->ClickItem2();
    EXPECT_EQ(PropSlots::SlotProp(1), 200003);
    EXPECT_EQ(PropSlots::SlotProp(2), 0);
    EXPECT_EQ(Count("ChangeItmeSkillService.ChangeSkill {equiped=2, equipedCount=40, id=200003, pid=39} -> ec=201"), 1);
    // A refused change uses up the opening's single change as well.
    for (const auto& button : again->btn) EXPECT_FALSE(button->interactable());
}

TEST_F(EquipPopTest, OneHundredFiftyHeldAreCarriedWholeByOneAndCappedAt99ByTheOther) {
    Hold(200003, 150);
    Slots(0, 0);
    Pop<EquipPopPage>("EquipPopPage", 200003)->ClickItem2();
    EXPECT_EQ(Count("EquipPopPage: slot request {200003, slot 2, 150}"), 1);

    // The first page left all 150 in slot 2, so both the prop's row and the slots are reset before
    // the second page is tried.
    Hold(200003, 150);
    Slots(0, 0);
    auto* choice = Pop<EquipPropPopPage>("EquipPropPopPage", 200003);
    // Choosing a slot only brings up its button; the request goes out when that button is pressed.
    choice->ClickItem(0);
    EXPECT_TRUE(choice->one.EquipBtn->activeSelf());
    choice->EquipBtnClick();
    EXPECT_EQ(PropSlots::SlotProp(1), 200003);
    EXPECT_EQ(Count("EquipPropPopPage: slot request {200003, slot 1, 99}"), 1);
    EXPECT_FALSE(choice->one.EquipBtn->activeSelf());
}

TEST_F(EquipPopTest, TheSwapTradesSlotsWithWholeCountsAndAnEmptySlotSaysSo) {
    Hold(200001, 7, 1, 7), Hold(200004, 5, 2, 5);
    Slots(200001, 200004);
    auto* choice = Pop<EquipPropPopPage>("EquipPropPopPage", 200001);
    choice->ClickItem(1);
    EXPECT_TRUE(choice->two.JiaoHuanbtn->activeSelf());  // this prop sits in the other slot
    choice->ChangeBtnClicked();
    EXPECT_EQ(PropSlots::SlotProp(1), 200004);
    EXPECT_EQ(PropSlots::SlotProp(2), 200001);
    // In the order the swap needs, each prop carrying its whole count.
    size_t at = 0;
    // Both slots are emptied before either is filled, since a prop that still sits in one slot is
    // refused for the other.
    for (const char* request : {"{200001, slot 1, 0}", "{200004, slot 2, 0}", "{200004, slot 1, 5}", "{200001, slot 2, 7}"}) {
        size_t found = std::string::npos;
        const auto& lines = engine::Trace::Captured();
        for (size_t i = at; i < lines.size(); ++i)
            if (lines[i].find(std::string("EquipPropPopPage: slot request ") + request) != std::string::npos) {
                found = i;
                break;
            }
        ASSERT_NE(found, std::string::npos) << request;
        // The next search starts behind this match, so requests that were sent in another order
        // fail.
        at = found + 1;
    }
    choice->Close();

    // Without a slot argument the row says the prop is carried nowhere, which matches the empty
    // second slot set next.
    Hold(200004, 5);
    Slots(200001, 0);
    auto* empty = Pop<EquipPropPopPage>("EquipPropPopPage", 200003);
    EXPECT_TRUE(empty->IsPrimary);
    EXPECT_FALSE(empty->IsSecondary);
    // The name label stays on to carry the text for an empty slot, while the icon is switched off.
    EXPECT_EQ(empty->two.PropNameText->text(), Wexlo::Localization::GetText("NoEquip"));
    EXPECT_TRUE(empty->two.PropNameText->enabled());
    EXPECT_FALSE(empty->two.PropIcon->enabled());
}

}  // namespace
