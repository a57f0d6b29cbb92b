// The award widgets: the award view's slots and its delayed button on the booted sample game, a
// slot's prop and weapon views, and the gift-pack award's colours, over small configurations.
#include <gtest/gtest.h>

#include <cmath>

#include "armory/StorageManager.h"
#include "common/StaticVoidCtrl.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "progression/awards/AllGameAwardItemWidgets.h"
#include "progression/awards/AwardGetInfo.h"
#include "progression/awards/AwardWidget.h"
#include "resources/ResUtil.h"
#include "services/ServiceFixture.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/widgets/Label.h"

namespace {

// --- the award view ---

class AwardViewTest : public navtest::NavigationTest {
protected:
    // GTEST_SKIP returns from SetUp at once, so the game is never booted without the databases and
    // the test body doesn't run; TearDown still does.
    void SetUp() override {
        NavigationTest::SetUp();
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        BootToMainPage();
    }
    // The time scale is global and one test sets it to 0. Restoring it here rather than in that
    // test also covers an ASSERT that leaves the body early.
    void TearDown() override {
        engine::Time::setTimeScale(1);
        NavigationTest::TearDown();
    }
    // The options hold their own copy of the day, so callers may pass a temporary. The result is
    // null when the opened page is not an AwardGetInfo, hence the null check before each use.
    static AwardGetInfo* Show(const Wexlo::NewbieSignAward& day) {
        return dynamic_cast<AwardGetInfo*>(Pages().PopPage("ActivityAwardShowPage", Options{std::any(day)}));
    }
    // Only the first two item pairs are filled, which is what makes exactly two slots active in
    // the view.
    static Wexlo::NewbieSignAward TwoAwards() {
        Wexlo::NewbieSignAward day;
        day.id = 3;
        day.item1_id = 900002, day.item1_num = 10;
        day.item2_id = 200001, day.item2_num = 2;
        return day;
    }
};

TEST_F(AwardViewTest, ADayWithTwoAwardsShowsTwoSlots) {
    AwardGetInfo* view = Show(TwoAwards());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->alaiw.size(), 6u);
    EXPECT_EQ(view->AwardList.size(), 18u);
    // All six slots exist whatever the day holds; the unused ones, 2 to 5, are switched off rather
    // than removed.
    for (size_t k = 0; k < view->alaiw.size(); ++k)
        EXPECT_EQ(view->alaiw[k]->gameObject()->activeSelf(), k < 2) << k;
    EXPECT_EQ(view->alaiw[0]->Num->text(), "10");
    EXPECT_EQ(view->alaiw[1]->_id, 200001);
    // Item 900001 has its amount passed through the chapter rule, while 900002 keeps the 500 it
    // was given. The expectation calls the rule itself, so it holds whatever chapter the sample
    // player has reached.
    EXPECT_EQ(AwardGetInfo::GetAwardNum(900001, 500), StaticVoidCtrl::MaxChapterAwardInt(500));
    EXPECT_EQ(AwardGetInfo::GetAwardNum(900002, 500), 500);
}

TEST_F(AwardViewTest, TheButtonWaitsOneSecondOfGameTime) {
    AwardGetInfo* view = Show(TwoAwards());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Image_bla->interactable());
    engine::Engine::RunFrames(50);  // 0.83 s
    EXPECT_FALSE(view->Image_bla->interactable());
    // 65 frames in all, about 1.08 s at the same step, so the two checks lie on either side of the
    // one-second mark.
    engine::Engine::RunFrames(15);
    EXPECT_TRUE(view->Image_bla->interactable());

    view->OnClickCancel();
    // The scale is set to 0 before the second view opens, so its whole delay falls in stopped
    // time. 180 frames would be three seconds at normal speed; the button staying off shows that
    // the wait follows scaled time, not frames.
    engine::Time::setTimeScale(0);
    AwardGetInfo* stopped = Show(TwoAwards());
    ASSERT_NE(stopped, nullptr);
    engine::Engine::RunFrames(180);
    EXPECT_FALSE(stopped->Image_bla->interactable());
}

