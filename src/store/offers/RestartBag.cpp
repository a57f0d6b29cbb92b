/*
 * Draws the offer of a single weapon and leads on to its armory page. Opening stores the weapon
 * and then settles between two states, the model in the viewer or a button that offers the
 * download. Pressing that button runs the same choice again with a flag set, so both routes share
 * one method. The weapon pointer is the state everything depends on and stays null when the
 * options hold no weapon.
 */
#include "store/offers/RestartBag.h"

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponDownloadOffer.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "store/offers/OfferView.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_RestartBag = engine::ComponentRegistry::Register<RestartBag>("RestartBag");
const bool gunMakerRegistered = engine::ComponentRegistry::Register<GunMaker>("GunMaker");
}  // namespace

RestartBag::RestartBag() {
    RegisterMethod("EnterDownloadBtnClick", [this] { EnterDownloadBtnClick(); });
    RegisterMethod("OnClickEnetr", [this] { OnClickEnetr(); });
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
}

void RestartBag::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    if (!options || options->empty()) return;
    weaponInfo = offerview::WeaponOption(options->front());
    // Without a weapon the page stays as its template left it, and Download would return at once
    // as well.
    if (!weaponInfo) return;
    offerview::SetShown(Weapon.get(), true);
    if (LookBtn) offerview::SetShown(LookBtn->gameObject(), true);
    Download();
    if (Title) Title->Text(Wexlo::Localization::GetText(weaponInfo->name));
    engine::Trace::Line("popup", "RestartBag offers weapon " + std::to_string(weaponInfo->id));
}

void RestartBag::Download() {
    if (!weaponInfo) return;
    auto data = StorageManager::Instance().GetLocalWeaponData(weaponInfo->id);
    // A requested download counts like a finished one, so the viewer is called even while the
    // local data does not yet report the weapon as downloaded.
    if ((data && data->IsWeaponDownloaded()) || isEnterDownload) {
        if (EnterDownloadBtn) offerview::SetShown(EnterDownloadBtn->gameObject(), false);
        if (player3DShow) player3DShow->ShowWeaponWichCheck(weaponInfo->id, nullptr, false, false, true, true, false);
        return;
    }
    if (EnterDownloadBtn) offerview::SetShown(EnterDownloadBtn->gameObject(), true);
    if (EnterDownloadText) EnterDownloadText->setText(WeaponDownloadOffer::Text(weaponInfo));
}

void RestartBag::EnterDownloadBtnClick() {
    // Set before Download runs; otherwise it would take the offer branch and show the button
    // again.
    isEnterDownload = true;
    if (EnterDownloadBtn) offerview::SetShown(EnterDownloadBtn->gameObject(), false);
    Download();
}

void RestartBag::OnClickEnetr() {
    PageManager::Instance().GoPage("WeaponSystemPage", Options{std::any(weaponInfo)});
    Close();
}

void RestartBag::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("Weapon", Weapon);
    fields.Ref("LookBtn", LookBtn);
    fields.Ref("Title", Title);
    fields.Ref("player3DShow", player3DShow);
    fields.Ref("EnterDownloadBtn", EnterDownloadBtn);
    fields.Ref("EnterDownloadText", EnterDownloadText);
}
