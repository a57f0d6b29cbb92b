#pragma once
// Conditions on how the unit is set up and what it holds: its entry behaviour, kind, hiding pose,
// special point, weapon, life and target.
#include "battle/actors/bases/PawnTypes.h"
#include "battle/scripting/tasks/HTaskBases.h"
#include "battle/scripting/waypoints/AIAttackPosition.h"

enum class AIEntryBehavior { STAND = 0, PATROL = 1, SPECIFIED_ROUTE = 2 };

class CheckAIEntryType : public Wexlo::HConditional {
public:
    AIEntryBehavior entryType = AIEntryBehavior::STAND;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    int entry = -1;  // the row's entry behaviour, -1 before the first start
};

// The entry behaviour 3: a fighting entry beyond the named ones.
class CheckAIEntryIsFight : public Wexlo::HConditional {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    bool result = false;
};

class CheckAIType : public Wexlo::HConditional {
public:
    SPawnType type = SPawnType::None;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    SPawnType unitType = SPawnType::None;
};

class CheckHideType : public Wexlo::HConditional {
public:
    EHiddenPoseType type = EHiddenPoseType::None;
    void Serialize(engine::Fields& f) override;
    engine::TaskStatus OnUpdate() override;
};

class CheckPointAttack : public Wexlo::HConditional {
public:
    bool returnFail = false;
    void Serialize(engine::Fields& f) override;
    engine::TaskStatus OnUpdate() override;
};

class CheckIsReloading : public Wexlo::HConditional {
public:
    engine::TaskStatus OnUpdate() override;
};

class IsSelfAlive : public Wexlo::HConditional {
public:
    engine::TaskStatus OnUpdate() override;
};

class IsTargetAlive : public Wexlo::HConditional {
public:
    engine::TaskStatus OnUpdate() override;
};

namespace Wexlo {
class HasTarget : public HConditional {
public:
    engine::TaskStatus OnUpdate() override;
};
}  // namespace Wexlo
