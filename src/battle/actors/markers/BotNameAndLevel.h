#pragma once
// A name, level and icon label.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BotNameAndLevel : public engine::Behaviour {
public:
    void SetName(const std::string& text);
    void SetLevel(const std::string& text);
    // A name without a sprite leaves the icon as it was.
    void SetIcon(const std::string& name);
    // Six hex digits, optionally after "#" or "0x"; white without a colour.
    void SetColor(const std::string& colour);
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Text> botName, level;
    engine::Ref<engine::Image> icon;
};
