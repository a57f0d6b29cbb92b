#pragma once
// Level-layout markers: in the editor they draw a sphere at their place; the game does nothing with
// them but read ShowPoint's position.
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

class ShowEnemyPoint : public engine::Behaviour {};
class ShowEnemySpawnPos : public engine::Behaviour {};
class ShowEyePos : public engine::Behaviour {};
class ShowHeroPoint : public engine::Behaviour {};
class ShowHeroSyncPoint : public engine::Behaviour {};
class ShowRoadPoint : public engine::Behaviour {};
class RetreatPoint : public engine::Behaviour {};

class ShowPoint : public engine::Behaviour {
public:
    engine::Vector3 GetPosition() const;
    void Serialize(engine::Fields& f) override;

    engine::Color color{0.5f, 0.5f, 0.5f, 1};
    float radius = 0.5f;
};
