#pragma once
// A spreading pellet cluster: copies of the pellet scattered in a cube around the cluster; the
// cluster grows while each pellet shrinks by the same factor, so the pellets drift apart and keep
// their size. The growth goes on, on real time, until the object is removed.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class SceneObject;
}

class BulletFlyEffect_Ludan : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::SceneObject> mBullet;  // the pellet
    int mBulletCount = 1;                      // pellets, the original included
    float mRadius = 0;                         // m, half the side of the scatter cube
    float mScaleEnd = 1;                       // the cluster's scale after mTimeTotal
    float mTimeTotal = 1;                      // s
    float mScaleSpeed = 0;                     // growth per second
    std::vector<engine::Ref<engine::SceneObject>> mBullets;
    engine::Vector3 mVScale{1, 1, 1};        // the cluster's base scale
    engine::Vector3 mVscaleBullet{1, 1, 1};  // the pellet's base scale
    float mScaleCur = 1;
};
