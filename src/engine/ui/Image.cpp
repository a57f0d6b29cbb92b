/*
 * Adds sprites and fill to Graphic. Sprites are loaded by path or set directly, activeSprite picks
 * the one shown, and SetNativeSize sizes the rectangle from that choice.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
const bool registered_Image = ComponentRegistry::Register<Image>("Image");
}

bool Image::SetSprite(const std::string& path) {
    sprite_ = Resources::Load<Sprite>(path);
    if (!sprite_)
        Log::Error("sprite " + path + " not found for " + (gameObject() ? gameObject()->FullPath() : "?"));
    return sprite_ != nullptr;
}

std::shared_ptr<Sprite> Image::activeSprite() const {
    // An override that is no longer live falls back to the plain sprite, and that to null.
    if (IsLive(overrideSprite_)) return overrideSprite_;
    return IsLive(sprite_) ? sprite_ : nullptr;
}

void Image::SetNativeSize() {
    auto s = activeSprite();
    auto* r = rectTransform();
    if (!s || !r) return;
    // With both anchors at one point the size delta is the whole size, not an addition to a
    // stretched parent span.
    r->setAnchorMax(r->anchorMin());
    r->setSizeDelta(s->size);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Serialize(Fields& f) {
    Graphic::Serialize(f);
    std::string path = sprite_ ? sprite_->path() : std::string();
    f.Asset("sprite", path);
    if (f.reading() && !path.empty()) SetSprite(path);
    f.Field("type", type_);
    f.Field("fillAmount", fillAmount_);
    // Reading bypassed the setter, so the value is clamped here: a stored 1.5 becomes 1.
    if (f.reading()) setFillAmount(fillAmount_);
    f.Field("fillMethod", fillMethod_);
    f.Field("fillOrigin", fillOrigin_);
    f.Field("fillClockwise", fillClockwise_);
    f.Field("preserveAspect", preserveAspect_);
}

}  // namespace engine
