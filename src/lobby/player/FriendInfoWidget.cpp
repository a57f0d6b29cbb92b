/*
 * Shows an avatar through a nested icon widget and draws the VIP badge itself.
 */
#include "lobby/player/FriendInfoWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_FriendInfoWidget =
    engine::ComponentRegistry::Register<FriendInfoWidget>("FriendInfoWidget");
}

void FriendInfoWidget::Refresh(const std::string& icon, int vip) {
    // -1 matches neither branch of PlayerIconWidget::Refresh, so the icon's own badge is left
    // untouched; 0 would hide it.
    if (_playerIcon) _playerIcon->Refresh(icon, -1);
    const bool shown = vip >= 1;
    if (_vipBg) _vipBg->SetActive(shown);
    if (shown && _lbVip) _lbVip->setText(PlayerIconWidget::VipText(vip));
}

void FriendInfoWidget::Serialize(engine::Fields& f) {
    f.Ref("_playerIcon", _playerIcon);
    f.Ref("_vipBg", _vipBg);
    f.Ref("_lbVip", _lbVip);
}
