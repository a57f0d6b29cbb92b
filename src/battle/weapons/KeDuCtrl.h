#pragma once
// The scope's drop graduation: range labels every 400 ft below the centre, re-labelled and re-spaced
// by the zoom step, short marks between them, and the drop dot placed at the measured range.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"

namespace engine {
class Canvas;
class RectTransform;
class SceneObject;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

class KeDuCtrl : public engine::Behaviour {
public:
    // The place on the scale for a range in feet; unless `b`, also the dot's target.
    engine::Vector2 ShowDianPos(int distance, bool b);
    // The label value at or above a range.
    int GetNextKeDu(int distance) const;
    // Green on target; red off it unless already pure red.
    void ChangeColor(bool value);
    // The zoom step 0..4 of the slider and the slider value within it.
    int ZoomStep() const;
    // Where a pixel of a screen element shows through the scene's main camera.
    static engine::Vector2 ThroughMainCamera(engine::Canvas* canvas, engine::Vector2 pixel);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Serialize(engine::Fields& f) override;

    std::vector<engine::Ref<engine::Text>> KeDus;  // the labels, top to bottom
    float v = 35;                // spacing gain
    engine::Ref<engine::VerticalLayoutGroup> VLG;
    float canshu = 0;            // slider value within the zoom step
    int _Type = 0;               // 0 spreads the lines, 1 slides the scale down
    bool IsCanChange = true;
    int top = 0;                 // the layout's top inset at start
    engine::Ref<engine::Image> Dian;  // the drop dot
    engine::Ref<engine::RectTransform> Diantrans;
    engine::Ref<engine::RectTransform> Cankao;  // anchored height: half the screen in canvas units
    std::vector<engine::Ref<engine::SceneObject>> hitimage;
    std::vector<engine::Ref<engine::RectTransform>> DuanKeDu;  // short marks
    engine::Vector2 dianpos{0, 0};  // the dot's target

private:
    // The label's graduation line height in canvas units from the screen centre.
    int LineHeight(size_t label, float k) const;
    int LabelValue(size_t i) const;
    int tracedDot = 1;  // the dot height last traced; 1 none
};
