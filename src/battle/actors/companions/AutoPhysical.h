#pragma once
// The ballistic flight of a body from one transform to another (a grabbed enemy pulled to the
// player, a jump between covers).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Pawn;

namespace engine {
class Transform;
}

// placeholder: the flight itself (launch speed, gravity steps, stop distance, the "MoveEnd" event
// and the grab finish at the end) comes with the chase stages; Init and Bign are only recorded and
// nothing flies.
class AutoPhysical : public engine::Behaviour {
public:
    virtual void Init(engine::Transform* pointA, engine::Transform* pointB);
    virtual void Bign();
    virtual void MoveEnd() { isBign = false; }

    engine::Transform* StartPos() const { return _startPos ? &_startPos->transform() : nullptr; }
    engine::Transform* EndPos() const { return _endPos ? &_endPos->transform() : nullptr; }
    int InitCount() const { return _initCount; }

    bool isBign = false;  // the flight is running

private:
    engine::Ref<engine::SceneObject> _startPos, _endPos;
    int _initCount = 0;
};
