/*
 * Arrival takes the helicopter off its route and copies its attack points; from then on Update
 * runs two independent timers. One sends the mover to a random attack point, the other renews the
 * target and gives a fire order. Both stand still until a mover has arrived, and again once it is
 * dead or gone.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Attack_UAV.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/interface/AIState.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/scripting/vehicles/Helicopter.h"
#include "battle/scripting/vehicles/HelicopterMoveAgent.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_WayPointTrigger_Attack_UAV =
    engine::ComponentRegistry::Register<WayPointTrigger_Attack_UAV>("WayPointTrigger_Attack_UAV");
}

void WayPointTrigger_Attack_UAV::Serialize(engine::Fields& f) {
    f.Field("attackInterval", attackInterval);
    f.Field("seekAttackPointInterval", seekAttackPointInterval);
}

bool WayPointTrigger_Attack_UAV::OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) {
    uav = sender ? sender->GetComponent<Helicopter>() : nullptr;
    uavMoveAgent = sender ? sender->GetComponent<HelicopterMoveAgent>() : nullptr;
    HelicopterMoveAgent* mover = uavMoveAgent.get();
    if (!mover) return true;
    mover->StopMove();
    attackPoints = mover->GetAttackPoints();
    start = true;
    // Counting starts at arrival, so the first fire order comes one attackInterval later, not at
    // once.
    startTime = engine::Time::time();
    AttackTarget = wayPoint ? wayPoint->AttackTarget : 0;
    return true;
}

void WayPointTrigger_Attack_UAV::Update() {
    HelicopterMoveAgent* mover = uavMoveAgent.get();
    if (!start || !mover || mover->IsDead()) return;
    const float now = engine::Time::time();
    // The interval runs from departure to departure, and a flight under way is never cut short.
    // With 5 seconds, a 2-second flight is followed by 3 seconds of waiting, while a 7-second
    // flight is followed by the next at once.
    if (now - lastSeekAttackTime >= seekAttackPointInterval && !isMovingToAttackPoint && !attackPoints.empty()) {
        mover->StopMove();
        const auto& spot = attackPoints[engine::Random::Range(0, static_cast<int>(attackPoints.size()))];
        isMovingToAttackPoint = true;
        lastSeekAttackTime = now;
        // The flight can outlast this trigger, so the callback holds a Ref and checks it instead
        // of capturing this.
        engine::Ref<WayPointTrigger_Attack_UAV> self(this);
        mover->MoveTo(spot, 3, [self] {
            if (auto* t = self.get()) t->isMovingToAttackPoint = false;
        });
    }
    Helicopter* heli = uav.get();
    if (!heli || now - startTime < attackInterval) return;
    // A living target is kept from one fire order to the next.
    if (!heli->Target() || !heli->Target()->IsAlived()) heli->SetTarget(AttackTarget);
    heli->StartFire();
    startTime = now;
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    if (local && heli->Target() == static_cast<Pawn*>(local))
        if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowAIState(static_cast<int>(Wexlo::AIState::Attack));
}
