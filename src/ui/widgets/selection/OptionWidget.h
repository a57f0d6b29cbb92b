#pragma once
// A two-state switch (settings page): a knob that sits left for off and right for on, and two
// labels for the states' titles.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
}
class Label;

class OptionWidget : public engine::Behaviour {
public:
    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    bool State() const { return _bState; }
    void SetState(bool state);
    void SetPos();
    void SetTitle(const std::string& on, const std::string& off);

    engine::Ref<engine::Image> _bar;  // the knob
    std::vector<float> _pos;          // knob x for off and for on
    std::vector<engine::Ref<Label>> _onOff;
    bool _bState = true;
    float _currPos = 0;

private:
    void PlaceBar(float x);
};
