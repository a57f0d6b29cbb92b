/*
 * Prepares a run and decides where the player goes. Init sets the download version and address,
 * prepares the player tables and subscribes to the start signal. That signal leads through
 * EnterGame and OnNewPlayerSelected to the building of the user data, whose completion chooses
 * between the main page and the first tutorial stage.
 */
#include "lobby/EnterPage.h"

#include <nlohmann/json.hpp>

#include "app/GameRoot.h"
#include "lobby/ChapterUiLoader.h"
#include "lobby/UserDataManager.h"
#include "battle/stage/SectionManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "core/JsonUtil.h"
#include "data/DataStore.h"
#include "data/GameConfig.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Host.h"
#include "engine/device/Settings.h"
#include "platform/LocalNotification.h"
#include "progression/UserRoleManager.h"
#include "resources/HConstant.h"
#include "resources/HUtils.h"
#include "services/ServiceUtil.h"
#include "services/StageStartService.h"
#include "services/UpdatePtimeService.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_EnterPage = engine::ComponentRegistry::Register<EnterPage>("EnterPage");

using FrameWork::HotUpdate::HConstant;
using FrameWork::HotUpdate::HUtils;

const std::string kFirstLogin = "FirstLogin";
// Stands both for the phase that still counts as a new player and for the phase StartNewPlayer
// sets.
constexpr int kTutorialShoot = 1;

// The content version of the download host, from the built-in "config" text; empty without one.
std::string ResourceVersion() {
    auto text = HUtils::LoadList("config");
    if (!text) {
        engine::Log::Error("enter page: no built-in download configuration \"config\"");
        return "";
    }
    auto json = JsonUtil::ParseOutside(*text, "download configuration \"config\"");
    // Checked before the conversion below, so that text which does not yield an object ends in an
    // empty version instead of reaching get.
    if (!json.is_object()) {
        engine::Log::Error("enter page: the download configuration \"config\" is not a JSON object");
        return "";
    }
    return json.get<GameConfig>().resVersion;
}

}  // namespace

void EnterPage::Init(const MaybeOptions& options) {
    PageBase::Init(options);
    HConstant::SERVIER_GAME_VERSION = ResourceVersion();
    if (versionText) versionText->setText(engine::Device::AppVersion());
    HConstant::WEB_ASSETS_BUNDLE_URL = engine::Host::GetServerUrl();
    if (HUtils::GetIsNewAppVersion()) HUtils::CheckFiles();
    DataStore::Instance().InitPlayerTables();
    // Init can run again on the same page; the flag keeps it at one subscription, which Unregister
    // later takes back.
    if (_listening) return;
    _listening = true;
    EventDispatcher::RegEvent(UIEventKeyDef::UI_EnterPage_EnterGame, engine::Handler::Of(this, &EnterPage::EnterGame));
}

void EnterPage::OnPageDestroy() {
    Unregister();
    PageBase::OnPageDestroy();
}

void EnterPage::Unregister() {
    if (!_listening) return;
    _listening = false;
    // The handler is built anew here, so it must name the same object and method as the one
    // registered in Init.
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_EnterPage_EnterGame,
                                engine::Handler::Of(this, &EnterPage::EnterGame));
}

MaybeOptions EnterPage::EnterGame(bool /*hasCallback*/, const MaybeOptions& /*options*/) {
    // The page manager's timer and the root's start sequence can both send the signal.
    if (mIsEnterGame) return std::nullopt;
    // Set before the work starts and not set back here, so a second signal during the loading does
    // nothing either.
    mIsEnterGame = true;
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_LOGO, 1.0f, false);
    OnNewPlayerSelected();
    return std::nullopt;
}

void EnterPage::OnNewPlayerSelected() {
    UIAudioManager::Instance().PlayBgMusic(UIAudioDefs::Bg_Game, 1.0f, true);
    DataStore::Instance()._initialized = true;
    engine::Trace::Line("page", "EnterPage: table events on, building the user data");
    // Offline or not, the local services answer the same way.
    engine::Ref<EnterPage> self(this);
    UserDataManager::Instance().InitAllUserData({}, [self] {
        if (self) self->NewLoginProcessCompleted();
    });
}

void EnterPage::NewLoginProcessCompleted() {
    const PlayerModuleStatus* tutorial = UserRoleManager::Instance().GetPlayerModuleStatus(TutorialRecord);
    // A missing record counts as a new player. A record with int1 at 2 leads to the main page,
    // while one with int1 at 1 goes back to the tutorial.
    if (tutorial && tutorial->int1 != kTutorialShoot) {
        engine::Trace::Line("page", "EnterPage: returning player");
        GlobalMiscData::Instance().RefreshTutorialPhaseAtLevelEnd([] {});
        // The main page opens from the loader's completion, so the downloaded chapter screens have
        // finished loading by then. The loader calls it once, also when there was nothing to load.
        StartCoroutine(ChapterUiLoader::LoadUnlockedChapters(
            [] { PageManager::Instance().GoPage("GameMainPage", std::nullopt); }, false));
        return;
    }
    StartNewPlayer();
}

void EnterPage::StartNewPlayer() {
    engine::Trace::Line("page", "EnterPage: first tutorial stage");
    // The consent pop-up can set the same key in its Enter. The reminder is then not posted here,
    // since flag and reminder go together.
    if (engine::Settings::GetInt(kFirstLogin, 0) == 0) {
        engine::Settings::SetInt(kFirstLogin, 1);
        SDK::PostLocalNotification("guide004", "Push005", ReminderDelay);
    }
    UpdatePtimeService::Instance().upTime({}, nullptr);
    GlobalMiscData::TutorialPhase(kTutorialShoot);
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::SinglePVE;
    // The stage has to be chosen first, because the request below takes its id from the same
    // manager.
    SectionManager::Instance().SetSubLevelId(FirstTutorialStage);
    const ServiceRequest request{{"id", std::to_string(SectionManager::Instance().CurLevelId())},
                                 {"pid", std::to_string(ServiceUtil::CurrentPlayerId())}};
    // A refused start shows the data layer's error notice and leaves the player here.
    StageStartService::Instance().stageStart(request, [](const nlohmann::json&) {
        PageManager::Instance().GoScene(GameRoot::TUTORIAL_02, std::nullopt);
    });
    // Outside the reply's callback, so the music stops whatever the answer to the start request
    // is.
    UIAudioManager::Instance().StopBgMusic();
}

void EnterPage::Serialize(engine::Fields& fields) {
    PageBase::Serialize(fields);
    fields.Ref("versionText", versionText);
}
