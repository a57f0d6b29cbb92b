#pragma once
// The recoil and crosshair numbers of a gun: the template's, overwritten by its bullet row.
namespace Wexlo {
class WeaponBulletInfo;
}

class CrossAndKickInfo {
public:
    void Init(const Wexlo::WeaponBulletInfo& info);

    int accu_divisor = 200;         // shotgun spread divisor
    float accu_offset = 0.09f;      // copied, read by no rule
    float accu_max = 1.25f;         // shotgun spread right after a shot
    float up_base = 0.5f;           // vertical kick
    float up_modifier = 0.175f;     // vertical kick growth; 0.5 once a row is applied
    float up_max = 6;               // vertical kick limit
    float lateral_base = 0.1f;      // sideways kick
    float lateral_modifier = 0.0375f;
    float lateral_max = 2.1f;
    float direction_change = 8;     // draws of the sideways flip / growth sign
    float upDirection_change = 2;   // draws of the vertical growth sign
    float crosshair_shrink_speed = 0;  // per second
    float crosshair_rest_time = 0;     // read by no rule
    float PUNCH_DAMPING = 4.5f;
    float PUNCH_SPRING_CONSTANT = 15;
    float cameraShakeFactor = 1;
};
