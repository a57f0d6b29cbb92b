#pragma once
// Seeking tasks that always choose the player's character: the soldiers' (aiming the weapon or
// only setting the target pawn) and the bosses' (cut short by boss events).
#include <string>
#include <vector>

#include "battle/scripting/tasks/HTaskBases.h"

namespace Wexlo {

// What the three share: the parameters, the found mark and the player choice at start.
struct PlayerSeek {
    float duraion = 3;  // seconds before the result
    bool shootPlayerOnly = true;
    std::vector<std::string> targetTags;  // not read
    float hitChance = 0;                  // replaced at start by the unit's chance to look past the player
    bool _isFindTarget = false;           // never cleared
    float _startTime = 0;

    void Serialize(engine::Fields& f);
    // Chooses the player unless the unit may look past it; `onlySetPawn` leaves the weapon's aim.
    void Start(AIBehaviorAgent* agent, bool onlySetPawn);
    bool TimeIsOver() const;
};

class SeekEnemy_Bot : public HCanInterruptAction, public PlayerSeek {
public:
    void Serialize(engine::Fields& f) override;
    void OnStart() override { Start(_aiAgent.get(), false); }
    engine::TaskStatus OnUpdate() override;
};

class SeekEnemyOnlySetPawn_Bot : public SeekEnemy_Bot {
public:
    void OnStart() override { Start(_aiAgent.get(), true); }
};

class SeekEnemy_Boss : public HCanInterruptAction_Boss, public PlayerSeek {
public:
    void Serialize(engine::Fields& f) override;
    void OnStart() override { Start(_aiAgent.get(), false); }
    engine::TaskStatus OnUpdate() override;
};

}  // namespace Wexlo
