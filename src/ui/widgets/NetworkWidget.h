#pragma once
// The network status corner: an icon, the network's name and the last ping.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NetworkWidget : public engine::Behaviour {
public:
    // Keeps the ping in milliseconds.
    void Refresh(int32_t ping) { _currentPing = ping; }

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> _imgNetIcon;
    engine::Ref<engine::Text> _lbNet, _lbPing;
    int32_t _currentPing = 0;
};
