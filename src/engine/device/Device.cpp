/*
 * Stands in for the device: the screen, quality, platform, identity and network values that the
 * game reads are plain fields of one state object. The accessors go through S_Device, which fills
 * the state from the program settings at first use. Setters change that state in memory and do not
 * write the settings back, so Reset discards them and the next access reads the settings afresh.
 * Quitting is passed on to Engine and is not part of this state.
 */
#include "engine/device/Device.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/ProgramSettings.h"

namespace engine {
namespace {

// These initial values double as the fallbacks for settings that are not given. Orientation, full
// screen, sleep timeout, culture and the quality and rendering values have no setting here and
// start as written.
struct DeviceState {
    int width = 1920;  // pixels
    int height = 1080;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool fullScreen = false;
    int sleepTimeout = SleepTimeout::SystemSetting;
    std::vector<std::string> qualityNames{"VeryLow", "Low", "Medium", "High", "VeryHigh", "Ultra"};
    int quality = 2;  // index into qualityNames
    int anisotropic = 1;
    int antiAliasing = 0;
    int mipDrop = 0;
    Platform platform = Platform::Android;
    std::string language = "English";
    std::string model = "Headless";
    std::string id = "headless-device";
    bool handheld = true;
    std::string version = "1.0.0";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string culture;
    std::vector<std::string> openedUrls;
};

// The match is exact, including case. An empty name means no setting and takes the default without
// a log line; a name that is not in the list is logged first.
Platform PlatformNamed(const std::string& name, Platform def) {
    if (name == "Android") return Platform::Android;
    if (name == "IPhonePlayer") return Platform::IPhonePlayer;
    if (name == "WindowsEditor") return Platform::WindowsEditor;
    if (name == "OSXEditor") return Platform::OSXEditor;
    if (name == "LinuxPlayer") return Platform::LinuxPlayer;
    if (!name.empty()) Log::Error("device: unknown platform in the setting platform; keeping Android");
    return def;
}

DeviceState FromSettings() {
    DeviceState s;
    // The struct's own value is passed as the default, so each fallback is written in one place.
    s.width = ProgramSettings::GetInt("screen_width", s.width);
    s.height = ProgramSettings::GetInt("screen_height", s.height);
    s.platform = PlatformNamed(ProgramSettings::GetString("platform"), s.platform);
    s.language = ProgramSettings::GetString("system_language", s.language);
    s.model = ProgramSettings::GetString("device_model", s.model);
    s.id = ProgramSettings::GetString("device_id", s.id);
    s.handheld = ProgramSettings::GetBool("handheld", s.handheld);
    s.version = ProgramSettings::GetString("app_version", s.version);
    int reach = ProgramSettings::GetInt("reachability", static_cast<int>(s.reachability));
    // The range is checked before the cast, so the enum holds one of its known values: a setting
    // of 3 or -1 keeps the local area network default.
    if (reach >= 0 && reach <= 2) s.reachability = static_cast<NetworkReachability>(reach);
    return s;
}

// Read from the settings at the first use after the start (or a reset).
std::optional<DeviceState>& Slot() {
    // Empty means not read yet, which is different from a state holding defaults.
    static std::optional<DeviceState> s;
    return s;
}

// The reference stays good until Device::Reset, so it should be fetched again rather than kept.
DeviceState& S_Device() {
    auto& s = Slot();
    if (!s) s = FromSettings();
    return *s;
}

}  // namespace

int Device::ScreenWidth() {
    return S_Device().width;
}
int Device::ScreenHeight() {
    return S_Device().height;
}
// Size and orientation are stored apart: changing one does not swap or turn the other.
void Device::SetScreenSize(int width, int height) {
    S_Device().width = width;
    S_Device().height = height;
}
ScreenOrientation Device::Orientation() {
    return S_Device().orientation;
}
void Device::SetOrientation(ScreenOrientation orientation) {
    S_Device().orientation = orientation;
}
bool Device::FullScreen() {
    return S_Device().fullScreen;
}
void Device::SetFullScreen(bool on) {
    S_Device().fullScreen = on;
}
int Device::SleepTimeout() {
    return S_Device().sleepTimeout;
}
void Device::SetSleepTimeout(int timeout) {
    S_Device().sleepTimeout = timeout;
}

// Refers to the live list, so it shows later calls of SetQualityNames and must not be kept across
// a Reset.
const std::vector<std::string>& Device::QualityNames() {
    return S_Device().qualityNames;
}
void Device::SetQualityNames(const std::vector<std::string>& names) {
    auto& s = S_Device();
    s.qualityNames = names;
    int last = static_cast<int>(names.size()) - 1;
    // Keeps the level inside the new list: at level 5, a list of three names gives last = 2 and
    // the level drops to 2. An empty list gives last = -1 and level 0, and SetQualityLevel then
    // refuses each index until names are set.
    if (s.quality > last) s.quality = last < 0 ? 0 : last;
}
int Device::QualityLevel() {
    return S_Device().quality;
}
void Device::SetQualityLevel(int index, bool applyExpensive) {
    auto& s = S_Device();
    // Refused rather than clamped, so the old level stays. The check also guards the lookup of the
    // name for the trace line below.
    if (index < 0 || index >= static_cast<int>(s.qualityNames.size())) {
        Log::Warning("device: quality level " + std::to_string(index) + " does not exist");
        return;
    }
    s.quality = index;
    // applyExpensive changes just the wording of this trace line; the level is stored either way.
    Trace::Line("device", "quality " + s.qualityNames[index] + " (" + std::to_string(index) + ")" +
                              (applyExpensive ? "" : " without expensive changes"));
}
int Device::AnisotropicFiltering() {
    return S_Device().anisotropic;
}
void Device::SetAnisotropicFiltering(int mode) {
    S_Device().anisotropic = mode;
}
int Device::AntiAliasing() {
    return S_Device().antiAliasing;
}
// Recorded for the getter to return, with no check of the value, as with the filtering mode and
// the mip drop.
void Device::SetAntiAliasing(int samples) {
    S_Device().antiAliasing = samples;
}
int Device::TextureMipDrop() {
    return S_Device().mipDrop;
}
void Device::SetTextureMipDrop(int levels) {
    S_Device().mipDrop = levels;
}

Platform Device::Platform() {
    return S_Device().platform;
}
// The type needs its namespace here, because inside the class the plain name Platform finds the
// member function.
void Device::SetPlatform(engine::Platform platform) {
    S_Device().platform = platform;
}
std::string Device::SystemLanguage() {
    return S_Device().language;
}
void Device::SetSystemLanguage(const std::string& language) {
    S_Device().language = language;
}
std::string Device::DeviceModel() {
    return S_Device().model;
}
void Device::SetDeviceModel(const std::string& model) {
    S_Device().model = model;
}
std::string Device::DeviceId() {
    return S_Device().id;
}
void Device::SetDeviceId(const std::string& id) {
    S_Device().id = id;
}
bool Device::IsHandheld() {
    return S_Device().handheld;
}
void Device::SetHandheld(bool handheld) {
    S_Device().handheld = handheld;
}
std::string Device::AppVersion() {
    return S_Device().version;
}
void Device::SetAppVersion(const std::string& version) {
    S_Device().version = version;
}
NetworkReachability Device::InternetReachability() {
    return S_Device().reachability;
}
void Device::SetInternetReachability(NetworkReachability reachability) {
    S_Device().reachability = reachability;
}

// Empty until SetCulture is called, so callers must be ready for an empty name.
std::string Device::Culture() {
    return S_Device().culture;
}
void Device::SetCulture(const std::string& name) {
    S_Device().culture = name;
}

// Opens nothing: the address is added to a list in call order, repeats included, which OpenedURLs
// returns.
void Device::OpenURL(const std::string& url) {
    S_Device().openedUrls.push_back(url);
}
const std::vector<std::string>& Device::OpenedURLs() {
    return S_Device().openedUrls;
}
// The request is held by Engine, so Device::Reset does not withdraw it.
void Device::Quit() {
    Engine::Quit();
}
bool Device::QuitRequested() {
    return Engine::QuitRequested();
}

// Also forgets the opened addresses, and ends the references handed out by QualityNames and
// OpenedURLs. The settings are read again at the next access, not here, so they can still be
// changed in between.
void Device::Reset() {
    Slot().reset();
}

}  // namespace engine
