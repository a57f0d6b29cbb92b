#pragma once
// Keeps an icon moving to draw the eye: bobbing to and fro, sliding and snapping back, pulsing its
// alpha, or spinning a set of transforms one after another. Each round starts the next.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

class IconMove : public engine::Behaviour {
public:
    enum class type { left = 0, right = 1, top = 2, down = 3, rotate = 4, move = 5 };

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    void Move();
    void StartRotate();

    float time = 0.5f;    // seconds of one leg, spin or fade
    float value = 10;     // local units of a move
    bool IsMove = false;  // move per MoveType instead of pulsing
    std::vector<engine::Ref<engine::SceneObject>> _rotate;
    type MoveType = type::left;
    engine::Vector3 pos{0, 0, 0};  // local position when enabled
    int a = 0;                     // the transform spinning now
    float angles = 720;            // degrees about the vertical axis per spin
    float WaiteTime = 1;           // seconds of rest after a spin

private:
    // One leg along x or y by `first`, the way back by -first, then the next round.
    void BackAndForth(bool alongX, float first);
};
