#include "engine/device/Host.h"

#include <sys/statvfs.h>

#include <charconv>

#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"

namespace engine {
namespace {

std::vector<Host::Call>& Record() {
    static std::vector<Host::Call> calls;
    return calls;
}

void Note(const std::string& target, const std::string& method, std::vector<std::string> args = {}) {
    std::string line = target + "." + method;
    for (auto& a : args) line += " " + a;
    Record().push_back({target, method, std::move(args)});
    Trace::Line("host", line);
}

bool Installed(const std::string& packageName) {
    if (packageName == ProgramSettings::GetString("package_name", "com.longshot.game")) return true;
    std::string list = ProgramSettings::GetString("installed_packages");
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        if (list.substr(start, comma - start) == packageName) return true;
        start = comma + 1;
    }
    return false;
}

}  // namespace

std::string Host::GetServerUrl() {
    Note("CommonClass", "GetServerUrl");
    return ProgramSettings::GetString("download_url");
}

std::optional<int64_t> Host::GetFreeDiskSpace() {
    Note("currentActivity", "GetFreeDiskSpace");
    if (ProgramSettings::Has("free_disk_space")) {
        std::string text = ProgramSettings::GetString("free_disk_space");
        int64_t bytes = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), bytes);
        if (ec != std::errc() || end != text.data() + text.size() || bytes < 0) return std::nullopt;
        return bytes;
    }
    struct statvfs fs {};
    if (statvfs(Paths::DataFolder().c_str(), &fs) != 0) return std::nullopt;
    return static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
}

std::string Host::getPackageName() {
    Note("currentActivity", "getPackageName");
    return ProgramSettings::GetString("package_name", "com.longshot.game");
}

std::optional<int32_t> Host::getPackageVersionCode(const std::string& packageName) {
    Note("packageManager", "getPackageInfo", {packageName, "0"});
    if (!Installed(packageName)) return std::nullopt;
    if (packageName != getPackageName()) return 1;
    return ProgramSettings::GetInt("version_code", 1);
}

std::optional<std::string> Host::getLaunchIntentForPackage(const std::string& packageName) {
    Note("packageManager", "getLaunchIntentForPackage", {packageName});
    if (!Installed(packageName)) return std::nullopt;
    return "launch:" + packageName;
}

void Host::startActivity(const std::string& intent) {
    Note("currentActivity", "startActivity", {intent});
}

const std::vector<Host::Call>& Host::Calls() {
    return Record();
}

int Host::CallCount(const std::string& method) {
    int n = 0;
    for (auto& call : Record()) n += call.method == method;
    return n;
}

void Host::ClearCalls() {
    Record().clear();
}

}  // namespace engine
