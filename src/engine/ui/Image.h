#pragma once
// A UI image: sprite (or an override sprite shown instead), colour and fill.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    // --- sprite ---
    std::shared_ptr<Sprite> sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // By resource path; a path with no sprite clears it and is logged.
    bool SetSprite(const std::string& path);
    std::shared_ptr<Sprite> overrideSprite() const { return overrideSprite_; }
    void setOverrideSprite(std::shared_ptr<Sprite> sprite) { overrideSprite_ = std::move(sprite); }
    // The one shown: the override sprite when set, else the sprite.
    std::shared_ptr<Sprite> activeSprite() const;
    // The rectangle takes the shown sprite's pixel size.
    void SetNativeSize();

    // --- fill ---
    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to 0-1
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    void Serialize(Fields& fields) override;

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;  // edge or corner the fill starts from, per method
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
