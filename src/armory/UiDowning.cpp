/*
 * Follows one weapon download at a time and reports its end through a callback.
 * CheckWeaponDownLoad either runs the callback at once or registers three handlers on the weapon's
 * record and shows the panel. Update then polls the downloader for progress, while NetFail and
 * NetNormal switch the panel between the notice and the bar. mIsDownLoadWeapon says whether a
 * download is being followed; completion and OnDisable both clear it.
 */
#include "armory/UiDowning.h"

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponDownloadOffer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_UiDowning = engine::ComponentRegistry::Register<UiDowning>("UiDowning");
}  // namespace

bool UiDowning::CheckWeaponDownLoad(int weaponId, std::function<void()> onDownSuc) {
    auto record = StorageManager::Instance().GetLocalWeaponData(weaponId);
    // An unknown id also gives false, but nothing is followed and onDownSuc is never called.
    if (!record) return false;
    if (record->IsWeaponDownloaded()) {
        if (onDownSuc) onDownSuc();
        return true;
    }
    mIsDownLoadWeapon = true;
    mSucCallBack = std::move(onDownSuc);
    gameObject()->SetActive(true);
    // Moving to another weapon takes the handlers off the old record before mObjectDownload, the
    // panel's link to it, is overwritten.
    if (mObjectDownload && mObjectDownload != record) UnRegister();
    mObjectDownload = record;
    mNameDownload = record->weaponInfo ? record->weaponInfo->prefab_name : std::string();
    if (!record->GetWeaponMultiDownloader()) record->InitWeaponDown();
    mMultiDownloader = record->GetWeaponMultiDownloader();
    record->RegistrationDownLoadComplete(engine::Handler::Of(this, &UiDowning::AddlistenWeaponDownComplete));
    record->RegistrationDownloadNetFail(engine::Handler::Of(this, &UiDowning::NetFail));
    record->RegistrationDownloadNetNormal(engine::Handler::Of(this, &UiDowning::NetNormal));
    // A download already running is joined through its existing downloader; otherwise one is
    // started, and the downloader it returns is the one Update reads.
    if (!record->IsDownloading()) mMultiDownloader = record->StartWeaponDown();
    ShowText(true);
    return false;
}

void UiDowning::UnRegister() {
    UnRegisterFrom(mObjectDownload.get());
}

void UiDowning::UnRegisterFrom(WeaponData* record) {
    if (!record) return;
    record->UnRegistrationDownLoadComplete(engine::Handler::Of(this, &UiDowning::AddlistenWeaponDownComplete));
    record->UnRegistrationDownloadNetFail(engine::Handler::Of(this, &UiDowning::NetFail));
    record->UnRegistrationDownloadNetNormal(engine::Handler::Of(this, &UiDowning::NetNormal));
}

void UiDowning::ShowText(bool on) {
    if (weaponDownText) weaponDownText->gameObject()->SetActive(on);
}

void UiDowning::Update() {
    if (!mIsDownLoadWeapon || !mMultiDownloader) return;
    if (weaponDownSlider) weaponDownSlider->setValue(mMultiDownloader->TotalProgress);
    // Nothing has arrived yet, so the text stays hidden instead of showing a zero count.
    if (mMultiDownloader->currentSize == 0) return ShowText(false);
    // While the notice is up the text stays hidden; without this test Update would bring it back
    // right after NetFail hid it.
    if (!NoticeShown()) ShowText(true);
    if (weaponDownText)
        weaponDownText->setText(
            WeaponDownloadOffer::Progress(mMultiDownloader->currentSize, mMultiDownloader->totalSize));
}

void UiDowning::NetFail(const std::string&) {
    if (NetworkAnomaly) NetworkAnomaly->SetActive(true);
    if (weaponDownSlider) weaponDownSlider->gameObject()->SetActive(false);
    ShowText(false);
}

void UiDowning::NetNormal(const std::string&) {
    if (NetworkAnomaly) NetworkAnomaly->SetActive(false);
    if (weaponDownSlider) weaponDownSlider->gameObject()->SetActive(true);
    ShowText(true);
}

void UiDowning::AddlistenWeaponDownComplete(const std::string& name) {
    if (name != mNameDownload) return;
    // Taken first: hiding the panel stops the following, and the callback may start another.
    auto callback = std::move(mSucCallBack);
    mSucCallBack = nullptr;
    // Cleared before the panel is hidden, so OnDisable returns early and the handlers are dealt
    // with below, after the callback.
    mIsDownLoadWeapon = false;
    const std::shared_ptr<WeaponData> ended = mObjectDownload;
    gameObject()->SetActive(false);
    if (callback) callback();
    // Only the ended download's handlers go: the callback may have begun following another one.
    if (!mIsDownLoadWeapon || mObjectDownload != ended) UnRegisterFrom(ended.get());
}

void UiDowning::AddlistenWeaponDownLoading(float progress) {
    ShowText(true);
    // The cast drops the fraction: 0.456 gives 45%.
    if (weaponDownText) weaponDownText->setText(std::to_string(static_cast<int>(progress * 100)) + "%");
}

void UiDowning::OnDisable() {
    if (!mIsDownLoadWeapon) return;
    mIsDownLoadWeapon = false;
    UnRegister();
}

void UiDowning::Serialize(engine::Fields& f) {
    f.Ref("weaponDownSlider", weaponDownSlider);
    f.Ref("weaponDownText", weaponDownText);
    f.Ref("NetworkAnomaly", NetworkAnomaly);
}
