/*
 * Maps a listed path to a remote address and a local folder, then relays the events of the
 * transfer it creates. Nothing is transferred until StartDownload is called.
 */
#include "resources/Downloader.h"

#include "resources/HConstant.h"
#include "resources/HUtils.h"

namespace FrameWork::HotUpdate {

Downloader::Downloader(const std::string& path, int64_t size, const std::string& md5)
    : totalSize(size), md5(md5) {
    url_ = HConstant::BundleBaseUrl() + HConstant::SERVIER_GAME_VERSION + "/" + HUtils::GetPlatform() +
           "/" + path;
    const std::string dataPath = HUtils::DataPath();
    size_t slash = path.find_last_of('/');
    // "weapon/ak.ab" is saved in the content folder's "weapon". A bare name drops the final "/" of
    // DataPath, because DownloadItem adds its own.
    localPath_ = slash == std::string::npos ? dataPath.substr(0, dataPath.size() - 1)
                                            : dataPath + path.substr(0, slash);
}

void Downloader::StartDownload() {
    item = std::make_shared<HttpDownloadItem>(url_, localPath_, totalSize, md5);
    using Slot = engine::Event<DownloadItem&>::Slot;
    // The slots capture this, so the Downloader must outlive the item's notices. They are attached
    // before the start so that early notices are not missed.
    item->OnSingleDownloading += Slot([this](DownloadItem& i) { onDownloading.Raise(i); });
    item->OnSingleDownloadSuccess += Slot([this](DownloadItem& i) { onDownloadSuccess.Raise(i); });
    item->OnSingleDownloadFailed += Slot([this](DownloadItem& i) { onDownloadFailed.Raise(i); });
    item->StartDownload();
}

}  // namespace FrameWork::HotUpdate
