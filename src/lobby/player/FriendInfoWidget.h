#pragma once
// Another player's avatar and VIP badge; no screen shows one yet.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "lobby/player/PlayerIconWidget.h"

class FriendInfoWidget : public engine::Behaviour {
public:
    // The avatar without its own badge; this widget's badge for a VIP level of 1 or more.
    void Refresh(const std::string& icon, int vip);

    void Serialize(engine::Fields& fields) override;

    engine::Ref<PlayerIconWidget> _playerIcon;
    engine::Ref<engine::SceneObject> _vipBg;
    engine::Ref<engine::Text> _lbVip;
};
