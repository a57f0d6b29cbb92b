// The attack selector: chains bound to the attack actions by name, a weighted choice among the
// distance bands that hold the target, nothing without a band or a target, and the close-up's
// slow-motion request and the views after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/scripting/skills/actions/AttackAgent.h"
#include "battle/scripting/skills/actions/AttackBase.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "engine/core/SceneObject.h"

namespace {

using battletest::BattleTest;

// Fixture for the attack selector. MakeUnit assembles a unit with its actions, chains and bands
// and initialises the selector, and Choose runs a single selection and reports the outcome.
class AttackAgentTest : public BattleTest {
protected:
    // One entry of the choice: the chain's name, its weight, and the range of target distances in
    // which it may be picked.
    struct Band {
        std::string name;
        float weight, min, max;
    };
    // A unit with the attack actions "slash" and "stab" and one band list; its target at `distance`.
    Wexlo::AttackAgent* MakeUnit(const std::vector<Band>& bands, float distance, bool withTarget = true) {
        Wexlo::AttackAgent* selector = nullptr;
        // The selector is created inside the callback but used after it, hence the capture by
        // reference.
        auto unit = MakeCharacter("Unit", Wexlo::GROUP_ID::Enemy, [&](engine::SceneObject* o) {
            auto* root = engine::SceneObject::Create("Actions");
            root->transform().SetParent(&o->transform(), false);
            for (const char* name : {"slash", "stab"}) {
                auto* a = engine::SceneObject::Create(name);
                a->transform().SetParent(&root->transform(), false);
                a->AddComponent<Wexlo::AttackBase>()->_name = name;
            }
            selector = o->AddComponent<Wexlo::AttackAgent>();
            selector->_attackRoot = root;
            // The second step names an action the unit lacks, so one chain covers both a bound and
            // an unbound step.
            Wexlo::HSkillConfig combo;
            combo._name = "combo";
            combo._actions.resize(2);
            combo._actions[0]._name = "stab";
            combo._actions[1]._name = "kick";
            Wexlo::HSkillConfig single;
            single._name = "single";
            single._actions.resize(1);
            single._actions[0]._name = "slash";
            // These are the chains the unit knows; the bands below decide which of them are in the
            // current list.
            selector->_skillConfigs = {combo, single};
            // Leaves the selector with no list at all, which is the case that has to throw.
            if (bands.empty()) return;
            Wexlo::SkillSetList list;
            for (const Band& b : bands) {
                Wexlo::SkillSet set;
                set._skillName = b.name;
                set._weight = b.weight;
                set._skillDisMin = b.min;
                set._skillDisMax = b.max;
                list._skillSet.push_back(set);
            }
            selector->_skillMap._skillList.push_back(list);
        });
        unitPawn = unit.pawn;
        if (withTarget) {
            auto target = MakeCharacter("Target", Wexlo::GROUP_ID::LocalPlayer);
            // The unit keeps its default position, so the z coordinate is the distance between the
            // two.
            target.obj->transform().setPosition({0, 0, distance});
            unit.agent->Target(target.pawn);
        }
        // Comes last: it binds the chains to the actions, which need to be under the root by then.
        selector->Init(unit.pawn);
        return selector;
    }
    // Begins the selector, runs one step and gives the chosen chain's name ("" for none).
    static std::string Choose(Wexlo::AttackAgent* selector) {
        std::string chosen;
        // A callback with a null chain gives "?", which keeps it apart from a callback that never
        // came and leaves "".
        selector->BeginSelcetor([&](Wexlo::HSkillConfig* c) { chosen = c ? c->_name : "?"; });
        selector->UpdateSkill();
        return chosen;
    }

    // The pawn of the unit made last, kept for tests that compare owners.
    ActionController* unitPawn = nullptr;
};

TEST_F(AttackAgentTest, ChainsBindTheirStepsToTheActionsByName) {
    auto* selector = MakeUnit({{"combo", 1, 0, 3}}, 1);
    // Both actions under the root are found, whether or not a listed chain uses them.
    ASSERT_EQ(selector->_attackBases.size(), 2u);
    auto* combo = selector->GetSkillByName("combo");
    // Asserted because the following lines read through the pointer.
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->_actions[0].action()->_name, "stab");
    EXPECT_EQ(combo->_actions[1].action(), nullptr) << "no action is named kick";
    EXPECT_EQ(selector->GetSkillByName("single"), nullptr) << "not in the current list";
    for (const auto& attack : selector->_attackBases) EXPECT_EQ(attack->_aiOwner.get(), unitPawn->AIAgent());
}

