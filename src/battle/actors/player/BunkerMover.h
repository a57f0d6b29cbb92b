#pragma once
// A sideways move to a neighbouring cover position: turn toward the way, walk there, turn to the
// point faced after arriving, settle, then report the end (after the cover's cut-scene, if any).
#include "battle/actors/companions/Mover.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class AutoPhysical;
class Bunker;
namespace engine {
class Transform;
}
namespace Wexlo {
class AIAgent;
}

class BunkerMover : public Mover {
public:
    void Init(PVEMoveAgent* agent) override;
    void Start(const MoveRequest& request) override;
    void Update() override;
    void Stop() override;

    bool IsPreMove() const { return curMoveState == MoveState::MoveState_PreMoving; }
    bool IsPostMove() const { return curMoveState == MoveState::MoveState_PostMoving; }
    float GetSliderDis() const { return moveSpeed * slideDuration; }
    int GetSlideDir() const { return 0; }
    void OnBeginSlide();
    void OnPostMoveEnd();

    // --- state ---
    float moveSpeed = 2;
    float slideDuration = 0.3f;  // seconds
    int slideDir = 2;
    int slideType = -1;  // 0 or more: a slide is chosen
    engine::Ref<Bunker> moveDestBunker;
    engine::Vector3 moveStartPoint{0, 0, 0};
    engine::Vector3 moveDestination{0, 0, 0};
    engine::Vector3 moveDirection{0, 0, 0};  // unit
    engine::Ref<Wexlo::AIAgent> _owner;
    float slideWalkTime = 0.2f;   // seconds of settling
    float startSlideTime = -1;    // game time the settling began; below 0 not yet
    bool slideAnim = false;
    float postMoveRotateSpeed = 180, preMoveRotateSpeed = 0;  // written, not read
    engine::Vector3 TargetmoveDestination{0, 0, 0};          // written, not read

private:
    void UpdatePreMoving();
    void UpdateMoving();
    void Arrive();
    void Fly(Bunker& dest, AutoPhysical& flight, float total);
    void UpdatePostMoving();
    void UpdateCrouch();
    engine::Transform* PlayerTransform() const;
};
