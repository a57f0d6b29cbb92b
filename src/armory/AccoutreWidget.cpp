/*
 * Shows one slot and reports clicks on it by index. Init stores the index, the click callback and
 * the type that selects the icon, then draws the icon; the other refresh methods each update one
 * part of the slot. Image and text references may be unset, and each method skips the part it
 * lacks.
 */
#include "armory/AccoutreWidget.h"

#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_AccoutreWidget = engine::ComponentRegistry::Register<AccoutreWidget>("AccoutreWidget");
// The material count is orange while enough is held.
constexpr engine::Color kEnough{1, 0.47843137f, 0.007843138f, 1};
constexpr engine::Color kShort_AccoutreWidget{1, 0, 0, 1};
}  // namespace

AccoutreWidget::AccoutreWidget() {
    RegisterMethod("OnClick", [this] { OnClick(); });
}

void AccoutreWidget::Init(int idx, AccoutreWidgetClick routine, const std::vector<int>& attach) {
    _idx = idx;
    _delegate = std::move(routine);
    // The meaning of attach[0] depends on accoutreType, which therefore has to be set before Init;
    // an empty list keeps the type already stored.
    if (accoutreType == 1 && !attach.empty()) _type = attach[0];
    else if (accoutreType == 0 && !attach.empty()) _roletype = static_cast<Wexlo::RoleType>(attach[0]);
    RefreshIcon();
}

void AccoutreWidget::RefreshIcon() {
    if (!_iconImg) return;
    if (accoutreType == 1) {
        // Slots count from 0 but weapon part icons from 1.
        _iconImg->setSprite(Wexlo::ResUtil::GetWeaponWidgetIcon(_type, _idx + 1));
    } else if (accoutreType == 0) {
        // Mercenary pieces are numbered after the player's five.
        const int number = _idx + (_roletype == Wexlo::RoleType::Lansquenet ? 6 : 1);
        _iconImg->setSprite(
            Wexlo::ResUtil::GetPropIconByIconName("equip_" + engine::Format::Padded(number, 2), false, false));
    }
    _iconImg->SetNativeSize();
}

void AccoutreWidget::Refreshcurlv(int lv) {
    if (_curlv) _curlv->setText(std::to_string(lv));
}

void AccoutreWidget::OnClick() {
    // Calling an empty std::function would throw, so a slot without a callback ignores clicks.
    if (_delegate) _delegate(_idx);
}

void AccoutreWidget::SwitchState(bool selected) {
    if (_selectImg) _selectImg->gameObject()->SetActive(selected);
}

void AccoutreWidget::RefreshText() {
    if (!_txt) return;
    _txt->gameObject()->SetActive(true);
    _txt->setText(std::to_string(_materialCnt) + "/" + std::to_string(_needCnt));
    // Holding exactly the needed count is enough: 5/5 is orange, 4/5 red, and the initial 0/0
    // orange.
    _txt->setColor(_materialCnt < _needCnt ? kShort_AccoutreWidget : kEnough);
}

void AccoutreWidget::Serialize(engine::Fields& f) {
    f.Field("accoutreType", accoutreType);
    f.Ref("_selectImg", _selectImg);
    f.Ref("_txt", _txt);
    f.Ref("_bgImg", _bgImg);
    f.Ref("_bg1Img", _bg1Img);
    f.Ref("_iconImg", _iconImg);
    f.Ref("_curlv", _curlv);
    f.Ref("_selectCurlv", _selectCurlv);
}
