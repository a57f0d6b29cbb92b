#pragma once
// Scrolls a renderer's main texture sideways at a steady speed (game time).
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

class ScrollOffset : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    float speed = 1;  // texture units per second
    std::shared_ptr<engine::Material> mat;
    engine::Vector2 offset{0, 0};
};
