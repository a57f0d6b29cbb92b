/*
 * Boots the game: works out the UI scale, plays the intro once, and loads the next scene behind a
 * progress bar. Awake starts the movie before Start begins the load, so the load's first pass
 * already sees a running intro. From then on LoadLevel and LateUpdate both apply MayActivate to
 * the shared async operation, which holds the scene switch while the movie runs or once GameRoot
 * has recorded a failed start. The static gates below are independent of that flow and ask
 * StageManager for stage wins at each call.
 */
#include "app/Booter.h"

#include <algorithm>

#include "app/GameRoot.h"
#include "battle/stage/StageManager.h"
#include "core/CommonConstants.h"
#include "data/LocalDataKey.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/Host.h"
#include "engine/device/Settings.h"
#include "ui/widgets/screen/AdaptiveScale.h"

namespace {

// Registration happens as a side effect of initializing this constant; its value is not read here.
const bool registered_Booter = engine::ComponentRegistry::Register<Booter>("Booter");

const char* const kIntroMovie_Booter = "gameStart.mp4";
// The engine's load progress stops here until the new scene is switched in.
constexpr float kLoadedProgress = 0.9f;

bool Won(int stageLevel) {
    return StageManager::Instance().IsStageLevelWin(stageLevel);
}

// Only words the trace line; an end state without its own case reads as "playing".
const char* HowItEnded(engine::MovieEnd end) {
    switch (end) {
        case engine::MovieEnd::Finished:
            return "finished";
        case engine::MovieEnd::Cancelled:
            return "cancelled";
        case engine::MovieEnd::Missing:
            return "missing";
        default:
            return "playing";
    }
}

}  // namespace

// --- engine callbacks ---

void Booter::Awake() {
    engine::Device::SetSleepTimeout(engine::SleepTimeout::NeverSleep);

    // Once per installation.
    if (engine::Settings::GetInt(LocalDataKey::EnterCgMoviePlay, 0) != 1) {
        // The flag tested above is written by PlayMovie after the movie ends, so quitting during
        // the intro shows it again at the next run.
        engine::Trace::Line("start", std::string("intro movie ") + kIntroMovie_Booter);
        _movie = engine::Movie::Play(kIntroMovie_Booter, true);
        StartCoroutine(PlayMovie());
    }

    const float w = static_cast<float>(engine::Device::ScreenWidth());
    const float h = static_cast<float>(engine::Device::ScreenHeight());
    // Sorting the sides makes the result independent of orientation: 1920x1080 and 1080x1920 both
    // give 1080 / 1920 = 0.5625, which is about 0.998 of _standHW.
    _screenWidth = std::max(w, h);
    _screenHeight = std::min(w, h);
    // A screen reported with zero size falls back to the reference shape, a ratio of 1, instead of
    // dividing by zero.
    _currHW = _screenWidth > 0 ? _screenHeight / _screenWidth : _standHW;
    _defaultScale = AdaptiveScale::DefaultScale(_currHW / _standHW);

    // This object runs LoadLevel, which still has to see the load finish after the boot scene is
    // replaced.
    engine::SceneObject::DontDestroyOnLoad(gameObject());

    if (loadingSceneProgress) {
        loadingSceneProgress->SetInitProgress(0);
        loadingSceneProgress->IsNeedAnimation = false;
        loadingSceneProgress->Full = [] {};
    }
}

void Booter::Start() {
    CheckAndLoadLevel();
}

// async is null until LoadLevel has started, and a finished load is left alone.
void Booter::LateUpdate() {
    // Again after the frame's routines: a start that stopped this very frame holds the switch.
    if (async && !async->isDone()) async->allowSceneActivation = MayActivate();
}

void Booter::Serialize(engine::Fields& fields) {
    fields.Field("nextScene", nextScene);
    fields.Ref("loadingSceneProgress", loadingSceneProgress);
}

// --- loading ---

void Booter::CheckAndLoadLevel() {
    // With OBB support on, nothing is loaded from here and async stays null.
    if (!Wexlo::CommonConstants::AndroidOBBSupport()) StartCoroutine(LoadLevel());
}

bool Booter::MayActivate() const {
    // The intro holds the switch until it has ended; a start that stopped on a failure, for good.
    return (!_movie || _movie->IsDone()) && GameRoot::StartFailure().empty();
}

engine::Routine Booter::PlayMovie() {
    // The local copy keeps the playback object alive across the suspension, so how() can be asked
    // afterwards.
    std::shared_ptr<engine::MoviePlayback> movie = _movie;
    co_await movie;
    // Written however the movie ended, so a cancelled or missing intro is not tried again either.
    engine::Settings::SetInt(LocalDataKey::EnterCgMoviePlay, 1);
    engine::Trace::Line("start", std::string("intro movie ") + HowItEnded(movie->how()));
}

