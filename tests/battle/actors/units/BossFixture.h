#pragma once
// Bosses and the units around them, built on the sample's records and skill rows.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRoot.h"
#include "battle/BattleFixture.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/scripting/skills/EquipSkill.h"
#include "battle/stage/ActorData.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

namespace bosstest {

class BossTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        OpenSample();
        Pawn::AlivedPawns().clear();  // earlier tests of the program may leave units listed
        ASSERT_NE(GameRoot::Instance(), nullptr);  // loads run on the app root
    }

    // A unit of kind `Agent` with a waiting tree of group 0 (unless `tree` is false), an animator,
    // a weapon holder and a hand.
    template <class Agent>
    battletest::Character<Agent> Unit(const std::string& name, Wexlo::GROUP_ID side, std::shared_ptr<ActorData> data,
                          bool tree = true) {
        auto c = MakeCharacter<Agent>(name, side, [tree](engine::SceneObject* o) {
            if (tree) {
                auto* t = o->AddComponent<engine::BehaviorTree>();
                t->startWhenEnabled = false;
                t->Load({{"root", {{"task", "Wait"}, {"fields", {{"waitTime", 1000}}}}}});
            }
            o->AddComponent<engine::Animator>();
            o->AddComponent<AniAgent>();
            auto* holder = engine::SceneObject::Create("Weapons");
            holder->transform().SetParent(&o->transform(), false);
            holder->AddComponent<PVEWeaponManager>();
            engine::SceneObject::Create("Hand")->transform().SetParent(&o->transform(), false);
        });
        c.agent->_groupId = side;
        c.pawn->InitWithData(data);
        return c;
    }
    template <class Agent>
    battletest::Character<Agent> Boss(std::shared_ptr<ActorData> data = Record(1000, 100)) {
        return Unit<Agent>("Boss", Wexlo::GROUP_ID::Enemy, data);
    }
    static std::shared_ptr<ActorData> WithSkills(std::vector<std::shared_ptr<EquipSkill>> skills) {
        auto data = Record(1000);
        for (auto& s : skills) {
            s->SkillWeight = 1;
            data->skills->push_back(s);
        }
        return data;
    }
    // Still among the living: every unit's death takes it off the list.
    template <class A>
    static bool Alive(const battletest::Character<A>& c) {
        const auto& alive = Pawn::AlivedPawns();
        return std::find(alive.begin(), alive.end(), c.pawn) != alive.end();
    }
};

}  // namespace bosstest
