/*
 * Picks what the page displays on awake, then runs one coroutine from Start that brings in the
 * destination scene. Loading takes the scene name from the page manager, starts the preloads and
 * waits until currentBotCount reaches botsCount; PreLoadBots and OnAiLoadComplete move that count
 * on one template at a time, paced by flag. The page is kept alive across the scene switch, and
 * FinishLoading is reached from OnDestinationLoaded or OnSceneLoaded. A stage that fails to load
 * gives back its start energy and falls back to the lobby, while a failed lobby ends the program.
 */
#include "lobby/LoadingPage.h"

#include <algorithm>

#include "app/GameRoot.h"
#include "armory/StorageManager.h"
#include "armory/WeaponManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/TaskManager.h"
#include "data/DAO.h"
#include "data/StaticValueManager.h"
#include "data/records/ActorRecords.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/device/Settings.h"
#include "lobby/ChapterUiLoader.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "resources/PoolUtils.h"
#include "resources/ResMgr.h"
#include "services/AddAndSubEpService.h"
#include "services/BattleStartCore.h"
#include "store/PackageManager.h"
#include "store/PackageTimeLimit.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_LoadingPage = engine::ComponentRegistry::Register<LoadingPage>("LoadingPage");

const std::string kLobbyScene = "UIScene";

// Without the lobby there is nowhere left to go: the run ends with an error, and the program says why.
void QuitWithoutLobby_LoadingPage() {
    GameRoot::StopStart("loading " + kLobbyScene + ": the scene could not be loaded");
    engine::Engine::Quit();
}

// Marks a once-per-device step: the first time, the key takes its own name and `report` is sent.
void FirstOnDevice(const std::string& key, void (GAManager::*report)()) {
    // A non-empty value means the step was already marked. The mark is written before the report
    // goes out, so a report that gets lost is not sent again.
    if (!engine::Settings::GetString(key, "").empty()) return;
    engine::Settings::SetString(key, key);
    (SDK::FalcrestSDKMgr::GetInstance().gaManager.*report)();
}

// The newbie weapon gift shows while the time-limited pack (promotion 2) counts down; the fund gift
// while the fund package may pop.
bool PackageOffered(GiftType gift) {
    auto& packages = Package::PackageManager::Instance();
    if (gift == GiftType::FundGift) {
        Package::PackageBase* fund = packages.GetPackage(Package::E_Package::MonetaryFund);
        return fund && fund->IsEnable();
    }
    // The cast gives null both for a missing package and for one of another type, so either case
    // simply counts as not offered.
    auto* limited = dynamic_cast<Package::PackageTimeLimit*>(packages.GetPackage(2));
    return limited && limited->IsEnable() && limited->IsCountDown();
}

bool Owned_LoadingPage(const Wexlo::WeaponInfo* weapon) {
    return weapon && StorageManager::Instance().GetWeaponData(weapon->id);
}

}  // namespace

// --- display ---

void LoadingPage::OnAwake() {
    PageBase::OnAwake();
    const std::string key = GetRandomBgTips();
    if (BgTips) BgTips->Key(key);
    InitImgAndTips();
}

std::string LoadingPage::GetRandomBgTips() {
    // The upper bound is exclusive, so the keys run from "tips00" to "tips09"; a drawn 10 would
    // break the one-digit form.
    return "tips0" + std::to_string(engine::Random::Range(0, 10));
}

void LoadingPage::InitImgAndTips() {
    const float r = engine::Random::Range(0.0f, 1.0f);
    // The rate is the chance of a gift panel: with 0.3, a draw of 0.2 shows a gift and a draw of
    // 0.3 or more shows a tip. A rate of 0 never shows a gift.
    if (StaticValueManager::Instance().GetStaticValue(StaticType::LoadingGiftRate) > r) {
        InitCanShowGift();
        RandomShowGift();
    } else {
        RandomShowTips();
    }
}

