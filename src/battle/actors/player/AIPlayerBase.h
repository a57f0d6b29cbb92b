#pragma once
// The brain of a player's character: the move description and the move component, the camera
// controller, the standing and invulnerability flags, the sideways cover moves, fire with the weapon
// in hand, the item shortcuts and the skill displays the skill routines drive. AIPlayer is the
// concrete brain and overrides most of it.
#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/player/PVEMoveAgent.h"
#include "battle/weapons/CameraProperty.h"
#include "battle/weapons/PlayerEffect.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class HWeapon;
class PVECameraController;

class AIPlayerBase : public Wexlo::AIAgent {
public:
    // Tutorial phases (GlobalMiscData.TutorialPhase) the player's steps look at.
    static constexpr int kTutorialSkillSecond = 7, kTutorialSkillThird = 8;

    // --- overrides of the agent base, in slot order ---
    // The pawn stands at the bunker object itself facing PlayerYaw; the move stops with its callback.
    void Teleport(Bunker* bunker) override;
    void StopFire() override;
    // Interrupts a move or a crouch into Std; fires only in Std.
    void StartFire() override;
    void StartFireGrab() override;

    // --- new hooks, in slot order ---
    virtual void LockedByGrenade(engine::SceneObject* /*projectile*/) {}
    virtual void LockedByHighDamage() {}
    virtual void LockedByHighDamageDelay() {}
    virtual void LockedByMissile(engine::SceneObject* /*missile*/) {}
    virtual void LockedByMove(engine::SceneObject* /*projectile*/) {}
    virtual void DestroySelf() {}
    // Make the neighbour current and enter Move (re-entered), which starts the walk.
    virtual void GoLeftBunker();
    virtual void GoRightBunker();
    virtual void GotoBunker0(Bunker* /*bunker*/) {}
    virtual void FindPathToPos(const engine::Vector3& /*dest*/, Bunker* /*appliedBunker*/) {}
    virtual Pawn* GetCurrentAimed() { return nullptr; }
    // False on a dead pawn or during a switch.
    virtual bool SwichWeapon();
    // Without the arrival callback.
    virtual void StopMove();

    // --- cover moves ---
    bool CanSwithBunker() const;
    // The bunker becomes current; the local player's camera takes its limits.
    void ApplyBunker(Bunker* bunker);

    // --- item shortcuts and skill displays ---
    void ThrowGrenade();
    void LanchRocket();
    void UseMedkit();
    void ShowCoolDown(int skillId, float cd);
    void ShowUseLmit(float limitTime);
    void HideUseLimit();
    // One charge of the equipped item of that skill is spent.
    void OnSkillUsed(int skillId);

    // --- state queries ---
    bool IsMoving() const { return StateMech().CurrentState() == AI_STATE::Move; }
    bool isMovinging() const { return StateMech().CurrentState() == AI_STATE::Moveing; }
    int Whatstate() const { return static_cast<int>(StateMech().CurrentState()); }
    static float Det(const engine::Vector2& a, const engine::Vector2& b) { return a.x * b.y - a.y * b.x; }
    // 0 or 1 left or right of the camera's view, 2 or 3 below or above it.
    int GetEnmeyDirection(Pawn* enemy) const;

    // --- readers ---
    MoveInfo& GetMoveInfo() { return _moveInfo; }
    PVEMoveAgent* MoveAgent() const { return _moveAgent.get(); }
    PVECameraController* CameraController() const { return _cameraController.get(); }
    // The weapon in hand: the master weapon while the switch state is 1, else the second.
    HWeapon* WeaponInHand() const;

    void Awake() override;
    void Serialize(engine::Fields& f) override;

    // --- state ---
    bool god = false;               // hits are ignored
    CameraProperty cameraProperty;  // not read
    MoveInfo _moveInfo;             // from the content, never replaced
    PlayerEffect _playerEffect;
    engine::Ref<PVEMoveAgent> _moveAgent;
    bool _isStanded = false;  // stood up long enough to shoot
    bool IsBunkerMoving = false;  // a route move runs
    engine::Ref<engine::SceneObject> _lastAimed;  // not read
    engine::Ref<PVECameraController> _cameraController;
    float _startStandTIme = 0;  // game time the last stand finished

protected:
    // The grab weapon shown, enabled and firing.
    void FireGrabWeapon();
    // Sideways move toward `bunker`, which becomes current.
    void GoSideBunker(Bunker* bunker, PVEMoveAgent::MoveDirectionType direction);
};

// The stage player's agent comes with its base: most callers that test for the base also test for it.
#include "battle/actors/player/AIPlayer.h"  // IWYU pragma: export
