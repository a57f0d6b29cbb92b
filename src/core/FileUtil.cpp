/*
 * Thin file helpers over engine::Paths that turn an absent file into an empty result. Reading,
 * hashing and copying a single file first test that the path is a file, while the size query and
 * the write hand the path straight on. The folder copy lists the whole source tree before it
 * creates folders and copies files, and the bundle loader builds on the byte read here.
 */
#include "core/FileUtil.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/assets/AssetBundle.h"
#include "engine/device/Paths.h"

namespace Wexlo {
namespace {
// Takes its argument by value, so the caller's text stays as it was.
std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}
}  // namespace

bool FileUtil::IsExist(const std::string& path) {
    return engine::Paths::Exists(path);
}

std::optional<std::vector<uint8_t>> FileUtil::ReadFile(const std::string& file) {
    if (!engine::Paths::IsFile(file)) return std::nullopt;
    return engine::Paths::ReadBytes(file);
}

std::optional<std::string> FileUtil::GetContent(const std::string& file) {
    if (!engine::Paths::IsFile(file)) return std::nullopt;
    return engine::Paths::ReadText(file);
}

int32_t FileUtil::GetSize(const std::string& file) {
    return static_cast<int32_t>(engine::Paths::Size(file));
}

std::string FileUtil::GetMD5(const std::string& path) {
    if (!engine::Paths::IsFile(path)) return "";
    // A file that is there but cannot be read gives the same "" as a missing one, so callers
    // cannot tell the two apart.
    return engine::Paths::Md5OfFile(path).value_or("");
}

bool FileUtil::WriteFile(const std::string& file, const std::vector<uint8_t>& bytes) {
    return engine::Paths::WriteBytes(file, bytes);
}

bool FileUtil::CreateDir(const std::string& path) {
    if (engine::Paths::Exists(path)) return true;
    return engine::Paths::CreateFolder(path);
}

bool FileUtil::DelFile(const std::string& file) {
    // Only a file: a folder at the path is left alone rather than removed with its contents.
    if (engine::Paths::IsFile(file)) engine::Paths::Delete(file);
    return false;
}

bool FileUtil::CopyFile(const std::string& source, const std::string& destination) {
    if (!engine::Paths::IsFile(source)) return false;
    return engine::Paths::Copy(source, destination);
}

void FileUtil::DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName) {
    namespace fs = std::filesystem;
    engine::Paths::CreateFolder(destDirName);
    if (!engine::Paths::IsDirectory(sourceDirName)) return;
    std::string dest = Slashed(destDirName);
    // "out\maps" becomes "out/maps/", ready to take a relative path. An empty destination stays
    // empty, because a lone "/" would point at the root.
    if (!dest.empty() && dest.back() != '/') dest += '/';
    const fs::path source(sourceDirName);
    std::error_code ec;
    // The lists are complete before copying starts, so files written to a destination inside the
    // source are not walked again.
    std::vector<std::string> folders, files;
    // Passing ec makes a failing step end the loop instead of throwing; what was listed by then is
    // still copied.
    for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::end(it); it.increment(ec)) {
        // With source "a", the entry "a/b/c.txt" gives "b/c.txt".
        std::string rel = Slashed(it->path().lexically_relative(source).generic_string());
        if (it->is_directory(ec)) {
            folders.push_back(rel);
        } else if (it->is_regular_file(ec)) {
            files.push_back(rel);
        }
    }
    // Folders first, so every file finds its place.
    for (const auto& rel : folders) engine::Paths::CreateFolder(dest + rel);
    for (const auto& rel : files) engine::Paths::Copy((source / rel).string(), dest + rel);
}

std::shared_ptr<engine::AssetBundle> FileUtil::CreateAssetBundleFromFile(const std::string& path) {
    auto bytes = ReadFile(path);
    if (!bytes) return nullptr;
    return engine::AssetBundle::LoadFromMemory(*bytes, path);
}

}  // namespace Wexlo
