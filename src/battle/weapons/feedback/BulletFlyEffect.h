#pragma once
// The base of every bullet-flight visual: the tracers that every shot leaves and the final-kill
// bullet cameras. It keeps the flight's two ends; the kinds decide what flies and how.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Types.h"

class Pawn;

class BulletFlyEffect : public engine::Behaviour {
public:
    BulletFlyEffect();

    // --- the flight, in slot order; both store the ends ---
    virtual void SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end);
    // The final kill: `endFuction` runs at the end of the flight, `_pawn` is the victim (may be none).
    virtual void SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end,
                             std::function<void()> endFuction, Pawn* _pawn);

    // --- shared by the bullet cameras ---
    // The world back to normal speed.
    void ReTime();
    // Waits `time` seconds of game time, then runs the end action and shows the battle interface.
    engine::Routine ExcuteAnimation(float time, std::function<void()> endFuction);

    void Serialize(engine::Fields& f) override;

    engine::Vector3 _start{0, 0, 0}, _end{0, 0, 0};
    float _destroyTime = 1;  // seconds before a tracer spawned by a weapon goes back to its pool

protected:
    // The crosshairs and the indicator off, or on again.
    static void ShowAimDisplays(bool on);
    // The battle interface on or off as a whole.
    static void ShowBattleScreen(bool on);
    // The victim, when it still exists, falls as a ragdoll pushed along `direction` from `at`.
    static void FallAsRagdoll(Pawn* victim, const engine::Vector3& direction, const engine::Vector3& at);
    // The sound switch of the battle's effects.
    static bool SoundOn();
};
