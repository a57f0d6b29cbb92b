#pragma once
// Launchers carried in a hand: the bazooka loads one of three elemental rockets and fires it
// straight, the ball launcher sends its ball to the point in one second.
#include "battle/weapons/utilities/BaseItem.h"

class Bazooka : public BaseItem {
public:
    void Awake() override;
    void Fire(const engine::Vector3& target, int skillId, float damage, float range) override;
    void Loading(int attribute);

    engine::Ref<engine::SceneObject> _port;  // the child named "port"
    engine::Ref<engine::SceneObject> _rocket;
    float chestScale = 0, chestScaleCrit = 0;  // not used
    engine::Ref<engine::SceneObject> portEffet;  // muzzle effect of the loaded kind
};

class BallLauncher : public BaseItem {
public:
    void Awake() override;
    void Fire(const engine::Vector3& target, int skillId, float damage, float range) override;
    void Loading();

    engine::Ref<engine::SceneObject> _port;  // the child named "port"
    engine::Ref<engine::SceneObject> _rocket;
    float chestScale = 0, chestScaleCrit = 0;  // not used
};