engine::Routine Booter::LoadLevel() {
    engine::Trace::Line("start", "loading " + nextScene);
    async = engine::SceneManager::LoadSceneAsync(nextScene);
    while (true) {
        // Set ahead of the isDone test and before the first wait, so the load does not start out
        // with a switch nobody has approved.
        async->allowSceneActivation = MayActivate();
        if (async->isDone()) {
            if (loadingSceneProgress) loadingSceneProgress->SetProgress(1);
            co_return;
        }
        // Scales the held range to a full bar: 0.45 / 0.9 shows 0.5, and 0.9 shows 1 while the
        // switch may still be waiting for the intro.
        if (loadingSceneProgress) loadingSceneProgress->SetProgress(async->progress() / kLoadedProgress);
        // A stopped start holds the switch for good (LateUpdate keeps it held): nothing to wait for.
        if (!GameRoot::StartFailure().empty()) co_return;
        co_await engine::NextFrame();
    }
}

void Booter::OnQuitApp() {
    engine::Device::Quit();
}

// --- host helpers ---

int32_t Booter::GetVesion() {
    obb_package = engine::Host::getPackageName();
    // Needs obb_package from the line above. A failed lookup keeps the last known version, which
    // is 0 before the first success.
    obb_version = engine::Host::getPackageVersionCode(obb_package).value_or(obb_version);
    return obb_version;
}

void Booter::openPackage(const std::string& pkgName, const std::function<void()>& callback) {
    auto intent = engine::Host::getLaunchIntentForPackage(pkgName);
    // Without a launch intent the callback is not run. Otherwise it runs right after the start
    // request, without waiting for the other application.
    if (!intent) return;
    engine::Host::startActivity(*intent);
    if (callback) callback();
}

void Booter::OnLockClick(const std::string& /*key*/) {}
void Booter::AttributionCallback(const std::string& /*data*/) {}
void Booter::Permisson() {}

// --- feature gates ---

bool Booter::IsMissionUnlocked() {
    return Won(11010);
}
bool Booter::IsPlayerUpgradeUnlocked() {
    return Won(11010);
}
bool Booter::IsStoreUnlocked() {
    return Won(11020);
}
bool Booter::IsSwitchWeaponUnlocked() {
    return Won(11020);
}
bool Booter::IsLansUpgradeUnlocked() {
    return Won(11020);
}
bool Booter::IsGunUpgradeUnlocked() {
    return Won(11020);
}
bool Booter::IsGunSellUnlocked() {
    return Won(11020);
}
bool Booter::IsItemSellUnlocked() {
    return Won(11020);
}
bool Booter::IsLansArmorUnlocked() {
    return Won(11030);
}
bool Booter::IsMCArmorUnlocked() {
    return Won(11030);
}
bool Booter::IsMainWeaponReplaceUnlocked() {
    return Won(11040);
}
bool Booter::IsSecondWeaponUnlocked() {
    return Won(11040);
}
bool Booter::IsLansWeaponUnlocked() {
    return Won(11040);
}
bool Booter::IsLansUnfireUnlocked() {
    return Won(11040);
}
bool Booter::IsGunSetUpgradeUnlocked() {
    return Won(11040);
}
bool Booter::IsGunConfigUnlocked() {
    return Won(11040);
}
bool Booter::TeamPageUnlocked() {
    return Won(11040);
}
bool Booter::IsMailItemUnlocked() {
    return Won(11050);
}
bool Booter::IsSurvivalUnlocked() {
    return Won(11080);
}
bool Booter::IsPVPUnlocked() {
    return Won(21030);
}
bool Booter::IsCoopUnlocked() {
    return Won(31050);
}

// --- item gates ---

std::string Booter::GetItemUnlockLv(int gid) {
    // These labels mirror the stages tested in IsItemConfigUnlocked, for example "1-7" with 11070
    // for item 50003, so change both together. An id without a case gets "1-1" here and counts as
    // unlocked there.
    switch (gid) {
        case 50002:
            return "1-3";
        case 50003:
            return "1-7";
        case 50004:
            return "1-6";
        case 50005:
            return "1-5";
        default:
            return "1-1";
    }
}

bool Booter::IsItemConfigUnlocked(int gid) {
    switch (gid) {
        case 50002:
            return Won(11030);
        case 50003:
            return Won(11070);
        case 50004:
            return Won(11060);
        case 50005:
            return Won(11050);
        default:
            return true;
    }
}

bool Booter::CanShowItem(int gid) {
    // The tests narrow step by step, and listed items appear before IsItemConfigUnlocked opens
    // them. Item 50004, for example, shows once 11050 is won and opens with 11060, while 50003
    // shows with 11060 and opens with 11070.
    if (!Won(11030)) return gid == 50002;
    if (!Won(11050)) return gid != 50003 && gid != 50004;
    if (gid == 50003) return Won(11060);
    return true;
}
