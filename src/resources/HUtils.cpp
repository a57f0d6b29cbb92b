/*
 * Locates downloaded content and checks it against the built-in lists. A list passes through a
 * chain: LoadList fetches its text, GetStrsBySplit cuts the text into lines, and Fields cuts a
 * line at its bars. CheckFiles runs that chain over the catalogue and again over the lists it
 * names, then compares the files on disk with the listed checksums. The done flags in the device
 * settings tie this to the rest: CheckFiles deletes the flag of stale content, after which
 * IsDownloaded answers false for it, except for the first chapter, which needs no flag.
 */
#include "resources/HUtils.h"

#include <nlohmann/json.hpp>

#include "core/Constant.h"
#include "core/Debug.h"
#include "core/JsonUtil.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Host.h"
#include "engine/device/Paths.h"
#include "engine/device/Settings.h"
#include "resources/HConstant.h"
#include "resources/ResMgr.h"
#include "platform/FalcrestSDKMgr.h"  // layer: the SDK manager decides once per run whether the app is new

namespace FrameWork::HotUpdate {
namespace {

bool StartsWith_HUtils(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}
bool Contains_HUtils(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, since an empty text is found at every position.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void DeleteFlag(const std::string& key) {
    if (engine::Settings::HasKey(key)) engine::Settings::DeleteKey(key);
}

}  // namespace

// --- the content folder ---

std::string HUtils::DataPath() {
    // Every platform keeps its downloads under the persistent data folder: nothing is written outside it.
    return engine::Paths::DataFolder() + "/" + HConstant::GAME_NAME + "/" + GetPlatform() + "/" +
           GetGameVersionName() + "/";
}

std::string HUtils::GetUiAbPath(const std::string& bundleName) {
    return DataPath() + Constant::Path_Ui + bundleName;
}

// --- files ---

bool HUtils::HasFile(const std::string& path) {
    return engine::Paths::IsFile(path);
}

void HUtils::CreateDirectory(const std::string& filePath) {
    if (filePath.empty()) return;
    size_t slash = filePath.find_last_of('/');
    // With no slash, or only a leading one, there is no folder part to create. "a/b/c.txt" gives
    // "a/b", and "a/b/" gives "a/b" as well, so a folder path must end with a slash to be created
    // whole.
    if (slash == std::string::npos || slash == 0) return;
    std::string folder = filePath.substr(0, slash);
    if (!engine::Paths::IsDirectory(folder)) engine::Paths::CreateFolder(folder);
}

std::optional<std::string> HUtils::md5file(const std::string& file) {
    auto md5 = engine::Paths::Md5OfFile(file);
    if (!md5) engine::Log::Error("md5file() fail, error: cannot read " + file);
    return md5;
}

int64_t HUtils::GetFreeDiskSpace() {
    auto bytes = engine::Host::GetFreeDiskSpace();
    return bytes ? *bytes : 1024;
}

// --- device state ---

bool HUtils::IsDownloaded(const std::string& assetName) {
    // The first chapter counts as present without a flag, so deleting its flag does not change
    // this answer. For other assets a flag with a value other than 1 counts as not downloaded.
    if (assetName == "chapter1") return true;
    return engine::Settings::HasKey(assetName) && engine::Settings::GetInt(assetName, 0) == 1;
}

bool HUtils::isNetworking() {
    return engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable;
}

// --- download lists ---

std::string HUtils::ListPath(const std::string& listName) {
    return "DownloadList/" + GetPlatform() + "/" + GetGameVersionName() + "/" + listName;
}

std::optional<std::string> HUtils::LoadList(const std::string& listName) {
    auto text = engine::AssetAs<engine::TextAsset>(ResMgr::Instance().LoadAsset(ListPath(listName), true));
    if (!text) return std::nullopt;
    return text->text();
}

std::optional<std::vector<std::string>> HUtils::GetStrsBySplit(const std::string& text) {
    std::string lineEnd;
    switch (engine::Device::Platform()) {
        case engine::Platform::Android:
        case engine::Platform::WindowsEditor:
            lineEnd = "\r\n";
            break;
        case engine::Platform::IPhonePlayer:
            lineEnd = "\n";
            break;
        default:
            // None, not an empty list, tells the caller that the text could not be cut; CheckFiles
            // then leaves the files of that list alone.
            return std::nullopt;
    }
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size();) {
        // The line end is tested as a whole, so on Android a lone "\n" stays part of the line.
        // There "a|1\r\nb|2@c|3" gives "a|1", "b|2" and "c|3".
        if (text.compare(i, lineEnd.size(), lineEnd) == 0) {
            lines.push_back(line);
            line.clear();
            i += lineEnd.size();
        } else if (text[i] == '@') {
            lines.push_back(line);
            line.clear();
            ++i;
        } else {
            line += text[i++];
        }
    }
    // The rest after the last separator is added even when empty, so the result has at least one
    // line, and an empty text gives one empty line. Callers have to skip empty lines themselves.
    lines.push_back(line);
    return lines;
}

std::vector<std::string> HUtils::Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', start)) {
        fields.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
    // The part after the last bar is added too, so the result is never empty and field 0 can be
    // read without a check. "a||b" gives "a", "" and "b".
    fields.push_back(line.substr(start));
    return fields;
}

