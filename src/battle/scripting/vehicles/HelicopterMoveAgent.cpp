/*
 * Flies a whole route as one linear path tween and runs way point scripts as the tween reports
 * progress. StartMove resets the index, the pause flag and the record of run scripts, then builds
 * the tween; both callbacks run scripts through RunScriptsOnce. While paused they ignore what the
 * tween reports, and Resume restarts the same tween without clearing the record.
 */
#include "battle/scripting/vehicles/HelicopterMoveAgent.h"

#include "battle/scripting/vehicles/Helicopter.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/animation/PathTween.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_HelicopterMoveAgent =
    engine::ComponentRegistry::Register<HelicopterMoveAgent>("HelicopterMoveAgent");

bool HasScripts(engine::SceneObject* point) {
    return point && !point->GetComponents<WayPointTrigger>().empty();
}
}  // namespace

void HelicopterMoveAgent::Serialize(engine::Fields& f) {
    f.Field("moveDuration", moveDuration);
}

void HelicopterMoveAgent::Awake() {
    // The navigation agent is not used.
    _helicopter = GetComponent<Helicopter>();
}

void HelicopterMoveAgent::KillTween() {
    if (_moveTween) _moveTween->Kill();
}

void HelicopterMoveAgent::StartMove() {
    _pause = false;
    if (Helicopter* h = _helicopter.get()) h->PlayMove();
    _currentMoveIndex = 1;
    // A route started again (or a new one) runs its points' scripts afresh; only a resume replays.
    _scriptsRun.clear();
    Route* route = _route.get();
    if (!route) return;
    KillTween();
    auto path = engine::PathTween::Path(transform(), route->PathPositions(), moveDuration);
    path->SetEase(engine::Ease::Linear);
    path->OnWaypointChange([this](int n) { OnPathPoint(n); });
    path->OnStepComplete([this] { OnStepComplete(); });
    _moveTween = path;
}

void HelicopterMoveAgent::RunScriptsOnce(int index) {
    if (index < 0 || index >= static_cast<int>(_wayPoints.size()) || _scriptsRun.count(index)) return;
    // Recorded before the dispatch, so a script that leads back here cannot run the same point
    // again.
    _scriptsRun.insert(index);
    WayPointTrigger::Dispatch(_wayPoints[index].get(), gameObject());
}

void HelicopterMoveAgent::OnPathPoint(int n) {
    if (_pause) return;
    // The tween's numbers are one ahead of the way point list: 1 is way point 0, and 0 becomes -1,
    // which the range check drops.
    RunScriptsOnce(n - 1);
}

void HelicopterMoveAgent::OnStepComplete() {
    if (_pause) return;
    const int count = static_cast<int>(_wayPoints.size());
    engine::SceneObject* point =
        _currentMoveIndex >= 0 && _currentMoveIndex < count ? _wayPoints[_currentMoveIndex].get() : nullptr;
    // A point with scripts leaves the index where it is. Without scripts and with 5 way points,
    // indexes 1 and 2 advance, and 3 ends the tween.
    if (HasScripts(point)) {
        RunScriptsOnce(_currentMoveIndex);
    } else if (_currentMoveIndex >= count - 2) {
        _pause = false;
        KillTween();
    } else {
        ++_currentMoveIndex;
    }
}

void HelicopterMoveAgent::Pause() {
    _pause = true;
    _startPauseTime = engine::Time::time();
    if (_moveTween) _moveTween->Pause();
}

void HelicopterMoveAgent::Resume() {
    // With 5 way points an index of 3 still replays and 4 ends the move. With 2 or fewer, the
    // starting index of 1 is already too far.
    if (_currentMoveIndex < static_cast<int>(_wayPoints.size()) - 1) {
        if (Helicopter* h = _helicopter.get()) h->PlayMove();
        _pause = false;
        if (_moveTween) _moveTween->Restart(true);
    } else {
        _pause = false;
        KillTween();
    }
}

void HelicopterMoveAgent::StopMove() {
    _pause = false;
    KillTween();
}

void HelicopterMoveAgent::MoveTo(const engine::Vector3& position, float time, std::function<void()> onComplete) {
    // The old tween goes first, or two would drive the same transform.
    KillTween();
    _moveTween = engine::PathTween::Move(transform(), position, time)->OnComplete(std::move(onComplete));
}

void HelicopterMoveAgent::Disable() {
    VehicleMoveAgent::Disable();
    KillTween();
    // Helicopter::Update reads this through IsDead and stops turning toward its target.
    dead = true;
}