void LoadingPage::InitCanShowGift() {
    CanShowImgs.clear();
    // Added without a condition, as is PropGift below, so the list is never empty and
    // RandomShowGift can index it without a check.
    CanShowImgs.push_back(GiftType::CoinGift);
    const auto& weapons = WeaponManager::Instance();
    if (const auto* newbie = weapons.GetPromotionWeapon(2);
        newbie && PackageOffered(GiftType::NewbieWeaponGift) && !Owned_LoadingPage(newbie))
        CanShowImgs.push_back(GiftType::NewbieWeaponGift);
    if (const auto* collection = weapons.GetPromotionWeapon(4); collection && !Owned_LoadingPage(collection))
        CanShowImgs.push_back(GiftType::CollectionWeaponGift);
    CanShowImgs.push_back(GiftType::PropGift);
    if (PackageOffered(GiftType::FundGift)) CanShowImgs.push_back(GiftType::FundGift);
}

GiftType LoadingPage::RandomShowGift() {
    // Each listed gift has the same chance. InitCanShowGift must have filled the list first, since
    // an empty one has no element to index.
    const GiftType gift = CanShowImgs[engine::Random::Range(0, static_cast<int>(CanShowImgs.size()))];
    for (auto& panel : AllGifts)
        if (panel) panel->SetActive(false);
    // The enum value doubles as the panel's position in AllGifts, so the order of that list must
    // follow GiftType. With a shorter list or an empty slot no panel shows, but the gift is still
    // returned.
    const size_t index = static_cast<size_t>(gift);
    if (index < AllGifts.size() && AllGifts[index]) AllGifts[index]->SetActive(true);
    return gift;
}

void LoadingPage::RandomShowTips() {
    if (AllTips.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(AllTips.size()));
    for (auto& panel : AllTips)
        if (panel) panel->SetActive(false);
    if (AllTips[index]) AllTips[index]->SetActive(true);
}

// --- loading ---

void LoadingPage::Start() {
    StartCoroutine(Loading());
}

engine::Routine LoadingPage::Loading() {
    co_await engine::NextFrame();
    FirstOnDevice(KeyLoadingStart, &GAManager::NewbieLoadingstart);
    engine::Resources::UnloadUnusedAssets();
    // Only the page used when leaving a battle does this, and before any preload, so the cleanup
    // can't throw out what is loaded for the destination.
    if (isLeavingGameScene) {
        TaskManager::Instance().Clear();
        PoolUtils::DespawnAll();
        FrameWork::ResMgr::Instance().DisposeTempCache();
    }
    _onLoading = true;
    _audio = gameObject()->GetComponent<engine::AudioSource>();
    loadingSceneName = PageManager::Instance()._sceneName;
    // The boot enters this page without a scene change of its own: it is on its way to the lobby.
    if (loadingSceneName.empty()) loadingSceneName = kLobbyScene;
    // Without its data the lobby would show empty values: a start that stopped enters nothing.
    if (!GameRoot::StartFailure().empty()) {
        engine::Trace::Line("scene", loadingSceneName + " not loaded: the start stopped");
        co_return;
    }
    if (loadingSceneName == kLobbyScene) {
        co_await ChapterUiLoader::LoadUnlockedChapters(nullptr, false);
    } else {
        // Returns without waiting: it sets botsCount and starts the preload coroutines, and the
        // wait below holds the scene load back.
        GetAllAIInThisStage();
    }
    // Passes at once for the lobby or a stage without templates, as 0 >= 0. The light map isn't
    // counted, so the scene load doesn't wait for it.
    co_await engine::WaitUntil([this] { return currentBotCount >= botsCount; });
    engine::Trace::Line("scene", "loading " + loadingSceneName);
    // The switch would take the page before the load's completion; it stays until the destination
    // is in and finishes there.
    engine::SceneObject::DontDestroyOnLoad(gameObject());
    // Added before the load is requested, so the event can't come before its handler.
    engine::SceneManager::SceneLoaded().Add(engine::Handler::Of(this, &LoadingPage::OnDestinationLoaded));
    // The load can outlive the page, which OnDestinationLoaded destroys; the callback therefore
    // tests this reference instead of using a bare this.
    engine::Ref<LoadingPage> self(this);
    FrameWork::ResMgr::Instance().LoadScene(
        loadingSceneName,
        [self](const std::string& scene, bool loaded) {
            if (self) self->OnSceneLoaded(scene, loaded);
            else if (!loaded) engine::Log::Error("scene " + scene + " did not load");
        },
        false);
    botsCount = 0;
    currentBotCount = 0;
    paths.clear();
}

