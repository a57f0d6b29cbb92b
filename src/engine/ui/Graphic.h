#pragma once
// Base of the visible UI elements (images, texts): colour, material, whether touches stop on it,
// and the cross-fade of its drawn alpha. Nothing is drawn; the state is what tests and the
// event system read.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    void Awake() override;

    // --- colour ---
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    // The renderer's own alpha, which a cross-fade drives (the colour is left alone).
    float canvasRendererAlpha() const { return rendererAlpha_; }
    void setCanvasRendererAlpha(float a) { rendererAlpha_ = a; }
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // --- material (null: the default UI material) ---
    std::shared_ptr<Material> material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material);
    // A property written here goes to this element's own copy of its material, made on the first
    // write, so a shared material asset is never changed through one element.
    void SetMaterialProperty(const std::string& name, const nlohmann::json& value);
    // The value, or null when the material has no such property.
    nlohmann::json GetMaterialProperty(const std::string& name) const;

    // --- touches ---
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // Asked for every touch that falls inside the rectangle; false lets it through to what is below.
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint) const;

    // --- placement ---
    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    void Serialize(Fields& fields) override;

private:
    Color color_;
    float rendererAlpha_ = 1;  // cross-fade alpha, 0-1
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;  // material_ is this element's private copy
};

}  // namespace engine
