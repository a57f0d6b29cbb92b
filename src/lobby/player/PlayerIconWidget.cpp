/*
 * Shows a VIP badge on a player icon, with the level's sign choosing between show, hide and leave
 * alone. Awake finds the text component beside the badge label, and Refresh writes both.
 */
#include "lobby/player/PlayerIconWidget.h"

#include "core/Assert.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_PlayerIconWidget =
    engine::ComponentRegistry::Register<PlayerIconWidget>("PlayerIconWidget");
}

void PlayerIconWidget::Awake() {
    if (_vip) _vipLab = _vip->gameObject()->GetComponent<engine::Text>();
}

// Above 0 the badge is filled and shown, 0 hides it, and a negative level leaves it as it was,
// which FriendInfoWidget relies on.
void PlayerIconWidget::Refresh(const std::string& /*url*/, int vip) {
    if (_loading) _loading->SetActive(true);
    if (vip > 0) {
        const std::string badge = VipText(vip);
        if (_vip) _vip->setText(badge);
        if (_vipLab) _vipLab->setText(badge);
        if (_vipBgImg) _vipBgImg->gameObject()->SetActive(true);
    } else if (vip == 0) {
        if (_vipBgImg) _vipBgImg->gameObject()->SetActive(false);
    }
}

// Static, so FriendInfoWidget can build the same localized badge text without an icon.
std::string PlayerIconWidget::VipText(int vip) {
    return Assert::Format(Wexlo::Localization::GetText("charge008"), {std::to_string(vip)});
}

void PlayerIconWidget::Serialize(engine::Fields& f) {
    f.Ref("_icon", _icon);
    f.Ref("_loading", _loading);
    f.Ref("_vip", _vip);
    f.Ref("_vipBgImg", _vipBgImg);
}
