/*
 * Passes pointer events on to three UI events: down invokes m_OnLongpress, up invokes m_OnUp and
 * click invokes m_OnClick. Press and release call their listeners before changing isPointDown, so
 * a listener of m_OnUp that reads the flag still sees the state from before the release.
 */
#include "ui/widgets/buttons/OverrideButton.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {
const bool registered_OverrideButton = engine::ComponentRegistry::Register<OverrideButton>("OverrideButton");
}

void OverrideButton::SetHighLight(bool on) {
    // Switching off clears the override and leaves the image's own sprite untouched.
    if (_image) _image->setOverrideSprite(on ? _highLightSprite : nullptr);
}

void OverrideButton::OnPointerDown(engine::PointerEventData&) {
    m_OnLongpress.Invoke();
    isPointDown = true;
    lastInvokeTime = engine::Time::time();
}

void OverrideButton::OnPointerUp(engine::PointerEventData&) {
    m_OnUp.Invoke();
    isPointDown = false;
}

void OverrideButton::OnPointerClick(engine::PointerEventData&) {
    m_OnClick.Invoke();
}

// Leaving the button clears the pressed flag without invoking m_OnUp, so listeners are not told of
// a release here.
void OverrideButton::OnPointerExit(engine::PointerEventData&) {
    isPointDown = false;
}

void OverrideButton::Serialize(engine::Fields& f) {
    f.Field("interval", interval);
    f.Ref("_image", _image);
    // The sprite is stored as its path and loaded again on reading; an empty path gives no
    // highlight sprite.
    std::string sprite = _highLightSprite ? _highLightSprite->path() : "";
    f.Asset("_highLightSprite", sprite);
    if (f.reading()) _highLightSprite = sprite.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(sprite);
    m_OnLongpress.Serialize(f, "m_OnLongpress", gameObject());
    m_OnUp.Serialize(f, "m_OnUp", gameObject());
    m_OnClick.Serialize(f, "m_OnClick", gameObject());
}
