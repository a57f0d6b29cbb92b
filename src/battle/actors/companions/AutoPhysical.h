#pragma once
// The ballistic flight of a body from one transform to another (a grabbed enemy pulled to the
// player, the player's jump between covers), stepped with the physics.
#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class Pawn;

namespace engine {
class Transform;
}

class AutoPhysical : public engine::Behaviour {
public:
    // --- flight, in slot order ---
    // Nothing while a flight runs. Moves pointB itself back a tenth of its forward, places this
    // object at pointA and aims the launch so that gravity lands it on pointB after `time`.
    virtual void Init(engine::Transform* pointA, engine::Transform* pointB);
    virtual void Bign();
    virtual void FixedUpdate() override;
    virtual void MoveEnd() { isBign = false; }

    // Not called in the battle.
    void SlowTime();

    engine::Transform* StartPos() const { return _startPos ? &_startPos->transform() : nullptr; }
    engine::Transform* EndPos() const { return _endPos ? &_endPos->transform() : nullptr; }

    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    float ShotSpeed = 10;   // derives the flight time from the distance
    float time = 0;         // seconds of flight; content may preset it
    float g = -10;          // vertical gravity
    float StopDistance = 0; // the flight ends this close to the end
    engine::Vector3 speed{0, 0, 0};    // launch velocity
    engine::Vector3 Gravity{0, 0, 0};  // velocity gained from gravity so far
    engine::Vector3 currentAngle{0, 0, 0};  // not read
    bool isBign = false;    // the flight is running
    int _flymode = 0;       // not 0: the time always comes from the distance
    float Force = 0;        // push of the ragdoll at the grab finish
    float dTime = 0;        // seconds flown

protected:
    MaybeOptions OnMoveEndEvent(bool hasCallBack, const MaybeOptions& options);
    // A grabbed enemy reached the player: head strike, then the push into a ragdoll.
    void GrabFinish(Pawn* enemy);

    engine::Ref<Pawn> _Pawn;
    engine::Ref<engine::SceneObject> _startPos, _endPos;
};

// The same flight for a character: the local player enters its jump state.
class AutoPhusicalCharacter : public AutoPhysical {
public:
    void Init(engine::Transform* pointA, engine::Transform* pointB) override;
};
