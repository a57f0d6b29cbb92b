#pragma once
// The transfer of one file of a content asset into the content folder (abstract).
#include <cstdint>
#include <string>

namespace FrameWork::HotUpdate {

class DownloadItem {
public:
    // `url` the download address, `savePath` the folder of the file, `fileLength` and `md5` as listed.
    DownloadItem(const std::string& url, const std::string& savePath, int64_t fileLength,
                 const std::string& md5);
    virtual ~DownloadItem() = default;

    // --- properties ---
    const std::string& AssetName() const { return m_assetName; }
    void SetAssetName(const std::string& assetName) { m_assetName = assetName; }
    int64_t FileLength() const { return m_fileLength; }
    int64_t CurrentLength() const { return m_currentLength; }
    float Progress() const { return m_progress; }
    int64_t TempFileSize() const { return m_tempFileSize; }
    bool IsDownloadComplete() const { return m_isDownloadComplete; }
    const std::string& Md5() const { return md5; }
    // The file gave up after its bounded retries; FailReason says why.
    bool IsDownloadFailed() const { return m_isDownloadFailed; }
    const std::string& FailReason() const { return m_failReason; }
    const std::string& SaveFilePath() const { return m_saveFilePath; }

    // --- operations ---
    // Creates the folder of the final path when address and folder are set.
    virtual void StartDownload();
    virtual float GetProcess() = 0;
    virtual int64_t GetCurrentLength() = 0;
    virtual int64_t GetLength() = 0;
    virtual void Destroy() = 0;

    // --- naming ---
    // The last segment of a path or address without its extension, and the extension with its ".".
    static std::string FileNameWithoutExt(const std::string& pathOrUrl);
    static std::string FileExt(const std::string& pathOrUrl);

protected:
    std::string m_assetName;           // the asset this file belongs to
    std::string m_srcUrl;              // the download address
    std::string m_savePath;            // the folder of the file
    std::string m_fileNameWithoutExt;  // from the address
    std::string m_fileExt;             // from the address, with its "."; empty when none
    std::string m_saveFilePath;        // folder + "/" + name + extension
    int64_t m_fileLength = 0;          // bytes, as listed
    int64_t m_currentLength = 0;       // bytes in the part file
    float m_progress = 0;              // 0..1
    int64_t m_tempFileSize = 0;        // length of the part file when the transfer first opened it
    bool m_isDownloadComplete = false;
    std::string md5;  // as listed: 32 lower-case hex digits
    bool m_isDownloadFailed = false;
    std::string m_failReason;  // status code + "|" + error text of the last failed attempt
};

}  // namespace FrameWork::HotUpdate
