#pragma once
// A number text that counts up to its value, one step per frame, in about a hundred steps.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class TextValueCtrl : public engine::Behaviour {
public:
    // Started by the caller; a value of 0 or less changes nothing.
    engine::Routine StartChange(int32_t a);

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> _text;
    std::string info = "+";  // put before the number
};