TEST_F(AwardViewTest, CancellingClosesTheSignInPopUpUnderIt) {
    // The sign-in pop-up has to be open before the award view, which is then expected to hold it
    // in sign7Page and to leave nationalDaySignPage empty.
    Pages().PopPage("Sign7PopPage", std::nullopt);
    engine::Ref<PopPageBase> sign(
        dynamic_cast<PopPageBase*>(engine::SceneObject::Find("Sign7PopPage")->GetComponent<PopPageBase>()));
    ASSERT_TRUE(sign);
    AwardGetInfo* view = Show(TwoAwards());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->sign7Page);
    EXPECT_FALSE(view->nationalDaySignPage);
    // A Ref turns false once its object is destroyed, whereas the raw view pointer would dangle
    // after the cancel and could not be tested.
    engine::Ref<AwardGetInfo> alive(view);
    view->OnClickCancel();
    // The closing gets two frames to take effect before the references are read.
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(sign);
    EXPECT_FALSE(alive);
}

// --- the slots and the gift-pack award over a small configuration ---

const char* kConfig_AwardWidgets = R"(
CREATE TABLE Props (id INTEGER, name TEXT, type INTEGER, icon TEXT, icon_special TEXT, color INTEGER);
INSERT INTO Props VALUES (3001, 'prop_name_3001', 3, 'icon_3001', 'icon_s_3001', 2),
  (1002, 'weapon_name_1002', 1, 'icon_1002', 'icon_s_1002', 1);
CREATE TABLE PropsRev (id INTEGER, star INTEGER, appraise INTEGER);
INSERT INTO PropsRev VALUES (40, 4, 4), (20, 2, 2);
CREATE TABLE WeaponAppraise (id INTEGER);
INSERT INTO WeaponAppraise VALUES (1), (2), (3), (4), (5);
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, name TEXT);
INSERT INTO WeaponInfo VALUES (1002, 1, 'weapon_name_1002');
)";

class AwardSlotTest : public servicetest::ServiceTest {
protected:
    // The configuration must be loaded before the props cache is built, since the cache is filled
    // from its rows.
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices(kConfig_AwardWidgets);
        StorageManager::Instance().InitPropsCache();
    }
    // Makes a named object under the parent, adds one component of type T and returns a reference
    // to that component, ready to be assigned to a widget field.
    template <class T>
    static engine::Ref<T> Child(engine::SceneObject* parent, const std::string& name) {
        return engine::Ref<T>(engine::SceneObject::Create(name, parent)->AddComponent<T>());
    }
    // Builds by hand the tree a slot works on: two sibling branches, one for props and one for
    // weapons, with each field wired to a component in its branch. Both branches start active, so
    // a hidden one has been switched off by init.
    static AllGameAwardItemWidgets* Slot() {
        auto* root = engine::SceneObject::Create("slot");
        auto* slot = root->AddComponent<AllGameAwardItemWidgets>();
        auto* prop = engine::SceneObject::Create("Propobj", root);
        auto* weapon = engine::SceneObject::Create("Weaponobj", root);
        slot->Propobj = prop, slot->Weaponobj = weapon;
        slot->ItemIcon = Child<engine::Image>(prop, "ItemIcon");
        slot->ItemIconColor = Child<engine::Image>(prop, "ItemIconColor");
        slot->Num = Child<engine::Text>(prop, "Num");
        slot->WeaponIcon = Child<engine::Image>(weapon, "WeaponIcon");
        slot->WeaponText = Child<engine::Text>(weapon, "WeaponText");
        return slot;
    }
};

