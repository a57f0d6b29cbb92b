// Unit markers and labels: the marker's pop-in, the head indicator after death, the label's icon
// and colour, and the model layers.
#include "battle/BattleFixture.h"

#include "battle/actors/markers/BotIdicator.h"
#include "battle/actors/markers/BotNameAndLevel.h"
#include "battle/actors/markers/MarkControl.h"
#include "battle/actors/markers/ModelAgent.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using battletest::BattleTest;
using MarkersTest = BattleTest;

TEST_F(MarkersTest, AMarkerShowsAtThreeTimesItsScaleForASecondThenShrinksSlowlyAtFirst) {
    auto* mark = engine::SceneObject::Create("Mark")->AddComponent<MarkControl>();
    mark->mIsLookAtCamera = false;
    engine::Engine::RunFrames(1);
    // A new object starts at scale 1, so three times its own scale reads as 3.
    EXPECT_FLOAT_EQ(mark->transform().localScale().x, 3);
    engine::Engine::RunSeconds(1);
    EXPECT_NEAR(mark->transform().localScale().x, 3, 0.01f);
    engine::Engine::RunSeconds(0.5f);
    const float half = mark->transform().localScale().x;
    // A steady one-second shrink from 3 to 1 would have reached 2 after this half second, so a
    // value above 2 shows that the early part moves more slowly.
    EXPECT_GT(half, 2);  // an ease-in keeps most of the way for the second half
    // The extra 0.125 s beyond the second half lets the shrink finish, so the scale can be
    // compared with exactly 1.
    engine::Engine::RunSeconds(0.625f);
    EXPECT_FLOAT_EQ(mark->transform().localScale().x, 1);
}

TEST_F(MarkersTest, TheHeadIndicatorStaysWhereItWasOnceTheUnitDies) {
    engine::Templates::Register("Prefabs/Tutorial/indicate", {{"name", "indicate"}});
    // The indicator component is attached in the setup callback, so the unit already carries it
    // when InitWithData runs.
    auto c = MakeCharacter("Hostage_01", Wexlo::GROUP_ID::Enemy, [](engine::SceneObject* o) { o->AddComponent<BotIdicator>(); });
    c.pawn->InitWithData(Record(100));
    auto* idicator = c.obj->GetComponent<BotIdicator>();
    engine::Engine::RunFrames(2);
    ASSERT_TRUE(idicator->_indicator);
    EXPECT_TRUE(idicator->_indicator->activeSelf());
    EXPECT_FLOAT_EQ(idicator->_indicator->transform().position().y, 1.8f);
    // The unit starts with 100 hit points, so this takes it to 0. The death has to come before the
    // move: an indicator that still followed the unit would end at x = 5 instead of 0.
    c.pawn->HPChange(-100);
    c.obj->transform().setPosition({5, 0, 0});
    engine::Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(idicator->_indicator->transform().position().x, 0);
}

TEST_F(MarkersTest, ALabelKeepsItsIconForAMissingSpriteAndColoursBothTexts) {
    auto* label = engine::SceneObject::Create("Label")->AddComponent<BotNameAndLevel>();
    label->botName = engine::SceneObject::Create("Name")->AddComponent<engine::Text>();
    label->level = engine::SceneObject::Create("Level")->AddComponent<engine::Text>();
    label->icon = engine::SceneObject::Create("Icon")->AddComponent<engine::Image>();
    auto before = label->icon->sprite();
    label->SetIcon("NoSuchIcon");
    EXPECT_EQ(label->icon->sprite(), before);
    label->SetName("Killer");
    label->SetLevel("12");
    EXPECT_EQ(label->botName->text(), "Killer");
    EXPECT_EQ(label->level->text(), "12");
    // Pure red has a green channel of 0, so green alone tells whether the colour arrived. The
    // level text is checked here and the name text after the next change, which covers both.
    label->SetColor("#FF0000");
    EXPECT_FLOAT_EQ(label->level->color().g, 0);
    label->SetColor("");
    EXPECT_FLOAT_EQ(label->botName->color().g, 1);
}

TEST_F(MarkersTest, AModelAgentMovesEveryPartToTheLayer) {
    auto* agent = engine::SceneObject::Create("Boss")->AddComponent<ModelAgent>();
    auto* a = engine::SceneObject::Create("Body");
    auto* b = engine::SceneObject::Create("Head");
    // The two parts are separate scene objects, not children of the agent, so the layer can reach
    // them only through this list.
    agent->models = {a, b};
    agent->SetModelLayer(9);
    EXPECT_EQ(a->layer(), 9);
    EXPECT_EQ(b->layer(), 9);
}

}  // namespace
