/*
 * Finds a unit its next place to go: a bunker, the next spawn position, a route point or an escape
 * point. The bunker and spawn position seeks do their work in OnStart, and OnUpdate only reports
 * whether the agent accepted the place. The retreat differs: its OnStart picks a point and orders
 * the walk, and its OnUpdate keeps running until the unit arrives or dies.
 */
#include "battle/scripting/tasks/seek/SeekTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/scripting/waypoints/SpawnPoint.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_SeekTasks =
    engine::TaskRegistry::Register<SeekBunker>("SeekBunker") &&
    engine::TaskRegistry::Register<SeekMedBunker>("SeekMedBunker") &&
    engine::TaskRegistry::Register<SeekPointOneByOne>("SeekPointOneByOne") &&
    engine::TaskRegistry::Register<SeekRoutePointOneByOne>("SeekRoutePointOneByOne") &&
    engine::TaskRegistry::Register<SeekRetreatPoints>("SeekRetreatPoints");

using engine::TaskStatus;

TaskStatus Found(bool found) { return found ? TaskStatus::Success : TaskStatus::Failure; }
}  // namespace

// --- SeekBunker ---

void SeekBunker::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    tasks::EnumField(f, "seekType", seekType);
    f.Field("duration", duration);
    f.Field("isIgnoreSeekInterval", isIgnoreSeekInterval);
    f.Field("findNearestAPWhenLastLayer", findNearestAPWhenLastLayer);
}

void SeekBunker::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!tasks::IsAlive(agent)) return;
    _isFindBunker = false;
    _startTime = tasks::Now();
    // Dropped before the search, so the old move target is gone even if no bunker turns up.
    agent->ForgetMoveTarget();
    AIAttackPosition* pos = nullptr;
    switch (seekType) {
        case SeekType::ATTACK:
            // Only the ATTACK type respects the agent's seek interval. The default branch makes
            // the same choice without asking.
            if (isIgnoreSeekInterval || agent->CanSeekAttackBunker())
                pos = agent->ChooseSuitableAttackPos(findNearestAPWhenLastLayer);
            break;
        case SeekType::RETREAT: pos = agent->GetRetreatBunker(); break;
        case SeekType::AVOID_GREANADE: pos = agent->GetAvoidGrenadeBunker(); break;
        case SeekType::SPECIAL: pos = agent->ChooseSpecialPos(); break;
        default: pos = agent->ChooseSuitableAttackPos(findNearestAPWhenLastLayer); break;
    }
    // A place the agent turns down counts as not found.
    _isFindBunker = pos && agent->OnWillOccupyBunker(pos);
}

TaskStatus SeekBunker::OnUpdate() { return Found(_isFindBunker); }

void SeekMedBunker::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("duration", duration);
}

// --- SeekPointOneByOne ---

void SeekPointOneByOne::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    SpawnPoint* spawn = agent ? agent->spawnPos.get() : nullptr;
    if (!spawn || spawn->attackPositionSets.empty()) return;
    const auto& level = spawn->attackPositionSets[0].attackPositions;
    int last = static_cast<int>(level.size()) - 1;
    // The index lives on the agent, so progress outlasts this task. With three positions it goes
    // from 0 to 1 to 2 and then stays at 2. It advances before the agent is asked, so after a
    // refusal the next run tries the following place.
    if (agent->CurrentPositionIndex < last) ++agent->CurrentPositionIndex;
    int i = agent->CurrentPositionIndex;
    // The range check also covers an empty level, where last is -1, and an index still below zero.
    engine::SceneObject* obj = i >= 0 && i <= last ? level[i].get() : nullptr;
    AIAttackPosition* pos = obj ? obj->GetComponent<AIAttackPosition>() : nullptr;
    if (pos && agent->OnWillOccupyBunker(pos)) {
        _isFindBunker = true;
        tasks::Enter(agent, AI_STATE::Move);
    }
}

TaskStatus SeekPointOneByOne::OnUpdate() { return Found(_isFindBunker); }

// --- SeekRoutePointOneByOne ---

void SeekRoutePointOneByOne::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("currentIndex", currentIndex);
}

void SeekRoutePointOneByOne::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    root = agent ? agent->GetRoutePoints() : nullptr;
    // currentIndex is read here and not advanced. An index outside the children gives no target
    // and therefore no move order.
    targetPoint = root && currentIndex >= 0 && currentIndex < root->transform().childCount()
                      ? root->transform().GetChild(currentIndex)
                      : nullptr;
    if (!targetPoint) return;
    if (BotMoveAgent* mover = tasks::Mover(agent)) mover->MoveTo(targetPoint->position());
}

// --- SeekRetreatPoints ---

void SeekRetreatPoints::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("isRandomPoint", isRandomPoint);
}

void SeekRetreatPoints::OnStart() {
    // Cleared before the early returns, so OnUpdate reports Failure instead of following a point
    // from an earlier run.
    targetPoint = nullptr;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!tasks::IsAlive(agent)) return;
    engine::SceneObject* flee = agent->GetFleePoints();
    retreatPointsRoot = flee ? &flee->transform() : nullptr;
    // An escape object without children is handled like a missing one: the refusal is reported and
    // the unit keeps its state.
    if (!retreatPointsRoot || retreatPointsRoot->childCount() == 0) {
        tasks::Refuse("SeekRetreatPoints", agent, "no escape points");
        return;
    }
    engine::Vector3 at = agent->cachedTr()->position();
    float best = 0;
    for (int i = 0; i < retreatPointsRoot->childCount(); ++i) {
        engine::Transform* child = retreatPointsRoot->GetChild(i);
        float d = engine::Distance(at, child->position());
        // The first child is taken whatever its distance, so the starting 0 in best is never
        // compared. On a tie the earlier child stays: distances 8, 5, 5 pick the second. These are
        // distances between positions, not path lengths.
        if (!targetPoint || d < best) {
            targetPoint = child;
            best = d;
        }
    }
    tasks::Enter(agent, AI_STATE::Flee);
    SPawnType kind = agent->AcOwner()->Type();
    // The banner appears for the Assault and TargetKill kinds, and for a unit of any kind in the
    // Enemy group.
    if (kind == SPawnType::Assault || kind == SPawnType::TargetKill || agent->_groupId == Wexlo::GROUP_ID::Enemy)
        tasks::ShowBanner(Wexlo::AIState::TargetFlee);
    if (BotMoveAgent* mover = tasks::Mover(agent)) mover->MoveTo(targetPoint->position());
    engine::Trace::Line("battle", "retreat " + tasks::UnitName(agent) + " to " + targetPoint->gameObject()->name() +
                                      ": TargetFlee");
}

TaskStatus SeekRetreatPoints::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // Death on the way ends the retreat as Failure, so OnRetreatSuccess is not called for that
    // unit.
    if (!tasks::IsAlive(agent) || !targetPoint) return TaskStatus::Failure;
    if (!tasks::Arrived(agent)) return TaskStatus::Running;
    // Reached only on arrival, and Success on this tick keeps the hook from being called twice in
    // one run.
    tasks::Enter(agent, AI_STATE::Idle);
    agent->OnRetreatSuccess();
    return TaskStatus::Success;
}
