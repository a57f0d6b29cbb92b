// Shared weapon bundles, single-entry disposal and the named loaders of the app data folder.
#include "core/Util.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Engine.h"
#include "resources/ResManager.h"
#include "resources/ResMgr.h"
#include "resources/ResourcesFixture.h"

using FrameWork::ResMgr;
using FrameWork::HotUpdate::CacheType;

// Loads zip bundles that the tests write to disk, through ResMgr for cached and asynchronous loads
// and through ResManager for loads by name. LoadAsset reports through a callback, so a test sets a
// flag there and pumps engine frames until it turns true. Bundles then live in the ResMgr cache
// until a dispose call closes them, while the named loaders keep what they found in public maps
// keyed by name. Both managers are singletons and the engine's counters outlive a test, so open
// and unload counts are compared with a value taken beforehand.
TEST_F(ResourcesFixture, WeaponModelAndScreenVariantShareOneCachedBundle) {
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
    // The second load starts only after the first has reported, so it meets a finished bundle in
    // the cache and not a load still under way.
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
    // The test's own pointers keep both bundle objects alive after the cache drops them, which
    // lets isOpen() show that disposal closes a bundle instead of merely forgetting it.
    auto a = engine::AssetBundle::LoadFromFile(root + "/a");
    auto b = engine::AssetBundle::LoadFromFile(root + "/b");
    auto kept = std::make_shared<engine::Sprite>("kept");
    res.AddCache("a", CacheType::Resident, a);
    res.AddCache("b", CacheType::Resident, b);
    res.AddCache("kept", CacheType::Temp, kept);

    int releases = engine::Resources::UnloadUnusedAssetsCalls();
    res.DisposeCache("a");
    EXPECT_FALSE(res.ContainsCache("a"));
    EXPECT_FALSE(a->isOpen());
    res.DisposeCache("absent");
    EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCalls(), releases + 2);  // also for an absent key

    // Bulk disposal picks entries by what they hold: bundle b is closed and removed, the sprite
    // stays, and the unload counter does not move, unlike with DisposeCache.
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

    // The file is named m24.ab, yet the map key keeps the caller's spelling, "M24". A name without
    // a file returns null and leaves no key behind.
    auto ui = rm.LoadGunsUIByName("M24");
    ASSERT_TRUE(ui);
    EXPECT_EQ(rm.weaponsUIBundles.at("M24"), ui);
    EXPECT_FALSE(rm.LoadGunsUIByName("none"));
    EXPECT_FALSE(rm.weaponsUIBundles.count("none"));

    rm.LoadStageByID(3);
    EXPECT_EQ(rm.levelsBundles.at("3").size(), 2u);
    rm.LoadStageByID(4);
    EXPECT_FALSE(rm.levelsBundles.count("4"));

    ResMgr::StartCoroutine(rm.LoadGuns());
    // A fixed number of frames is run because the next check is about absence: weapons_depends.ab
    // and the zero-byte empty.ab must not have joined awp in the map.
    engine::Engine::RunFrames(10);
    EXPECT_EQ(rm.weaponsBundles.size(), 1u);
    ASSERT_TRUE(rm.weaponsBundles.count("awp"));

    ResMgr::StartCoroutine(rm.LoadPages());
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return rm.pagesBundles.count("taskcell") > 0; }, 1000));
    EXPECT_EQ(rm.pagesBundles.size(), 1u);
    EXPECT_TRUE(rm.pagesBundles.count("taskcell"));
}
