#pragma once
// The battle's indicators.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class ActionController;
class Pawn;
namespace engine {
class Fields;
}

// placeholder: objectives, hits, damage directions, team bars and warnings come with the battle
// indicators; this keeps the friendly unit's health fill, the stage clock's text and the objective
// flags, and notes the player's health changes.
class BattleIndicator : public engine::Behaviour {
public:
    void SetFrendPro(float fraction) { frendPro = fraction; }
    void OnPlayerHpChange(float curHp, int totalHp, int deltaHp) { hpChanges.push_back({curHp, totalHp, deltaHp}); }
    void OnTeamMemHpChange(int /*instanceId*/, float /*newPercent*/) {}
    void OnTeamMemBeKill(int /*instanceId*/) {}
    void OnPlayerBeHit(Pawn* /*attacker*/, ActionController* /*player*/) {}
    void ClearTmpText() {}
    void ShowTaskLabel() {}
    void Show() { gameObject()->SetActive(true); }
    void Serialize(engine::Fields& fields) override;

    float frendPro = 1;
    engine::Ref<engine::Text> timmer;  // the stage clock, "mm:ss"
    bool IsTimeOver = false;
    bool IsKillAll = false;
    bool IsKilltarget = false;

    struct HpChange {
        float current;
        int total, delta;
    };
    std::vector<HpChange> hpChanges;  // the player's health as it was told
};
