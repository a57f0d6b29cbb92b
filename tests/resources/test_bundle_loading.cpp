// Asynchronous loads falling back to content bundles, shared opens, failures, the common bundles,
// the dependency manifest and the bundle catalogue.
#include "core/Assert.h"
#include "core/Util.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Engine.h"
#include "resources/ABManifestLoader.h"
#include "resources/BundleConfig.h"
#include "resources/ResManager.h"
#include "resources/ResMgr.h"
#include "resources/ResourcesFixture.h"
#include "resources/SingleABLoader.h"

using FrameWork::ResMgr;
using FrameWork::HotUpdate::ABManifestLoader;
using FrameWork::HotUpdate::CacheType;

namespace {

// What one LoadAsset call reports back. A load that fails also calls back, with an empty asset, so
// `told` is what separates "ended with nothing" from "still waiting".
struct Answer {
    bool told = false;
    engine::AssetPtr asset;
    MaybeOptions args;
};

// The callback writes through a reference, so the Answer must stay alive at the same address until
// it has been told. That is why the tests declare their answers before the request and wait on
// them before reading.
ResMgr::AssetComplete Into(Answer& a) {
    return [&a](const engine::AssetPtr& asset, const MaybeOptions& args) {
        a.told = true;
        a.asset = asset;
        a.args = args;
    };
}

class BundleLoadingTest : public ResourcesFixture {
protected:
    // Takes pointers so that the condition reads the callers' own answers, and gives up at the
    // limit of 30. Callers assert the result, because after a time-out the answers are still
    // unfilled.
    static bool RunUntilTold(std::vector<Answer*> answers) {
        return engine::Engine::RunUntil(
            [&] { return std::all_of(answers.begin(), answers.end(), [](Answer* a) { return a->told; }); },
            30);
    }
};

}  // namespace

TEST_F(BundleLoadingTest, AsyncLoadFallsBackToTheSampleBundleAndCachesBoth) {
    InstallSampleBundle("ui/outgame1");
    auto& res = ResMgr::Instance();
    Answer a;
    res.LoadAsset("ui/outgame1", Options{7}, Into(a), false);
    // Opening a bundle takes frames, so the callback must not run inside LoadAsset itself.
    EXPECT_FALSE(a.told);
    ASSERT_TRUE(RunUntilTold({&a}));
    auto tpl = engine::AsTemplate(a.asset);
    ASSERT_TRUE(tpl);
    EXPECT_EQ(tpl->name, "outgame1");
    EXPECT_EQ(std::any_cast<int>(a.args->front()), 7);
    // Two entries come out of one load: the asset under its bare file name, and the open bundle
    // under its full path in the content folder. As a Temp entry the bundle is closed by the next
    // DisposeTempCache.
    EXPECT_EQ(res.GetCache("outgame1"), a.asset);
    auto key = Content("ui/outgame1");
    EXPECT_TRUE(engine::AssetBundle::AsOpenBundle(res.GetCache(key)));
    EXPECT_EQ(res.gameCaches.at(key).type, CacheType::Temp);
    EXPECT_TRUE(res.loadingAbList.empty());
    // The bundle key is what LoadFromAb asks for.
    EXPECT_EQ(ResManager::LoadFromAb<engine::TemplateAsset>(
                  FrameWork::HotUpdate::HUtils::GetUiAbPath("outgame1"), "outgame1")
                  ->tpl,
              tpl);
}

// A weapon's folder is its bundle, so the file name is dropped: "weapon/m24/weapon_m24" gives
// "weapon/m24", and the "_ui" variant gives the same key. The other categories keep category and
// name. An empty key means that the path belongs to no bundle.
TEST_F(BundleLoadingTest, BundleKeysFollowTheCategoryOfThePath) {
    using FrameWork::HotUpdate::SingleABLoader;
    const std::string c = FrameWork::HotUpdate::HUtils::DataPath();
    EXPECT_EQ(SingleABLoader::BundleKey("android/gp/weapon/m24/weapon_m24"), c + "weapon/m24");
    EXPECT_EQ(SingleABLoader::BundleKey("android/gp/weapon/m24/weapon_m24_ui"), c + "weapon/m24");
    EXPECT_EQ(SingleABLoader::BundleKey("android/gp/ai/soldier_01"), c + "ai/soldier_01");
    EXPECT_EQ(SingleABLoader::BundleKey("android/gp/lightmaps/scenes_city05_02_night"),
              c + "lightmaps/scenes_city05_02_night");
    EXPECT_EQ(SingleABLoader::BundleKey("android/gp/ui/outgame3"), c + "ui/outgame3");
    EXPECT_EQ(SingleABLoader::BundleKey("android/gp/prefabs/nothing"), "");
    EXPECT_EQ(SingleABLoader::BundleKey("android/gp/ui/.."), "");  // would name the content folder's parent
}

