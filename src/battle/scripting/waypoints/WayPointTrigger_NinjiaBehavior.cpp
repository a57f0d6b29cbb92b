/*
 * Waits for the configured delay after arrival, then applies one behaviour to the first unit that
 * came. The simple ones enable its tree, change its pace or give it an attack position. Blink runs
 * as a further coroutine that hides the unit, moves it to targetPoint, shows it again and passes
 * control to the first trigger found there. That trigger may be another of this kind, so blinks
 * can be chained from point to point.
 */
#include "battle/scripting/waypoints/WayPointTrigger_NinjiaBehavior.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "battle/stage/ActorData.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "resources/PoolUtils.h"

namespace {
const bool registered_WayPointTrigger_NinjiaBehavior =
    engine::ComponentRegistry::Register<WayPointTrigger_NinjiaBehavior>("WayPointTrigger_NinjiaBehavior");

constexpr float kEffectSeconds = 3;

void Pace(Wexlo::AIBehaviorAgent& unit, AI_STATE state, bool hurried) {
    // The state is set in any case; the speed changes only if the unit has both a mover and config
    // data, and otherwise stays as it was.
    unit.StateMech().SetNextState(state, false);
    const ActionController* owner = unit.AcOwner();
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    if (BotMoveAgent* move = unit._botMoveAgent.get(); move && data) move->SetMoveSpeed(hurried ? data->speed2 : data->speed);
}

void EnableTree(Wexlo::AIBehaviorAgent& unit) {
    if (engine::BehaviorTree* tree = unit.CurBt()) tree->EnableBehavior();
}
}  // namespace

bool WayPointTrigger_NinjiaBehavior::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    // The first unit is kept while it exists, and later arrivals start the behaviour on it again.
    if (!_enemy) _enemy = sender ? sender->GetComponent<Wexlo::AIBehaviorAgent>() : nullptr;
    if (_enemy) StartCoroutine(Act());
    return true;
}

engine::Routine WayPointTrigger_NinjiaBehavior::Act() {
    co_await engine::WaitSeconds(delay);
    // Fetched after the delay, since the unit may have disappeared while it ran.
    Wexlo::AIBehaviorAgent* unit = _enemy.get();
    if (!unit) co_return;
    switch (behavior) {
        case Behaviors::None: EnableTree(*unit); break;
        case Behaviors::Walk: Pace(*unit, AI_STATE::Walk, false); break;
        case Behaviors::Run: Pace(*unit, AI_STATE::Move, true); break;
        case Behaviors::Blink: StartCoroutine(Blink()); break;
        case Behaviors::Attack:
            EnableTree(*unit);
            if (engine::SceneObject* point = targetPoint.get()) unit->specialAP = point->transform().position();
            else engine::Log::Warning("ninja point " + name() + " has no target point");
            break;
    }
}

void WayPointTrigger_NinjiaBehavior::ShowBlinkEffect(const engine::Vector3& at) {
    // Both calls in Blink come after a check of the unit, which this method relies on.
    Wexlo::AIBehaviorAgent* unit = _enemy.get();
    engine::SceneObject* effect = PoolUtils::Spawn(unit->_BlinkEffect, EPoolType::Effect);
    if (!effect) return;
    effect->transform().setPosition(at);
    effect->SetActive(true);
    // The effect goes back to its pool after three seconds. The one at the departure spot
    // therefore still plays for two seconds after the unit has reappeared elsewhere.
    PoolUtils::Despawn(effect, kEffectSeconds, EPoolType::Effect);
}

// Two waits divide the blink: half a second in the Invisible state, then one second with the
// object inactive. With a delay of 2 seconds, the unit is hidden 2.5 seconds after arrival and
// reappears at 3.5.
engine::Routine WayPointTrigger_NinjiaBehavior::Blink() {
    Wexlo::AIBehaviorAgent* unit = _enemy.get();
    engine::SceneObject* destination = targetPoint.get();
    if (!destination) {
        engine::Log::Warning("ninja point " + name() + " has no blink destination");
        co_return;
    }
    unit->StateMech().SetNextState(AI_STATE::Invisible, true);
    if (BotMoveAgent* move = unit->_botMoveAgent.get()) move->PauseMove();
    co_await engine::WaitSeconds(0.5f);
    // Pointers read before a wait may be stale after it, so they are taken from the Refs again.
    unit = _enemy.get();
    if (!unit) co_return;
    if (unit->_BlinkEffect.empty()) {
        engine::Log::Warning(unit->gameObject()->name() + " has no blink effect; it stays where it is");
        co_return;
    }
    // The coroutine was started on this way point and not on the unit, so switching the unit's
    // object off does not take its owner away.
    unit->gameObject()->SetActive(false);
    ShowBlinkEffect(unit->transform().position());
    if (engine::BehaviorTree* tree = unit->CurBt()) tree->DisableBehavior(true);
    engine::Trace::Line("battle", unit->gameObject()->name() + " blinks to " + destination->name());
    co_await engine::WaitSeconds(1);
    unit = _enemy.get();
    destination = targetPoint.get();
    if (!unit || !destination) co_return;
    // Moved while still inactive, so the unit is never seen at the old spot again or sliding
    // between the two.
    unit->transform().setPosition(destination->transform().position());
    unit->gameObject()->SetActive(true);
    ShowBlinkEffect(destination->transform().position());
    EnableTree(*unit);
    if (BotMoveAgent* move = unit->_botMoveAgent.get()) move->ContinueMove(0);
    // Only the destination's first script runs.
    if (auto* next = destination->GetComponent<WayPointTrigger>()) {
        // Called directly, because the unit was placed here and did not reach the point through
        // its mover. Without a trigger at the destination, the unit simply walks on.
        next->OnTrigger(destination->GetComponent<WayPoint>(), unit->gameObject());
    } else {
        EnableTree(*unit);
        Pace(*unit, AI_STATE::Walk, false);
    }
}

void WayPointTrigger_NinjiaBehavior::Serialize(engine::Fields& f) {
    f.Field("behavior", behavior);
    f.Ref("targetPoint", targetPoint);
    f.Field("delay", delay);
}
