/*
 * Fills one calendar day cell and sends its item to listeners when it is pressed or left. Init
 * looks the item up by id and keeps the row, which Sent later packs together with the cell's
 * transform. Both handlers use the same event name, so the number of options tells showing from
 * hiding.
 */
#include "progression/signin/SignRewardItem1.h"

#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_SignRewardItem1 =
    engine::ComponentRegistry::Register<SignRewardItem1>("SignRewardItem1");

void SetShown_SignRewardItem1(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

SignRewardItem1::SignRewardItem1() {
    RegisterMethod("OnClick", [this] { OnClick(); });
    RegisterMethod("OnExit", [this] { OnExit(); });
}

void SignRewardItem1::Init(int id, int itemid, int /*dayCount*/, int flag, int totalCount, int vipl, int vipt) {
    // Level 3 with factor 2 gives "VIP3X2"; level 3 with factor 0 hides the badge.
    const bool vip = vipl != 0 && vipt != 0;
    SetShown_SignRewardItem1(_vipRoot, vip);
    if (vip && _vipAward) _vipAward->setText("VIP" + std::to_string(vipl) + "X" + std::to_string(vipt));
    _id = id;
    _itemid = itemid;
    SetShown_SignRewardItem1(_signFlag, flag == 2);
    SetShown_SignRewardItem1(_imgAni, flag == 3);
    _props = Wexlo::DAO<Wexlo::Props>::GetById(itemid);
    // The badge, mark and animation are already set here; without a row the colour, icon, count
    // and item mark stay as they were.
    if (!_props) return;
    if (_backGround) _backGround->setColor(Wexlo::ResUtil::GetColorByPropColor(_props->color));
    if (_giftIcon) _giftIcon->setSprite(Wexlo::ResUtil::GetSmallPropIconByProp(_props));
    if (_count) _count->setText("X" + std::to_string(totalCount));
    SetShown_SignRewardItem1(_itemFlag, _props->type == 4);
}

Options SignRewardItem1::Sent() const {
    // Both entries are plain pointers, and the row may be null, so a receiver has to check it.
    return {std::any(_props), std::any(&gameObject()->transform())};
}

void SignRewardItem1::OnClick() {
    _isClick = true;
    EventDispatcher::SendEvent("UI_Daily_sign", Sent());
}

void SignRewardItem1::OnExit() {
    Options options = Sent();
    // Added as an int, so a receiver must read it back with exactly that type.
    options.emplace_back(1);
    EventDispatcher::SendEvent("UI_Daily_sign", options);
}

void SignRewardItem1::Serialize(engine::Fields& fields) {
    fields.Ref("_itemFlag", _itemFlag);
    fields.Ref("_signFlag", _signFlag);
    fields.Ref("_backGround", _backGround);
    fields.Ref("_signButton", _signButton);
    fields.Ref("_count", _count);
    fields.Ref("_giftIcon", _giftIcon);
    fields.Ref("_vipAward", _vipAward);
    fields.Ref("_vipRoot", _vipRoot);
    fields.Ref("_imgAni", _imgAni);
}
