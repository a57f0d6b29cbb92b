/*
 * Works in two phases joined by the "ResumeVehicle" event. An arriving vehicle is paused, switched
 * off and remembered; the event later switches it on, seats the player, changes the weapon and
 * drives on. The vehicle has to arrive first, since the handler does nothing without one.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Vehicle_Ride.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayerChase.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/scripting/vehicles/VehicleMoveAgent.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_WayPointTrigger_Vehicle_Ride =
    engine::ComponentRegistry::Register<WayPointTrigger_Vehicle_Ride>("WayPointTrigger_Vehicle_Ride");
}

void WayPointTrigger_Vehicle_Ride::Awake() {
    EventDispatcher::RegEvent("ResumeVehicle", engine::Handler::Of(this, &WayPointTrigger_Vehicle_Ride::OnResumeVehicle));
}

// The handler points at this object, so it must be removed under the same name and method before
// the object goes, or the dispatcher would keep a handler to a destroyed trigger.
void WayPointTrigger_Vehicle_Ride::OnDestroy() {
    EventDispatcher::UnRegEvent("ResumeVehicle",
                                engine::Handler::Of(this, &WayPointTrigger_Vehicle_Ride::OnResumeVehicle));
}

bool WayPointTrigger_Vehicle_Ride::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    if (!sender) return true;
    auto* mover = sender->GetComponent<VehicleMoveAgent>();
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    // The mover component tells the phases apart. Of the senders without one, only the local
    // player's own object sends the event.
    if (!mover) {
        if (local && sender == local->gameObject()) EventDispatcher::SendEvent("ResumeVehicle");
        return true;
    }
    _vehicleObject = sender;
    mover->Pause();
    sender->SetActive(false);
    // The player is looked up when the vehicle parks, not at boarding. If there is none, or its
    // agent is of another type, the vehicle later drives on without a passenger.
    _chasePlayer = local ? dynamic_cast<AIPlayerChase*>(local->AIAgent()) : nullptr;
    engine::Trace::Line("battle", "vehicle " + sender->name() + " parks for the ride at " + name());
    return true;
}

MaybeOptions WayPointTrigger_Vehicle_Ride::OnResumeVehicle(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    engine::SceneObject* vehicle = _vehicleObject.get();
    if (!vehicle) return std::nullopt;
    vehicle->SetActive(true);
    AIPlayerChase* player = _chasePlayer.get();
    if (auto* pawn = vehicle->GetComponent<VehicleController>(); pawn && player) {
        pawn->LoadUpPassenger(player);
        engine::Transform* gun = vehicle->transform().Find("Bone01/weapon");
        // Without a weapon manager or a gun at that path the weapon stays as it is, and the player
        // still goes on to the chase.
        if (PVEWeaponManager* wm = player->_weaponManager.get(); wm && gun) wm->ChangeToChaseWeapon(gun->gameObject());
        player->ProceedToChaseBattal();
    }
    // Runs last so that the player is aboard before the vehicle moves.
    if (auto* mover = vehicle->GetComponent<VehicleMoveAgent>()) mover->Resume();
    return std::nullopt;
}
