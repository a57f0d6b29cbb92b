#pragma once
// The pawn of a vehicle.
#include "battle/actors/bases/Pawn.h"

// placeholder: the vehicle pawn's parts, weapons, route and wreck come with the vehicles; only its
// type exists, so the player's aim can tell a vehicle from a character.
class VehicleController : public Pawn {};
