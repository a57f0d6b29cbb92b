/*
 * Fetches the files of one asset in sequence and keeps the byte counts behind TotalProgress.
 * StartDownLoadFile rules out a running download, has InitDownloadList sort the listed files into
 * present and missing, tests the free space and starts the StartDownLoad routine. The transfers
 * report through OnOneDownloading and OnOneDownloadSuccess, which build on the hasDownloadLenth
 * value that the list step prepared. A refused start or a failed transfer ends in Fail, which
 * empties the working lists and raises OnDownloadFailed.
 */
#include "resources/MultiDownloader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/EventDispatcher.h"
#include "core/Singleton.h"
#include "data/DataEventDef.h"
#include "data/Localization.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "engine/device/Settings.h"
#include "resources/DownloadMgr.h"
#include "resources/HUtils.h"

namespace FrameWork::HotUpdate {
namespace {

std::string Lower_MultiDownloader(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string WithoutWeaponFolder_MultiDownloader(std::string path) {
    const std::string folder = "weapon/";
    for (size_t at = path.find(folder); at != std::string::npos; at = path.find(folder, at))
        path.erase(at, folder.size());
    return path;
}

// Accepts a whole non-negative number and nothing else: "120" gives 120, while "", "12x" and "-5"
// give no value.
std::optional<int64_t> ParseSize(const std::string& text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// The part file of a listed path, named exactly as its transfer names it.
std::string PartFileOf(const std::string& path) {
    // This Downloader is built only to ask for its paths and is never started.
    Downloader downloader(path, 0, "");
    return downloader.localPath() + "/" + DownloadItem::FileNameWithoutExt(downloader.url()) + ".temp";
}

}  // namespace

MultiDownloader::MultiDownloader(const std::string& assetName, HotUpdate::DownLoadType type)
    : assetName(assetName), downLoadType(type) {}

// --- the download ---

void MultiDownloader::StartDownLoadFile() {
    auto active = DownloadMgr::Instance().GetDownloadingDownloader(assetName);
    if (active.get() == this || isDownloading) return;  // already running; the queue waits for it
    if (isDownloadFailed) {
        // Started again after a failure: count afresh.
        isDownloadFailed = false;
        failReason.clear();
        // InitDownloadList adds to totalSize without clearing it, so a retry would count the asset
        // twice without this line.
        totalSize = 0;
        currentSize = 0;
        TotalProgress = 0;
    }
    if (active) {
        Fail("another download of " + assetName + " is under way");
        return;
    }
    if (auto reason = InitDownloadList()) {
        Fail(*reason);
        return;
    }
    // The free-space test takes the whole asset, files already present included.
    if (HUtils::GetFreeDiskSpace() < totalSize) {
        // The player is told here: a download has no page of its own to report to.
        EventDispatcher::SendEvent(DataEventDef::Data_Notice_OneButton,
                                   Options{std::string(), Wexlo::Localization::GetText("warn003"),
                                           Wexlo::Localization::GetText("Equip014")});
        Fail("not enough free disk space for " + std::to_string(totalSize) + " bytes");
        return;
    }
    // Set before the routine starts, so a second call to StartDownLoadFile returns early.
    isDownloading = true;
    detail::StartOnRoot(StartDownLoad(shared_from_this()));
}

// Works in two passes: the first checks and collects the lines, the second looks at the disk and
// adds up sizes. A bad line therefore ends the call before totalSize or downloadList has taken in
// anything from the list.
std::optional<std::string> MultiDownloader::InitDownloadList() {
    const std::string listName = downLoadType == HotUpdate::DownLoadType::Weapon ? "weapon" : assetName;
    auto text = HUtils::LoadList(listName);
    hasDownloadLenth = 0;
    downloadList.clear();
    if (!text || text->empty()) return "no download list " + HUtils::ListPath(listName);
    auto lines = HUtils::GetStrsBySplit(*text);
    if (!lines) return "download lists cannot be read on this platform";

    struct Line {
        std::string path, md5, sizeField;
        int64_t size;
    };
    std::vector<Line> chosen;
    const std::string weaponName = Lower_MultiDownloader(assetName);
    const std::string folder = HUtils::DataPath();
    for (const auto& line : *lines) {
        if (line.empty()) continue;
        auto fields = HUtils::Fields(line);
        if (downLoadType == HotUpdate::DownLoadType::Weapon) {
            // Only the asset name is lowercased, so the listed path must already be lowercase:
            // asset "M4" matches "weapon/m4" but not "weapon/M4".
            if (WithoutWeaponFolder_MultiDownloader(fields[0]) != weaponName) continue;
        } else if (line.find(".manifest") != std::string::npos) {
            continue;
        }
        // Size is the last field and MD5 the one before it. At least three fields are needed, or
        // the MD5 would be read from the path's own field.
        auto size = fields.size() >= 3 ? ParseSize(fields.back()) : std::nullopt;
        if (!size) return "malformed line in " + listName + ": " + line;
        // A listed path names a file inside the content folder, in plain form, or nothing at all.
        const std::string& path = fields[0];
        auto file = engine::Paths::ResolveInside(folder, path);
        if (!file || *file != folder + path || path.back() == '/') {
            engine::Log::Error("download list " + listName + ": refused path " + path);
            return "refused path " + path + " in " + listName;
        }
        chosen.push_back({path, fields[fields.size() - 2], fields.back(), *size});
    }

    for (const auto& line : chosen) {
        // The order changes here to path, size, MD5, which is how StartDownLoad reads the fields
        // back.
        const std::string entry = line.path + "|" + line.sizeField + "|" + line.md5;
        if (engine::Paths::IsFile(folder + line.path)) {
            hasDownloadLenth += line.size;
        } else {
            // A part file longer than the listed size is thrown away by its transfer.
            int64_t part = engine::Paths::Size(PartFileOf(line.path));
            // For a listed size of 100, a part file of 40 adds 40 and one of 120 adds nothing; the
            // file is queued in both cases.
            if (part > 0 && part <= line.size) hasDownloadLenth += part;
            downloadList.push_back(entry);
        }
        totalSize += line.size;
    }
    return std::nullopt;
}

// `self` keeps the downloader alive while its routine runs.
engine::Routine MultiDownloader::StartDownLoad([[maybe_unused]] std::shared_ptr<MultiDownloader> self) {
    // This only raises a notice; the download goes on regardless.
    if (!HUtils::isNetworking() && !OnNetWorkTooLower.Empty())
        OnNetWorkTooLower.Raise(ToString(DownloadFaildCode::NetworkSpeedTolower));
    DownloadMgr::Instance().AddDownloader(*this);
    totalCount = static_cast<int>(downloadList.size());
    engine::Trace::Line("download", assetName + ": " + std::to_string(totalCount) + " files to fetch, " +
                                        std::to_string(totalSize) + " bytes in all");

    // The loop walks a copy, so it stays valid if downloadList changes during one of the waits.
    const auto entries = downloadList;
    for (const auto& entry : entries) {
        auto fields = HUtils::Fields(entry);
        // ParseSize has a value here, because InitDownloadList kept only lines whose size field it
        // could parse.
        auto d = std::make_shared<Downloader>(fields[0], *ParseSize(fields[1]), fields[2]);
        // Handlers are attached before StartDownload so that a notice raised during the start is
        // not missed.
        d->onDownloadSuccess += engine::Handler::Of(this, &MultiDownloader::OnOneDownloadSuccess);
        d->onDownloading += engine::Handler::Of(this, &MultiDownloader::OnOneDownloading);
        d->StartDownload();
        d->item->SetAssetName(assetName);
        downloaders.push_back(d);
        // A plain pointer in the wait (`d` keeps the item): by-value captures inside a co_await are
        // destroyed twice by this compiler.
        HttpDownloadItem* item = d->item.get();
        co_await engine::WaitUntil([item] { return item->IsDownloadComplete() || item->IsDownloadFailed(); });
        if (d->item->IsDownloadFailed()) {
            Fail(fields[0] + ": " + d->item->FailReason());
            co_return;
        }
        co_await engine::NextFrame();
    }

    downloadList.clear();
    downloaders.clear();
    // Listeners run while isDownloading is still true, so a call to StartDownLoadFile from one of
    // them returns at once.
    OnDownloadSuccess.Raise(assetName);
    isAllDownloadComplete = true;
    isDownloading = false;
    DownloadMgr::Instance().RemoveDownloader(*this);
    if (!assetName.empty()) engine::Settings::SetInt(assetName, 1);
    engine::Trace::Line("download", assetName + " complete");
}

// The state is reset and the downloader removed from DownloadMgr before the event, so a listener
// already sees isDownloadFailed, failReason and a cleared isDownloading.
void MultiDownloader::Fail(const std::string& reason) {
    isDownloadFailed = true;
    failReason = reason;
    isDownloading = false;
    downloadList.clear();
    downloaders.clear();
    DownloadMgr::Instance().RemoveDownloader(*this);
    engine::Trace::Line("download", assetName + " failed: " + reason);
    OnDownloadFailed.Raise(assetName);
}

void MultiDownloader::PauseDownload() {
    for (auto& d : downloaders)
        if (d->item) d->item->IsPauseDownload = true;
}

void MultiDownloader::ResumeDownload() {
    for (auto& d : downloaders)
        if (d->item) d->item->IsPauseDownload = false;
}

// --- notices of the file transfers ---

void MultiDownloader::OnOneDownloading(DownloadItem& item) {
    if (totalCount > 1) {
        // hasDownloadLenth already holds the bytes of this file's part, so they are taken off
        // again. With 340 counted, 40 of them from the part, a current length of 90 gives 340 + 90
        // - 40 = 390.
        if (item.GetCurrentLength() != 0)
            currentSize = hasDownloadLenth + item.GetCurrentLength() - item.TempFileSize();
    } else {
        currentSize = item.GetCurrentLength();
    }
    // An asset whose sizes add up to zero counts as complete, which also avoids dividing by zero.
    TotalProgress = totalSize > 0 ? static_cast<float>(currentSize) / static_cast<float>(totalSize) : 1.0f;
}

void MultiDownloader::OnOneDownloadSuccess(DownloadItem& item) {
    // Adds only what the part file had not contributed: a file of 100 with a part of 40 adds 60.
    hasDownloadLenth += item.GetLength() - item.TempFileSize();
}

}  // namespace FrameWork::HotUpdate
