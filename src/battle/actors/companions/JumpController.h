#pragma once
// Sits on a jump target: carries a unit's pawn there over a fixed time on a sine-shaped hop.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace Wexlo {
class AIAgent;
}

class JumpController : public engine::Behaviour {
public:
    void Jump(Wexlo::AIAgent* agent, engine::SceneObject* target, float duration);

    void Update() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<Wexlo::AIAgent> agent;  // the unit on its way
    engine::Vector3 start{0, 0, 0}, end{0, 0, 0};
    float height = 0;    // top of the hop (content)
    float duration = 0;  // seconds
    float elapse = 0;    // seconds
    bool isJumping = false;
};