TEST_F(BundleLoadingTest, TwoRequestsForOnePathShareOneOpen) {
    WriteZip(Content("ui/outgame4"), {{"outgame4.json", R"({"name": "outgame4"})"}});
    auto& res = ResMgr::Instance();
    // The list of opened files can already hold opens of earlier tests, so only the growth from
    // this point is compared.
    size_t opens = engine::AssetBundle::OpenedFiles().size();
    Answer first, second;
    res.LoadAsset("ui/outgame4", std::nullopt, Into(first), false);
    // No frame has run since the first request, so this one arrives while the bundle is still
    // pending. It must join that open: the pending list holds the path once, with the platform
    // prefix added.
    res.LoadAsset("ui/outgame4", std::nullopt, Into(second), false);
    EXPECT_EQ(res.loadingAbList, (std::vector<std::string>{"android/gp/ui/outgame4"}));
    ASSERT_TRUE(RunUntilTold({&first, &second}));
    EXPECT_TRUE(first.asset);
    EXPECT_EQ(second.asset, first.asset);
    EXPECT_EQ(engine::AssetBundle::OpenedFiles().size(), opens + 1);
    EXPECT_TRUE(res.loadingAbList.empty());
}

// Four ways to fail: no file, a file that is no zip, a cached entry under the bundle's key that is
// not a bundle, and a path whose category gives no key. Each must still call back, or its caller
// would wait for good.
TEST_F(BundleLoadingTest, BundlesThatCannotOpenEndTheirRequestWithNothing) {
    auto& res = ResMgr::Instance();
    WriteFile(Content("ui/broken"), "this is not a zip");
    res.AddCache(Content("ui/notabundle"), CacheType::Temp, std::make_shared<engine::Sprite>("x"));
    const std::vector<std::string> paths = {"ui/missing", "ui/broken", "ui/notabundle", "Prefabs/NoCategory"};
    // Sized once and never grown, because the callbacks hold references to the elements and a
    // reallocation would leave them dangling.
    std::vector<Answer> answers(paths.size());
    for (size_t i = 0; i < paths.size(); ++i)
        res.LoadAsset(paths[i], Options{paths[i]}, Into(answers[i]), false);
    std::vector<Answer*> all;
    for (auto& a : answers) all.push_back(&a);
    ASSERT_TRUE(RunUntilTold(all));
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_FALSE(answers[i].asset) << paths[i];
        // The options come back on failure too. Each request carries its own path, so an answer
        // given to the wrong callback would show here.
        EXPECT_EQ(std::any_cast<std::string>(answers[i].args->front()), paths[i]);
    }
    EXPECT_TRUE(res.loadingAbList.empty());
    // An entry left behind by the failed open would be found by the retry below in place of the
    // repaired file.
    EXPECT_FALSE(res.ContainsCache(Content("ui/broken")));

    // The path is free again: once the file is good, the next request gets its asset.
    WriteZip(Content("ui/broken"), {{"broken.sprite.json", "{}"}});
    Answer retry;
    res.LoadAsset("ui/broken", std::nullopt, Into(retry), false);
    ASSERT_TRUE(RunUntilTold({&retry}));
    EXPECT_TRUE(engine::AssetAs<engine::Sprite>(retry.asset));
}

TEST_F(BundleLoadingTest, CommonBundlesOpenFromTheListAndStayInsideTheContentFolder) {
    InstallSampleBundle("common/icon_chapter1");
    WriteFile(root + "/data/escape", "");  // a file outside the content folder
    WritePackage("DownloadList/android/GP/common.txt",
                 "common/icon_chapter1|0123456789abcdef0123456789abcdef|100\r\n../../../escape|x|1\r\n\r\n");
    auto& res = ResMgr::Instance();
    size_t opens = engine::AssetBundle::OpenedFiles().size();
    res.LoadCommonAB();
    EXPECT_TRUE(res.hasLoadCommon);
    // Only the first list line may open a file. The second climbs out of the content folder and
    // the last is blank, so the count grows by one.
    ASSERT_EQ(engine::AssetBundle::OpenedFiles().size(), opens + 1);
    EXPECT_EQ(engine::AssetBundle::OpenedFiles().back(), Content("common/icon_chapter1"));
    auto open = engine::AssetBundle::GetAllLoadedAssetBundles();
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(open.back()->LoadAsset<engine::Sprite>("icon_chapter1")->size, engine::Vector2(256, 128));
}

