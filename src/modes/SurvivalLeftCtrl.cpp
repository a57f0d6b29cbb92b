/*
 * Fills three item slots and a weapon icon from the player's role data and keeps them current
 * through events. Start does the first refresh of both; after that the panel changes when one of
 * its events arrives, and it is subscribed only between OnEnable and OnDisable. Each refresh reads
 * the role, the storage and the item table afresh, so a sender passes no data except the index of
 * the highlight.
 */
#include "modes/SurvivalLeftCtrl.h"

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/ItemRecords.h"
#include "data/records/StoreRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_SurvivalLeftCtrl =
    engine::ComponentRegistry::Register<SurvivalLeftCtrl>("SurvivalLeftCtrl");

// One slot's widgets for the length of a single refresh. The pointers are borrowed and may be
// null; entry is a reference, so ShowSlot writes straight into the matching PropInfo member.
struct Slot_SurvivalLeftCtrl {
    int itemId;
    engine::Image* icon;
    engine::Text* count;
    engine::SceneObject* filled;
    engine::SceneObject* empty;
    std::shared_ptr<PropInfo>& entry;
};

// A slot counts as filled only with an item row, a storage entry and at least one equipped piece:
// an item with equipedCount 0 gets the empty look, one with 3 shows its icon and "3".
void ShowSlot(Slot_SurvivalLeftCtrl& slot) {
    const auto* row = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(slot.itemId);
    const std::shared_ptr<PropInfo>* found = nullptr;
    if (row) {
        found = StorageManager::Instance().consumableDict.Find(row->id);
        slot.entry = found ? *found : nullptr;
    }
    const bool filled = row && slot.entry && slot.entry->equipedCount >= 1;
    if (filled) {
        if (slot.icon) slot.icon->setSprite(Wexlo::ResUtil::GetItemBigIconById(row->icon));
        if (slot.count) slot.count->setText(std::to_string(slot.entry->equipedCount));
    }
    if (slot.filled) slot.filled->SetActive(filled);
    if (slot.empty) slot.empty->SetActive(!filled);
}
}  // namespace

void SurvivalLeftCtrl::RefreshItems() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    if (!role) return;
    const auto& srv = role->srvData;
    Slot_SurvivalLeftCtrl slots[] = {
        {srv.primarySkill, prop1.get(), propnum1.get(), stage1.get(), NoStage1.get(), PropInfo1},
        {srv.secondarySkill, prop2.get(), propnum2.get(), stage2.get(), NoStage2.get(), PropInfo2},
        {srv.tertiaryskill, prop3.get(), propnum3.get(), stage3.get(), NoStage3.get(), PropInfo3},
    };
    std::string shown;
    for (Slot_SurvivalLeftCtrl& slot : slots) {
        ShowSlot(slot);
        // The state is read back from the filled object, so a slot without that object is logged
        // as "empty". With items 5 and 7 in the outer slots the line reads "5, empty, 7".
        const bool filled = slot.filled && slot.filled->activeSelf();
        shown += (shown.empty() ? "" : ", ") + (filled ? std::to_string(slot.itemId) : std::string("empty"));
    }
    engine::Trace::Line("modes", "side panel: item slots " + shown);
}

// Follows the chain from primary weapon to weapon data, props and item row. A missing link ends
// the refresh and leaves the present sprite in place.
void SurvivalLeftCtrl::RefreshWeapon() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    if (!role || !WeaponSprite) return;
    auto& storage = StorageManager::Instance();
    auto weapon = storage.GetWeaponData(role->srvData.primary);
    if (!weapon || !weapon->weaponInfo) return;
    const Wexlo::Props* props = storage.GetProps(weapon->weaponInfo->id);
    const auto* row = props ? Wexlo::DAO<Wexlo::PurchaseItem>::GetById(props->id) : nullptr;
    if (!row) return;
    WeaponSprite->setSprite(Wexlo::ResUtil::GetPropIconByIconName(row->icon, true, false));
    engine::Trace::Line("modes", "side panel: weapon " + std::to_string(row->id) + " icon " + row->icon);
}

// An index outside the list, such as -1, switches every mark off.
void SurvivalLeftCtrl::SetLight(int index) {
    for (size_t i = 0; i < Light.size(); ++i)
        if (Light[i]) Light[i]->setEnabled(static_cast<int>(i) == index);
}

MaybeOptions SurvivalLeftCtrl::OnRefreshUI(bool, const MaybeOptions&) {
    RefreshItems();
    return std::nullopt;
}

MaybeOptions SurvivalLeftCtrl::OnRefreshWeapon(bool, const MaybeOptions&) {
    RefreshWeapon();
    return std::nullopt;
}

MaybeOptions SurvivalLeftCtrl::OnLight(bool, const MaybeOptions& options) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an event
    // without an int leaves the marks as they are.
    const int* index = options && !options->empty() ? std::any_cast<int>(&options->front()) : nullptr;
    if (index) SetLight(*index);
    return std::nullopt;
}

// Both directions walk the same table, so whatever is registered is also unregistered; a new event
// needs only a row here.
void SurvivalLeftCtrl::Listen(bool on) {
    const std::pair<const std::string*, MaybeOptions (SurvivalLeftCtrl::*)(bool, const MaybeOptions&)> events[] = {
        {&RefreshUIEvent, &SurvivalLeftCtrl::OnRefreshUI},
        {&RefreshWeaponEvent, &SurvivalLeftCtrl::OnRefreshWeapon},
        {&LightEvent, &SurvivalLeftCtrl::OnLight},
    };
    for (const auto& [name, handler] : events) {
        if (on) EventDispatcher::RegEvent(*name, engine::Handler::Of(this, handler));
        else EventDispatcher::UnRegEvent(*name, engine::Handler::Of(this, handler));
    }
}

void SurvivalLeftCtrl::Start() {
    RefreshItems();
    RefreshWeapon();
}

void SurvivalLeftCtrl::OnEnable() {
    Listen(true);
}

void SurvivalLeftCtrl::OnDisable() {
    Listen(false);
}

void SurvivalLeftCtrl::Serialize(engine::Fields& fields) {
    fields.Ref("prop1", prop1);
    fields.Ref("prop2", prop2);
    fields.Ref("prop3", prop3);
    fields.Ref("propnum1", propnum1);
    fields.Ref("propnum2", propnum2);
    fields.Ref("propnum3", propnum3);
    fields.Ref("stage1", stage1);
    fields.Ref("stage2", stage2);
    fields.Ref("stage3", stage3);
    fields.Ref("NoStage1", NoStage1);
    fields.Ref("NoStage2", NoStage2);
    fields.Ref("NoStage3", NoStage3);
    fields.RefList("Light", Light);
    fields.Ref("WeaponSprite", WeaponSprite);
}
