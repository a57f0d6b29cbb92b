#pragma once
// Empty behaviours that only mark what an object is: a slap, a bite, a thrown ball.
#include "engine/core/Behaviour.h"

class Slap : public engine::Behaviour {};
class Bite : public engine::Behaviour {};
class ThrowBall : public engine::Behaviour {};
