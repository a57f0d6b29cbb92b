#pragma once
// A cover position where the player stands.
#include "battle/actors/bases/HObject.h"
#include "battle/weapons/CameraProperty.h"

// placeholder: neighbours, routes, facing, movers and melee points come with the bunkers and the
// player's movers; this carries what the battle camera reads.
class Bunker : public HObject {
public:
    void Serialize(engine::Fields& f) override;

    CameraProperty _cameraProperty;  // view limits while the player stands here
    bool IsInitPoint = false;        // the view also takes CameraYaw and CameraPitch here
    float CameraYaw = 0, CameraPitch = 0;  // degrees
    int towards = 0;                       // facing code handed to the camera
};
