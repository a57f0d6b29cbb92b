#pragma once
// A tank stops at the point, turns its turret and then its gun toward each target in turn and fires
// one shell at it, 3 s apart. It stays where it stopped.
#include <vector>

#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class VehicleController;

class WayPointTrigger_Vehicle_TankShot : public WayPointTrigger {
public:
    void Awake() override;
    void Update() override;
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    // The degrees between two rotations: 0 when equal, else 2·acos(min(|dot|, 1)).
    static float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b);

    bool TargetIsPlayer = false;    // the player's character "Soldier"
    bool TargetIsVechicle = false;  // not read
    std::vector<int> HitTarget;     // VehicleInfo or BotBase ids, in order
    std::vector<engine::Ref<engine::SceneObject>> targets;
    float per_second_rotate = 80;  // degrees a second

    bool IsAiming() const { return isTrigger; }

private:
    engine::SceneObject* CurrentTarget();
    // Looks level (turret) or straight (gun, its angle capped at 35 degrees).
    void PrepareTurn(engine::Transform& part, bool level);
    // One interpolation step; true once the part is on its end rotation.
    bool TurnStep(engine::Transform& part);
    void Fire();
    void NextTarget();

    engine::Ref<engine::SceneObject> _vehicleObject;
    engine::Ref<engine::SceneObject> Tank_up, Tank_gun;
    engine::Ref<VehicleController> _vehicleController;
    engine::Ref<engine::SceneObject> player;
    bool isTrigger = false;  // an aim is under way
    bool isTankUpRotateEnd = false;
    bool isInitTankGunRotate = false;
    engine::Quaternion raw_rotation{1, 0, 0, 0}, lookat_rotation{1, 0, 0, 0};
    float lerp_speed = 0;  // progress a second
    float lerp_tm = 0;     // progress, 0 to 1
};
