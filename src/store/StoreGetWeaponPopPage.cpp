/*
 * Shows one newly won weapon and can equip it at once. Init resolves the props, revision and
 * weapon records from two ids, fills the widgets that have data, and announces the page by event.
 * The equip button looks for an owned copy in StorageManager, sends the request and closes the
 * page without waiting. The answers therefore arrive in static methods, which both lead to the
 * main page.
 */
#include "store/StoreGetWeaponPopPage.h"

#include "armory/StorageManager.h"
#include "armory/WeaponPosType.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "resources/ResUtil.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StoreGetWeaponPopPage =
    engine::ComponentRegistry::Register<StoreGetWeaponPopPage>("StoreGetWeaponPopPage");

// Missing options, a short list and a value of another type all give 0. The pointer form of
// any_cast returns null on a type mismatch instead of throwing, and it wants exactly int: a stored
// int64_t also reads as 0.
int IntAt_StoreGetWeaponPopPage(const MaybeOptions& options, size_t i) {
    if (!options || options->size() <= i) return 0;
    const int* value = std::any_cast<int>(&(*options)[i]);
    return value ? *value : 0;
}

const std::string kShowEvent = "StoreGetWeaponPopPageShow";

void Note_StoreGetWeaponPopPage(const std::string& text) {
    engine::Trace::Line("popup", "StoreGetWeaponPopPage " + text);
}
}  // namespace

StoreGetWeaponPopPage::StoreGetWeaponPopPage() {
    RegisterMethod("OkBtnClicked", [this] { OkBtnClicked(); });
    RegisterMethod("EquipBtnClicked", [this] { EquipBtnClicked(); });
}

void StoreGetWeaponPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    _weaponId = IntAt_StoreGetWeaponPopPage(options, 0);
    _revId = IntAt_StoreGetWeaponPopPage(options, 1);
    _props = StorageManager::Instance().GetProps(_weaponId);
    // Props that StorageManager does not return are looked up in the table itself.
    if (!_props) _props = Wexlo::DAO<Wexlo::Props>::GetById(_weaponId);
    _propsRev = Wexlo::DAO<Wexlo::PropsRev>::GetById(_revId);
    _weaponinfo = _props ? Wexlo::DAO<Wexlo::WeaponInfo>::GetById(_props->id) : nullptr;
    if (!_props) engine::Log::Error("StoreGetWeaponPopPage: no props " + std::to_string(_weaponId));

    // Without a revision the colour is that of appraise 0. The name and the frame share it.
    const engine::Color color = Wexlo::ResUtil::GetWeaponColorByPropColor(_propsRev ? _propsRev->appraise : 0);
    if (_props && weaponIcon) weaponIcon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(_props->icon, true, false));
    if (_weaponinfo && weaponType) weaponType->Key(_weaponinfo->type_desc);
    if (_props && weaponName) {
        weaponName->Key(_props->name);
        if (engine::Text* text = weaponName->OriginalText()) text->setColor(color);
    }
    if (starLvWidget) starLvWidget->SetShowLv(_propsRev ? _propsRev->star : 0);
    if (frame) frame->setColor(color);
    Note_StoreGetWeaponPopPage("shows weapon " + std::to_string(_weaponId) + " revision " +
                               std::to_string(_revId));
    // Sent last, so that listeners find the fields and widgets filled. The payload is a raw
    // pointer to this page and must not be kept beyond its life.
    EventDispatcher::SendEvent(kShowEvent, Options{std::any(this)});
}

void StoreGetWeaponPopPage::Start() {
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::Ef_Obtain_Gun, 1.0f, false);
}

void StoreGetWeaponPopPage::OkBtnClicked() {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_DAW_AchiveAward_Close, Options{});
    PopPageBase::Close();
}

// Compares props ids but returns the dictionary key. With key 7 holding props 101 and key 9
// holding props 205, a _weaponId of 205 gives 9. If several copies are owned, the first one in
// iteration order is taken.
int StoreGetWeaponPopPage::OwnedWeaponKey() const {
    for (const auto& [key, weapon] : StorageManager::Instance().weaponDict)
        if (weapon && weapon->propsCfg && weapon->propsCfg->id == _weaponId) return key;
    return 0;
}

void StoreGetWeaponPopPage::EquipBtnClicked() {
    const int key = OwnedWeaponKey();
    if (key != 0) {
        Note_StoreGetWeaponPopPage("equips weapon " + std::to_string(key));
        // Neither callback captures the page, because it is closed just below, possibly before the
        // answer comes.
        StorageManager::Instance().ReqEquipWeaponChange(
            0, static_cast<int>(WeaponPosType::Primary), key, &StoreGetWeaponPopPage::EquipSuccess,
            [](int code) { EquipFailed(code, "the equip request was not sent"); });
    } else {
        Note_StoreGetWeaponPopPage("has no owned weapon " + std::to_string(_weaponId) + " to equip");
        // With nothing to equip, the player still goes on to the main page.
        EquipSuccess();
    }
    PopPageBase::Close();
}

void StoreGetWeaponPopPage::EquipSuccess() {
    PageManager::Instance().GoPage("GameMainPage", std::nullopt);
}

void StoreGetWeaponPopPage::EquipFailed(int code, const std::string& message) {
    // The failure is only traced; the player is taken to the same page as after a success.
    Note_StoreGetWeaponPopPage("equip failed (" + std::to_string(code) + "): " + message);
    PageManager::Instance().GoPage("GameMainPage", std::nullopt);
}

void StoreGetWeaponPopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("weaponIcon", weaponIcon);
    fields.Ref("frame", frame);
    fields.Ref("weaponType", weaponType);
    fields.Ref("weaponName", weaponName);
    fields.Ref("starLvWidget", starLvWidget);
    fields.Ref("_ok", _ok);
    fields.Ref("_equip", _equip);
}
