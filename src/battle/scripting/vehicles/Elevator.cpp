/*
 * Makes a vehicle of a lift: boarding puts a unit's AI into the riding state, and letting out runs
 * the inherited release coroutine.
 */
#include "battle/scripting/vehicles/Elevator.h"

#include "battle/actors/bases/ActionController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_Elevator = engine::ComponentRegistry::Register<Elevator>("Elevator");
}

void Elevator::Awake() {
    Vehicle::Awake();
    _vhType = VehicleType::Elevator;
}

void Elevator::LoadPassenger(ActionController* passenger) {
    Vehicle::LoadPassenger(passenger);
    // A passenger without an AI agent still goes through the base seating.
    if (Wexlo::AIAgent* agent = passenger ? passenger->AIAgent() : nullptr)
        agent->StateMech().SetNextState(AI_STATE::Riding, false);
}

void Elevator::PopupPassengers() { StartCoroutine(ReleaseInTurn(0)); }
