#pragma once
// One side of the scope's wind scale ("WindLeft" or "WindRight"): marks every half step, labels
// every step, both scaled to the zoom by a banded table, and an aim mark pushed out by the stage's
// wind. A display only: no shot is bent by the wind.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

class WindMarkCtrl : public engine::Behaviour {
public:
    static constexpr int INDEX_SCALE = 0;  // the zoom factor where a band starts
    static constexpr int INDEX_WIND = 1;   // wind units per label step in the band

    // The aim mark's x: its rest x plus the wind's push.
    float GetWindAffectAimX() const;
    // Wind units per canvas unit at a zoom factor (negative on the left side), and the lower band's
    // wind per label step.
    float UnitsPerCanvasUnit(float zoom, float* lowerStep = nullptr) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    std::vector<engine::Ref<engine::RectTransform>> mMark;  // nearest the centre first
    std::vector<engine::Ref<engine::Text>> mMarkValue;      // nearest the centre first
    bool isNegative = false;                                // the left side: winds below 0
    engine::Ref<engine::RectTransform> mAimMark;
    engine::Ref<engine::RectTransform> mMarkPanel;  // "Marks": its width is the scale's length
    std::array<std::array<float, 2>, 5> config{{{0, 200}, {3, 100}, {5, 80}, {8, 40}, {16, 20}}};
    engine::Ref<engine::Text> mWindValue;  // "WindValue/TextValue"
    engine::Ref<engine::SceneObject> mWindPanle;
    engine::Vector2 mAimMarkPosOrignal{0, 0};
    float mWindOffset = 0;  // canvas units

private:
    float MarksWidth() const;
};
