// The prop page over the booted sample: its list, the shown goods, buying one unit and the slot
// changes that follow, and what it remembers between openings.
#include <gtest/gtest.h>

#include "armory/props/PropFixture.h"
#include "armory/Player3DShow.h"
#include "armory/props/PropPage.h"
#include "core/Assert.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "ui/popups/SimplePopPage.h"

namespace {

using engine::SceneObject;

class PropPageTest : public proptest::PropTest {
protected:
    PropPage* Open() {
        Pages().GoPage("PropPage", std::nullopt);
        auto* page = dynamic_cast<PropPage*>(Pages()._reusePages.at("PropPage")->page.get());
        EXPECT_NE(page, nullptr);
        return page;
    }
    static void Select(int goodsId) {
        EventDispatcher::SendEvent(UIEventKeyDef::UI_Item_Click, Options{std::any(goodsId), std::any(0)});
    }
    static std::vector<int> Cells(const PropPage& page) {
        std::vector<int> ids;
        for (const auto& cell : page.iw) ids.push_back(cell->_goodsId);
        return ids;
    }
    static std::vector<int> Highlighted(const PropPage& page) {
        std::vector<int> ids;
        for (const auto& cell : page.iw)
            if (cell->Select->activeSelf()) ids.push_back(cell->_goodsId);
        return ids;
    }
};

TEST_F(PropPageTest, FirstOpeningShowsTheRangefinderEmptiesTheThirdSlotAndListsByOrder) {
    ASSERT_EQ(PropSlots::SlotProp(3), 200001);
    PropPage* page = Open();
    EXPECT_EQ(page->_purchaseItem.id, 200001);
    EXPECT_TRUE(Highlighted(*page).empty());
    EXPECT_EQ(PropSlots::SlotProp(3), 0);
    EXPECT_EQ(PropSlots::Held(200001)->equiped, 0);
    EXPECT_EQ(page->ItemNum->text(), "2");
    // 200002 and 200004 share an order: the pass leaves them reversed.
    EXPECT_EQ(Cells(*page), (std::vector<int>{200001, 200003, 200004, 200002}));

    // Orders 3, 1, 3 come out B, C, A; a limited goods (10003: limit 5) gets no cell.
    SceneObject* fresh = engine::Instantiate(engine::Templates::Load("ABPath/Prefabs/UI/Pages/PropPage"));
    auto* other = fresh->GetComponent<PropPage>();
    other->BuildList({{200002, 0}, {200001, 0}, {10003, 0}, {200004, 0}});
    EXPECT_EQ(Cells(*other), (std::vector<int>{200001, 200004, 200002}));

    // Opened again, the same page only refreshes its cells.
    Pages().Back();
    Open();
    EXPECT_EQ(page->iw.size(), 4u);
    EXPECT_EQ(page->_sbox->slidBoxContent->transform().childCount(), 4);
    EXPECT_EQ(Count("PropPage: list kept, 4 cells"), 1);
}

TEST_F(PropPageTest, BothSlotsTakenEquipsNothingAndAReplacementCarriesAtMost99) {
    Hold(200001, 2, 1, 2), Hold(200004, 3, 2, 3), Hold(200003, 150);
    Slots(200001, 200004);
    PropPage* page = Open();
    Select(200003);
    const int requests = Count("PropPage: slot request");
    page->EquipedBtnClick();
    EXPECT_EQ(Count("PropPage: slot request"), requests);

    page->ChangeBtnclick(1);
    auto* confirm = Popped<SimplePopPage>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->options().content,
              Assert::Format(Wexlo::Localization::GetText("Equip032"),
                             {Wexlo::Localization::GetText("prop_name_200004"),
                              Wexlo::Localization::GetText("prop_name_200003")}));
    EXPECT_EQ(PropSlots::SlotProp(2), 200004);  // nothing before the confirmation
    confirm->options().actionMBtn();
    EXPECT_EQ(PropSlots::SlotProp(2), 200003);
    EXPECT_EQ(Count("PropPage: slot request {200004, slot 2, 0}"), 1);
    EXPECT_EQ(Count("PropPage: slot request {200003, slot 2, 99}"), 1);
    EXPECT_EQ(PropSlots::Held(200004)->equiped, 0);
    EXPECT_EQ(PropSlots::SlotProp(1), 200001);
}

