/*
 * Takes a unit off its behaviour tree and navigation mesh and lifts it through the later points of
 * its patrol route, one tween per point. Each finished tween advances climbIndex and starts the
 * next, until Finish hands the unit to its retreat hook. Meanwhile the AI_OnHit event is listened
 * to, so that a death on the way stops the tween and gives the body to physics. Listening has to
 * end on each of these ways out, and also when the trigger is destroyed.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Climb.h"

#include <string>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "core/EventDispatcher.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PathTween.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {
const bool registered_WayPointTrigger_Climb =
    engine::ComponentRegistry::Register<WayPointTrigger_Climb>("WayPointTrigger_Climb");
}

void WayPointTrigger_Climb::Listen(bool on) {
    // Repeated calls with the same value do nothing, which keeps the handler registered at most
    // once.
    if (on == _listening) return;
    _listening = on;
    const auto handler = engine::Handler::Of(this, &WayPointTrigger_Climb::OnAIHit);
    if (on) EventDispatcher::RegEvent("AI_OnHit", handler);
    else EventDispatcher::UnRegEvent("AI_OnHit", handler);
}

bool WayPointTrigger_Climb::OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) {
    Listen(true);
    // The first unit is kept for as long as it exists; a later arrival does not replace it.
    if (!_aiAgent && sender) {
        _aiAgent = sender->GetComponent<Wexlo::AIBehaviorAgent>();
        moveAgent = sender->GetComponent<BotMoveAgent>();
    }
    Wexlo::AIBehaviorAgent* unit = _aiAgent.get();
    if (!unit) {
        Listen(false);
        return true;
    }
    // The tree and the navigation mesh would otherwise compete with the tween for the unit's
    // position.
    unit->StopBT();
    if (BotMoveAgent* move = moveAgent.get()) move->DisableNavMesh();
    if (!_pointsRead) {
        _pointsRead = true;
        engine::SceneObject* patrol = unit->GetPatrolPoints();
        if (Route* route = patrol ? patrol->GetComponent<Route>() : nullptr) points = route->wayPoints;
        const int reached = wayPoint ? wayPoint->index : 0;
        for (const auto& p : points) {
            const WayPoint* wp = p ? p->GetComponent<WayPoint>() : nullptr;
            // Points are compared by index but keep the route's order. Arriving at index 2 of a
            // route numbered 0 to 4 leaves 3 and 4 to climb; arriving at index 4 leaves none, and
            // the unit retreats straight away.
            if (wp && wp->index > reached) climbpoints.push_back(p);
        }
    }
    ClimbStep();
    return true;
}

void WayPointTrigger_Climb::ClimbStep() {
    Wexlo::AIBehaviorAgent* unit = _aiAgent.get();
    // A point that no longer exists also gives null here, which ends the climb early, not just
    // that step.
    if (!unit) return;
    // Nothing left to climb to (no point after this one, or the list used up): the unit leaves.
    engine::SceneObject* next = climbIndex < static_cast<int>(climbpoints.size()) ? climbpoints[climbIndex].get() : nullptr;
    if (!next) {
        Finish();
        return;
    }
    unit->OnClimb = true;
    if (engine::SceneObject* shadow = engine::SceneObject::Find("shadow")) shadow->SetActive(false);
    engine::Transform& body = unit->gameObject()->transform();
    engine::Vector3 to = body.position();
    // Just the height is taken from the next point; x and z stay, so the unit rises straight up.
    to.y = next->transform().position().y;
    engine::Ref<Wexlo::AIBehaviorAgent> climber = unit;
    engine::Trace::Line("battle", unit->gameObject()->name() + " climbs to " + next->name());
    ClimbAnim = engine::PathTween::Move(body, to, climbTime)
                    ->SetEase(engine::Ease::Flash)
                    ->OnStart([climber] {
                        if (Wexlo::AIBehaviorAgent* u = climber.get())
                            if (auto* animator = u->gameObject()->GetComponent<engine::Animator>()) animator->Play("Climb");
                    })
                    ->OnComplete([this, self = engine::Ref<WayPointTrigger_Climb>(this)] {
                        // The trigger may be gone when the tween ends, so self is tested before
                        // any member is touched.
                        if (!self) return;
                        ++climbIndex;
                        if (climbIndex < static_cast<int>(climbpoints.size())) ClimbStep();
                        else Finish();
                    });
}

void WayPointTrigger_Climb::Finish() {
    ClimbAnim = nullptr;
    Listen(false);
    if (Wexlo::AIBehaviorAgent* unit = _aiAgent.get()) unit->OnRetreatSuccess();
}

MaybeOptions WayPointTrigger_Climb::OnAIHit(bool /*hasCallBack*/, const MaybeOptions& options) {
    Wexlo::AIBehaviorAgent* unit = _aiAgent.get();
    if (!unit || !options || options->empty()) return std::nullopt;
    const auto* hit = std::any_cast<std::string>(&options->front());
    const ActionController* owner = unit->AcOwner();
    // The event concerns any unit, so the hit one is matched by object name. A hit it survives
    // changes nothing and the climb goes on.
    if (!hit || *hit != unit->gameObject()->name() || !owner || owner->IsAlived()) return std::nullopt;
    // The tween has to stop before physics takes over, or it would keep setting the height of a
    // falling body.
    if (ClimbAnim) ClimbAnim->Kill(false);
    ClimbAnim = nullptr;
    if (auto* collider = unit->gameObject()->GetComponent<engine::Collider>()) {
        // A trigger collider would let the body drop through the ground, so it is made solid.
        collider->isTrigger = false;
        collider->setEnabled(true);
    }
    if (auto* body = unit->gameObject()->GetComponent<engine::Rigidbody>()) {
        body->useGravity = true;
        // Gravity has no effect on a kinematic body, so both settings are needed for the fall.
        body->isKinematic = false;
    }
    engine::Trace::Line("battle", unit->gameObject()->name() + " falls from the climb");
    Listen(false);
    return std::nullopt;
}

// The handler is bound to this object and must not stay registered after it is gone.
void WayPointTrigger_Climb::OnDestroy() {
    if (ClimbAnim) ClimbAnim->Kill(false);
    Listen(false);
}

void WayPointTrigger_Climb::Serialize(engine::Fields& f) { f.Field("climbTime", climbTime); }
