#pragma once
// The allied soldier (friendly forces and police): fights for the player with its own animation
// set and shooting poses, targets the nearest enemy, is never staggered and flinches briefly.
#include "battle/actors/bases/SearchUnitFilter.h"
#include "battle/actors/units/BotAgent.h"
#include "engine/core/Object.h"

class BotAgent_Microbot : public BotAgent {
public:
    enum class ElansType { None = 0, Assist = 1, Protecte = 2, Violent = 3 };

    void Awake() override;
    void OnBorn() override;
    void OnDestroy() override;
    void OnTaskEnter(AI_STATE state) override;
    void OnTaskQuit(AI_STATE state) override;
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical, StrikeType strikeType,
               float strikeAmount, bool lockBlood) override;
    void OnDie(bool isSuicide) override;
    void EnterHurtState(Callback callback) override;
    void InitWeapons() override;
    void InitBot() override;
    void OnPathMoveEnd() override;
    void SetTarget(Pawn* target) override;
    // The nearest living enemy (never one of unit class 9) becomes the target; none without one.
    Pawn* SeekEnemy() override;
    using BotAgent::SeekEnemy;
    bool ChooseShootingPose(EHiddenPoseType pose, bool right, bool forceStand) override;
    void Serialize(engine::Fields& f) override;

    ElansType mercenaryType = ElansType::None;
    SearchUnitFilter searchFilter;  // template; never initialised, so it passes nobody
    float searchRange = 10;         // metres
    float _hurtSpeed = 0;           // navigation speed saved by the first of overlapping hurts
    int BeHurtChance = 0;           // not read by this kind
    bool isShowHp = false;          // the friendly bar shows this unit's health
    bool isPolice = false;

private:
    engine::Routine HurtWait();
    void LeaveAlive();
    engine::RoutineHandle _hurtWait;
};
