#pragma once
// The kill hub: every kill and point-worthy hit of the battle comes here; it keeps the combo and
// head-shot series, raises the objectives' kill events and gives the report its props text.
#include <memory>
#include <string>

#include "battle/scripting/skills/EquipSkill.h"
#include "battle/stage/BattleDataManager.h"
#include "battle/stage/BattlePointType.h"
#include "core/AsyncLoadProcess.h"
#include "core/Singleton.h"
#include "battle/actors/bases/ActionController.h"
#include "engine/core/Math.h"

class ActionController;
class Pawn;
class TaskLevel;
namespace Wexlo {
class AIAgent;
}

class PVEGameManager : public FrameWork::Singleton<PVEGameManager> {
public:
    // A completed token.
    FrameWork::LoadToken Init();
    void ClearBattleData();
    // Drops the buffs that carry over between battles: empty, since no part of the game makes one.
    void ClearGlobalBuff();
    void InitSkills(std::shared_ptr<EquipSkillList> list) { skills = std::move(list); }
    void UpdateSkill(const std::shared_ptr<EquipSkill>& skill);
    // "itemId=realUsed|used" of every battle prop, joined by ",".
    std::string GetPropsParamString() const;

    bool IsCombo(const ActionController* killer) const;
    bool isComboHeadShoot(const ActionController* killer) const { return killer && killer->lastisheadshoot; }

    void OnKilled(Wexlo::AIAgent* killer, Pawn* victim, int bodyType, const engine::Vector3& hitPoint);
    void OnKilledCivilianAgent(Wexlo::AIAgent* killer, Pawn* victim, int bodyType, const engine::Vector3& hitPoint);
    void OnGetPoint(Wexlo::AIAgent* killer, Pawn* victim, BattlePointType kind, const engine::Vector3& hitPoint);
    void FireEvent(bool isHeadshot, bool isLimbashot, bool isChestshot, Pawn* victim, Wexlo::AIAgent* killer);

    std::shared_ptr<EquipSkillList> skills;
    float comboInterval = 8;
    int BtHeartShootValue = 1;
    float scoreFactorOfBuff = 1;
    static inline int friendId = -1;
    engine::Ref<TaskLevel> gameLevel;  // the battle's spawner

    // The player's battle statistics, made on first use and kept for the whole run.
    BattleDataManager& DataManager();

private:
    std::unique_ptr<BattleDataManager> _dataManager;
    static bool IsKillerAgent(const Wexlo::AIAgent* killer);
};
