/*
 * Runs queued downloads in turn with two coroutines. Check takes the front of DownloadQueue,
 * publishes it as curDownloader and starts CheckNetWorkSpeed beside it, which reads that pointer
 * anew in every period. AddDownloader and RemoveDownloader keep downloadList, downloadingList and
 * the saved file in step; pausing and resuming go by downloadingList. The size table stands apart
 * and is filled from the lists by InitDownloadSize.
 */
#include "resources/DownloadMgr.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/Constant.h"
#include "core/Debug.h"
#include "core/Singleton.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "resources/HUtils.h"

namespace FrameWork::HotUpdate {
namespace {
constexpr const char* kIncompleteFile = "incompleteDownload.json";

std::string WithoutWeaponFolder_DownloadMgr(std::string path) {
    const std::string folder = "weapon/";
    // The search resumes where the text was removed, so adjacent repeats go too:
    // "weapon/weapon/ak.ab" becomes "ak.ab".
    for (size_t at = path.find(folder); at != std::string::npos; at = path.find(folder, at))
        path.erase(at, folder.size());
    return path;
}
}  // namespace

// --- start-up ---

void DownloadMgr::StartCheckDownloader() {
    // A second queue routine would run two downloads at once.
    if (checkStarted_) return;
    // Set before the start and taken back when the routine could not be started, so a later call
    // can try again.
    checkStarted_ = true;
    if (!detail::StartOnRoot(Check())) checkStarted_ = false;
}

void DownloadMgr::InitDownloadSize() {
    if (auto text = HUtils::LoadList("weapon"); text && !text->empty()) {
        if (auto lines = HUtils::GetStrsBySplit(*text)) {
            for (const auto& line : *lines) {
                auto fields = HUtils::Fields(line);
                // The first field is the path and the last the size, kept as text without a number
                // check.
                DownloadResourceSizeDic[WithoutWeaponFolder_DownloadMgr(fields.front())] = fields.back();
            }
        }
    }
    const int lastChapter = Constant::ChapterCount;
    for (int n = 2; n <= lastChapter; ++n) {
        const std::string name = "chapter" + std::to_string(n);
        auto text = HUtils::LoadList(name);
        auto lines = text ? HUtils::GetStrsBySplit(*text) : std::nullopt;
        if (!lines) {
            // A chapter without a list has no size to show; the others still do.
            Debug::LogError("InitDownloadSize: no download list " + name);
            continue;
        }
        int64_t sum = 0;
        for (const auto& line : *lines) {
            auto fields = HUtils::Fields(line);
            // Lines with fewer than 3 fields are not counted.
            if (fields.size() < 3) continue;
            int64_t size = 0;
            const std::string& last = fields.back();
            // from_chars reports bad or overflowing numbers by its error code, without throwing;
            // such a line adds nothing to the sum.
            if (std::from_chars(last.data(), last.data() + last.size(), size).ec == std::errc()) sum += size;
        }
        DownloadResourceSizeDic[name] = std::to_string(sum);
    }
}

// --- battles ---

void DownloadMgr::PauseAllDownload() {
    // The loop walks the map itself, so PauseDownload must not remove its own entry during the
    // call; the same holds for resuming.
    for (auto& [name, downloader] : downloadingList) downloader->PauseDownload();
}

void DownloadMgr::ResumeAllDownload() {
    for (auto& [name, downloader] : downloadingList) downloader->ResumeDownload();
}

// --- lookups ---

bool DownloadMgr::IsDownloadingAsset(const std::string& assetName) const {
    return downloadingList.count(assetName) > 0;
}

bool DownloadMgr::IsWillDownloadAsset(const std::string& assetName) const {
    // An asset leaves the queue when its turn begins, so the running one is no longer found here.
    for (auto& d : DownloadQueue)
        if (d && d->AssetName() == assetName) return true;
    return false;
}

std::shared_ptr<MultiDownloader> DownloadMgr::GetDownloadingDownloader(const std::string& assetName) const {
    auto it = downloadingList.find(assetName);
    return it == downloadingList.end() ? nullptr : it->second;
}

// --- the active set ---

void DownloadMgr::AddDownloader(MultiDownloader& downloader) {
    const std::string& name = downloader.AssetName();
    // The first downloader registered for a name wins; a second one for the same asset is ignored.
    if (name.empty() || downloadList.count(name)) return;
    downloadList[name] = downloader.DownLoadType();
    SaveToLocation();
    // shared_from_this requires that the downloader is already owned by a shared_ptr; otherwise it
    // throws.
    downloadingList.emplace(name, downloader.shared_from_this());
}

void DownloadMgr::RemoveDownloader(MultiDownloader& downloader) {
    const std::string& name = downloader.AssetName();
    if (name.empty() || !downloadList.count(name)) return;
    // Only the downloader that registered the asset unregisters it.
    auto active = downloadingList.find(name);
    // Without this test, a second downloader of the same asset, ignored by AddDownloader, could
    // unregister the one that is running.
    if (active != downloadingList.end() && active->second.get() != &downloader) return;
    downloadList.erase(name);
    SaveToLocation();
    // Comes last because it may release the final owner of the downloader, and name refers into
    // that object.
    if (active != downloadingList.end()) downloadingList.erase(active);
}

void DownloadMgr::SaveToLocation() {
    const std::string folder = HUtils::DataPath();
    const std::string path = folder + kIncompleteFile;
    // The old file goes first, so that returning early for an empty list leaves no file behind.
    if (engine::Paths::Exists(path)) engine::Paths::Delete(path);
    if (!engine::Paths::IsDirectory(folder)) engine::Paths::CreateFolder(folder);
    if (downloadList.empty()) return;
    nlohmann::json object = nlohmann::json::object();
    // The kind is stored as its number: a chapter download gives {"chapter3":1}.
    for (auto& [name, type] : downloadList) object[name] = static_cast<int>(type);
    if (!engine::Paths::WriteText(path, object.dump())) engine::Log::Error("cannot write " + path);
}

// --- routines ---

engine::Routine DownloadMgr::Check() {
    for (;;) {
        // Waiting at the top means each continue below still yields a frame; an empty queue would
        // otherwise spin forever.
        co_await engine::NextFrame();
        if (DownloadQueue.empty()) continue;
        auto downloader = DownloadQueue.front();
        DownloadQueue.pop_front();
        if (!downloader) continue;
        downloader->StartDownLoadFile();
        curDownloader = downloader;
        speedRoutine_ = detail::StartOnRoot(CheckNetWorkSpeed());
        // A failed downloader ends its turn too, so the queue goes on with the next asset. The wait
        // captures a plain pointer (kept alive by `downloader`): this compiler destroys by-value
        // captures of a lambda inside a co_await expression twice.
        MultiDownloader* running = downloader.get();
        co_await engine::WaitUntil(
            [running] { return running->isAllDownloadComplete || running->isDownloadFailed; });
        // The speed routine may still be running, for instance after a failure, and would go on
        // measuring beside the next download's.
        engine::Routines::Stop(speedRoutine_);
        speedRoutine_ = {};
    }
}

engine::Routine DownloadMgr::CheckNetWorkSpeed() {
    float lastSize = 0;
    int step = 0;
    float accumulatedKb = 0;
    for (;;) {
        co_await engine::WaitSeconds(mTime);
        // The local copy keeps the downloader alive while its listeners are called.
        auto d = curDownloader;
        if (!d) co_return;
        accumulatedKb += (static_cast<float>(d->currentSize) - lastSize) / 1024.0f;
        // The first judgement covers two periods, later ones a single period. With 300 KB after
        // one second, 500 after two and 650 after three, the amounts judged are 500 and then 150.
        if (step == 1) {
            averageSpeed = accumulatedKb;
            step = 0;
            // The notice repeats in each slow period. Without listeners flag stays as it is, so no
            // normal notice is owed.
            if (averageSpeed <= minSpeed && !d->OnNetWorkTooLower.Empty()) {
                flag = true;
                d->OnNetWorkTooLower.Raise(ToString(DownloadFaildCode::NetworkSpeedTolower));
            }
            // As a member, flag outlives this routine: a slow notice on one download can be
            // answered by a normal one on the next.
            if (averageSpeed > 1 && flag) {
                flag = false;
                if (!d->OnNetWorkNormal.Empty())
                    d->OnNetWorkNormal.Raise(ToString(DownloadFaildCode::NetworkNormal));
            }
            averageSpeed = 0;
            accumulatedKb = 0;
            lastSize = 0;
        }
        ++step;
        lastSize = static_cast<float>(d->currentSize);
        if (d->currentSize >= d->totalSize) co_return;
    }
}

}  // namespace FrameWork::HotUpdate