// The replace buttons show only while the shown prop sits in a slot: a replacement of the other slot
// moves it there whole, and one of its own slot puts it back; nothing is refused on the way.
TEST_F(PropPageTest, AConfirmedReplacementMovesTheShownPropWhole) {
    struct Case {
        const char* name;
        int second;   // slot 2 before (the medkit sits in slot 1)
        int button;   // 0: slot 1, else slot 2
        int first, secondAfter;
    };
    const Case cases[] = {
        {"to the other, taken slot", 200004, 1, 0, 200003},
        {"to the other, empty slot", 0, 1, 0, 200003},
        {"to its own slot", 200004, 0, 200003, 200004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(200003, 5, 1, 5), Hold(200004, 3, c.second ? 2 : 0, c.second ? 3 : 0);
        Slots(200003, c.second);
        PropPage* page = Open();
        Select(200003);
        const int refused = Count("-> ec=201") + Count("-> ec=10000");
        page->ChangeBtnclick(c.button);
        auto* confirm = Popped<SimplePopPage>();
        ASSERT_NE(confirm, nullptr);
        confirm->BtnClicked(static_cast<int>(SimplePopPage::BtnTag::Middle));
        EXPECT_EQ(Popped<SimplePopPage>(), nullptr);
        EXPECT_EQ(Count("-> ec=201") + Count("-> ec=10000"), refused);
        EXPECT_EQ(PropSlots::SlotProp(1), c.first);
        EXPECT_EQ(PropSlots::SlotProp(2), c.secondAfter);
        EXPECT_EQ(PropSlots::Held(200003)->equiped, c.first == 200003 ? 1 : 2);
        EXPECT_EQ(PropSlots::Held(200004)->equiped, c.secondAfter == 200004 ? 2 : 0);
        Pages().Back();
    }
}

TEST_F(PropPageTest, ABoughtMedkitRefillsItsSlotOrTakesTheFreeOne) {
    struct Case {
        const char* name;
        int slot;          // the medkit's slot before
        int first, second; // the slots before
        int expectedSlot;
    };
    const Case cases[] = {
        {"in slot 1", 1, 200003, 0, 1},
        {"in no slot, slot 1 taken", 0, 200001, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(200001, 2, c.first == 200001 ? 1 : 0, c.first == 200001 ? 2 : 0);
        Hold(200003, 3, c.slot, c.slot ? 3 : 0);
        Slots(c.first, c.second);
        PropPage* page = Open();
        Select(200003);
        const int analytics = Count("PropPage: analytics \"Medkit\" \"200003\" 50");
        const std::string request =
            "PropPage: slot request {200003, slot " + std::to_string(c.expectedSlot) + ", 4}";
        const int requests = Count(request);
        page->PopBuyProp();
        EXPECT_EQ(PropSlots::HeldCount(200003), 4);
        EXPECT_EQ(PropSlots::SlotProp(c.expectedSlot), 200003);
        EXPECT_EQ(Count(request), requests + 1);
        EXPECT_EQ(Count("PropPage: analytics \"Medkit\" \"200003\" 50"), analytics + 1);
        Pages().Back();
    }
}

TEST_F(PropPageTest, TooLittleGoldOpensTheLackMoneyPageAndBuysNothing) {
    Gold(10);
    PropPage* page = Open();
    Select(200003);
    const int purchases = Count("ShopPurchaseService.shopPurchase");
    page->PopBuyProp();
    EXPECT_TRUE(Popped("StorePopupLackMoney"));
    EXPECT_EQ(Count("ShopPurchaseService.shopPurchase"), purchases);
    EXPECT_EQ(PropSlots::HeldCount(200003), 3);
}

TEST_F(PropPageTest, AThousandTwoHundredHeldShow999AndNoBuyButton) {
    Hold(200003, 1200, 1, 99);
    Slots(200003, 0);
    PropPage* page = Open();
    Select(200003);
    EXPECT_EQ(page->PropNum[0]->text(), "999");
    EXPECT_FALSE(page->BuyBtn->activeSelf());
    EXPECT_TRUE(page->DeleteBtn->activeSelf());
    EXPECT_EQ(page->ItemNum->text(), "1200");
}

// The page's viewer is a prop viewer: the shared stage shows the selected prop, never the player's
// character, and the weapon hub it came from gets its stage back without the character.
TEST_F(PropPageTest, TheViewerShowsTheSelectedPropAndLeavesNoCharacterBehind) {
    Pages().GoPage("WeaponDisplayPage", std::nullopt);
    PropPage* page = Open();
    SceneObject* stage = SceneObject::Find(Player3DShow::StageName);
    ASSERT_NE(stage, nullptr);
    auto part = [&](const char* path) {
        engine::Transform* t = stage->transform().Find(path);
        return t ? t->gameObject() : nullptr;
    };
    auto props = [&] {
        std::vector<std::string> names;
        engine::Transform& turntable = *stage->transform().Find("PropModel/RotateRoot");
        for (int i = 0; i < turntable.childCount(); ++i) {
            SceneObject* child = turntable.GetChild(i)->gameObject();
            if (!child->destroyed()) names.push_back(child->name());
        }
        return names;
    };
    for (int goods : {200001, 200003}) {
        SCOPED_TRACE(goods);
        if (goods != 200001) Select(goods);
        EXPECT_FALSE(part("PlayerModel")->activeSelf());
        EXPECT_TRUE(part("PropModel")->activeSelf());
        EXPECT_FALSE(part("WeaponModel")->activeSelf());
        ASSERT_TRUE(page->Prop3D->_weaponModel);
        EXPECT_EQ(page->Prop3D->_weaponModel->transform().parent(), stage->transform().Find("PropModel/RotateRoot"));
        EXPECT_NE(page->Prop3D->_weaponModel->name().find(std::to_string(goods)), std::string::npos)
            << page->Prop3D->_weaponModel->name();
        engine::Engine::RunFrames(1);
        EXPECT_EQ(props().size(), 4u);  // L1, L2, L3 and the one prop
    }
    Pages().Back();
    EXPECT_EQ(Pages().GetCurPageName(), "WeaponDisplayPage");
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(part("PlayerModel")->activeSelf());
}

TEST_F(PropPageTest, ReopeningShowsAndHighlightsTheLastSelection) {
    PropPage* page = Open();
    Select(200004);
    EXPECT_EQ(Highlighted(*page), std::vector<int>{200004});
    Pages().Back();
    Open();
    EXPECT_EQ(page->_purchaseItem.id, 200004);
    EXPECT_EQ(page->PropId, 200004);
    EXPECT_EQ(Highlighted(*page), std::vector<int>{200004});
    // The stored selection scrolls past the end of the list; the view clamps it.
    EXPECT_EQ(page->sc->horizontalNormalizedPosition(), 1);
}

}  // namespace