void LoadingPage::OnSceneLoaded(const std::string& sceneName, bool loaded) {
    if (!loaded) {
        engine::Log::Error("scene " + sceneName + " did not load");
        HudManager::Instance().PopTipPopView("The scene " + sceneName + " could not be loaded.");
        PageManager::_inLoadingS = false;
        // Ends the chain of retries: a failed stage leads to one lobby load, and if that fails
        // too, this branch quits instead of asking for the lobby again.
        if (sceneName == kLobbyScene) {
            QuitWithoutLobby_LoadingPage();
            return;
        }
        GiveBackStartEnergy();
        PageManager::Instance()._sceneName = kLobbyScene;
        PageManager::Instance()._sceneParams = std::nullopt;
        // OnDestinationLoaded compares against this name, so without the change the arriving lobby
        // would be ignored and the loading canvas would stay.
        loadingSceneName = kLobbyScene;
        engine::Ref<LoadingPage> self(this);
        FrameWork::ResMgr::Instance().LoadScene(
            kLobbyScene,
            [self](const std::string& scene, bool ok) {
                if (self) self->OnSceneLoaded(scene, ok);
                else if (!ok) QuitWithoutLobby_LoadingPage();
            },
            false);
        return;
    }
    FinishLoading();
}

void LoadingPage::OnDestinationLoaded(std::string sceneName) {
    // The event reports other scenes too; only the destination may finish the page.
    if (sceneName != loadingSceneName) return;
    FinishLoading();
    // The loading scene's canvas goes with its page, as the switch would have taken it.
    engine::SceneObject::DestroyImmediate(transform().root()->gameObject());
}

// A stage whose scene never came was not played: the energy its start took goes back through the
// energy service, so the top bar and the energy clock see it as any other change.
void LoadingPage::GiveBackStartEnergy() {
    // Taken before the checks, so the charge is used up even when there is no role to give it back
    // to. A charge of 5 is sent as num "5", a positive amount that adds energy.
    const int charge = BattleStartCore::TakeLastCharge();
    const auto& roles = UserRoleManager::Instance();
    if (charge <= 0 || !roles.userRoleInfo) return;
    const ServiceRequest request{{"num", std::to_string(charge)},
                                 {"pid", std::to_string(roles.userRoleInfo->srvData.id)}};
    AddAndSubEpService::Instance().AddAndSubEp(request, [charge](const nlohmann::json&) {
        engine::Trace::Line("battle", "energy " + std::to_string(charge) + " given back: the stage did not load");
    });
}

void LoadingPage::FinishLoading() {
    // The stage is in: what its start took stays taken.
    BattleStartCore::TakeLastCharge();
    if (_audio) _audio->Play();
    FirstOnDevice(KeyLoadingFinish, &GAManager::NewbieLoadingfinish);
}

