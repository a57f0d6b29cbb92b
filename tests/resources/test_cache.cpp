// The resource cache: keys by full path and by file name, Resident and Temp entries, destroyed
// entries, and scene loads.
#include "core/Util.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "resources/ResManager.h"
#include "resources/ResMgr.h"
#include "resources/ResourcesFixture.h"

using FrameWork::ResMgr;
using FrameWork::HotUpdate::CacheType;

namespace {

class CacheTest : public ResourcesFixture {
protected:
    // Uses at() so that a missing key throws and fails the test, where operator[] would quietly
    // add an entry to the cache under test.
    static CacheType KindOf(const std::string& key) { return ResMgr::Instance().gameCaches.at(key).type; }
};

}  // namespace

TEST_F(CacheTest, SyncLoadsHitByFullPathThenByFileName) {
    auto& res = ResMgr::Instance();
    WritePackage("ABPath/Prefabs/UI/Widgets/TaskCell.json", R"({"name": "TaskCell"})");
    auto cell = ResManager::GetInstance().Load("ABPath/Prefabs/UI/Widgets/TaskCell", false);
    ASSERT_TRUE(engine::AsTemplate(cell));
    // The last argument of a load picks the kind of its entry: false gives Temp, true gives
    // Resident.
    EXPECT_EQ(KindOf("ABPath/Prefabs/UI/Widgets/TaskCell"), CacheType::Temp);
    // With the file gone, the next load can only succeed from the cache.
    std::filesystem::remove(root + "/package/ABPath/Prefabs/UI/Widgets/TaskCell.json");
    EXPECT_EQ(res.LoadAsset("ABPath/Prefabs/UI/Widgets/TaskCell", true), cell);  // served from the cache

    // An asynchronous load keeps its asset under the file name; a sync load of another path with
    // that file name finds it, and an async one is answered before any frame passes.
    WritePackage("ai/Prefabs/soldier_01.json", R"({"name": "soldier_01"})");
    engine::AssetPtr preloaded;
    MaybeOptions handedBack;
    res.LoadAsset(
        "ai/Prefabs/soldier_01", Options{std::string("ctx")},
        [&](const engine::AssetPtr& a, const MaybeOptions& args) {
            preloaded = a;
            handedBack = args;
        },
        false);
    // No frame has been run since the request: an asset found in the package folder is handed over
    // before LoadAsset returns, unlike one that needs a bundle.
    ASSERT_TRUE(preloaded);
    ASSERT_TRUE(handedBack);
    EXPECT_EQ(std::any_cast<std::string>(handedBack->front()), "ctx");
    EXPECT_TRUE(res.ContainsCache("soldier_01"));
    // Nothing exists at this path. The full path misses, then the file name "soldier_01" hits, so
    // assets of the same file name in different folders can answer for each other.
    EXPECT_EQ(res.LoadAsset("Other/Folder/soldier_01", false), preloaded);
    engine::AssetPtr again;
    res.LoadAsset(
        "Elsewhere/soldier_01", std::nullopt,
        [&](const engine::AssetPtr& a, const MaybeOptions&) { again = a; }, false);
    EXPECT_EQ(again, preloaded);

    // A path without "/" is its own file name.
    WritePackage("Loose.sprite.json", "{}");
    auto loose = res.LoadAsset("Loose", false);
    EXPECT_TRUE(loose);
    EXPECT_EQ(ResMgr::FileName("Loose"), "Loose");
    EXPECT_EQ(res.LoadAsset("Somewhere/Loose", false), loose);  // its key "Loose" is also a file name
    EXPECT_EQ(res.LoadAsset("Missing/Path", false), nullptr);
    // A failed load leaves no key behind, so a later request is not answered by an empty entry.
    EXPECT_FALSE(res.ContainsCache("Missing/Path"));
}

TEST_F(CacheTest, TempEntriesGoOnDisposeTempCacheResidentStay) {
    auto& res = ResMgr::Instance();
    WritePackage("Textures/Item/icon_gold.sprite.json", "{}");
    WritePackage("Textures/Item/icon_gem.sprite.json", "{}");
    auto gold = res.LoadAsset("Textures/Item/icon_gold", false);
    // The entry is already there as Temp, and asking for it as Resident does not promote it; it
    // still goes with the next disposal.
    res.LoadAsset("Textures/Item/icon_gold", true);  // first kind wins
    EXPECT_EQ(KindOf("Textures/Item/icon_gold"), CacheType::Temp);
    auto gem = res.LoadAsset("Textures/Item/icon_gem", true);
    EXPECT_EQ(KindOf("Textures/Item/icon_gem"), CacheType::Resident);

    std::string bundleFile = root + "/b";
    WriteZip(bundleFile, {{"flag.sprite.json", "{}"}});
    auto bundle = engine::AssetBundle::LoadFromFile(bundleFile);
    // Taken before the disposal, to show that closing a cached bundle does not destroy assets
    // already loaded from it.
    auto taken = bundle->LoadAsset("flag");
    res.AddCache("bundle-key", CacheType::Temp, bundle);

    // The counter runs on across tests, so the calls are measured from here.
    int releases = engine::Resources::UnloadUnusedAssetsCalls();
    res.DisposeTempCache();
    EXPECT_FALSE(res.ContainsCache("Textures/Item/icon_gold"));
    EXPECT_FALSE(res.ContainsCache("bundle-key"));
    EXPECT_FALSE(bundle->isOpen());
    EXPECT_TRUE(engine::IsLive(taken));  // closed keeping what was taken
    EXPECT_EQ(res.GetCache("Textures/Item/icon_gem"), gem);
    EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCalls(), releases + 1);

    res.DisposeTempCache();  // only Resident left: nothing goes, the release is still asked for
    EXPECT_TRUE(res.ContainsCache("Textures/Item/icon_gem"));
    EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCalls(), releases + 2);
    EXPECT_EQ(engine::Resources::CollectGarbageCalls(), 2);
}

