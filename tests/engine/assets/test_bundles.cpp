// Content bundles: zip files opened from a file, asynchronously or from memory; taking assets,
// closing with or without them, scenes from bundles, the text manifest.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"

using namespace engine;

namespace {

// Writes a zip with the entries given (name -> bytes).
bool WriteZip(const std::string& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    // ZIP_TRUNCATE discards an existing file, which lets a test write the same path twice.
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) return false;
    for (auto& [name, bytes] : entries) {
        // libzip reads the buffer only when the archive is closed, so each entry needs a copy that
        // lives until then. The last argument of zip_source_buffer hands that copy over to be
        // released with free, hence malloc. The extra byte keeps the request above zero for an
        // empty entry.
        void* copy = malloc(bytes.size() + 1);
        memcpy(copy, bytes.data(), bytes.size());
        zip_source_t* src = zip_source_buffer(z, copy, bytes.size(), 1);
        // A successful add takes over the source; after a failed one it still belongs to the
        // caller and must be freed here.
        if (zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) zip_source_free(src);
    }
    // The file is written by this call, so its result decides whether the zip exists.
    return zip_close(z) == 0;
}

// A zip whose one entry "big.txt" holds 100 bytes (a few once compressed) but declares
// `declared` in its headers, as a damaged or hostile download may.
bool WriteLyingZip(const std::string& file, uint32_t declared) {
    if (!WriteZip(file, {{"big.txt", std::string(100, 'a')}})) return false;
    std::string bytes;
    {
        // The inner block closes the input before the same file is opened again for writing.
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Overwrites four bytes at `offset` from the first place the signature occurs, lowest byte
    // first as zip headers require: 5000 is 0x1388 and becomes 88 13 00 00. Returns false if the
    // signature is absent or the field would run past the end.
    auto patch = [&](const std::string& signature, size_t offset) {
        size_t at = bytes.find(signature);
        if (at == std::string::npos || at + offset + 4 > bytes.size()) return false;
        for (int i = 0; i < 4; ++i) bytes[at + offset + i] = static_cast<char>((declared >> (8 * i)) & 0xff);
        return true;
    };
    // The uncompressed size of the local header and of the central directory.
    if (!patch(std::string("PK\x03\x04", 4), 22) || !patch(std::string("PK\x01\x02", 4), 24)) return false;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return true;
}

// ui/outgame1 lists common/fonts before that bundle has its own entry, so reading must not depend
// on the order. common/fonts in turn needs common/shared, which makes a chain of dependencies.
const char* kManifest = R"(ManifestFileVersion: 0
AssetBundleManifest:
  AssetBundleInfos:
    Info_0:
      Name: common/shared
      Dependencies: {}
    Info_1:
      Name: ui/outgame1
      Dependencies:
        Dependency_0: common/shared
        Dependency_1: common/fonts
    Info_2:
      Name: common/fonts
      Dependencies:
        Dependency_0: common/shared
)";

// Gives each test its own folder holding one sample bundle, with a template, a sprite, a text, a
// scene and a manifest among its entries.
class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/bundle_test_XXXXXX";
        root = mkdtemp(pattern);
        Log::SetEcho(false);
        ui = root + "/outgame1";
        ASSERT_TRUE(WriteZip(ui, {
                                     {"Panel.json", R"({"name": "Panel", "children": [{"name": "Title"}]})"},
                                     {"sprites/outgame1_bg.sprite.json", R"({"width": 640, "height": 360})"},
                                     {"mapconfig.txt", "{}"},
                                     {"scenes/Stage9.scene.json", R"({"objects": [{"name": "Stage9Root"}]})"},
                                     {"AssetBundleManifest.manifest", kManifest},
                                 }));
    }
    void TearDown() override {
        // The list of open bundles is shared by the whole program. One left open would break tests
        // that expect the list to be empty or "Stage9" to be unknown.
        for (auto& b : AssetBundle::GetAllLoadedAssetBundles()) b->Unload(false);
        std::filesystem::remove_all(root);
    }

    std::string root;
    std::string ui;
};

}  // namespace

