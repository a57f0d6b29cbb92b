/*
 * Walks a navigation agent to random points around the place where the run started. Each tick is
 * either a walk, while goal_ is set, or a pause that lasts until pauseEnd_. The task stays Running
 * through both and fails only when the agent cannot be used.
 */
#include "engine/ai/WanderTask.h"

#include <cmath>

#include "engine/ai/TaskRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine {

namespace {
const bool registered_WanderTask = TaskRegistry::Register<WanderTask>("Wander");
constexpr float kPi = 3.14159265f;
}  // namespace

void WanderTask::Serialize(Fields& f) {
    f.Field("wanderRadius", wanderRadius);
    f.Field("minPause", minPause);
    f.Field("maxPause", maxPause);
    f.Field("seed", seed);
}

// Maps a draw from the task's own generator, when it has one, linearly onto the range from a to b.
float WanderTask::Draw(float a, float b) {
    if (!own_) return Random::Range(a, b);
    return a + static_cast<float>(own_->NextDouble()) * (b - a);
}

void WanderTask::OnStart() {
    SceneObject* owner = gameObject();
    agent_ = owner ? owner->GetComponentInChildren<NavMeshAgent>(true) : nullptr;
    // The generator outlives the run, so a restarted task continues its sequence and does not
    // repeat the same points.
    if (seed != 0 && !own_) own_ = std::make_unique<PlainRandom>(seed);
    origin_ = agent_ ? agent_->gameObject()->transform().position() : Vector3(0);
    goal_.reset();
    pausedAt_ = -1;
    pauseEnd_ = Time::timeAsDouble();  // the first walk starts at once
}

void WanderTask::NextGoal() {
    float angle = Draw(0, 2 * kPi);
    // Area grows with the square of the radius, hence the root: with radius 5, a draw of 0.25
    // gives 2.5, and that inner disc holds a quarter of the area.
    float r = wanderRadius * std::sqrt(Draw(0, 1));  // even over the disc
    Vector3 to = origin_ + Vector3(std::cos(angle) * r, 0, std::sin(angle) * r);
    if (agent_->SetDestination(to)) goal_ = to;
    else pauseEnd_ = Time::timeAsDouble() + Draw(minPause, maxPause);  // unreachable: try after a pause
}

TaskStatus WanderTask::OnUpdate() {
    NavMeshAgent* agent = agent_.get();
    if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return TaskStatus::Failure;
    if (goal_) {
        // A lost path ends the walk just as arrival does, and a pause follows.
        if (agent->hasPath() && agent->remainingDistance() > agent->stoppingDistance) return TaskStatus::Running;
        goal_.reset();
        pauseEnd_ = Time::timeAsDouble() + Draw(minPause, maxPause);
        return TaskStatus::Running;
    }
    if (Time::timeAsDouble() >= pauseEnd_) NextGoal();
    return TaskStatus::Running;
}

void WanderTask::OnEnd() {
    // Without this the agent would keep walking to the old goal after the task has ended.
    if (NavMeshAgent* agent = agent_.get(); agent && agent->isActiveAndEnabled()) agent->ResetPath();
    goal_.reset();
}

void WanderTask::OnPause(bool paused) {
    if (paused) {
        pausedAt_ = Time::timeAsDouble();
    } else if (pausedAt_ >= 0) {
        // Pushes the end back by the time spent paused, so the rest of the pause is still served.
        pauseEnd_ += Time::timeAsDouble() - pausedAt_;
        pausedAt_ = -1;
    }
}

}  // namespace engine