// ContainsCache answers for the key alone, while GetCache also requires a live asset. After a
// Destroy the first can be true and the second null, so a caller that needs the asset must check
// what GetCache returns.
TEST_F(CacheTest, DestroyedEntryLoadsAgainWithoutReplacingTheKey) {
    auto& res = ResMgr::Instance();
    WritePackage("Materials/Car/Car_1.mat.json", R"({"shader": "Standard"})");
    auto first = res.LoadAsset("Materials/Car/Car_1", false);
    first->Destroy();
    // A destroyed asset does not count as a hit, so the file is read again and a new object is
    // returned.
    auto second = res.LoadAsset("Materials/Car/Car_1", false);
    ASSERT_TRUE(engine::IsLive(second));
    EXPECT_NE(second, first);
    EXPECT_TRUE(res.ContainsCache("Materials/Car/Car_1"));
    EXPECT_EQ(res.GetCache("Materials/Car/Car_1"), nullptr);  // the key keeps its dead entry
}

TEST_F(CacheTest, ScenesLoadBuiltInOrFromTheirBundleAndAFailedBundleIsReported) {
    auto& res = ResMgr::Instance();
    engine::SceneManager::Register("UIScene", nlohmann::json::parse(R"({"objects": [{"name": "UIRoot"}]})"));
    // Collects each callback in order with its success flag; the size is asserted before back() is
    // read, since a load that never reported would leave nothing there.
    std::vector<std::pair<std::string, bool>> told;
    auto record = [&](const std::string& scene, bool loaded) { told.emplace_back(scene, loaded); };

    res.LoadScene("UIScene", record, false);
    engine::Engine::RunUntil([&] { return !told.empty(); }, 10);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.back(), std::make_pair(std::string("UIScene"), true));

    // A scene is requested by its bare name, and its bundle is looked for under "scene/" in the
    // content folder.
    WriteZip(Content("scene/scenes_city01_01"),
             {{"scenes_city01_01.scene.json", R"({"objects": [{"name": "LevelRoot"}]})"}});
    res.LoadScene("scenes_city01_01", record, false);
    engine::Engine::RunUntil([&] { return told.size() == 2; }, 10);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told.back().second);
    EXPECT_TRUE(engine::SceneObject::Find("LevelRoot"));
    // The entry is keyed by the scene name, not by the content path that the ui bundles use.
    EXPECT_EQ(KindOf("scenes_city01_01"), CacheType::Temp);

    // A scene bundle that is there but does not open ends the load with a failure, not a wait.
    WriteFile(Content("scene/scenes_city02_01"), "not a bundle");
    res.LoadScene("scenes_city02_01", record, false);
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return told.size() == 3; }, 10));
    EXPECT_EQ(told.back(), std::make_pair(std::string("scenes_city02_01"), false));
    // The failed load leaves the previously loaded scene active.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "scenes_city01_01");
}

// --- shared weapon bundles, single-entry disposal and the named loaders ---


TEST_F(ResourcesFixture, WeaponModelAndScreenVariantShareOneCachedBundle) {
    // Both paths lead to the key "weapon/m24", so one file has to serve the model and its screen
    // variant.
    WriteZip(Content("weapon/m24"), {{"weapon_m24.json", R"({"name": "weapon_m24"})"},
                                     {"weapon_m24_ui.json", R"({"name": "weapon_m24_ui"})"}});
    auto& res = ResMgr::Instance();
    size_t opens = engine::AssetBundle::OpenedFiles().size();
    engine::AssetPtr model, screen;
    bool modelTold = false, screenTold = false;
    res.LoadAsset(
        "weapon/m24/weapon_m24", std::nullopt,
        [&](const engine::AssetPtr& a, const MaybeOptions&) {
            model = a;
            modelTold = true;
        },
        false);
    // The first load is finished before the second begins. The second therefore tests reuse of the
    // cached bundle, not the joining of a pending open.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return modelTold; }, 30));
    res.LoadAsset(
        "weapon/m24/weapon_m24_ui", std::nullopt,
        [&](const engine::AssetPtr& a, const MaybeOptions&) {
            screen = a;
            screenTold = true;
        },
        false);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return screenTold; }, 30));
    ASSERT_TRUE(engine::AsTemplate(model));
    ASSERT_TRUE(engine::AsTemplate(screen));
    EXPECT_EQ(engine::AsTemplate(screen)->name, "weapon_m24_ui");
    EXPECT_EQ(engine::AssetBundle::OpenedFiles().size(), opens + 1);  // the second took the cached one
    EXPECT_TRUE(res.loadingAbList.empty());
}

