#pragma once
// The process-wide queue of content downloads: starts one queued asset at a time and waits for it to
// finish or fail, measures the running download's speed once per second for its listeners, pauses
// the transfers around battles, mirrors the downloads under way in "incompleteDownload.json", and
// keeps the size table the lobby shows.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Routine.h"
#include "resources/DownLoadType.h"
#include "resources/MultiDownloader.h"

namespace FrameWork::HotUpdate {

class DownloadMgr : public Singleton<DownloadMgr> {
public:
    // --- start-up (once each, in the last start step) ---
    // Starts the queue routine on the app root.
    void StartCheckDownloader();
    // Fills the size table from the weapon list and the chapter lists 2 to the last chapter.
    void InitDownloadSize();

    // --- battles ---
    void PauseAllDownload();
    void ResumeAllDownload();

    // --- lookups ---
    bool IsDownloadingAsset(const std::string& assetName) const;
    bool IsWillDownloadAsset(const std::string& assetName) const;
    // The active downloader of the asset, or null.
    std::shared_ptr<MultiDownloader> GetDownloadingDownloader(const std::string& assetName) const;
    std::map<std::string, std::shared_ptr<MultiDownloader>>& DownloadingList() { return downloadingList; }

    // --- the active set (called by the downloaders) ---
    void AddDownloader(MultiDownloader& downloader);
    void RemoveDownloader(MultiDownloader& downloader);
    // Rewrites "incompleteDownload.json" in the content folder; deletes it when nothing is under way.
    void SaveToLocation();

    // --- state ---
    std::map<std::string, DownLoadType> downloadList;  // asset name -> kind of every download under way
    std::map<std::string, DownLoadType>
        incompleteDownloadList;  // never read back: downloads do not resume at start
    std::map<std::string, std::shared_ptr<MultiDownloader>>
        downloadingList;                                         // asset name -> active downloader
    std::deque<std::shared_ptr<MultiDownloader>> DownloadQueue;  // waiting to start; callers push at the back
    std::deque<std::shared_ptr<MultiDownloader>>
        TestDownloadQueue;                           // weapon downloaders kept for the weapon screens
    std::shared_ptr<MultiDownloader> curDownloader;  // the one started last
    // Bytes as decimal text, by weapon file name (lower case) and by "chapter" + number.
    std::map<std::string, std::string> DownloadResourceSizeDic;
    static constexpr int minSpeed = 1;  // KB per period at or below which the network is too slow
    static constexpr int mTime = 1;     // seconds of game time per period
    bool flag = false;                  // a too-slow notice was raised and no normal one followed
    float averageSpeed = 0;             // KB received in the period measured last

private:
    engine::Routine Check();
    engine::Routine CheckNetWorkSpeed();

    bool checkStarted_ = false;
    engine::RoutineHandle speedRoutine_;
};

}  // namespace FrameWork::HotUpdate
