#pragma once
// The single gun mount the player rides behind: it turns with a heading and feeds the player's aim
// animation with the yaw.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class MachineGunController : public engine::Behaviour {
public:
    // The last one created; none once it is gone.
    static MachineGunController* Instance() { return _instance.get(); }
    // Nothing without a mount.
    static void RotateGun(const engine::Vector3& forward);

    void Awake() override;
    // The "OffsetX" the yaw of the mount's local rotation gives: yaw in -180..180, over -60.
    static float OffsetOfYaw(float yawDegrees);

private:
    void Track(const engine::Vector3& forward);

    static inline engine::Ref<MachineGunController> _instance;
    engine::Transform* _transform = nullptr;  // its own
};