// --- after an app update ---

void HUtils::CheckFiles() {
    auto catalogue = LoadList("hotFiles");
    auto lines = catalogue ? GetStrsBySplit(*catalogue) : std::nullopt;
    // Without a readable catalogue nothing is checked and nothing is deleted.
    if (!lines) return;

    std::optional<nlohmann::json> weaponMap;  // read once per check, when a weapon file is stale
    auto weaponFlag = [&weaponMap](const std::string& fileName) -> std::optional<std::string> {
        if (!weaponMap) {
            auto text = LoadList("weaponMap");
            weaponMap = text ? JsonUtil::ParseOutside(*text, "weaponMap list") : nlohmann::json();
            // A missing or malformed map is replaced by an empty object. Later lookups then find
            // nothing, and the map is neither loaded nor reported a second time.
            if (!weaponMap->is_object()) {
                Debug::LogError("CheckFiles: the weaponMap list is missing or not a JSON object");
                weaponMap = nlohmann::json::object();
            }
        }
        auto it = weaponMap->find(fileName);
        if (it == weaponMap->end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };

    const std::string folder = DataPath();
    // Entries start at the third line; the first two are passed over whatever they hold.
    for (size_t i = 2; i < lines->size(); ++i) {
        const std::string& entry = (*lines)[i];
        // These entries are not treated as download lists. "manifest" counts anywhere in the
        // entry, the other names only at its start.
        if (entry.empty() || StartsWith_HUtils(entry, "weaponMap.json") ||
            Contains_HUtils(entry, "manifest") || StartsWith_HUtils(entry, "ios") ||
            StartsWith_HUtils(entry, "android"))
            continue;
        // The entry's first field without ".txt" is the list name, so "chapter2.txt|x" gives
        // "chapter2". For a chapter the same name is also the key of its done flag.
        const std::string listName = ReplaceAll(Fields(entry)[0], ".txt", "");
        auto listText = LoadList(listName);
        auto listLines = listText ? GetStrsBySplit(*listText) : std::nullopt;
        if (!listLines) {
            Debug::LogError("CheckFiles: no download list " + listName);
            continue;
        }
        const bool isChapter = Contains_HUtils(listName, "chapter");
        for (const auto& line : *listLines) {
            if (line.empty()) continue;
            auto fields = Fields(line);
            // A line without a bar carries no checksum to compare with, so its file is left as it
            // is.
            if (fields.size() < 2) continue;
            const std::string& path = fields[0];
            auto file = engine::Paths::ResolveInside(folder, path);
            if (!file) {
                engine::Log::Error("CheckFiles: " + listName +
                                   " names a path outside the content folder: " + path);
                continue;
            }
            if (!engine::Paths::IsFile(*file)) {
                // A chapter is complete only with all its listed files, so one absent file clears
                // its flag. For other lists an absent file changes no flag.
                if (isChapter) DeleteFlag(listName);
                continue;
            }
            // A file that cannot be read is as useless as a changed one.
            auto md5 = md5file(*file);
            // The comparison is exact, letter case included, so the list must hold the checksum in
            // the lower-case form md5file returns.
            if (md5 && *md5 == fields[1]) continue;
            engine::Paths::Delete(*file);
            engine::Trace::Line("download", "stale " + path + " removed");
            if (isChapter) {
                // Other files of the chapter that still match stay on disk; only the flag that
                // covers them all goes.
                DeleteFlag(listName);
            } else if (auto key = weaponFlag(ReplaceAll(path, "weapon/", ""))) {
                // The flag key comes from the weapon map, looked up by the path without "weapon/":
                // "weapon/a" is searched as "a".
                DeleteFlag(*key);
            } else {
                Debug::LogError("CheckFiles: the weaponMap has no " + path);
            }
        }
    }
}

bool HUtils::GetIsNewAppVersion() {
    return SDK::FalcrestSDKMgr::GetInstance().GetIsNewAppVersion();
}

engine::Routine HUtils::LoadUiAbRes(std::function<void()> suc, bool isInGame, int chapter) {
    co_await engine::WaitEndOfFrame();
    const std::string prefix = std::string("ui/") + (isInGame ? "ingame" : "outgame");
    // `suc` is captured by value, so the callback holds its own copy and does not depend on this
    // routine still running. The wait below lasts one frame and is not tied to the callback.
    ResMgr::Instance().LoadAsset(prefix + std::to_string(chapter), std::nullopt,
                                 [suc](const engine::AssetPtr&, const MaybeOptions&) {
                                     if (suc) suc();
                                 },
                                 false);
    co_await engine::WaitEndOfFrame();
}

}  // namespace FrameWork::HotUpdate