TEST_F(AttackAgentTest, TheChoiceDependsOnTheBandsAndTheTarget) {
    struct Case {
        const char* what;
        std::vector<Band> bands;
        float distance;
        bool withTarget;
        std::string chosen;
    } cases[] = {
        {"out of every band", {{"combo", 1, 0, 3}, {"single", 1, 3, 5}}, 10, true, ""},
        {"below the minimum", {{"combo", 1, 2, 3}}, 1, true, ""},
        {"two weights of 0 keep the first", {{"single", 0, 0, 5}, {"combo", 0, 0, 5}}, 4, true, "single"},
        {"a negative weight is out", {{"single", -1, 0, 5}, {"combo", 0, 0, 5}}, 4, true, "combo"},
        {"the only band that holds it", {{"combo", 5, 0, 3}, {"single", 1, 3, 5}}, 4, true, "single"},
        {"no target", {{"combo", 1, 0, 30}}, 4, false, ""},
    };
    // No case leaves two chains with a positive weight to draw from, so the weighted choice has
    // one possible result. At distance 4, for example, "combo" with weight 5 is out because its
    // band ends at 3, and "single" wins with weight 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* selector = MakeUnit(c.bands, c.distance, c.withTarget);
        EXPECT_EQ(Choose(selector), c.chosen);
        // The selector pauses exactly when it has chosen; without a choice it stays ready to try
        // again on the next step.
        EXPECT_EQ(selector->_pause, !c.chosen.empty());
    }
}

TEST_F(AttackAgentTest, AChosenChainStartsAtItsFirstStepAndTheSelectorWaits) {
    auto* selector = MakeUnit({{"combo", 1, 0, 3}}, 1);
    // Leaves the chain at its second step, as if an earlier run had stopped there; being chosen
    // must set it back to 0.
    selector->GetSkillByName("combo")->Index = 1;
    EXPECT_EQ(Choose(selector), "combo");
    EXPECT_EQ(selector->GetSkillByName("combo")->Index, 0);
    std::string again = "none";
    // Replaces the callback, so a second choice would overwrite "none". The selector is paused by
    // the first choice, and this step has to pass without a call.
    selector->_callBack = [&](Wexlo::HSkillConfig*) { again = "chosen"; };
    selector->UpdateSkill();
    EXPECT_EQ(again, "none");
}

TEST_F(AttackAgentTest, ASelectorWithoutAListIsAContentError) {
    // With no bands MakeUnit adds no skill list, and the selector refuses to work rather than
    // idling silently.
    EXPECT_THROW(MakeUnit({}, 1), AssertException);
}

TEST_F(AttackAgentTest, ACloseUpAsksForSlowMotionAndShowsTheWorldWhenItEnds) {
    auto* selector = MakeUnit({{"combo", 1, 0, 3}}, 1);
    std::vector<std::string> sent;
    MaybeOptions asked;
    // Records whether the request expects an answer and keeps its arguments, which are checked
    // after the close-up has begun.
    EventDispatcher::OnEvent slow([&](bool answer, const MaybeOptions& o) {
        sent.push_back(answer ? "SlowTime, answer" : "SlowTime");
        asked = o;
        return MaybeOptions{};
    });
    EventDispatcher::RegEvent("SlowTime", slow);
    std::vector<EventDispatcher::OnEvent> noters;
    for (const char* name : {"ShowCloseUp", "LookAtHero", "ShowWorld"}) {
        // The name is captured by value, since the loop variable changes with each pass, while the
        // log is shared by reference.
        noters.emplace_back([&sent, name](bool, const MaybeOptions&) {
            sent.push_back(name);
            return MaybeOptions{};
        });
        EventDispatcher::RegEvent(name, noters.back());
    }
    selector->_attackBases[0]->ShowCloseUp();
    // Checked before the arguments are read: at() and the casts need both to be there.
    ASSERT_TRUE(asked && asked->size() == 2);
    EXPECT_FLOAT_EQ(std::any_cast<float>(asked->at(0)), 0.1f);
    EXPECT_FLOAT_EQ(std::any_cast<float>(asked->at(1)), 1.5f);
    // Plays the end of the slow motion by giving the answer, and this is what brings the world
    // view back.
    EventDispatcher::CallBackFunc("SlowTime", Options{});
    EventDispatcher::CallBackFunc("SlowTime", Options{});  // the answer was removed: no second world view
    // The order matters too: slow motion is requested before the two close-up views, and the world
    // view appears once, after the answer.
    EXPECT_EQ(sent, (std::vector<std::string>{"SlowTime, answer", "ShowCloseUp", "LookAtHero", "ShowWorld"}));
}

}  // namespace
