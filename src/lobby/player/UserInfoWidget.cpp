/*
 * Fills the lobby summary from the current role and opens the detail page on a click. Start draws
 * at once; a later enabling only sets `_isDirty`, which LateUpdate turns into one redraw. No event
 * is listened to here, so a change of the role while the widget stays visible appears only after
 * another ShowUI call.
 */
#include "lobby/player/UserInfoWidget.h"

#include <any>

#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "progression/UserRoleInfo.h"
#include "progression/UserRoleManager.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_UserInfoWidget = engine::ComponentRegistry::Register<UserInfoWidget>("UserInfoWidget");
}

UserInfoWidget::UserInfoWidget() {
    RegisterMethod("OnClicked", [this] { OnClicked(); });
}

void UserInfoWidget::Start() {
    // From here on OnEnable may request redraws; the flag is cleared because the call below
    // already draws.
    _started = true;
    _isDirty = false;
    ShowUI();
}

void UserInfoWidget::OnEnable() {
    // The first showing is Start's; later ones wait for the late update, so one frame refreshes once.
    if (_started) _isDirty = true;
}

void UserInfoWidget::LateUpdate() {
    if (!_isDirty) return;
    // Cleared even if ShowUI finds no role, so the next attempt waits for the next enabling.
    _isDirty = false;
    ShowUI();
}

void UserInfoWidget::ShowUI() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    if (!role) return;
    const auto& data = role->srvData;
    if (_lvLabel) _lvLabel->setText(Wexlo::Localization::GetText("info004") + " " + std::to_string(data.lv));
    if (_nameLabel) _nameLabel->setText(data.name);
    if (_battlePowerLabel)
        _battlePowerLabel->setText(std::to_string(static_cast<int>(role->roleAttr->battlePower)));
    if (_fireLabel) _fireLabel->setText(std::to_string(role->GetRoleFire()));
    if (_lvProgress) _lvProgress->setValue(role->GetLvProgress());
    // The -1 leaves the icon's own badge untouched; this widget handles its separate badge below.
    if (_playerIcon) _playerIcon->Refresh(data.icon, -1);
    // The badge needs both its parts. At level 0 it is hidden and keeps its old text, which is
    // replaced before it can matter again.
    if (_vipBg && _lbVip) {
        _vipBg->SetActive(data.vip >= 1);
        if (data.vip >= 1) _lbVip->setText(PlayerIconWidget::VipText(data.vip));
    }
}

void UserInfoWidget::OnClicked() {
    PageManager::Instance().GoPage("DetailInfoPage", Options{std::any(0)});
}

void UserInfoWidget::Serialize(engine::Fields& f) {
    f.Ref("_lvLabel", _lvLabel);
    f.Ref("_nameLabel", _nameLabel);
    f.Ref("_battlePowerLabel", _battlePowerLabel);
    f.Ref("_fireLabel", _fireLabel);
    f.Ref("_lvProgress", _lvProgress);
    f.Ref("_playerIcon", _playerIcon);
    f.Ref("_vipBg", _vipBg);
    f.Ref("_lbVip", _lbVip);
    f.Ref("_HeadBtn", _HeadBtn);
}
