#pragma once
// One file of a content asset: turns its listed path into the download address and the folder it
// is saved in, and runs its transfer.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "resources/HttpDownloadItem.h"

namespace FrameWork::HotUpdate {

class Downloader {
public:
    // `path` relative to the content folder ("/" between folders), `size` and `md5` as listed.
    Downloader(const std::string& path, int64_t size, const std::string& md5);

    // --- where ---
    // Base address + resource version + "/" + platform + "/" + path.
    const std::string& url() const { return url_; }
    // The content folder + the path's folder part (the content folder itself for a bare name).
    const std::string& localPath() const { return localPath_; }

    // Creates the transfer, hands its notices on to this downloader's listeners and starts it.
    void StartDownload();

    // --- state ---
    std::shared_ptr<HttpDownloadItem> item;
    engine::Event<DownloadItem&> onDownloading;
    engine::Event<DownloadItem&> onDownloadSuccess;
    engine::Event<DownloadItem&> onDownloadFailed;
    int64_t totalSize = 0;  // bytes, as listed
    std::string md5;        // as listed

private:
    std::string url_;
    std::string localPath_;
};

}  // namespace FrameWork::HotUpdate
