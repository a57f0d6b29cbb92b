/*
 * Keeps the drawn state of a UI element: a fade tween drives the renderer alpha, while the
 * material is copied on the first property write. setMaterial marks the material as possibly
 * shared, SetMaterialProperty swaps in a private copy, and GetMaterialProperty reads whichever is
 * current. Loading goes through setMaterial too, so a loaded asset is also copied before a write.
 */
#include "engine/ui/Graphic.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Ensure(gameObject());
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The target and id set below are what this finds, so a new fade replaces the running one
    // instead of both writing rendererAlpha_.
    Tweens::KillTarget(this, false, "CrossFadeAlpha");
    Tweens::Float([this] { return rendererAlpha_; }, [this](float a) { rendererAlpha_ = a; }, alpha, duration)
        ->SetEase(Ease::Linear)
        ->SetUpdate(ignoreTimeScale)
        ->SetTarget(this)
        ->SetId("CrossFadeAlpha");
}

void Graphic::setMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownMaterial_ = false;
}

void Graphic::SetMaterialProperty(const std::string& name, const nlohmann::json& value) {
    if (!ownMaterial_) {
        if (material_) {
            material_ = material_->Clone();
        } else {
            material_ = std::make_shared<Material>("UI/Default");
            material_->shader = "UI/Default";
        }
        ownMaterial_ = true;
    }
    material_->properties[name] = value;
}

nlohmann::json Graphic::GetMaterialProperty(const std::string& name) const {
    // operator[] would insert a missing key, so this check keeps a read from changing a material
    // that may be shared.
    if (!material_ || !material_->properties.contains(name)) return nullptr;
    return material_->properties[name];
}

bool Graphic::IsRaycastLocationValid(const Vector2&) const {
    return true;
}

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

void Graphic::Serialize(Fields& f) {
    f.Field("color", color_);
    f.Field("raycastTarget", raycastTarget_);
    std::string path = material_ ? material_->path() : std::string();
    f.Asset("material", path);
    // An empty path leaves the current material in place; a path that fails to load is logged and
    // clears it.
    if (f.reading() && !path.empty()) {
        auto m = Resources::Load<Material>(path);
        if (!m) Log::Error("material " + path + " not found for " + gameObject()->FullPath());
        setMaterial(m);
    }
}

}  // namespace engine
