#pragma once
// Gives the unit its target by the priority list of its configuration: each digit, most
// significant first, names a kind of target. A kind not present yet is watched for once a second
// while the task runs, so that the unit's tree wakes when one appears.
#include <vector>

#include "battle/scripting/tasks/HTaskBases.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Pawn;

class SetAttackTarget : public HAction {
public:
    // --- parameters (both replaced from the configuration at start) ---
    int attackPriority = 21;  // digits: 1 player, 2 friendly forces, 3 civilians, 4 hostages,
                              // 5 informers, 6 friendly cars, 7 enemies
    float delay = 3;          // seconds before the result
    void Serialize(engine::Fields& f) override;

    // --- runtime hooks ---
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    // The watches stop with the task.
    void OnEnd() override;

    // The pawn of the digit's kind, none when there is none; digits 3 and 4 show their banner.
    Pawn* FindByDigit(int digit) const;
    static bool IsPriorityDigit(int digit) { return digit >= 1 && digit <= 7; }
    // Watches still running.
    int WaitingCount() const;

    // --- state (kept between runs) ---
    float _startTime = 0;
    bool isFindTarget = false;  // never cleared: a later run that finds nothing still succeeds
    engine::Ref<Pawn> _target;
    float _distance = 100;

private:
    // Looks for the digit's kind once a second until one appears, then wakes the unit's tree.
    engine::Routine WaitForDigit(int digit);
    void StopWaiting();
    void MoveMachineGunSight();

    bool _badPriority = false;  // a digit named no kind: fail rather than watch for ever
    std::vector<engine::RoutineHandle> _waiting;
};
