#pragma once
// Holds the loading screen's tip label for the page that fills it.
#include "engine/core/Behaviour.h"

class Label;

class TipsUtils : public engine::Behaviour {
public:
    void Start() override {}
    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> _loadingTips;
};
