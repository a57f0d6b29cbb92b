/*
 * Queues a chapter's download and passes its progress, network and completion events to listeners.
 * InitDownLoad must come first, as the loading, fail and normal registrations and StartDwonLoad do
 * nothing without a downloader. A successful download starts a routine that loads the interface
 * resources, and only then is completion raised.
 */
#include "battle/stage/ChapterItem.h"

#include "core/Singleton.h"
#include "resources/DownloadMgr.h"
#include "resources/HUtils.h"

namespace {

using Event_ChapterItem = engine::Event<const std::string&>;

void RegisterOne_ChapterItem(ChapterItem::Callback& kept, Event_ChapterItem& event,
                             const ChapterItem::Callback& listener) {
    // Each slot holds one listener; a second registration is ignored until the first is removed.
    if (kept) return;
    kept = listener;
    event += listener;
}

void UnregisterOne(ChapterItem::Callback& kept, Event_ChapterItem& event,
                   const ChapterItem::Callback& listener) {
    if (!kept) return;
    kept = ChapterItem::Callback();
    // The listener passed in is what leaves the event, so callers must hand over the same one they
    // registered.
    event -= listener;
}

}  // namespace

void ChapterItem::InitDownLoad(const std::string& assetName) {
    downloader = std::make_shared<FrameWork::HotUpdate::MultiDownloader>(
        assetName, FrameWork::HotUpdate::DownLoadType::Chapter);
    downloader->OnDownloadSuccess += Callback(engine::Handler::Of(this, &ChapterItem::OnDownLoadSuccess));
}

void ChapterItem::StartDwonLoad(const std::function<void()>& completeCallback) {
    if (!downloader) return;
    auto& mgr = FrameWork::HotUpdate::DownloadMgr::Instance();
    // An asset already loading or waiting is not queued twice, and completeCallback is not called
    // for the repeat.
    if (mgr.IsDownloadingAsset(downloader->AssetName()) || mgr.IsWillDownloadAsset(downloader->AssetName())) return;
    mgr.DownloadQueue.push_back(downloader);
    // Called as soon as the downloader is queued; the finished download is reported through
    // _downLoadComplate.
    if (completeCallback) completeCallback();
}

void ChapterItem::RegistrationDownLoad(const Callback& loadingCallback) {
    if (downloader) RegisterOne_ChapterItem(_loadingCallback, downloader->OnDownLoading, loadingCallback);
}
void ChapterItem::RegistrationDownLoadComplete(const Callback& loadCompleteCallback) {
    // This event belongs to the item itself, so registering works before InitDownLoad.
    RegisterOne_ChapterItem(_loadCompleteCallback, _downLoadComplate, loadCompleteCallback);
}
void ChapterItem::RegistrationDownLoadFail(const Callback& loadFaillCallback) {
    if (downloader)
        RegisterOne_ChapterItem(_loadFaillCallback, downloader->OnNetWorkTooLower, loadFaillCallback);
}
void ChapterItem::RegistrationDownLoadNormal(const Callback& NetNomralCallback) {
    if (downloader)
        RegisterOne_ChapterItem(_NetNomralCallback, downloader->OnNetWorkNormal, NetNomralCallback);
}
void ChapterItem::UnRegistrationDownLoad(const Callback& loadingCallback) {
    if (downloader) UnregisterOne(_loadingCallback, downloader->OnDownLoading, loadingCallback);
}
void ChapterItem::UnRegistrationDownLoadComplete(const Callback& loadCompleteCallback) {
    UnregisterOne(_loadCompleteCallback, _downLoadComplate, loadCompleteCallback);
}
void ChapterItem::UnRegistrationDownLoadFail(const Callback& loadFaillCallback) {
    if (downloader) UnregisterOne(_loadFaillCallback, downloader->OnNetWorkTooLower, loadFaillCallback);
}
void ChapterItem::UnRegistrationDownLoadNormal(const Callback& NetNomralCallback) {
    if (downloader) UnregisterOne(_NetNomralCallback, downloader->OnNetWorkNormal, NetNomralCallback);
}

void ChapterItem::OnDownLoadSuccess(const std::string& assetName) {
    FrameWork::detail::StartOnRoot(ELoadUiAbRes(assetName));
}

// The name is taken by value because the routine outlives the caller's reference across its waits.
engine::Routine ChapterItem::ELoadUiAbRes(std::string assetName) {
    co_await engine::WaitSeconds(0.5);
    co_await FrameWork::HotUpdate::HUtils::LoadUiAbRes(
        [this, assetName] {
            // Checked when loading ends, so a listener removed in the meantime also suppresses the
            // event.
            if (_loadCompleteCallback) _downLoadComplate.Raise(assetName);
        },
        false, ChapterID);
    co_await engine::WaitEndOfFrame{};
}
