/*
 * Copies a bullet row over the template's numbers in one pass. Values set before Init are lost,
 * except crosshair_rest_time, which Init leaves alone; the two direction counts are converted to
 * float on the way.
 */
#include "battle/weapons/CrossAndKickInfo.h"

#include "data/records/WeaponRecords.h"

void CrossAndKickInfo::Init(const Wexlo::WeaponBulletInfo& info) {
    accu_divisor = info.accu_divisor;
    accu_offset = info.accu_offset;
    accu_max = info.accu_max;
    up_base = info.up_base;
    up_modifier = 0.5f;  // the row's column is not used
    up_max = info.up_max;
    lateral_base = info.lateral_base;
    lateral_modifier = info.lateral_modifier;
    lateral_max = info.lateral_max;
    cameraShakeFactor = info.camera_shake_factor;
    PUNCH_DAMPING = info.fpunch_damping;
    PUNCH_SPRING_CONSTANT = info.fpunch_spring_constant;
    direction_change = static_cast<float>(info.dir_change);
    upDirection_change = static_cast<float>(info.up_dirchange);
    crosshair_shrink_speed = info.crosshair_shrink_speed;
}
