#pragma once
// A wire box drawn in the design view only, to place things by; nothing at run time.
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

class ShowBox : public engine::Behaviour {
public:
    void Serialize(engine::Fields& fields) override;

    engine::Vector3 size{1, 1, 1};
    engine::Color color;
};
