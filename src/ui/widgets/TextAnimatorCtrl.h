#pragma once
// A frame-by-frame image animation: shows its sprites in turn, pauses after the last one and
// starts over, for as long as it is enabled. Game time.
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class TextAnimatorCtrl : public engine::Behaviour {
public:
    engine::Routine StartAni();

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    std::vector<std::shared_ptr<engine::Sprite>> sprites;  // the frames
    float Speed = 0.05f;                                   // seconds per frame
    float WaiteTime = 1;                                   // seconds of pause after the last frame
    engine::Ref<engine::Image> image;                      // the own object's image, taken on every enabling

private:
    engine::RoutineHandle _running;
};
