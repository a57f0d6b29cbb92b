#pragma once
// What every task of the game shares: the action and condition bases that find the unit's
// behaviour agent, the interruptible actions, and the game's two single-child composites.
#include <string>
#include <vector>

#include "battle/actors/bases/AITypes.h"
#include "engine/ai/Task.h"
#include "engine/core/Object.h"

class BossAgent;
class Helicopter;
namespace Wexlo {
class AIBehaviorAgent;
}

class HAction : public engine::Action {
public:
    std::string name;  // a label of the node
    void Serialize(engine::Fields& f) override;
    void OnAwake() override;

protected:
    engine::Ref<Wexlo::AIBehaviorAgent> _aiAgent;
    engine::Ref<Helicopter> _uavAgent;  // the unit's helicopter, when it has one; no task reads it
};

class HCanInterruptAction : public HAction {
public:
    std::vector<HAIEventFlag> evtFlags;
    void Serialize(engine::Fields& f) override;
    // One of evtFlags has fired for the unit; the walk stops at the first that has.
    virtual bool CheckEventCondition();
};

class HCanInterruptAction_Boss : public HCanInterruptAction {
public:
    std::vector<HAIEventFlag_Boss> bossFlags;
    engine::Ref<BossAgent> _aiBoss;
    void Serialize(engine::Fields& f) override;
    // One of bossFlags is the boss's pending event, which stays pending; false for a unit that is
    // not a boss.
    virtual bool CheckBossEventCondition();
};

namespace Wexlo {

class HConditional : public engine::Conditional {
public:
    std::string _name;
    void Serialize(engine::Fields& f) override;
    void OnAwake() override;

protected:
    engine::Ref<AIBehaviorAgent> _aiAgent;
};

}  // namespace Wexlo

// Runs the child named by the unit's entry behaviour (STAND 0, PATROL 1, SPECIFIED_ROUTE 2) once.
class HSetAIEntryBehavior : public engine::Composite {
public:
    void OnAwake() override;
    void OnStart() override;
    int CurrentChildIndex() const override { return curRunIndex; }
    bool CanExecute() const override;
    void OnChildExecuted(engine::TaskStatus status) override;
    void OnEnd() override { curRunIndex = -1; }
    void OnReset() override { curRunIndex = -1; }

    int curRunIndex = -1;

private:
    engine::Ref<Wexlo::AIBehaviorAgent> _aiAgent;
};

// Runs one child per start, chosen by weight (1 for a child past the end of the list).
class RandomSingleSelector : public engine::Composite {
public:
    std::vector<int> weights;
    void Serialize(engine::Fields& f) override;
    void OnAwake() override;
    void OnStart() override;
    int CurrentChildIndex() const override { return curRunIndex; }
    bool CanExecute() const override { return curRunIndex != -1; }
    void OnChildExecuted(engine::TaskStatus status) override;
    void OnEnd() override { curRunIndex = -1; }
    void OnReset() override { curRunIndex = -1; }
    // The child the draw r picks, or -1.
    int Choose(int r) const;

    int totalWeight = 0;
    int childCount = 0;
    int curRunIndex = -1;

private:
    int WeightOf(int child) const;
};