TEST_F(ResourcesFixture, DisposeOneEntryOrEveryCachedBundle) {
    auto& res = ResMgr::Instance();
    WriteZip(root + "/a", {{"a.sprite.json", "{}"}});
    WriteZip(root + "/b", {{"b.sprite.json", "{}"}});
    auto a = engine::AssetBundle::LoadFromFile(root + "/a");
    auto b = engine::AssetBundle::LoadFromFile(root + "/b");
    auto kept = std::make_shared<engine::Sprite>("kept");
    // Cached as Resident to show that disposing by key, or of all bundles, takes no notice of the
    // kind; only DisposeTempCache spares Resident entries.
    res.AddCache("a", CacheType::Resident, a);
    res.AddCache("b", CacheType::Resident, b);
    res.AddCache("kept", CacheType::Temp, kept);

    int releases = engine::Resources::UnloadUnusedAssetsCalls();
    res.DisposeCache("a");
    EXPECT_FALSE(res.ContainsCache("a"));
    EXPECT_FALSE(a->isOpen());
    res.DisposeCache("absent");
    EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCalls(), releases + 2);  // also for an absent key

    // Goes by what an entry holds: bundle b is closed and removed, while the sprite stays although
    // it is Temp. Unlike DisposeCache it does not ask for unused assets to be unloaded, so the
    // count below stays at two.
    res.DisposeAssetBundleMirrorMemory();
    EXPECT_FALSE(res.ContainsCache("b"));
    EXPECT_FALSE(b->isOpen());
    EXPECT_EQ(res.GetCache("kept"), kept);
    EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCalls(), releases + 2);
    EXPECT_FALSE(ResManager::LoadFromAb("kept", "kept", engine::AssetType::Sprite));  // not a bundle
}

TEST_F(ResourcesFixture, NamedLoadersFillTheirMapsOnceFromTheAppDataFolder) {
    auto& rm = ResManager::GetInstance();
    const std::string d = Util::DataPath();
    WriteZip(d + "WeaponsUI/m24.ab", {{"m24ui.json", R"({"name": "m24ui"})"}});
    WriteZip(d + "Stage/3.ab", {{"s1.sprite.json", "{}"}, {"s2.sprite.json", "{}"}});
    WriteZip(d + "Weapons/awp.ab", {{"awp.json", R"({"name": "awp"})"}});
    WriteZip(d + "Weapons/weapons_depends.ab", {{"dep.sprite.json", "{}"}});
    WriteFile(d + "Weapons/empty.ab", "");
    WriteZip(d + "Ui/taskcell.ab", {{"TaskCell.json", R"({"name": "TaskCell"})"}});

    // "M24" finds the file m24.ab, yet the map keeps the name as it was asked for.
    auto ui = rm.LoadGunsUIByName("M24");
    ASSERT_TRUE(ui);
    EXPECT_EQ(rm.weaponsUIBundles.at("M24"), ui);
    // A missing file gives an empty result and no map entry; the same holds for stage 4 below.
    EXPECT_FALSE(rm.LoadGunsUIByName("none"));
    EXPECT_FALSE(rm.weaponsUIBundles.count("none"));

    rm.LoadStageByID(3);
    // The map key is the stage number as text, and the entry holds both sprites of the bundle.
    EXPECT_EQ(rm.levelsBundles.at("3").size(), 2u);
    rm.LoadStageByID(4);
    EXPECT_FALSE(rm.levelsBundles.count("4"));

    ResMgr::StartCoroutine(rm.LoadGuns());
    engine::Engine::RunFrames(10);
    // The folder has three files, but weapons_depends.ab and the empty file get no entry, which
    // leaves awp.
    EXPECT_EQ(rm.weaponsBundles.size(), 1u);
    ASSERT_TRUE(rm.weaponsBundles.count("awp"));

    ResMgr::StartCoroutine(rm.LoadPages());
    // The key is the bundle's file name "taskcell", not the name "TaskCell" of the asset inside.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return rm.pagesBundles.count("taskcell") > 0; }, 1000));
    EXPECT_EQ(rm.pagesBundles.size(), 1u);
    EXPECT_TRUE(rm.pagesBundles.count("taskcell"));
}
