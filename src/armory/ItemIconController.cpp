/*
 * Fills an award icon and its detail panel from one item record, and shows the panel between
 * pointer down and pointer up or exit. The overload taking an id looks the record up and hands it
 * to the one taking a record, which does all the drawing. Every widget is optional: an unbound one
 * is skipped, so templates with fewer parts can share the code.
 */
#include "armory/ItemIconController.h"

#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_ItemIconController =
    engine::ComponentRegistry::Register<ItemIconController>("ItemIconController");

const char* PropTypeName(int type) {
    // A number outside the enumerators matches no case and reaches the empty string below. With no
    // default label, compilers can warn when a new PropType is not handled here.
    switch (static_cast<PropType>(type)) {
        case PropType::Unknow: return "Unknow";
        case PropType::Weapon: return "Weapon";
        case PropType::Aide: return "Aide";
        case PropType::Consumable: return "Consumable";
        case PropType::Fragment: return "Fragment";
        case PropType::Material: return "Material";
        case PropType::Vehicle: return "Vehicle";
        case PropType::VehicleWeapon: return "VehicleWeapon";
        case PropType::Avatar: return "Avatar";
        case PropType::HWeapon: return "HWeapon";
    }
    return "";
}
}  // namespace

void ItemIconController::Init(int id, int count) {
    if (const Wexlo::Props* record = Wexlo::DAO<Wexlo::Props>::GetById(id)) Init(*record, count);
}

void ItemIconController::Init(const Wexlo::Props& record, int count) {
    // Set both ways, so a reused icon loses the fragment mark when its next item is of another
    // kind.
    if (_fragment) _fragment->gameObject()->SetActive(record.type == static_cast<int>(PropType::Fragment));
    auto icon = Wexlo::ResUtil::GetSmallPropIconByProp(&record);
    if (_icon) _icon->setSprite(icon);
    if (_detail_item_icon) _detail_item_icon->setSprite(icon);
    if (_count) _count->setText(std::to_string(count));
    // One quality colour, taken from the record's color, tints both backgrounds and the detail
    // name.
    const engine::Color quality = Wexlo::ResUtil::GetColorByPropColor(record.color);
    if (_detail_item_bg) _detail_item_bg->setColor(quality);
    if (_bg) _bg->setColor(quality);
    if (_detail_type) _detail_type->setText(Wexlo::Localization::GetText(record.tname));
    if (_detail_name) {
        _detail_name->setText(Wexlo::Localization::GetText(record.name));
        _detail_name->setColor(quality);
    }
    if (_detail_desc) _detail_desc->setText(Wexlo::Localization::GetText(record.desc));
}

void ItemIconController::OnPointerDown(engine::PointerEventData&) {
    ShowDetail(true);
}

void ItemIconController::OnPointerUp(engine::PointerEventData&) {
    ShowDetail(false);
}

void ItemIconController::OnPointerExit(engine::PointerEventData&) {
    // A pointer that slides off the icon closes the panel as well, without waiting for the
    // release.
    ShowDetail(false);
}

void ItemIconController::ShowDetail(bool on) {
    if (_detail) _detail->SetActive(on);
}

std::string ItemIconController::GetIconName(const Wexlo::Props& record) {
    std::string name;
    // Weapons are named by id and ignore their icon column: weapon 1001 gives
    // "Textures/Common/Accoutre/iteml_icon_1001". Other items use that column, with "equip_01"
    // when it is empty.
    if (record.type == static_cast<int>(PropType::Weapon)) name = "iteml_icon_" + std::to_string(record.id);
    else name = record.icon.empty() ? "equip_01" : record.icon;
    return "Textures/Common/Accoutre/" + name;
}

std::string ItemIconController::GetTypeName(const Wexlo::Props& record) {
    return PropTypeName(record.type);
}

void ItemIconController::Serialize(engine::Fields& f) {
    f.Ref("_bg", _bg);
    f.Ref("_icon", _icon);
    f.Ref("_count", _count);
    f.Ref("_fragment", _fragment);
    f.Ref("_detail", _detail);
    f.Ref("_detail_item_bg", _detail_item_bg);
    f.Ref("_detail_item_icon", _detail_item_icon);
    f.Ref("_detail_name", _detail_name);
    f.Ref("_detail_type", _detail_type);
    f.Ref("_detail_desc", _detail_desc);
}
