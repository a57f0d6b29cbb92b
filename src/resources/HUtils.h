#pragma once
// The content folder where downloads live, the built-in download lists and their line format, the
// done flags of downloaded assets, the MD5 check, the free-space query, and the check that removes
// stale downloads after an app update.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace FrameWork::HotUpdate {

class HUtils {
public:
    // --- the content folder ---
    // The persistent data folder + "/Falcrest/android/GP/" (ends with "/").
    static std::string DataPath();
    static std::string GetPlatform() { return "android"; }
    static std::string GetGameVersionName() { return "GP"; }
    // The content folder + "ui/" + the bundle name.
    static std::string GetUiAbPath(const std::string& bundleName);

    // --- files ---
    static bool HasFile(const std::string& path);
    // Creates the folder part of a file path when it is missing; an empty text does nothing.
    static void CreateDirectory(const std::string& filePath);
    // 32 lower-case hex digits; none (and an error line) when the file cannot be read.
    static std::optional<std::string> md5file(const std::string& file);
    // Free bytes for the content folder as the host reports them; 1024 when the host call fails.
    static int64_t GetFreeDiskSpace();

    // --- device state ---
    // "chapter1" always; any other asset when its done flag (device key = asset name) is 1.
    static bool IsDownloaded(const std::string& assetName);
    // The device reports some network reachability (mobile data or local network).
    static bool isNetworking();

    // --- download lists ---
    // "DownloadList/android/GP/" + the list name: the built-in resource path of a list.
    static std::string ListPath(const std::string& listName);
    // The text of a built-in list, or none when the package has no such list.
    static std::optional<std::string> LoadList(const std::string& listName);
    // Cuts a list text into lines at every line end of the platform ("\r\n" on Android and Windows,
    // "\n" on iOS) and at every "@"; a text ending with a line end gives an empty last line. None on
    // any other platform.
    static std::optional<std::vector<std::string>> GetStrsBySplit(const std::string& text);
    // The fields of a list line, cut at every "|".
    static std::vector<std::string> Fields(const std::string& line);

    // --- after an app update ---
    // Deletes downloaded files whose MD5 no longer matches the installed lists, and the done flags
    // of their chapters and weapons; an absent chapter file clears its chapter's flag too.
    static void CheckFiles();
    // This run is the first of a new app version (asked of the SDK manager, fixed at the first call).
    static bool GetIsNewAppVersion();

    // --- chapter interface bundles ---
    // Loads "ui/outgame" (or "ui/ingame") + chapter as Temp; `suc` runs once the load has finished.
    // Every unlocked chapter at once is the lobby's ChapterUiLoader: it reads the stage progress.
    static engine::Routine LoadUiAbRes(std::function<void()> suc, bool isInGame, int chapter);
};

}  // namespace FrameWork::HotUpdate
