/*
 * Walks a unit along the points of its patrol route. OnStart loads the route and gives the first
 * move order, OnUpdate checks the reasons to stop and then waits for arrival, and Arrive runs the
 * point's scripts, picks the next index and orders the next leg. The same waypointIndex is used
 * for waypoints, which supplies positions, and for route->wayPoints, which supplies the objects
 * whose scripts run. isMoving is true only between a successful OnStart and OnEnd, and OnPause
 * relies on that.
 */
#include "battle/scripting/tasks/routes/MoveByWayPoints.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {
const bool registered_MoveByWayPoints = engine::TaskRegistry::Register<MoveByWayPoints>("MoveByWayPoints");

using engine::TaskStatus;

// Kinds whose walk's end is a retreat.
bool RetreatsAtEnd(SPawnType kind) {
    return kind == SPawnType::Assault || kind == SPawnType::Politicians || kind == SPawnType::People ||
           kind == SPawnType::Commander;
}
}  // namespace

void MoveByWayPoints::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("speed", speed);
    f.Field("angularSpeed", angularSpeed);
    SharedField(f, "routeObject", routeObject);
    f.Field("loop", loop);
    f.Field("isUseNavMeshSpeed", isUseNavMeshSpeed);
}

engine::Vector3 MoveByWayPoints::TryToGetPoint() const {
    // An index outside the list, or an empty entry, yields the origin instead of an error.
    if (waypointIndex < 0 || waypointIndex >= static_cast<int>(waypoints.size())) return engine::Vector3(0);
    const WayPoint* point = waypoints[waypointIndex].get();
    return point ? point->GetPosition() : engine::Vector3(0);
}

bool MoveByWayPoints::StopThis() const {
    const Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // The origin stands for no special point, so a special point exactly there would not be
    // noticed.
    return agent && agent->specialAP != engine::Vector3(0);
}

void MoveByWayPoints::MoveToPoint() {
    if (BotMoveAgent* mover = tasks::Mover(_aiAgent.get())) mover->MoveTo(TryToGetPoint());
}

void MoveByWayPoints::StopWalk() {
    if (BotMoveAgent* mover = tasks::Mover(_aiAgent.get())) mover->StopMove();
}

void MoveByWayPoints::OnStart() {
    // Cleared before the early returns. With no route OnUpdate then reports Failure, while with a
    // special point it reports Success, because it asks StopThis before it looks at isMoving.
    isMoving = false;
    parked_ = false;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    engine::SceneObject* patrol = agent ? agent->GetPatrolPoints() : nullptr;
    // The agent's patrol object replaces whatever route was loaded, even when it is null.
    routeObject = engine::Shared<engine::Ref<engine::SceneObject>>(engine::Ref<engine::SceneObject>(patrol));
    route = patrol ? patrol->GetComponent<Route>() : nullptr;
    if (!route) return;
    BotMoveAgent* mover = tasks::Mover(agent);
    if (mover) mover->SetAngleSpeed(angularSpeed);
    waypointIndex = 0;
    waypoints = route->PathWayPoints();
    if (StopThis()) return;
    MoveToPoint();
    isMoving = true;
    const Wexlo::BotAIConfig* config = tasks::Config(agent);
    // Mode 1 gives Move and mode 0 gives RandomWalk. Any other value, or the -1 for a missing row,
    // leaves both speed and state as they are.
    int mode = config ? config->fRouteMode : -1;
    if (mode == 0 || mode == 1) {
        speed = tasks::WalkSpeed(agent, mode == 1);
        tasks::SetSpeed(agent, speed);
        tasks::Enter(agent, mode == 1 ? AI_STATE::Move : AI_STATE::RandomWalk);
    }
}

TaskStatus MoveByWayPoints::Arrive() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    int count = static_cast<int>(route->wayPoints.size());
    // Checked against this list's own size, since the bounds of waypoints say nothing about it.
    if (waypointIndex >= 0 && waypointIndex < count)
        if (engine::SceneObject* point = route->wayPoints[waypointIndex].get()) {
            engine::Trace::Line("battle", "route " + tasks::UnitName(agent) + " at point " + std::to_string(waypointIndex));
            WayPointTrigger::Dispatch(point, agent->gameObject());
        }
    // Asked again after the dispatch, in case the point's scripts have just given the unit a
    // special point.
    if (StopThis()) return TaskStatus::Success;
    int last = static_cast<int>(waypoints.size()) - 1;
    if (waypointIndex == last) {
        if (!loop) {
            // A unit without an owner counts as None and so takes the OnPathMoveEnd branch.
            SPawnType kind = agent->AcOwner() ? agent->AcOwner()->Type() : SPawnType::None;
            if (RetreatsAtEnd(kind)) agent->OnRetreatSuccess();
            else agent->OnPathMoveEnd();
            tasks::Enter(agent, AI_STATE::Idle);
            return TaskStatus::Success;
        }
        // A looping route of one point has nowhere to turn: the unit stays on it.
        if (last == 0) {
            // Without this mark OnUpdate would call Arrive, and with it the scripts, on every tick
            // the unit counts as arrived.
            parked_ = true;
            return TaskStatus::Running;
        }
        flag = false;
    }
    // The direction changes only at the ends. With three points a looping walk visits 0, 1, 2, 1,
    // 0, 1 and so on. A run starts at index 0, so a flag left from an earlier run is put right
    // here.
    if (waypointIndex == 0) flag = true;
    waypointIndex += flag ? 1 : -1;
    BotMoveAgent* mover = tasks::Mover(agent);
    engine::NavMeshAgent* nav = mover ? mover->NavAgent() : nullptr;
    // The index has already moved on, so when the navigation agent is off, resuming in OnPause
    // heads for the new point.
    if (nav && !nav->enabled()) return TaskStatus::Running;
    if (waypointIndex >= 0 && waypointIndex <= last && !StopThis()) MoveToPoint();
    return TaskStatus::Running;
}

TaskStatus MoveByWayPoints::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return TaskStatus::Failure;
    if (CheckEventCondition() && tasks::HandleEventOn(agent, Wexlo::BotAIConfig::HandlePlayerFire)) {
        StopWalk();
        return TaskStatus::Success;
    }
    // Units with Monk01 in their name walk on through a warning. The fire event above still
    // applies to them.
    if (agent->WarningTriger && tasks::UnitName(agent).find("Monk01") == std::string::npos) {
        StopWalk();
        return TaskStatus::Success;
    }
    // Ends without StopWalk, so this task leaves its last move order in place.
    if (StopThis()) return TaskStatus::Success;
    if (!isMoving) return TaskStatus::Failure;
    if (parked_ || !tasks::Arrived(agent)) return TaskStatus::Running;
    if (StopThis()) return TaskStatus::Success;
    return Arrive();
}

void MoveByWayPoints::OnEnd() {
    // With isMoving cleared as well, a later OnPause does nothing to the unit's navigation.
    waypointIndex = 0;
    isMoving = false;
}

void MoveByWayPoints::OnPause(bool paused) {
    if (!isMoving) return;
    BotMoveAgent* mover = tasks::Mover(_aiAgent.get());
    engine::NavMeshAgent* nav = mover ? mover->NavAgent() : nullptr;
    if (!nav) return;
    // Pausing switches navigation off and keeps the index. Resuming switches it on and orders the
    // walk to the current point again, unless a special point has come up meanwhile.
    if (paused) {
        if (nav->enabled()) nav->setEnabled(false);
        return;
    }
    nav->setEnabled(true);
    if (!StopThis()) MoveToPoint();
}
