#pragma once
// What a unit sees of its own side's health: a dead or wounded ally in view, its own low health,
// any wounded pawn at all.
#include <vector>

#include "battle/scripting/tasks/HTaskBases.h"

class Pawn;

class FoundAnyAbnormal : public Wexlo::HConditional {
public:
    engine::Shared<float> fieldOfViewAngle{90};  // full opening of the cone, degrees
    engine::Shared<float> viewDistance{0};       // metres
    engine::Shared<engine::Vector3> offset{engine::Vector3(0)};  // editor drawing only
    engine::Shared<float> angleOffset2D{0};                      // editor drawing only
    float heightDif = 5;  // not read: the height limit is the constant 5
    bool ReturnFailure = false;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    // `other` is noticed from `self` by the cone, range and height of the sight.
    bool InSight(const engine::Transform& self, const engine::Transform& other) const;

    std::vector<engine::Ref<Pawn>> bots;  // built once; the dead stay in it
    bool hasInitBotCount = false;
    bool hasTrigerWarning = false;
    engine::Ref<Pawn> self;
    bool flag = false;  // the sight reaction is switched on
};

class InLowHealthBot : public Wexlo::HConditional {
public:
    float lowHeathPercent = 0.9f;
    bool ReturnFailure = false;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    bool flag = false;
};

// Waits, then answers whether any living pawn (the player's included) was wounded at its start.
class HasLowHealthBot : public Wexlo::HConditional {
public:
    float duration = 1;
    float lowHeathPercent = 0.9f;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 0;
    bool found = false;  // never cleared
};
