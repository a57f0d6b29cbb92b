#pragma once
// Melee units pick a place next to the player's cover (or, by chance, next to a hostage), and keep
// up with the player's vehicle.
#include "battle/scripting/tasks/HTaskBases.h"
#include "engine/core/Object.h"

class MeleeAgent;
class MeleeAttackPoint;

class SeekAttackposMelee : public HAction {
public:
    void Serialize(engine::Fields& f) override;
    void OnAwake() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

    engine::Ref<MeleeAgent> _meleeAI;
    float duraion = 3;     // not read
    std::string targetTags;  // not read
    float hitChance = 0;   // a draw at or below it goes for the hostages
    bool _isFindTarget = false;
    float _startTime = 0;
};

class SeekAttackposVehicle : public HAction {
public:
    void OnAwake() override;
    engine::TaskStatus OnUpdate() override;

    engine::Ref<MeleeAgent> _meleeAI;
};
