#pragma once
// The one label inside the gold pig's pop-up, written once when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class GoldPigPopPage : public engine::Behaviour {
public:
    void Start() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> label;
};
