/*
 * Declares tasks that share one pattern: a loaded duration, a start time, and in the interruptible
 * throws a flag that OnStart sets and OnEnd clears. Durations live in the node itself, so a value
 * written by one run is still there at the next.
 */
#pragma once
// Fixed skill attacks: a rocket or a grenade at the player's cover, the large boss's car throw and
// stomp, a medical kit, and the mercenary's weapon-switch order (a stand-in that succeeds).
#include "battle/scripting/tasks/HTaskBases.h"

class Pawn;
class AIPlayer;

class LaunchRocket : public HCanInterruptAction {
public:
    float _duration = 2;  // the cast's duration replaces it
    // Handed to the weapon manager as the rocket's preparation time before each launch; the task
    // does not wait on it separately.
    float _preDuration = 2;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { _isLaunchRocket = false; }
    engine::Ref<Pawn> _target;
    engine::Ref<AIPlayer> _player;
    // True only between an accepted launch and OnEnd; while false, OnUpdate reports failure.
    bool _isLaunchRocket = false;
    float _startTime = 0;
};

class ThrowGrenade : public HCanInterruptAction {
public:
    // A throw at a player overwrites this, and nothing here restores the loaded value.
    float _duration = 0.8f;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { _isThrowingGrenade = false; }
    float _startTime = 0;
    engine::Ref<AIPlayer> _aiPlayer;
    bool _isThrowingGrenade = false;
    engine::Ref<Pawn> _target;
};

class ThrowCar : public HCanInterruptAction {
public:
    float _duration = 0.8f;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { _isThrowingCar = false; }
    float _startTime = 0;
    bool _isThrowingCar = false;
    engine::Ref<Pawn> _target;
};

// Has no started flag and no event check, so once begun it ends only by time, with success.
class Stomp : public HAction {
public:
    float _duration = 0.8f;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 0;
};

class Cure : public HCanInterruptAction {
public:
    // Unlike the attacks' durations, this one is not replaced by the cast.
    float duration = 1;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 0;
};

class OrderSwitchSkillWeapon : public HCanInterruptAction {
public:
    float duration = 1;  // not read
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Success; }
    float _startTime = 0;
};
