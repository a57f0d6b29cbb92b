#pragma once
// A helicopter's route as one path tween; each way point's scripts run when the path reaches it.
#include <functional>
#include <set>

#include "battle/scripting/vehicles/VehicleMoveAgent.h"
#include "engine/animation/Tween.h"

class Helicopter;

class HelicopterMoveAgent : public VehicleMoveAgent {
public:
    void Awake() override;
    void StartMove() override;
    void Pause() override;
    // Before the last way point the route plays again from its first position.
    void Resume() override;
    void Update() override {}
    void Disable() override;
    void Serialize(engine::Fields& f) override;

    void MoveTo(const engine::Vector3& position, float time, std::function<void()> onComplete);
    void StopMove();
    bool IsDead() const { return dead; }
    const engine::TweenPtr& MoveTween() const { return _moveTween; }

    float moveDuration = 10;  // seconds for the whole route

private:
    void OnPathPoint(int n);
    void OnStepComplete();
    // A point's scripts, once: a replayed route passes the points it already handled.
    void RunScriptsOnce(int wayPointIndex);
    void KillTween();

    engine::Ref<Helicopter> _helicopter;
    engine::TweenPtr _moveTween;
    bool dead = false;
    std::set<int> _scriptsRun;  // way points whose scripts ran
};
