/*
 * Fills one award slot that has two alternative layouts, Propobj and Weaponobj, and shows one
 * while hiding the other. RefreshUI picks the layout by whether the id has a WeaponInfo record. It
 * draws from the records that init looked up, so changing the ids without calling init again would
 * mix old and new data.
 */
#include "progression/awards/AllGameAwardItemWidgets.h"

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_AllGameAwardItemWidgets =
    engine::ComponentRegistry::Register<AllGameAwardItemWidgets>("AllGameAwardItemWidgets");

void SetActive_AllGameAwardItemWidgets(const engine::Ref<engine::SceneObject>& obj, bool on) {
    // The layout objects are optional, so an unassigned reference is skipped.
    if (obj) obj->SetActive(on);
}
}  // namespace

void AllGameAwardItemWidgets::init(int id, int revId, int num) {
    _id = id, _revId = revId, _num = num;
    _prop = StorageManager::Instance().GetProps(id);
    _propRev = revId >= 1 ? Wexlo::DAO<Wexlo::PropsRev>::GetById(revId) : nullptr;
    RefreshUI();
}

void AllGameAwardItemWidgets::RefreshUI() {
    if (const auto* weapon = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(_id)) {
        SetActive_AllGameAwardItemWidgets(Propobj, false);
        SetActive_AllGameAwardItemWidgets(Weaponobj, true);
        if (WeaponIcon) {
            // Two sources are tried in order: the prop's icon_special, then the icon of the store
            // item with the same id. If neither gives a sprite, a null one is set.
            Wexlo::ResUtil::SpritePtr sprite;
            if (_prop) sprite = Wexlo::ResUtil::GetPropIconByIconName(_prop->icon_special, true, true);
            if (!sprite)
                if (const auto* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(_id))
                    sprite = Wexlo::ResUtil::GetPropIconByIconName(goods->icon, true, false);
            WeaponIcon->setSprite(sprite);
        }
        if (WeaponText) WeaponText->setText(Wexlo::Localization::GetText(weapon->name));
        return;
    }
    SetActive_AllGameAwardItemWidgets(Propobj, true);
    SetActive_AllGameAwardItemWidgets(Weaponobj, false);
    if (Num) Num->setText(std::to_string(_num));
    if (ItemIcon) ItemIcon->setSprite(Wexlo::ResUtil::GetBigPropIconByPropId(_id));
    // Only an award with a variant record goes on to the colour and the tilt. Its appraise value
    // is first mapped to a prop colour code, and that code to the line colour.
    if (!_propRev) return;
    if (ItemIconColor)
        ItemIconColor->setColor(Wexlo::ResUtil::GetLineColorByPropColor(
            WeaponData::GetWeaponColorWithStarLv(_propRev->appraise)));
    if (ItemIcon) {
        auto& t = ItemIcon->gameObject()->transform();
        // This changes the transform of the icon's own object, so anything parented to it is
        // turned and shrunk as well.
        t.setLocalEulerAngles({0, 0, -36});
        t.setLocalScale({0.2f, 0.2f, 1});
    }
}

void AllGameAwardItemWidgets::Serialize(engine::Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Ref("ItemIcon", ItemIcon);
    fields.Ref("ItemIconColor", ItemIconColor);
    fields.Ref("Num", Num);
    fields.Ref("WeaponIcon", WeaponIcon);
    fields.Ref("WeaponText", WeaponText);
    fields.Ref("Propobj", Propobj);
    fields.Ref("Weaponobj", Weaponobj);
}