TEST_F(AwardSlotTest, AGradedPropIsPurpleAndTiltedAndAWeaponShowsItsName) {
    AllGameAwardItemWidgets* prop = Slot();
    // The arguments are item id, variant and count. Prop 3001 has type 3 and so uses the prop
    // branch; variant 40 finds the PropsRev row with star 4, which brings the purple line and the
    // tilt.
    prop->init(3001, 40, 5);
    EXPECT_TRUE(prop->Propobj->activeSelf());
    EXPECT_FALSE(prop->Weaponobj->activeSelf());
    EXPECT_EQ(prop->Num->text(), "5");
    const engine::Color line = prop->ItemIconColor->color();  // purple: 127, 0, 202, alpha 200
    EXPECT_NEAR(line.r * 255, 127, 0.01);
    EXPECT_NEAR(line.g * 255, 0, 0.01);
    EXPECT_NEAR(line.b * 255, 202, 0.01);
    EXPECT_NEAR(line.a * 255, 200, 0.01);
    const auto& t = prop->ItemIcon->gameObject()->transform();
    // Adding 360 before the remainder makes the check independent of how the angle is reported:
    // -36 gives 324, and 324 gives 684, which also comes down to 324.
    EXPECT_NEAR(std::fmod(t.localEulerAngles().z + 360, 360), 324, 0.01);
    EXPECT_EQ(t.localScale(), (engine::Vector3{0.2f, 0.2f, 1}));

    AllGameAwardItemWidgets* plain = Slot();
    plain->init(3001, 0, 5);  // no variant: no line colour, no tilt
    EXPECT_EQ(plain->_propRev, nullptr);
    EXPECT_EQ(plain->ItemIcon->gameObject()->transform().localScale(), (engine::Vector3{1, 1, 1}));

    // Item 1002 has type 1 in Props, which selects the weapon branch. Its text is the localized
    // form of the configured name, not the raw key.
    AllGameAwardItemWidgets* weapon = Slot();
    weapon->init(1002, 40, 1);
    EXPECT_FALSE(weapon->Propobj->activeSelf());
    EXPECT_TRUE(weapon->Weaponobj->activeSelf());
    EXPECT_EQ(weapon->WeaponText->text(), Wexlo::Localization::GetText("weapon_name_1002"));
}

TEST_F(AwardSlotTest, AGiftPackAwardTakesItsGradeOrItsPropColour) {
    // Each award is item id, count and variant. Weapon 1002 has colour 1 of its own: variant 40
    // exists in PropsRev with grade 4 and gives code 6 instead, while 99 has no row there, so the
    // weapon falls back to 1.
    struct Case {
        const char* name;
        AwardData award;
        int colourCode;  // of the name
    } cases[] = {
        {"a prop takes its own colour", {3001, 4, 0}, 2},
        {"a weapon takes its grade", {1002, 1, 40}, 6},
        {"a weapon without its grade takes the prop's colour", {1002, 1, 99}, 1},
    };
    for (const auto& c : cases) {
        auto* root = engine::SceneObject::Create("award");
        auto* widget = root->AddComponent<AwardWidget>();
        widget->countLabel = Child<engine::Text>(root, "Count");
        auto* name = engine::SceneObject::Create("Name", root);
        name->AddComponent<engine::Text>();
        // The label shares its object with a plain text component, and the colour is read back
        // through OriginalText().
        widget->propName = name->AddComponent<Label>();
        widget->Init(Options{std::any(c.award)});
        EXPECT_EQ(widget->countLabel->text(), std::to_string(c.award.count)) << c.name;
        EXPECT_EQ(widget->propName->OriginalText()->color(),
                  Wexlo::ResUtil::GetColorByPropColor(c.colourCode))
            << c.name;
    }
    auto* root = engine::SceneObject::Create("unknown");
    auto* widget = root->AddComponent<AwardWidget>();
    widget->countLabel = Child<engine::Text>(root, "Count");
    // Item 777 is not in Props, so Init has to stop before it writes the count; otherwise the
    // label would read "3". This widget has no propName set either.
    widget->Init(Options{std::any(AwardData{777, 3, 0})});
    EXPECT_EQ(widget->countLabel->text(), "");  // no record, nothing filled
}

}  // namespace
