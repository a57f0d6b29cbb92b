/*
 * Shows the role's statistics by copying them from UserRoleManager into labels and a level bar.
 * Start fills both tabs and then opens the base one; from then on the refresh event refills both,
 * whichever is visible. Switching tabs only changes sprites and active panels, so it relies on the
 * hidden tab having been kept current. Awake and OnDestroy pair the event registration through
 * `_listening`.
 */
#include "lobby/player/RoleInfoWidget.h"

#include "armory/SpriteFields.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "progression/UserRoleInfo.h"
#include "progression/UserRoleManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_RoleInfoWidget = engine::ComponentRegistry::Register<RoleInfoWidget>("RoleInfoWidget");

// Labels are optional, so a template may leave some out.
void Set(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

// "0.00": two places, no thousands separator.
std::string Decimals(float value) {
    std::string text = engine::Format::Number(value, 2);
    // The number formatter can group thousands: "1,234.50" becomes "1234.50".
    std::erase(text, ',');
    return text;
}

// Takes a share, not a percentage: 0.25 gives "25.00%".
std::string Percent_RoleInfoWidget(float share) {
    return Decimals(share * 100) + "%";
}
}  // namespace

RoleInfoWidget::RoleInfoWidget() {
    RegisterMethod("BaseInfoBtnClicked", [this] { BaseInfoBtnClicked(); });
    RegisterMethod("DetailInfoBtnClicked", [this] { DetailInfoBtnClicked(); });
}

void RoleInfoWidget::Awake() {
    EventDispatcher::RegEvent(UIEventKeyDef::UI_MRP_Refresh,
                              engine::Handler::Of(this, &RoleInfoWidget::OnRefresh));
    // Remembers that there is a registration to undo, so OnDestroy does nothing for a widget whose
    // Awake did not run.
    _listening = true;
}

void RoleInfoWidget::OnDestroy() {
    if (!_listening) return;
    // Built from the same object and method as in Awake, so that it names the same registration.
    // Left in place, the dispatcher would keep a handler for a destroyed widget.
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_MRP_Refresh,
                                engine::Handler::Of(this, &RoleInfoWidget::OnRefresh));
    _listening = false;
}

void RoleInfoWidget::Start() {
    // Both tabs are filled before one is selected, because selecting does not load any values.
    UpdateBaseInfo();
    UpdateDetailInfo();
    BaseInfoBtnClicked();
}

MaybeOptions RoleInfoWidget::OnRefresh(bool, const MaybeOptions&) {
    UpdateBaseInfo();
    UpdateDetailInfo();
    // Gives the event's sender no result.
    return std::nullopt;
}

void RoleInfoWidget::UpdateBaseInfo() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    // Without a role the labels keep the text they had. A role that is present must also carry its
    // `roleAttr`, which is dereferenced below.
    if (!role) return;
    const auto& data = role->srvData;
    // The cast drops the fraction instead of rounding: a power of 1234.9 shows as 1234.
    Set(_battlePowerLabel, Wexlo::Localization::GetText("info001") + "  <color=red>" +
                               std::to_string(static_cast<int>(role->roleAttr->battlePower)) + "</color>");
    Set(_lvLabel, Wexlo::Localization::GetText("info004") + " " + std::to_string(data.lv));
    // The requirement is looked up under the next level: at level 5 the label shows the experience
    // held against the entry for level 6.
    const int need = UserRoleInfo::GetNeedExpByLv(data.lv + 1);
    Set(_lvExpLabel, std::to_string(data.exp) + " / " + std::to_string(need));
    if (_lvProgress) _lvProgress->setValue(UserRoleInfo::GetLvProgress(data.lv, data.exp));
    Set(_rankLabel, data.rankData.RankName);
    Set(_rankExpLabel, data.rankData.DescRankLv());
    Set(_danLabel, data.rankData.PvpRankName);
    Set(_danExpLabel, data.rankData.DescPvpRankLv());
}

void RoleInfoWidget::UpdateDetailInfo() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    if (!role) return;
    const auto& attr = *role->roleAttr;
    Set(_hpLabel, std::to_string(attr.maxHp));
    Set(_defenseLabel, engine::Format::General(attr.defense));
    Set(_critLabel, Percent_RoleInfoWidget(attr.critRate));
    Set(_reloadSpeedLabel, Percent_RoleInfoWidget(attr.reloadSpeedFactor));
    Set(_porpCDLabel, Percent_RoleInfoWidget(attr.propCdFactor));
    // Unlike the two factors above, this one is first turned into a speed, and the label shows
    // that speed without a percent sign.
    Set(_moveSpeedLabel, Decimals(UserRoleInfo::GetMoveSpeedWithSpeedFactor(attr.moveSpeedFactor)));
    Set(_gearPowerLabel, std::to_string(attr.propStrength));
}

void RoleInfoWidget::BaseInfoBtnClicked() {
    Select(false);
}
void RoleInfoWidget::DetailInfoBtnClicked() {
    Select(true);
}

// One flag drives both buttons and both panels with opposite values, so the tabs cannot both be
// selected. Each part is checked by itself, so a missing panel does not stop the buttons from
// changing.
void RoleInfoWidget::Select(bool detail) {
    if (_baseInfoBtn) _baseInfoBtn->setSprite(detail ? _baseInfoBtnNormal : _baseInfoBtnLight);
    if (_detailInfoBtn) _detailInfoBtn->setSprite(detail ? _detailInfoBtnLight : _detailInfoBtnNormal);
    if (_baseInfo) _baseInfo->SetActive(!detail);
    if (_detailInfo) _detailInfo->SetActive(detail);
}

// The strings are the field names used for the stored data, "_porpCDLabel" included; renaming a
// member must leave its string alone. The sprites are shared pointers rather than Refs and go
// through their own helper.
void RoleInfoWidget::Serialize(engine::Fields& f) {
    f.Ref("_baseInfo", _baseInfo);
    f.Ref("_battlePowerLabel", _battlePowerLabel);
    f.Ref("_lvLabel", _lvLabel);
    f.Ref("_lvExpLabel", _lvExpLabel);
    f.Ref("_lvProgress", _lvProgress);
    f.Ref("_rankLabel", _rankLabel);
    f.Ref("_danLabel", _danLabel);
    f.Ref("_rankExpLabel", _rankExpLabel);
    f.Ref("_danExpLabel", _danExpLabel);
    f.Ref("_detailInfo", _detailInfo);
    f.Ref("_hpLabel", _hpLabel);
    f.Ref("_defenseLabel", _defenseLabel);
    f.Ref("_critLabel", _critLabel);
    f.Ref("_reloadSpeedLabel", _reloadSpeedLabel);
    f.Ref("_porpCDLabel", _porpCDLabel);
    f.Ref("_moveSpeedLabel", _moveSpeedLabel);
    f.Ref("_gearPowerLabel", _gearPowerLabel);
    f.Ref("_baseInfoBtn", _baseInfoBtn);
    f.Ref("_detailInfoBtn", _detailInfoBtn);
    armory::SpriteField(f, "_baseInfoBtnLight", _baseInfoBtnLight);
    armory::SpriteField(f, "_baseInfoBtnNormal", _baseInfoBtnNormal);
    armory::SpriteField(f, "_detailInfoBtnLight", _detailInfoBtnLight);
    armory::SpriteField(f, "_detailInfoBtnNormal", _detailInfoBtnNormal);
}
