#pragma once
// The download of one content asset (a chapter or a weapon model): reads the asset's built-in
// list, counts what is already on the device, checks the free space, fetches the missing files
// one after another and finally writes the asset's done flag. Screens read TotalProgress and
// listen to the notices; the queue of DownloadMgr starts it. Always held by a shared_ptr.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "resources/DownLoadType.h"
#include "resources/Downloader.h"

namespace FrameWork::HotUpdate {

class MultiDownloader : public std::enable_shared_from_this<MultiDownloader> {
public:
    MultiDownloader(const std::string& assetName, HotUpdate::DownLoadType type);

    // --- properties ---
    const std::string& AssetName() const { return assetName; }
    HotUpdate::DownLoadType DownLoadType() const { return downLoadType; }
    int64_t TotalSize() const { return totalSize; }
    int64_t CurrentSize() const { return currentSize; }

    // --- the download ---
    // Builds the file list and starts the transfer. One that cannot start (no list, a list line
    // outside the content folder, too little free space, another download of the asset under way)
    // fails at once. A failed downloader may be started again.
    void StartDownLoadFile();
    void PauseDownload();
    void ResumeDownload();

    // --- notices of the file transfers ---
    void OnOneDownloading(DownloadItem& item);
    void OnOneDownloadSuccess(DownloadItem& item);

    // --- state ---
    std::string assetName;  // "chapter" + number, or the weapon's model name; the done flag's key
    HotUpdate::DownLoadType downLoadType;
    std::vector<std::string> downloadList;  // files still to fetch: path, size and MD5 joined by "|"
    float TotalProgress = 0;                // currentSize / totalSize
    int totalCount = 0;                     // entries to fetch, set when the transfer starts
    bool isAllDownloadComplete = false;     // every file is in place; never cleared
    int64_t totalSize = 0;                  // bytes of all files of the asset, present or not
    int64_t currentSize = 0;                // bytes counted as done, for the progress
    bool isDownloading = false;             // the list is built and the transfer runs
    engine::Event<const std::string&> OnDownLoading;       // registered by screens; never raised
    engine::Event<const std::string&> OnDownloadSuccess;   // the asset name, once every file is in place
    engine::Event<const std::string&> OnNetWorkTooLower;   // "NetworkSpeedTolower"
    engine::Event<const std::string&> OnNetWorkNormal;     // "NetworkNormal"
    std::vector<std::shared_ptr<Downloader>> downloaders;  // file downloaders started, in order
    int64_t hasDownloadLenth = 0;  // bytes on disk before the start plus those of finished transfers

    // The download gave up; failReason says why. Listeners get the asset name.
    bool isDownloadFailed = false;
    std::string failReason;
    engine::Event<const std::string&> OnDownloadFailed;

private:
    // Fills downloadList, hasDownloadLenth and totalSize; the reason when the download cannot start.
    std::optional<std::string> InitDownloadList();
    engine::Routine StartDownLoad(std::shared_ptr<MultiDownloader> self);
    void Fail(const std::string& reason);
};

}  // namespace FrameWork::HotUpdate
