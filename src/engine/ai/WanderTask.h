#pragma once
// The built-in wander movement, named "Wander" in assets: the owner's navigation agent walks to
// random points within `wanderRadius` of where the run began, pausing between walks. It runs until
// the tree ends it.
#include <memory>
#include <optional>

#include "engine/ai/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Types.h"

namespace engine {

class NavMeshAgent;

class WanderTask : public Action {
public:
    float wanderRadius = 5;  // metres around the run's starting point
    float minPause = 1;      // seconds between walks, drawn in [minPause, maxPause]
    float maxPause = 3;
    int seed = 0;            // 0: the game's shared generator; else a sequence of its own
    void Serialize(Fields& f) override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnPause(bool paused) override;

    // The walk's current goal, for checks.
    const std::optional<Vector3>& Goal() const { return goal_; }

private:
    float Draw(float a, float b);
    void NextGoal();

    Ref<NavMeshAgent> agent_;
    Vector3 origin_{0};
    std::optional<Vector3> goal_;
    double pauseEnd_ = 0;  // game time the pause ends; walks start then
    double pausedAt_ = -1;
    std::unique_ptr<PlainRandom> own_;
};

}  // namespace engine
