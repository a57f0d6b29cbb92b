/*
 * Shows one owned weapon, looked up in StorageManager by the row id passed in the options. The
 * base class is initialised first, so the pop-up still opens when the id or the record is missing;
 * the weapon fields are then left as they were.
 */
#include "armory/ExchangeWeaponSuccPopPage.h"

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_ExchangeWeaponSuccPopPage =
    engine::ComponentRegistry::Register<ExchangeWeaponSuccPopPage>("ExchangeWeaponSuccPopPage");
}

ExchangeWeaponSuccPopPage::ExchangeWeaponSuccPopPage() {
    RegisterMethod("OKBtnClicked", [this] { OKBtnClicked(); });
}

void ExchangeWeaponSuccPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    // The pointer form of any_cast yields null for a value that is not exactly an int, where the
    // reference form would throw. Missing options, an empty list and a wrong type thus all end in
    // the logged return.
    const int* id = options && !options->empty() ? std::any_cast<int>(&options->front()) : nullptr;
    if (!id) {
        engine::Log::Error("ExchangeWeaponSuccPopPage: opened without a weapon row id");
        return;
    }
    _weaponSrvId = *id;
    _weaponData = StorageManager::Instance().GetWeaponData(_weaponSrvId);
    if (!_weaponData) return;
    if (weaponTypeName) weaponTypeName->Key(_weaponData->typeDesc);
    if (weaponName) {
        weaponName->Key(_weaponData->name);
        // The grade colour goes on the text component beneath the label, which may be absent.
        if (engine::Text* text = weaponName->OriginalText())
            text->setColor(Wexlo::ResUtil::GetWeaponColorByPropColor(_weaponData->appraise));
    }
    if (_starLvWidget) _starLvWidget->SetShowLv(_weaponData->Star());
    engine::Trace::Line("popup", "ExchangeWeaponSuccPopPage shows weapon " + std::to_string(_weaponSrvId));
}

void ExchangeWeaponSuccPopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("weaponTypeName", weaponTypeName);
    fields.Ref("weaponName", weaponName);
    fields.Ref("_starLvWidget", _starLvWidget);
}
