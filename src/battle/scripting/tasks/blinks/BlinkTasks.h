#pragma once
// Units that blink instead of walking: they vanish in an effect, stay hidden a moment and appear
// at another attack position of the last level.
#include <vector>

#include "battle/scripting/tasks/HTaskBases.h"
#include "engine/core/Types.h"

namespace blink {
// Where a hidden unit is kept (it stays active).
inline const engine::Vector3 kHidden{1000000, 1000000, 1000000};
// The last level's positions without its last one.
std::vector<engine::Vector3> Candidates(const Wexlo::AIBehaviorAgent& agent);
// The pooled blink effect at `at`, for 1 s.
void Effect(const Wexlo::AIBehaviorAgent& agent, const engine::Vector3& at);
}  // namespace blink

class BlinkTo : public HAction {
public:
    bool lastPoint = false;  // blink to the last attack point
    bool otherAP = false;    // blink to a random earlier position
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    bool flag = false;  // the blink is done; cleared at every start
    std::vector<engine::Vector3> aps;

private:
    engine::Routine Appear();
    bool failed_ = false;  // no destination could be drawn
};

class MoveToLastAP : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    int curIndex = 0;  // next blink point, kept across hits and runs
    std::vector<engine::Vector3> aps;

private:
    engine::Routine Blink();
};
