#pragma once
// A drag area that turns the player's drags into bus events (the battle's look-around pad): each
// drag sends `_contend` with the pointer's movement.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class AddListener : public engine::Behaviour {
public:
    AddListener();
    void Awake() override;
    // Sends `_contend` with no options.
    void OnClick();
    void Serialize(engine::Fields& fields) override;

    std::string _contend;  // the bus event
    // Template references kept for the screens that carry them; nothing here reads them.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> _center;
    engine::Ref<engine::SceneObject> deltapos;
};
