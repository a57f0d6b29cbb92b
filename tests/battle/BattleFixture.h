#pragma once
// The actors' tests: characters built in code (their components added while the object is inactive,
// so the pawn wakes with every agent in place), a brain that notes its hooks, and the sample
// content when a test asks for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/player/AIPlayer.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"

namespace battletest {

// A brain that notes the hooks it is given.
template <class Base>
class Noting : public Base {
public:
    void OnTaskQuit(AI_STATE s) override { Note("quit " + std::to_string(static_cast<int>(s))); }
    void OnTaskEnter(AI_STATE s) override { Note("enter " + std::to_string(static_cast<int>(s))); }
    void OnBorn() override { Note("born"); }
    void OnDie(bool) override { Note("die"); }
    void OnAniOver() override { Note("ani over"); }
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical, StrikeType strikeType,
               float strikeAmount, bool lockBlood) override {
        Note("hit " + std::to_string(static_cast<int>(damage)) + " strike " +
             std::to_string(static_cast<int>(strikeType)) + "x" +
             std::to_string(static_cast<int>(strikeAmount)));
        Base::OnHit(attacker, damage, point, direction, zone, part, critical, strikeType, strikeAmount,
                    lockBlood);
    }
    void Note(const std::string& what) { journal.push_back(what); }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& j : journal) n += j == what;
        return n;
    }

    std::vector<std::string> journal;
};
using NotingAgent = Noting<Wexlo::AIBehaviorAgent>;
using NotingPlayer = Noting<AIPlayer>;

template <class Agent = NotingAgent>
struct Character {
    engine::SceneObject* obj = nullptr;
    ActionController* pawn = nullptr;
    Agent* agent = nullptr;
};

class BattleTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        engine::Time::setFrameStep(0.125f);  // exact in binary, so times add up without drift
    }

    // Opens the built sample content with the key the build used.
    void OpenSample() {
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
        engine::ProgramSettings::Set("db_key", datatest::SampleKey());
        ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().LastError();
        DBListManager::Instance().Init();
    }

    // A character with a brain of the side, woken with `extra` adding further components first.
    template <class Agent = NotingAgent, class Extra>
    static Character<Agent> MakeCharacter(const std::string& name, Wexlo::GROUP_ID side, Extra extra) {
        Character<Agent> c;
        c.obj = engine::SceneObject::Create(name);
        c.obj->SetActive(false);
        c.agent = c.obj->template AddComponent<Agent>();
        c.agent->_groupId = side;
        extra(c.obj);
        c.pawn = c.obj->template AddComponent<ActionController>();
        c.obj->SetActive(true);
        return c;
    }
    template <class Agent = NotingAgent>
    static Character<Agent> MakeCharacter(const std::string& name, Wexlo::GROUP_ID side) {
        return MakeCharacter<Agent>(name, side, [](engine::SceneObject*) {});
    }

    // A record with the hit points and, optionally, a strike gauge.
    static std::shared_ptr<ActorData> Record(int hp, int st = 0) {
        auto data = std::make_shared<ActorData>();
        data->hp(hp);
        data->st(st);
        return data;
    }
};

}  // namespace battletest
