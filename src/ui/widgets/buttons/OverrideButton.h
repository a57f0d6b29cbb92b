#pragma once
// A pointer button with separate events for press, release and click (the fire and zoom buttons
// of the battle controls). A press reports once; holding it does not repeat.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Image;
}

class OverrideButton : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IPointerExitHandler {
public:
    void SetHighLight(bool on);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void Serialize(engine::Fields& fields) override;

    float interval = 0.1f;
    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Sprite> _highLightSprite;
    engine::UIEvent<> m_OnLongpress, m_OnUp, m_OnClick;
    bool isPointDown = false;
    float lastInvokeTime = 0;  // game time of the last press
};
