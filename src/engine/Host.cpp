/*
 * Answers host queries from program settings or the file system and logs each one in a shared
 * list, which callers can read, count by method name or clear.
 */
#include "engine/Host.h"

#include <sys/statvfs.h>

#include <charconv>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/ProgramSettings.h"

namespace engine {
namespace {

std::vector<Host::Call>& Record() {
    static std::vector<Host::Call> calls;
    return calls;
}

void Note(const std::string& target, const std::string& method) {
    Record().push_back({target, method, {}});
    Trace::Line("host", target + "." + method);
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
        // The whole text must be one non-negative number: "500" is accepted, while "500MB", "-1"
        // and an empty text give nullopt without asking the file system.
        if (ec != std::errc() || end != text.data() + text.size() || bytes < 0) return std::nullopt;
        return bytes;
    }
    struct statvfs fs {};
    if (statvfs(Paths::DataFolder().c_str(), &fs) != 0) return std::nullopt;
    // f_bavail counts units of f_frsize: 1000 blocks of 4096 give 4096000 bytes.
    return static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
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
