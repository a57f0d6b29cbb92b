#pragma once
// The pawn of a bomb.
#include "battle/actors/bases/ActionController.h"

// placeholder: carrying, strapping, fixing and detonating come with the bombs.
class BombPawnCtrl : public ActionController {};
