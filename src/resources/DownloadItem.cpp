/*
 * Derives a file's name, extension and final path from its download address, and prepares the
 * folder when the transfer starts. The constructor does all the naming once, so the path stays
 * fixed for the life of the item.
 */
#include "resources/DownloadItem.h"

#include "resources/HUtils.h"

namespace FrameWork::HotUpdate {

DownloadItem::DownloadItem(const std::string& url, const std::string& savePath, int64_t fileLength,
                           const std::string& md5)
    : m_srcUrl(url), m_savePath(savePath), m_fileLength(fileLength), md5(md5) {
    // For an address ending in "weapon/ak.ab" and the folder "data/weapon", the parts are "ak" and
    // ".ab" and the final path is "data/weapon/ak.ab". A savePath ending in "/" would double the
    // separator.
    m_fileNameWithoutExt = FileNameWithoutExt(url);
    m_fileExt = FileExt(url);
    m_saveFilePath = m_savePath + "/" + m_fileNameWithoutExt + m_fileExt;
}

namespace {
std::string LastSegment(const std::string& pathOrUrl) {
    // Without a "/" find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // returned.
    return pathOrUrl.substr(pathOrUrl.find_last_of('/') + 1);
}
}  // namespace

// An extension starts at the last "." of the name; a "." at its very end gives none.
std::string DownloadItem::FileNameWithoutExt(const std::string& pathOrUrl) {
    std::string name = LastSegment(pathOrUrl);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string DownloadItem::FileExt(const std::string& pathOrUrl) {
    std::string name = LastSegment(pathOrUrl);
    size_t dot = name.find_last_of('.');
    // "a.tar.gz" gives ".gz". "a." gives no extension while its name part is "a", so the final dot
    // is lost when both are joined.
    return dot == std::string::npos || dot + 1 == name.size() ? "" : name.substr(dot);
}

void DownloadItem::StartDownload() {
    if (!m_srcUrl.empty() && !m_savePath.empty()) HUtils::CreateDirectory(m_saveFilePath);
}

}  // namespace FrameWork::HotUpdate
