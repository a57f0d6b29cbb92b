#pragma once
// One file fetched over HTTP into a part file beside its final place: the request asks for the
// missing byte range, new bytes are appended once per frame, and a complete part file whose MD5
// matches is moved to the final name. A failed attempt resumes from the part file after a pause
// that grows with each failure in a row; an attempt that took the part file far enough past the
// furthest any attempt reached ends the row. After too many in a row the file gives up and says so.
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "resources/DownloadItem.h"

namespace FrameWork::HotUpdate {

class HttpDownloadItem : public DownloadItem, public std::enable_shared_from_this<HttpDownloadItem> {
public:
    HttpDownloadItem(const std::string& url, const std::string& savePath, int64_t fileLength,
                     const std::string& md5);

    // --- operations ---
    // The base, then the transfer routine on the app root.
    void StartDownload() override;
    float GetProcess() override { return FileLength() >= 1 ? Progress() : 0.0f; }
    int64_t GetCurrentLength() override { return CurrentLength(); }
    int64_t GetLength() override { return FileLength(); }
    void Destroy() override {}

    // --- notices, with the transfer ---
    engine::Event<DownloadItem&> OnSingleDownloading;      // every frame of the copy loop
    engine::Event<DownloadItem&> OnSingleDownloadSuccess;  // the file is in place
    engine::Event<DownloadItem&> OnSingleDownloadFailed;   // the file gave up

    // --- state ---
    const std::string m_tempFileExt = ".temp";
    std::string m_tempSaveFilePath;   // the part file: folder + "/" + name without extension + ".temp"
    bool IsFailedReDownload = false;  // some attempt has failed and restarted
    bool IsPauseDownload = false;     // copying is held (the request itself goes on)

private:
    engine::Routine Download(std::shared_ptr<HttpDownloadItem> self);
    // Waits the retry pause and starts again; gives up when the bound is reached.
    engine::Routine Retry(std::shared_ptr<HttpDownloadItem> self, std::string reason, bool madeProgress);
    // A wrong file goes and is fetched again from its first byte, a bounded number of times: true
    // once the download gave up.
    bool WrongAnswer(const std::string& reason);
    void GiveUp(const std::string& reason);

    int m_failuresInARow = 0;  // failed attempts since an attempt last made progress
    int64_t m_furthest = 0;    // bytes: the longest the part file has been, a mark progress must pass
    int m_wrongAnswers = 0;    // answers that were not the listed file: a wrong MD5, or longer than it
};

}  // namespace FrameWork::HotUpdate
