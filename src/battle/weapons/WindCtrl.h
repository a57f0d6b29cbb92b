#pragma once
// The labels of the scope's wind scale, stepped by the zoom factor.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

class WindCtrl : public engine::Behaviour {
public:
    // Wind units per label step at a zoom factor; 0 from factor 21 on.
    static int WindStep(float zoom);

    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    std::vector<engine::Ref<engine::Text>> KeDus;  // the labels
    float v = 35;                                   // spacing gain
    engine::Ref<engine::VerticalLayoutGroup> VLG;
    float canshu = 0;  // slider value within the zoom step
    int top = 0;       // the layout's top inset at start
    engine::Ref<engine::Image> Dian;
    std::vector<engine::Ref<engine::RectTransform>> DuanKeDu;  // short marks
    engine::Vector2 dianpos{0, 0};
};
