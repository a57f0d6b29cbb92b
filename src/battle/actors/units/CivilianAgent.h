#pragma once
// A civilian: stands, walks and flees without weapons, holding a prop its AI row picks (briefcase,
// phone, cigarette, umbrella, golf club). It handles its own hits, counts as a civilian kill, drops
// its prop when it dies and, with an umbrella, opens it after a delay.
#include "battle/actors/units/BotAgent.h"
#include "engine/core/Object.h"

class CivilianAgent : public BotAgent {
public:
    void OnBorn() override;
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical, StrikeType strikeType,
               float strikeAmount, bool lockBlood) override;
    void OnDie(bool isSuicide) override;
    void OnRetreatSuccess() override;

    engine::Ref<engine::SceneObject> Prop;  // the hand prop; none without one
    bool isRain = false;                  // not used
    AI_STATE lastState = AI_STATE::None;  // the state before the umbrella opened

private:
    void HoldProp(int type);
    engine::Routine OpenUmbrella();
};