void LoadingPage::GetAllAIInThisStage() {
    paths.clear();
    // The level's waves are known only from its config template, so the template is loaded here
    // just to be read.
    auto tpl = engine::AsTemplate(FrameWork::ResMgr::Instance().LoadAsset(SectionManager::Instance().LevelConfigPath(), false));
    std::vector<TaskLevel::Wave> waves;
    E_LightMapType lightMap = E_LightMapType::Default;
    bool haveWaves = false;
    if (tpl) {
        // The copy stays inactive because it is only read. Waves and light map are copied into
        // locals, since the TaskLevel goes away with the copy.
        engine::SceneObject* copy = engine::InstantiateInactive(tpl, nullptr);
        if (copy) {
            if (auto* level = copy->GetComponent<TaskLevel>()) {
                waves = level->_waves;
                lightMap = level->LightMap;
                haveWaves = true;
            }
            engine::SceneObject::DestroyImmediate(copy);
        }
    }
    if (lightMap != E_LightMapType::Default) StartCoroutine(PreLoadLightMap(lightMap));
    if (!haveWaves) return;
    std::set<int> met;  // bot and vehicle ids share it
    // Different ids may share one template. Three bots on two distinct paths give two entries,
    // hence a botsCount of 2 and two loads to wait for.
    auto add = [this](const std::string& path) {
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    };
    for (const auto& wave : waves) {
        for (const auto& spawn : wave._spawnItems) {
            // insert reports false for an id already met, which saves a second row lookup; an id
            // without a row adds no path.
            if (!met.insert(spawn._dbId).second) continue;
            if (const auto* bot = Wexlo::DAO<Wexlo::BotBase>::GetById(spawn._dbId)) add(bot->szPrefabPath);
        }
        for (const auto& vehicle : wave._vehicles) {
            if (!met.insert(vehicle.dbid).second) continue;
            if (const auto* row = Wexlo::DAO<Wexlo::VehicleInfo>::GetById(vehicle.dbid)) add(row->szPrefabPath);
        }
    }
    // Set before the preload starts and before Loading reaches its wait; left at 0, the wait would
    // pass with templates still pending.
    botsCount = static_cast<int>(paths.size());
    StartCoroutine(PreLoadBots());
}

engine::Routine LoadingPage::PreLoadBots() {
    // A copy, because Loading clears paths as soon as the last template is counted, while this
    // loop may still be suspended inside its last step.
    const std::vector<std::string> list = paths;
    engine::Ref<LoadingPage> self(this);
    for (const auto& path : list) {
        // Raised before the request: a load that completes at once lowers it again, and raising it
        // afterwards would leave the wait below without an end.
        flag = true;
        FrameWork::ResMgr::Instance().LoadAsset(
            "ai/" + path, std::nullopt,
            [self](const engine::AssetPtr& asset, const MaybeOptions& args) {
                if (self) self->OnAiLoadComplete(asset, args);
            },
            false);
        co_await engine::WaitWhile([this] { return flag; });
    }
}

void LoadingPage::OnAiLoadComplete(const engine::AssetPtr& /*asset*/, const MaybeOptions& /*args*/) {
    // A missing template completes too, with no asset: the preload goes on.
    flag = false;
    // Counted for a missing template as well; otherwise currentBotCount would stay below botsCount
    // and the scene would never be requested.
    ++currentBotCount;
}

engine::Routine LoadingPage::PreLoadLightMap(E_LightMapType lightMapType) {
    co_await engine::NextFrame();
    const std::string name = LightMaps::LightMapTypeName(lightMapType);
    co_await engine::NextFrame();
    // The path joins scene and map type: scene "S1" with type name "Night" gives
    // "lightmaps/S1_Night". No callback is passed, as nothing waits for the result.
    FrameWork::ResMgr::Instance().LoadAsset("lightmaps/" + loadingSceneName + "_" + name, std::nullopt, nullptr,
                                            false);
}

void LoadingPage::OnDestroy() {
    // FinishLoading leaves this flag alone, so on a successful load it is the page's destruction
    // that clears it.
    PageManager::_inLoadingS = false;
    PageBase::OnDestroy();
}

void LoadingPage::Serialize(engine::Fields& fields) {
    PageBase::Serialize(fields);
    fields.Ref("BgTips", BgTips);
    fields.RefList("AllGifts", AllGifts);
    fields.RefList("AllTips", AllTips);
    fields.Field("isLeavingGameScene", isLeavingGameScene);
}
