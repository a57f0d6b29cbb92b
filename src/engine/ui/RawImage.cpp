/*
 * Adds a texture to Graphic, loaded by path through SetTexture both from code and when reading
 * fields; SetNativeSize then sizes the rectangle from it.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
const bool registered_RawImage = ComponentRegistry::Register<RawImage>("RawImage");
}

bool RawImage::SetTexture(const std::string& path) {
    // The old texture is replaced even when loading fails, leaving null and a false result.
    texture_ = Resources::Load<Texture>(path);
    if (!texture_)
        Log::Error("texture " + path + " not found for " + (gameObject() ? gameObject()->FullPath() : "?"));
    return texture_ != nullptr;
}

void RawImage::SetNativeSize() {
    auto* r = rectTransform();
    if (!IsLive(texture_) || !r) return;
    // Joining the anchors makes the size delta below the full size.
    r->setAnchorMax(r->anchorMin());
    r->setSizeDelta(Vector2(static_cast<float>(texture_->width), static_cast<float>(texture_->height)));
}

void RawImage::Serialize(Fields& f) {
    Graphic::Serialize(f);
    std::string path = texture_ ? texture_->path() : std::string();
    f.Asset("texture", path);
    if (f.reading() && !path.empty()) SetTexture(path);
}

}  // namespace engine
