#pragma once
// A cover position where the player stands: its neighbours and the routes between them, the camera
// limits and facings that apply there, the way the player arrives, and the melee points around it
// where melee enemies gather.
#include <vector>

#include "battle/actors/bases/HObject.h"
#include "battle/weapons/CameraProperty.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class AIAttackPosition;
class MeleeAttackPoint;
class Route;
class WayPoint;

namespace Wexlo {
class AIAgent;
}

class Bunker : public HObject {
public:
    // --- where the player stands ---
    // The cover way point's, else the bunker's own.
    engine::Vector3 GetCoverPosition() const;
    engine::Quaternion GetCoverRotation() const;

    // --- melee attack points ---
    void AddMeleeAttackPoint(MeleeAttackPoint* point);
    // The free point nearest to `unit`; with a `center`, only points within `range` of it (bound
    // included). The first of equally near points wins; none without a unit or a free point.
    MeleeAttackPoint* GetUnoccupiedMeleeAttackPoint(engine::Transform* unit, engine::Transform* center, float range);
    MeleeAttackPoint* GetNearestUnoccupiedMeleeAttackPoint(const engine::Vector3& position);
    // Any registered point, reserved or not, drawn at random; `center` and `range` are not used.
    MeleeAttackPoint* GetChaseAttackPoint(engine::Transform* unit, engine::Transform* center, float range);
    const std::vector<engine::Ref<MeleeAttackPoint>>& MeleeAttackPoints() const { return _meleeAttackPoints; }

    // --- properties ---
    Wexlo::AIAgent* Owner() const { return _owner.get(); }
    void Owner(Wexlo::AIAgent* owner);
    bool IsHealBunker() const { return _isHealBunker; }
    void IsHealBunker(bool on) { _isHealBunker = on; }
    Bunker* LeftBunker() const { return _leftBunker.get(); }
    Bunker* RightBunker() const { return _rightBunker.get(); }
    // The component on NextStageStartBunker, if any.
    Bunker* NextStageStart() const;
    // The Route component on the Route object, if any.
    ::Route* RouteOf() const;

    // The attack position on this object is linked back; side 1 turns the camera yaw around.
    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    // --- state (all from the stage content unless said) ---
    CameraProperty _cameraProperty;  // view limits while the player stands here
    engine::Ref<Bunker> _leftBunker;
    engine::Ref<::Route> _leftBunkerRoute, _rightBunkerRoute;  // not read
    bool IsInitPoint = false;  // the view also takes CameraYaw and CameraPitch here
    engine::Ref<Bunker> _rightBunker;  // also what the player faces before walking here
    float CameraYaw = 0, CameraPitch = 0;  // degrees
    float PlayerYaw = 0;                   // degrees: the player's facing here
    engine::Ref<engine::SceneObject> TargetBornPoint;         // faced after arriving
    engine::Ref<engine::SceneObject> PreMoveTargetBornPoint;  // only its position is noted
    int sideType = 0;  // 0: the model is mirrored on a navigation move here
    int towards = 0;   // facing code handed to the camera
    engine::Ref<engine::SceneObject> NextStageStartBunker;
    engine::Ref<engine::SceneObject> Route;  // carries the path to the next stage section
    int _sideIndex = 0;                      // 1: the camera yaw turns by 180 at creation
    engine::Ref<AIAttackPosition> _atkPos;   // on this object, found at creation
    engine::Ref<WayPoint> _wayPoint;         // optional cover way point
    bool isJump = false;                     // the move here is a flight
    bool IsChangeScene = false;              // the move here ends at once with a scene change
    bool IsRotation = false;                 // crouching here keeps the player's rotation
    bool IsPreRotation = false;              // not read
    float RotateSpeed = 5;                   // turn factor per second after arrival
    float PreRotateSpeed = 5;                // turn factor per second before departure
    float PlayerSpeed = 3;                   // units per second of a walk here
    int MoveAnimaitonID = 0;                 // cut-scene after arriving; 0 none
    bool isJumping = false;                  // a flight here is armed and not launched yet
    std::vector<engine::Ref<MeleeAttackPoint>> _meleeAttackPoints;

private:
    engine::Ref<Wexlo::AIAgent> _owner;  // not read
    bool _isHealBunker = false;          // not read
};
