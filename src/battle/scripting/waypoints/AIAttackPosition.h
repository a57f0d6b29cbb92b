#pragma once
// An enemy attack position, with the pose a unit takes hiding there and the cover standing on it.
#include "battle/scripting/waypoints/AttackPoint.h"

class Bunker;

enum class EHiddenPoseType { None = 0, Crouch_L = 1, Crouch_R = 2, Stand_Shoot = 3, Crouch = 4, Stand_L = 5, Stand_R = 6 };
// The pose's member name, as animator states spell it ("Crouch_L").
const char* EHiddenPoseTypeName(EHiddenPoseType pose);

class AIAttackPosition : public AttackPoint {
public:
    void Awake() override { hasBunker = static_cast<bool>(bunker); }
    void Clear() override { AttackPoint::Clear(); }
    void Serialize(engine::Fields& f) override;

    bool hasBunker = false;
    engine::Ref<Bunker> bunker;  // the player's cover on this object, linked by the cover
    EHiddenPoseType hidePoseType = EHiddenPoseType::None;
    bool IsSpecialPos = false;  // only an explicit special-position search takes it
};
