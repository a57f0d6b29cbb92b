#pragma once
// Per-frame material animations of scene objects: scrolling and flowing textures, a flickering
// glow, a simulated point light and a camera matrix feed.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class Camera;
class Material;
class Renderer;
}

// Each material of the renderer scrolls with its own speed, on the absolute game time.
class ScrollUV : public engine::Behaviour {
public:
    struct ScrollSpeed {
        float scrollSpeed_X = 0.5f, scrollSpeed_Y = 0.5f;
        void Serialize(engine::Fields& f);
    };
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    std::vector<ScrollSpeed> scrollSpeedSet;  // one per material
    std::vector<std::shared_ptr<engine::Material>> m_materialSet;
};

class ShaderMoveUV : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    engine::Vector2 mSpeed{0};  // offset per second of game time
    std::shared_ptr<engine::Material> mMaterial;
};

class FlowUV : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    float _flowSpeed = 1;
    engine::Ref<engine::Renderer> _render;
    std::shared_ptr<engine::Material> _mat;
    float _flowValue = 0;
};

// A steady glow for 0.2 to 3 s, then 0.5 to 1.5 s of flicker, again and again.
class FlashColor : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Renderer> _render;
    std::shared_ptr<engine::Material> _mat;
    float _dieTime = 0, _liveTime = 0;  // seconds of glow, of flicker left
};

class SimLight : public engine::Behaviour {
public:
    void RegLightObj(engine::Renderer* renderer);
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    std::vector<engine::Ref<engine::Renderer>> _simLightObjs;
    engine::Color _iosSelfColor, _iosLightColor;
};

class UpdateMatrix : public engine::Behaviour {
public:
    void Update() override;
    void Serialize(engine::Fields& f) override;

    std::shared_ptr<engine::Material> _mat;
    engine::Ref<engine::Camera> _camera;
};
