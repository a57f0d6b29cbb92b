#pragma once
// Sends the escaping boss away once its health falls to half, firing a level event first when one
// is set.
#include "battle/actors/companions/HitPointLowEvent.h"
#include "engine/core/Object.h"

class AIBoss_MrJ;

class BossEscapeTimer : public HitPointLowEvent {
public:
    void Start() override;
    void FixedUpdate() override;
    void Serialize(engine::Fields& f) override;

    int eventID = 0;  // level event to fire; 0 or less: none
    engine::Ref<AIBoss_MrJ> boss;
};