TEST_F(BundleTest, OpenListTakeByNameAndType) {
    auto b = AssetBundle::LoadFromFile(ui);
    ASSERT_TRUE(b);
    // Names keep the order of the zip and lose their suffixes. The scene is not among them: five
    // entries give four assets and one scene path.
    EXPECT_EQ(b->GetAllAssetNames(),
              (std::vector<std::string>{"Panel", "sprites/outgame1_bg", "mapconfig", "AssetBundleManifest"}));
    EXPECT_EQ(b->GetAllScenePaths(), (std::vector<std::string>{"scenes/Stage9.scene.json"}));

    auto sprite = b->LoadAsset<Sprite>("outgame1_bg");  // by the last part of its name
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size, Vector2(640, 360));
    EXPECT_EQ(b->LoadAsset("sprites/outgame1_bg"), sprite);  // by its full name, the same object
    EXPECT_FALSE(b->LoadAsset<Sprite>("Panel"));             // wrong type
    EXPECT_FALSE(b->LoadAsset("panel"));                     // names are exact-case
    // Instantiate marks the copy by adding "(Clone)" to the template's name.
    auto* obj = Instantiate(AsTemplate(b->LoadAsset("Panel")));
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->name(), "Panel(Clone)");
    EXPECT_EQ(b->LoadAsset<TextAsset>("mapconfig")->text(), "{}");
    EXPECT_EQ(b->LoadAllAssets(AssetType::Sprite).size(), 1u);
    EXPECT_EQ(b->LoadAllAssets().size(), 4u);

    auto manifest = b->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllAssetBundles(),
              (std::vector<std::string>{"common/shared", "ui/outgame1", "common/fonts"}));
    EXPECT_EQ(manifest->GetDirectDependencies("ui/outgame1"),
              (std::vector<std::string>{"common/shared", "common/fonts"}));
    EXPECT_EQ(manifest->GetAllDependencies("common/fonts"), (std::vector<std::string>{"common/shared"}));
    // An unknown bundle name gives an empty list, not an error.
    EXPECT_TRUE(manifest->GetAllDependencies("none").empty());
}

TEST_F(BundleTest, AsyncOpenClimbsAndAlwaysCompletes) {
    // Opens take two frames, so the first frame shows partial progress and the second must finish
    // them all.
    AssetBundle::SetAsyncFrames(2);
    std::ofstream(root + "/corrupt") << "this is not a zip";
    auto good = AssetBundle::LoadFromFileAsync(ui);
    auto missing = AssetBundle::LoadFromFileAsync(root + "/none");
    auto corrupt = AssetBundle::LoadFromFileAsync(root + "/corrupt");
    // A remote address yields no bundle, yet the request still completes, so a caller waiting on
    // it is not left hanging. Failure shows in the null assetBundle, not in IsDone.
    auto remote = AssetBundle::LoadFromUrlAsync("http://example.com/x");
    // `ui` already starts with a slash, so the address has four in a row and still has to resolve
    // to the file.
    auto local = AssetBundle::LoadFromUrlAsync("file:///" + ui);
    Engine::Frame();
    EXPECT_FALSE(good->IsDone());
    EXPECT_GT(good->progress(), 0.0f);
    Engine::Frame();
    for (auto& r : {good, missing, corrupt, remote, local}) {
        EXPECT_TRUE(r->IsDone());
        EXPECT_FLOAT_EQ(r->progress(), 1.0f);
    }
    EXPECT_TRUE(good->assetBundle);
    EXPECT_TRUE(local->assetBundle);
    EXPECT_FALSE(missing->assetBundle);
    EXPECT_FALSE(corrupt->assetBundle);
    EXPECT_FALSE(remote->assetBundle);
    EXPECT_FALSE(AssetBundle::LoadFromFile(root + "/corrupt"));
    EXPECT_TRUE(Log::Contains("is not a bundle"));

    auto take = good->assetBundle->LoadAssetAsync("Panel", AssetType::Template);
    // Taking an asset is asynchronous too: the request is not done on return, even though the
    // bundle is already open.
    EXPECT_FALSE(take->IsDone());
    Engine::RunFrames(2);
    EXPECT_TRUE(AsTemplate(take->asset));
}

TEST_F(BundleTest, FromMemoryAndEscapingEntriesAreSkipped) {
    std::string evil = root + "/evil";
    // One entry climbs out with "..", one has an absolute path and one is ordinary. The first two
    // are left out one by one, and the bundle still opens with the third.
    ASSERT_TRUE(WriteZip(evil, {{"../../escape.txt", "x"}, {"/abs.txt", "y"}, {"ok.txt", "z"}}));
    auto bytes = Paths::ReadBytes(evil);
    ASSERT_TRUE(bytes);
    auto b = AssetBundle::LoadFromMemory(*bytes, "evil");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetAllAssetNames(), (std::vector<std::string>{"ok"}));
    EXPECT_TRUE(Log::Contains("leaves the bundle"));
    // Bytes that are not a zip, and no bytes at all, both give a null bundle.
    EXPECT_FALSE(AssetBundle::LoadFromMemory({'n', 'o', 'p', 'e'}, "junk"));
    EXPECT_FALSE(AssetBundle::LoadFromMemory({}, "empty"));
}

