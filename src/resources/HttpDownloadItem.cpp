#include "resources/HttpDownloadItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Singleton.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "engine/device/WebRequest.h"
#include "resources/HConstant.h"
#include "resources/HUtils.h"

namespace FrameWork::HotUpdate {

HttpDownloadItem::HttpDownloadItem(const std::string& url, const std::string& savePath, int64_t fileLength,
                                   const std::string& md5)
    : DownloadItem(url, savePath, fileLength, md5) {
    m_tempSaveFilePath = m_savePath + "/" + m_fileNameWithoutExt + m_tempFileExt;
}

void HttpDownloadItem::StartDownload() {
    DownloadItem::StartDownload();
    detail::StartOnRoot(Download(shared_from_this()));
}

engine::Routine HttpDownloadItem::Download(std::shared_ptr<HttpDownloadItem> self) {
    co_await engine::NextFrame();

    // A part file longer than the listed size could never pass the length check.
    int64_t partLength = engine::Paths::Size(m_tempSaveFilePath);
    if (partLength > m_fileLength) {
        engine::Paths::Delete(m_tempSaveFilePath);
        partLength = -1;
    }
    if (partLength >= 0 && m_tempFileSize == 0 && !IsFailedReDownload) m_tempFileSize = partLength;
    m_currentLength = std::max<int64_t>(partLength, 0);
    m_furthest = std::max(m_furthest, m_currentLength);
    const int64_t furthestBefore = m_furthest;

    std::string failure;  // status code + "|" + error text of a failed attempt
    bool longer = false;  // the answer held more than the listed file
    std::FILE* file = std::fopen(m_tempSaveFilePath.c_str(), "ab");
    if (!file) {
        failure = "0|cannot open " + m_tempSaveFilePath;
    } else {
        auto request = engine::WebRequest::Get(m_srcUrl);
        request->timeout = HConstant::DOWNLOAD_TIME_OUT;
        // The whole file is the most a right answer holds (a 200 sends it from its first byte).
        request->maxBytes = m_fileLength;
        request->SetRequestHeader(
            "Range", "bytes=" + std::to_string(m_currentLength) + "-" + std::to_string(m_fileLength));
        request->Send();
        if (m_currentLength > 0)
            engine::Trace::Line("download",
                                "resume " + m_srcUrl + " from byte " + std::to_string(m_currentLength));
        size_t written = 0;  // bytes of this request already in the part file
        while (m_currentLength < m_fileLength) {
            co_await engine::NextFrame();
            // Plain `this` in the wait: by-value captures inside a co_await are destroyed twice here.
            if (IsPauseDownload) co_await engine::WaitWhile([this] { return IsPauseDownload; });
            // Only a range (206) or the whole file (200) is file content; anything else is an error page.
            const long status = request->ResponseCode();
            if (status != 0 && status != 200 && status != 206) {
                failure = std::to_string(status) + "|HTTP status " + std::to_string(status);
                break;
            }
            const std::string& data = request->Data();
            if (data.size() > written) {
                if (written == 0 && status == 200 && m_currentLength > 0) {
                    // The server ignored the range and sends the file from its first byte.
                    file = std::freopen(m_tempSaveFilePath.c_str(), "wb", file);
                    m_currentLength = 0;
                    if (!file) {
                        failure = "0|cannot reopen " + m_tempSaveFilePath;
                        break;
                    }
                }
                const size_t fresh = data.size() - written;
                if (static_cast<int64_t>(fresh) > m_fileLength - m_currentLength) {
                    // More than the listed file holds: whatever it is, it is not that file.
                    longer = true;
                    break;
                }
                if (std::fwrite(data.data() + written, 1, fresh, file) != fresh || std::fflush(file) != 0) {
                    failure = "0|cannot write " + m_tempSaveFilePath;
                    break;
                }
                written = data.size();
                m_currentLength += static_cast<int64_t>(fresh);
                m_progress = m_currentLength >= m_fileLength
                                 ? 1.0f
                                 : static_cast<float>(m_currentLength) / static_cast<float>(m_fileLength);
            }
            OnSingleDownloading.Raise(*this);
            // What arrived before a cut or a time-out is kept: the next attempt resumes after it.
            if (m_currentLength >= m_fileLength) break;
            if (request->Result() == engine::WebResult::TooLarge) {
                longer = true;
                break;
            }
            if (request->IsNetworkError()) {
                failure = std::to_string(request->ResponseCode()) + "|" + request->Error();
                break;
            }
            if (request->IsDone()) {
                failure = std::to_string(status) + "|the answer ended at byte " +
                          std::to_string(m_currentLength) + " of " + std::to_string(m_fileLength);
                break;
            }
        }
        request->Dispose();
    }
    if (file) std::fclose(file);
    // Only bytes past the furthest point any attempt reached count, and only enough of them (or the
    // rest of the file): a server that rewinds to byte 0 each time, or trickles a few bytes an
    // answer, runs into the bound of failures in a row instead of being fetched for ever.
    m_furthest = std::max(m_furthest, m_currentLength);
    const int64_t gain = m_furthest - furthestBefore;
    const bool madeProgress =
        gain > 0 && gain >= std::min<int64_t>(HConstant::DOWNLOAD_LEAST_GAIN, m_fileLength - furthestBefore);

    if (longer) {
        if (WrongAnswer("0|the answer is longer than the listed " + std::to_string(m_fileLength) + " bytes"))
            co_return;
        failure = m_failReason;
    }
    if (failure.empty()) {
        const int64_t length = engine::Paths::Size(m_tempSaveFilePath);
        if (length != m_fileLength) {
            if (length > m_fileLength) engine::Paths::Delete(m_tempSaveFilePath);
            failure = "0|the part file holds " + std::to_string(length) + " of " +
                      std::to_string(m_fileLength) + " bytes";
        }
    }
    if (failure.empty()) {
        auto actual = HUtils::md5file(m_tempSaveFilePath);
        if (!actual) {
            GiveUp("0|md5file() fail, error: cannot read " + m_tempSaveFilePath);
            co_return;
        }
        if (*actual == md5) {
            if (engine::Paths::Exists(m_saveFilePath)) engine::Paths::Delete(m_saveFilePath);
            if (engine::Paths::Move(m_tempSaveFilePath, m_saveFilePath)) {
                co_await engine::NextFrame();
                m_isDownloadComplete = true;
                OnSingleDownloadSuccess.Raise(*this);
                co_return;
            }
            failure = "0|cannot move " + m_tempSaveFilePath + " into place";
        } else {
            if (WrongAnswer("0|MD5 mismatch")) co_return;
            failure = m_failReason;
        }
    }
    co_await Retry(self, failure, madeProgress);
}

engine::Routine HttpDownloadItem::Retry(std::shared_ptr<HttpDownloadItem> self, std::string reason,
                                        bool madeProgress) {
    m_failReason = reason;
    m_failuresInARow = madeProgress ? 1 : m_failuresInARow + 1;
    if (m_failuresInARow >= HConstant::DOWNLOAD_MAX_FAILURES) {
        GiveUp(reason);
        co_return;
    }
    const float pause =
        std::min(30.0f, HConstant::DOWNLOAD_RETRY_DELAY * std::pow(2.0f, m_failuresInARow - 1.0f));
    engine::Trace::Line("download", "retry " + m_srcUrl + " (" + reason + ")");
    co_await engine::WaitRealSeconds(pause);
    IsFailedReDownload = true;
    self->StartDownload();
}

bool HttpDownloadItem::WrongAnswer(const std::string& reason) {
    engine::Paths::Delete(m_tempSaveFilePath);
    m_furthest = 0;  // its bytes are gone: the next attempt starts again from the first
    m_failReason = reason;
    if (++m_wrongAnswers < HConstant::DOWNLOAD_MAX_FAILURES) return false;
    GiveUp(reason);
    return true;
}

void HttpDownloadItem::GiveUp(const std::string& reason) {
    m_isDownloadFailed = true;
    m_failReason = reason;
    engine::Trace::Line("download", "failed " + m_srcUrl + " (" + reason + ")");
    OnSingleDownloadFailed.Raise(*this);
}

}  // namespace FrameWork::HotUpdate
