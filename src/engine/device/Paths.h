#pragma once
// The package folder (built content, read-only), the persistent data folder (the only writable one)
// and the file helpers the game uses. Paths are case-sensitive; failures come back as results.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Paths {
public:
    // --- folders (kept without a trailing "/") ---
    static std::string PackageFolder();
    static std::string DataFolder();
    static std::string AppDataFolder();  // the package folder
    static void SetPackageFolder(const std::string& folder);
    // Creates the folder when missing; false (folder still switched) when it cannot be created.
    static bool SetDataFolder(const std::string& folder);

    // --- tests on a path ---
    static bool Exists(const std::string& path);  // a file or a folder
    static bool IsFile(const std::string& path);
    static bool IsDirectory(const std::string& path);
    static int64_t Size(const std::string& path);  // bytes of a file; -1 when it is no file

    // --- reading and writing (parent folders must exist) ---
    static std::optional<std::string> ReadText(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
    static bool WriteText(const std::string& path, const std::string& text);  // creates or overwrites
    static bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool Append(const std::string& path, const std::string& text);  // creates when missing
    // For files a stop midway must not spoil: the text goes whole into "<path>.tmp", synced, which is
    // then renamed over `path`, so a kill or a full disk leaves the old file or the new one, never half
    // of one. False, with why in `error` and nothing left beside `path`, when a step fails.
    static bool Replace(const std::string& path, const std::string& text, std::string& error);

    // --- folders and files ---
    static bool CreateFolder(const std::string& path);  // true when the folder exists afterwards
    // Overwrites, but only with a whole copy: a failed copy leaves the destination as it was.
    static bool Copy(const std::string& source, const std::string& destination);
    // The same, giving why a copy failed ("No space left on device", ...) in `error`.
    static bool Copy(const std::string& source, const std::string& destination, std::string& error);
    static bool Move(const std::string& source, const std::string& destination);  // overwrites
    // Removes a file, or a folder with everything in it; false when nothing was there.
    static bool Delete(const std::string& path);
    // Files (not folders) directly in `folder` whose name matches a pattern with "*" and "?",
    // as full paths in name order.
    static std::vector<std::string> List(const std::string& folder, const std::string& pattern = "*");

    // --- checksums: lower-case hexadecimal MD5 ---
    static std::string Md5OfText(const std::string& text);
    static std::optional<std::string> Md5OfFile(const std::string& path);

    // --- containment of paths built from outside input ---
    // A relative path that stays inside `folder` after "." and ".." are resolved; absolute
    // paths, escapes, paths naming the folder itself and an empty folder are refused. The check is
    // lexical: links inside the folder are trusted.
    static bool IsInside(const std::string& folder, const std::string& relativePath);
    static std::optional<std::string> ResolveInside(const std::string& folder,
                                                    const std::string& relativePath);

    // --- tests ---
    // Later copies to a destination with that ending ("" = any) fail after writing this many
    // bytes, as on a full disk; -1 lifts it.
    static void FailCopiesAfter(int64_t bytes, const std::string& destinationEnding = "");
    static void Reset();  // tests: default folders, no copy limit
};

}  // namespace engine