TEST_F(BundleTest, ClosingWithOrWithoutTheObjectsTaken) {
    // The record of opened files may already hold entries, so the test compares with the count at
    // its start. Closing does not shorten it: two opens add 2 even after both bundles are closed.
    size_t opensBefore = AssetBundle::OpenedFiles().size();
    auto a = AssetBundle::LoadFromFile(ui);
    auto keptSprite = a->LoadAsset("outgame1_bg");
    EXPECT_EQ(AssetBundle::AsOpenBundle(a), a);
    // The handle `a` stays usable after closing, but the bundle no longer counts as open and gives
    // out no assets. The sprite taken earlier lives on.
    a->Unload(false);
    EXPECT_FALSE(AssetBundle::AsOpenBundle(a));
    EXPECT_FALSE(a->LoadAsset("Panel"));
    EXPECT_TRUE(IsLive(keptSprite));

    auto b = AssetBundle::LoadFromFile(ui);
    auto goneSprite = b->LoadAsset("outgame1_bg");
    auto goneTemplate = b->LoadAsset("Panel");
    // With true, the objects taken from the bundle end as well, even though this test still holds
    // their handles.
    b->Unload(true);
    EXPECT_FALSE(IsLive(goneSprite));
    EXPECT_FALSE(AsTemplate(goneTemplate));
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_EQ(AssetBundle::OpenedFiles().size(), opensBefore + 2);
}

TEST_F(BundleTest, SceneOfAnOpenBundleLoadsByName) {
    // The name is unknown before the bundle opens and again after it closes, so the scene can only
    // come from the bundle.
    EXPECT_FALSE(SceneManager::Exists("Stage9"));
    auto b = AssetBundle::LoadFromFile(ui);
    auto op = SceneManager::LoadSceneAsync("Stage9");
    Engine::RunFrames(3);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Stage9");
    EXPECT_TRUE(SceneObject::Find("Stage9Root"));
    b->Unload(false);
    EXPECT_FALSE(SceneManager::Exists("Stage9"));
}

TEST_F(BundleTest, EntrySizesBeyondTheLimitsRefuseTheBundleWithoutTakingTheMemory) {
    const std::string lying = root + "/lying";
    // One more would be 0xFFFFFFFF, which in a zip means that the real size is stored in a zip64
    // field.
    ASSERT_TRUE(WriteLyingZip(lying, 0xFFFFFFFEu));  // about 4 GiB
    // The file itself is tiny, so the refusal must come from the size the headers declare and not
    // from the size on disk.
    EXPECT_LT(std::filesystem::file_size(lying), 300u);
    EXPECT_FALSE(AssetBundle::LoadFromFile(lying));
    EXPECT_TRUE(Log::Contains("entry big.txt declares 4294967294 bytes"));

    // A smaller lie within the limits costs only what arrives, and the entry is skipped.
    ASSERT_TRUE(WriteLyingZip(lying, 5000));
    auto opened = AssetBundle::LoadFromFile(lying);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->Contains("big"));
    EXPECT_TRUE(Log::Contains("entry big.txt cannot be read"));

    struct Case {
        // Serves as the setting's name, the file's name and the trace label.
        const char* limit;
        std::vector<std::pair<std::string, std::string>> entries;
        const char* reason;
    };
    // Two entries of 600 KiB are each below 1 MiB but make 1200 KiB together, so they exceed the
    // bundle's limit without touching the one for entries. The limits count unpacked bytes, as a
    // run of one letter packs down to very little.
    const std::string kib600(600 << 10, 'x');
    const Case cases[] = {
        {"bundle_entry_max_mib", {{"a.txt", std::string(2 << 20, 'x')}}, "one entry may take"},
        {"bundle_max_mib", {{"a.txt", kib600}, {"b.txt", kib600}}, "one bundle may take"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        ProgramSettings::Set(c.limit, 1);
        const std::string file = root + "/" + c.limit;
        ASSERT_TRUE(WriteZip(file, c.entries));
        EXPECT_FALSE(AssetBundle::LoadFromFile(file));
        EXPECT_TRUE(Log::Contains(c.reason));
        // Raising the limit shows that it alone caused the refusal, and keeps it from affecting
        // the next case.
        ProgramSettings::Set(c.limit, 1024);
        EXPECT_TRUE(AssetBundle::LoadFromFile(file));  // within a larger limit it opens
    }
}

TEST_F(BundleTest, ARefusedAsyncOpenLeavesTheOtherOpensOfItsFrameToComplete) {
    const std::string lying = root + "/lying";
    ASSERT_TRUE(WriteLyingZip(lying, 0xFFFFFFFEu));
    auto before = AssetBundle::LoadFromFileAsync(ui);
    // The refused open stands between two good ones, so a failure that cut short the frame's work
    // would leave the last one unfinished.
    auto refused = AssetBundle::LoadFromFileAsync(lying);
    auto after = AssetBundle::LoadFromUrlAsync("file:///" + ui);
    // SetAsyncFrames is not called here, and a single frame is expected to finish all three.
    Engine::Frame();
    for (auto& r : {before, refused, after}) EXPECT_TRUE(r->IsDone());
    EXPECT_FALSE(refused->assetBundle);
    EXPECT_TRUE(before->assetBundle);
    EXPECT_TRUE(after->assetBundle);
}
