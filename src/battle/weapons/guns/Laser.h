#pragma once
// Animated beams: `Laser` is a marksman's laser sight, drawn between two points its rifle sets;
// `LaserDrawer` joins two transforms. Both scroll their texture and pulse their width.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Types.h"

namespace engine {
class LineRenderer;
class Material;
class Renderer;
class SceneObject;
}  // namespace engine

// What both beams share: the drift routine and the scroll and pulse after every update.
class BeamAnimation : public engine::Behaviour {
public:
    void LateUpdate() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Renderer> _render;
    std::shared_ptr<engine::Material> _material;
    float scrollSpeed = 0.5f;
    float pulseSpeed = 1.5f;
    float maxWidth = 0.5f;
    float minWidth = 0.2f;
    float aniDir = 1;

protected:
    // Takes the renderer and its material and starts the drift.
    void StartBeam();
    engine::LineRenderer* Line() const;

private:
    engine::Routine Drift();
};

class Laser : public BeamAnimation {
public:
    // Beam point 0 or 1, when there is a line renderer.
    void SetPosition(const engine::Vector3& pos, int point);
    bool IsLineRenderEnable() const;
    void SetLineRenderEnable(bool isEnable);

    void Awake() override;
    void Start() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::LineRenderer> lRenderer;
    float distance = 100;  // no rule reads these three
    float noiseSize = 1;
    engine::Ref<engine::SceneObject> _source;
};

class LaserDrawer : public BeamAnimation {
public:
    void Start() override;
    void LateUpdate() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::SceneObject> _source, _target;  // the ends the beam joins
    engine::Ref<engine::SceneObject> pointer;           // no rule reads it
};
