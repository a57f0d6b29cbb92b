#pragma once
// The phone the game runs on: screen, quality levels, platform facts and a few requests, as state
// that tests set and read. Start values come from the program settings where one is named below.
#include <string>
#include <vector>

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };
enum class Platform { Android, IPhonePlayer, WindowsEditor, OSXEditor, LinuxPlayer };
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Device {
public:
    // --- screen (settings "screen_width", "screen_height"; 1920 x 1080) ---
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    static ScreenOrientation Orientation();  // landscape left unless set
    static void SetOrientation(ScreenOrientation orientation);
    static bool FullScreen();
    static void SetFullScreen(bool on);
    static int SleepTimeout();  // seconds, or SleepTimeout::NeverSleep / SystemSetting
    static void SetSleepTimeout(int timeout);

    // --- quality levels (changes are traced) ---
    static const std::vector<std::string>& QualityNames();
    // The content's list; the current index moves onto the list when it falls off the end.
    static void SetQualityNames(const std::vector<std::string>& names);
    static int QualityLevel();
    // An index outside the list changes nothing and is logged.
    static void SetQualityLevel(int index, bool applyExpensive = true);
    static int AnisotropicFiltering();  // recorded only
    static void SetAnisotropicFiltering(int mode);
    static int AntiAliasing();  // samples, recorded only
    static void SetAntiAliasing(int samples);
    static int TextureMipDrop();  // mip levels skipped, recorded only
    static void SetTextureMipDrop(int levels);

    // --- the device (settings "platform", "system_language", "device_model", "device_id",
    //     "handheld", "app_version", "reachability") ---
    static engine::Platform Platform();
    static void SetPlatform(engine::Platform platform);
    static std::string SystemLanguage();  // English name of the language, "English"
    static void SetSystemLanguage(const std::string& language);
    static std::string DeviceModel();
    static void SetDeviceModel(const std::string& model);
    static std::string DeviceId();  // a platform id: never traced
    static void SetDeviceId(const std::string& id);
    static bool IsHandheld();
    static void SetHandheld(bool handheld);
    static std::string AppVersion();  // "1.0.0"
    static void SetAppVersion(const std::string& version);
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // --- text culture ("" is the invariant culture until the game sets one) ---
    static std::string Culture();
    static void SetCulture(const std::string& name);

    // --- requests, recorded ---
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();
    // Ends the run through the frame loop's quit (quit callbacks, then the run stops after the frame).
    static void Quit();
    static bool QuitRequested();

    // Tests: every value back to its start value, read again from the program settings when next used.
    static void Reset();
};

}  // namespace engine
