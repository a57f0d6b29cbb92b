#pragma once
// A UI element showing a texture as it is (a render texture is a Texture): no sprite, no fill.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // By resource path; a path with no texture clears it and is logged.
    bool SetTexture(const std::string& path);
    // The rectangle takes the texture's pixel size.
    void SetNativeSize();

    void Serialize(Fields& fields) override;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
