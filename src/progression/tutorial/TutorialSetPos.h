#pragma once
// The spotlight of a tutorial panel: every frame it tells its material where on the screen its own
// object stands, with the hole's size and the dimming colour.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

class TutorialSetPos : public engine::Behaviour {
public:
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    std::shared_ptr<engine::Material> material;
    engine::Ref<engine::Camera> camera;  // the main camera, once seen
    float canshux = 0.125f;              // the hole's half width, in viewport units
    float canshuy = 0.075f;              // the hole's half height
    float row = 0.075f;                  // not read
    float Column = 0.075f;               // not read
    engine::Color black{0, 0, 0, 0.8f};  // the dimming colour
};
