#pragma once
// Stand-in for the Android host application: the host methods the game calls by name, answered as
// the host would, each call recorded as (target, method, arguments) for tests and the trace.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Host {
public:
    struct Call {
        std::string target;  // "CommonClass" (the app's helper object) or "currentActivity"
        std::string method;
        std::vector<std::string> arguments;
    };

    // --- methods ---
    // CommonClass "GetServerUrl": the download base address (program setting "download_url").
    static std::string GetServerUrl();
    // The activity's static "GetFreeDiskSpace": free bytes for the app on the file system that holds
    // the data folder. The program setting "free_disk_space" answers instead when present (a negative
    // value makes the call fail); none when the call fails.
    static std::optional<int64_t> GetFreeDiskSpace();
    // currentActivity "getPackageName": the program setting "package_name".
    static std::string getPackageName();
    // The package manager's "getPackageInfo" (flags 0): the version code of this app (setting
    // "version_code") or of another installed package; none for a package that is not installed.
    static std::optional<int32_t> getPackageVersionCode(const std::string& packageName);
    // The package manager's "getLaunchIntentForPackage": an intent for this app or a package named in
    // the setting "installed_packages" (comma-separated); none otherwise.
    static std::optional<std::string> getLaunchIntentForPackage(const std::string& packageName);
    // currentActivity "startActivity" with an intent from getLaunchIntentForPackage.
    static void startActivity(const std::string& intent);

    // --- the record ---
    static const std::vector<Call>& Calls();
    static int CallCount(const std::string& method);
    static void ClearCalls();
};

}  // namespace engine
