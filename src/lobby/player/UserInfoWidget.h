#pragma once
// The player's summary on lobby screens: level, name, battle power, the primary gun's power, the
// level bar, the avatar and the VIP badge. It refreshes when it first starts and, after being
// hidden and shown again, once on the next late update.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/player/PlayerIconWidget.h"

class UserInfoWidget : public engine::Behaviour {
public:
    UserInfoWidget();

    // Fills every part from the player's role; nothing before sign-in.
    void ShowUI();
    // Opens "DetailInfoPage" with [0].
    void OnClicked();

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> _lvLabel, _nameLabel, _battlePowerLabel, _fireLabel;
    engine::Ref<engine::Slider> _lvProgress;
    engine::Ref<PlayerIconWidget> _playerIcon;
    engine::Ref<engine::SceneObject> _vipBg;  // optional badge, with `_lbVip`
    engine::Ref<engine::Text> _lbVip;
    engine::Ref<engine::SceneObject> _HeadBtn;
    bool _isDirty = false;  // shown again since the last refresh

private:
    bool _started = false;
};
