#pragma once
// The brain of tree-driven units: its trees by group number, the bank of event timers through
// which the player's actions and the unit's own cycles reach the trees.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/AITypes.h"
#include "battle/actors/bases/HEventTimer.h"
#include "battle/scripting/skills/SkillType.h"
#include "engine/core/Object.h"

class HAIConfigHelper;
class BotSndEffect;

namespace engine {
class BehaviorTree;
}

namespace Wexlo {

class BotAIConfig;

// placeholder: hits by zone, points, hurt reactions, death and put-away, targets, attack positions,
// bunkers, poses and aiming, the skill choice and the born effect come with the rest of the
// behaviour agent; so far birth, the trees and the event timers.
class AIBehaviorAgent : public AIAgent {
public:
    static constexpr int TimerCount = 31;

    // --- creation and birth ---
    void Awake() override;
    void Update() override;
    void OnBorn() override;
    void OnAniOver() override;
    virtual void InitAgents();
    virtual void InitBehaviorTree();
    virtual void InitEventTimers();
    virtual void InitWeapons() {}

    // --- trees ---
    engine::BehaviorTree* CurBt() const { return _curBt.get(); }
    void CurBt(engine::BehaviorTree* tree);
    engine::BehaviorTree* TreeOfGroup(int group) const;
    virtual void EnableAI();
    virtual void DisableAI();
    void DisableAIBtree();
    virtual void Restart();
    void StopBT();

    // --- event timers ---
    void OnPlayerEvent(AIPlayerBase* player, PlayerEvent event) override;
    void OnBotEvent(BotEvent event) override;
    bool CheckEventIsTrigger(HAIEventFlag flag);
    float GetReactionTime(HAIEventFlag flag) const;
    void UseSkillToPlayer(bool active);
    HEventTimer* Timer(HAIEventFlag flag) const;
    std::string GetCondition() const { return "11"; }

    // --- state ---
    bool BeHit = false;  // the unit was hit (kept even when the hit was dropped)
    const BotAIConfig* _botAIConfig = nullptr;
    std::shared_ptr<HAIConfigHelper> _aiHelper;
    SkillType _curSkillType = SkillType::NONE;
    std::vector<std::shared_ptr<HEventTimer>> _evtTimers;
    std::map<int, engine::Ref<engine::BehaviorTree>> _btGroups;
    engine::Ref<BotSndEffect> botSndEffect;
    bool _needBornAnim = false;
    float _appearSndTime = 3;
    bool WarningTriger = false;
    int holdHand = 0;

protected:
    void ScheduleTimer(HAIEventFlag flag, float delay, float window, bool cyclic = false);
    void ResetTimer(HAIEventFlag flag);
    void StartGroupZero();

    engine::Ref<engine::BehaviorTree> _curBt;
};

}  // namespace Wexlo
