#pragma once
// A note left on a template for whoever edits it; nothing reads it.
#include <string>

#include "engine/core/Behaviour.h"

class SelfDescription : public engine::Behaviour {
public:
    void Serialize(engine::Fields& fields) override;

    std::string description;
};
