#pragma once
// File helpers on full paths. Failures come back as results: a missing file reads as none.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AssetBundle;
}

namespace Wexlo {

class FileUtil {
public:
    // --- tests and reads ---
    static bool IsExist(const std::string& path);  // a file or a folder
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& file);
    static std::optional<std::string> GetContent(const std::string& file);
    static int32_t GetSize(const std::string& file);  // bytes; -1 when there is no file
    // Lower-case hexadecimal MD5 of the file; "" when nothing can be read there.
    static std::string GetMD5(const std::string& path);

    // --- writes ---
    // Creates or overwrites; false when it could not be written (the folder must exist).
    static bool WriteFile(const std::string& file, const std::vector<uint8_t>& bytes);
    // True when something already exists at the path or the folder was created.
    static bool CreateDir(const std::string& path);
    // Deletes the file when there is one. Always answers false, which callers have come to expect.
    static bool DelFile(const std::string& file);
    // False when there is no source file or the copy failed; overwrites the destination.
    static bool CopyFile(const std::string& source, const std::string& destination);
    // Recreates the folder tree of the source under the destination and copies every file into
    // the same relative place, overwriting.
    static void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName);

    // --- bundles ---
    // Reads the whole file and opens it as a content bundle from memory; none when there is no
    // file or it is not a bundle.
    static std::shared_ptr<engine::AssetBundle> CreateAssetBundleFromFile(const std::string& path);
};

}  // namespace Wexlo
