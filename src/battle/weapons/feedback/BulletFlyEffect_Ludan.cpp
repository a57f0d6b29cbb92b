/*
 * Builds a cluster of pellets in Start and spreads it in Update by scaling the parent up and the
 * pellets down. Start has to run first, as it fills the list and the base scales that Update
 * multiplies.
 */
#include "battle/weapons/feedback/BulletFlyEffect_Ludan.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace {
const bool registered_BulletFlyEffect_Ludan =
    engine::ComponentRegistry::Register<BulletFlyEffect_Ludan>("BulletFlyEffect_Ludan");
}  // namespace

void BulletFlyEffect_Ludan::Start() {
    engine::SceneObject* pellet = mBullet.get();
    if (pellet) {
        mBullets.push_back(pellet);
        // Counts from 1 because the original pellet is already in the list; a count of 1 or less
        // adds no copies.
        for (int i = 1; i < mBulletCount; ++i) {
            engine::SceneObject* copy = engine::Instantiate(pellet, gameObject(), false);
            copy->transform().setLocalPosition(engine::Vector3(engine::Random::Range(-mRadius, mRadius),
                                                               engine::Random::Range(-mRadius, mRadius),
                                                               engine::Random::Range(-mRadius, mRadius)));
            mBullets.push_back(copy);
        }
        mVscaleBullet = pellet->transform().localScale();
    }
    // Growth per second from scale 1: an end scale of 3 over 2 s gives (3 - 1) / 2 = 1.
    mScaleSpeed = (mScaleEnd - 1) / mTimeTotal;
    mVScale = transform().localScale();
    mScaleCur = 1;
}

void BulletFlyEffect_Ludan::Update() {
    mScaleCur += mScaleSpeed * engine::Time::unscaledDeltaTime();
    transform().setLocalScale(mVScale * mScaleCur);
    // Cancels the parent's growth: at cluster scale 2 each pellet is halved, so only the distances
    // double.
    for (auto& p : mBullets)
        if (engine::SceneObject* b = p.get()) b->transform().setLocalScale(mVscaleBullet / mScaleCur);
}

void BulletFlyEffect_Ludan::Serialize(engine::Fields& f) {
    f.Ref("mBullet", mBullet);
    f.Field("mBulletCount", mBulletCount);
    f.Field("mRadius", mRadius);
    f.Field("mScaleEnd", mScaleEnd);
    f.Field("mTimeTotal", mTimeTotal);
}