TEST_F(BundleLoadingTest, ManifestGivesEachBundlesDependenciesInLineOrder) {
    // The sample manifest, read a frame after start-up.
    engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
    auto& manifest = ABManifestLoader::GetInstance();
    ResMgr::Instance().ResInit();
    // ResInit only schedules the read, so dependencies asked for before the next frames have run
    // come back empty.
    EXPECT_TRUE(manifest.dic.empty());
    engine::Engine::RunFrames(2);
    EXPECT_EQ(manifest.RetrivaAllAssetName("ui/outgame1"),
              (std::vector<std::string>{"common/icon_chapter1"}));
    // A bundle listed without dependencies and one that is not listed give the same empty answer;
    // callers cannot tell them apart here.
    EXPECT_TRUE(manifest.RetrivaAllAssetName("common/icon_chapter1").empty());
    EXPECT_TRUE(manifest.RetrivaAllAssetName("not/listed").empty());

    // The manifest loader is a singleton that still holds the sample's entries, which would
    // otherwise add to the count below.
    manifest.dic.clear();
    manifest.ReadManifestText(R"(AssetBundleManifest:
  AssetBundleInfos:
    Info_0:
      Name: weapon/m24
      Dependencies:
        Dependency_0: weapon/weapons_depends
        Dependency_1: common/shaders
    Info_1:
      Dependencies: {}
    Info_2:
      Name: weapon/m24
      Dependencies:
        Dependency_0: other
    Info_3:
      Name: ../../outside
      Dependencies: {}
    Info_4:
      Name: ui/outgame2
      Dependencies:
        Dependency_0: ../escape
        Dependency_1: common/shaders
)");
    // Of five blocks two remain. Info_1 has no name, Info_2 repeats weapon/m24 and loses to the
    // first, and Info_3's name leaves the folder. Info_4 stays, losing only its "../escape"
    // dependency.
    EXPECT_EQ(manifest.dic.size(), 2u);
    // Asked with an asset path, the lookup finds the entry of the bundle that holds it,
    // weapon/m24.
    EXPECT_EQ(manifest.RetrivaAllAssetName("weapon/m24/weapon_m24"),
              (std::vector<std::string>{"weapon/weapons_depends", "common/shaders"}));
    EXPECT_EQ(manifest.RetrivaAllAssetName("ui/outgame2"), (std::vector<std::string>{"common/shaders"}));

    // A downloaded manifest of any length is read in one pass: nothing in it names a bundle.
    for (char fill : {' ', '7'}) {
        manifest.dic.clear();
        manifest.ReadManifestText(std::string(1 << 20, fill));
        // A mark followed by a megabyte of blanks or digits that never reaches its colon.
        manifest.ReadManifestText("Info_" + std::string(1 << 20, fill));
        EXPECT_TRUE(manifest.dic.empty());
    }
    std::string lines;
    for (int i = 0; i < 100'000; ++i) lines += "Info_ Dependency_\n";
    // The 100,000 lines before it hold marks without number or colon and must not disturb the one
    // real block. Its last line carries two marks; both are taken off, leaving "c/d".
    manifest.ReadManifestText(lines + "Info_0:\n  Name: a/b\n  Dependency_0: Dependency_1: c/d\n");
    EXPECT_EQ(manifest.RetrivaAllAssetName("a/b"), (std::vector<std::string>{"c/d"}));
}

TEST_F(BundleLoadingTest, AManifestOfSomeMegabytesIsReadInOnePass) {
    // 20,000 bundles of four dependencies each (about 4 MB), then two blocks whose marks repeat
    // for megabytes: each mark is taken out once, without moving the rest of the text each time.
    std::string text = "ManifestFileVersion: 0\nAssetBundleManifest:\n  AssetBundleInfos:\n";
    const int bundles = 20'000;
    for (int i = 0; i < bundles; ++i) {
        text += "    Info_" + std::to_string(i) + ":\n      Name: ui/bundle" + std::to_string(i) +
                "\n      Dependencies:\n";
        // The shared names wrap at 97, so the expected values can be worked out: bundle 0 gets
        // shared0 to shared3, and the last dependency of bundle 19999 is (19999 + 3) % 97 = 20,
        // shared20.
        for (int d = 0; d < 4; ++d)
            text += "        Dependency_" + std::to_string(d) + ": common/shared" + std::to_string((i + d) % 97) +
                    "\n";
    }
    ASSERT_GT(text.size(), 4'000'000u);
    text += "    Info_a:\n      Name: ui/marks\n";
    // About 11 MB of one repeated mark, followed below by 12 MB of "Name: " on a single line.
    // Shifting the remaining text for each mark would make the work grow with the square of the
    // length.
    for (int i = 0; i < 800'000; ++i) text += "Dependencies:\n";
    text += "        Dependency_0: common/last\n    Info_b:\n      ";
    for (int i = 0; i < 2'000'000; ++i) text += "Name: ";
    text += "ui/names\n";

    auto& manifest = ABManifestLoader::GetInstance();
    manifest.dic.clear();
    manifest.ReadManifestText(text);
    // The 20,000 generated bundles plus ui/marks and ui/names.
    ASSERT_EQ(manifest.dic.size(), static_cast<size_t>(bundles + 2));
    EXPECT_EQ(manifest.RetrivaAllAssetName("ui/bundle0"),
              (std::vector<std::string>{"common/shared0", "common/shared1", "common/shared2", "common/shared3"}));
    EXPECT_EQ(manifest.RetrivaAllAssetName("ui/bundle19999").back(), "common/shared" + std::to_string(20002 % 97));
    EXPECT_EQ(manifest.RetrivaAllAssetName("ui/marks"), (std::vector<std::string>{"common/last"}));
    EXPECT_TRUE(manifest.dic.count("ui/names"));
}

TEST_F(BundleLoadingTest, CatalogueOpensDependenciesBeforeTheirDependant) {
    const std::string data = root + "/data/";
    WriteZip(data + "ui_main", {{"MainPanel.json", R"({"name": "MainPanel"})"}});
    WriteZip(data + "shared", {{"atlas.sprite.json", "{}"}});
    WriteZip(data + "fonts", {{"Oswald.ttf", "font"}});
    // "shared" and "fonts" name each other as dependencies, so loading has to cope with a cycle.
    // The last entry points outside the data folder.
    WriteFile(Util::DataPath() + "files.txt", R"([
        {"name": "ui_main", "md5": "a", "size": 1, "paths": ["Assets/UI/MainPanel.prefab"],
         "scenePaths": ["assets/scenes/lobby.unity"], "allDeps": ["shared", "fonts"], "directDeps": ["shared"]},
        {"name": "shared", "md5": "b", "size": 1, "allDeps": ["fonts"]},
        {"name": "fonts", "md5": "c", "size": 1, "allDeps": ["shared"]},
        {"name": "../../outside", "md5": "d", "size": 1}
    ])");
    auto& rm = ResManager::GetInstance();
    rm.InitAssetBundle();
    // The refused entry still counts and can be looked up by name, but has an empty path, which is
    // what makes loading it throw further down.
    EXPECT_EQ(rm.AllBundles().size(), 4u);
    EXPECT_TRUE(rm.GetBundleByName("../../outside")->path.empty());

    auto ui = rm.LoadBundle("ui_main");
    ASSERT_TRUE(ui->IsLoaded());
    EXPECT_TRUE(rm.GetBundleByName("shared")->IsLoaded());
    EXPECT_TRUE(rm.GetBundleByName("fonts")->IsLoaded());
    std::vector<std::string> order;
    // Bundles opened by other tests may still be loaded, so only names known to this catalogue are
    // compared.
    for (auto& b : engine::AssetBundle::GetAllLoadedAssetBundles())
        if (rm.GetBundleByName(b->name())) order.push_back(b->name());
    // ui_main asks for shared, which asks for fonts. Fonts asks for shared again, which is already
    // under way, so fonts opens first.
    EXPECT_EQ(order, (std::vector<std::string>{"fonts", "shared", "ui_main"}));  // each once, dependant last
    EXPECT_TRUE(engine::AsTemplate(ui->Load("MainPanel")));
    // The catalogue lists "assets/scenes/lobby.unity": the match ignores case and the leading
    // assets folder, and the returned name keeps the spelling of the request.
    EXPECT_EQ(rm.LoadScene("Scenes/Lobby.unity"), "Lobby");

    EXPECT_THROW(rm.LoadBundle("none"), AssertException);
    EXPECT_THROW(rm.LoadBundle("../../outside"), AssertException);  // listed, but its file path is not set
    // Held separately because Reset empties the catalogue; without this pointer nothing would be
    // left to show that the bundle was closed.
    auto shared = rm.GetBundleByName("shared")->ab;
    rm.Reset();
    EXPECT_TRUE(rm.AllBundles().empty());
    EXPECT_FALSE(shared->isOpen());

    BundleConfig config;
    EXPECT_FALSE(config.isValid());
    config.name = "n";
    config.md5 = "m";
    EXPECT_FALSE(config.isValid());  // size 0
    config.size = 5;
    EXPECT_TRUE(config.isValid());
}
