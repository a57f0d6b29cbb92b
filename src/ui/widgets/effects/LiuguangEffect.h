#pragma once
// A light band swept across an image through its material's "_fooset": from 3.2 to -3.2 at
// speed / 10 per second, then a rest of `time` seconds, and again.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Image;
}

class LiuguangEffect : public engine::Behaviour {
public:
    static constexpr const char* kShader = "Dulcar/liuguang";

    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    std::shared_ptr<engine::Material> LiuguangMat;  // the image's material
    float fooset = 3.2f;   // band position
    float speed = 0;       // tenths of a unit per second
    float time = 0;        // seconds of rest between sweeps
    float _timer = 0;
    bool iscomplet = false;  // a sweep ended and the rest runs
    bool ischange = true;    // the band moves

private:
    engine::Ref<engine::Image> _image;
};
