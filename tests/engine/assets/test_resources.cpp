// Built-in resources by path: the on-disk forms, typed loads, load-all, async requests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Paths.h"

using namespace engine;

namespace {

// Loads small files through Resources by a path without extension and checks which type, object or
// empty result comes back. Each test gets a fresh temporary directory as its package folder, fills
// it through Write and then loads from it; TearDown removes the directory with its contents.
// Beyond single loads, the tests cover the identity of repeated loads, folder listings that mix
// files with assets registered from code, requests that complete after a set number of frames, and
// the calls that release memory.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/res_test_XXXXXX";
        root = mkdtemp(pattern);
        Paths::SetPackageFolder(root);
        Log::SetEcho(false);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void Write(const std::string& rel, const std::string& text) {
        auto file = std::filesystem::path(root) / rel;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a test loads it.
        std::ofstream(file) << text;
    }

    std::string root;
};

// Has no behaviour of its own; it gives the async test a component on which to start a routine.
struct Host_Resources : Behaviour {};

}  // namespace

TEST_F(ResourcesTest, EveryFormLoadsByPathWithoutExtensionAndOnlyAsItsType) {
    // The suffix before .json picks the asset type, and a load path leaves out the whole ending:
    // icon_gold.sprite.json is asked for as icon_gold. Plain .json, .ttf and .txt files have no
    // such inner suffix.
    Write("Prefabs/Pve/BattleUI_PVE.json", R"({"name": "BattleUI_PVE"})");
    Write("Textures/Item/icon_gold.sprite.json", R"({"width": 64, "height": 32})");
    Write("Lightmaps/day/Lightmap-0.tex.json", R"({"width": 1024, "height": 512})");
    Write("Materials/Car/Car_1.mat.json", R"({"shader": "Custom/Outline", "properties": {"_Width": 2}})");
    Write("Sound/Battle_01.clip.json", R"({"length": 2.5})");
    Write("Fonts/Oswald-Regular.ttf", "not really a font");
    Write("Data/AudioConfig.asset.json", R"({"type": "AudioResourceDic", "data": {"audios": []}})");
    Write("PlayerTableSchame.txt", "CREATE TABLE player");
    Write("DownloadList/android/GP/config.json", R"({"resVersion": "1"})");

    auto tpl = Resources::Load<TemplateAsset>("Prefabs/Pve/BattleUI_PVE");
    ASSERT_TRUE(tpl);
    EXPECT_EQ(tpl->tpl->name, "BattleUI_PVE");
    auto sprite = Resources::Load<Sprite>("Textures/Item/icon_gold");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "icon_gold");
    EXPECT_EQ(sprite->size, Vector2(64, 32));
    EXPECT_EQ(Resources::Load<Texture>("Lightmaps/day/Lightmap-0")->width, 1024);
    auto mat = Resources::Load<Material>("Materials/Car/Car_1");
    EXPECT_EQ(mat->shader, "Custom/Outline");
    EXPECT_EQ(mat->properties["_Width"], 2);
    EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Sound/Battle_01")->length, 2.5f);
    EXPECT_TRUE(Resources::Load<Font>("Fonts/Oswald-Regular"));
    auto data = Resources::Load<DataAsset>("Data/AudioConfig");
    EXPECT_EQ(data->dataType, "AudioResourceDic");
    EXPECT_TRUE(data->data["audios"].is_array());
    EXPECT_EQ(Resources::Load<TextAsset>("PlayerTableSchame")->text(), "CREATE TABLE player");
    // A JSON file is a template untyped, and plain text when asked for text.
    EXPECT_EQ(Resources::Load<TextAsset>("DownloadList/android/GP/config")->text(), R"({"resVersion": "1"})");
    EXPECT_EQ(Resources::Load("DownloadList/android/GP/config")->type(), AssetType::Template);
    Write("Data/list.json", "[1, 2]");  // JSON but no template object
    // The root is an array, so the untyped load finds no template, yet the same file can still be
    // read as text.
    EXPECT_FALSE(Resources::Load("Data/list"));
    EXPECT_EQ(Resources::Load<TextAsset>("Data/list")->text(), "[1, 2]");

    // A type mismatch, a wrong case, a miss and a path leaving the package folder all give none.
    EXPECT_FALSE(Resources::Load<Sprite>("Sound/Battle_01"));
    EXPECT_FALSE(Resources::Load("textures/item/icon_gold"));
    EXPECT_FALSE(Resources::Load("Textures/Item/none"));
    // Lands beside the package folder, so the file does exist and the empty result below comes
    // from refusing the path, not from a miss. TearDown would not remove it, hence the explicit
    // removal.
    Write("../outside.txt", "secret");
    EXPECT_FALSE(Resources::Load("../outside"));
    std::filesystem::remove(std::filesystem::path(root).parent_path() / "outside.txt");
}

TEST_F(ResourcesTest, SamePathGivesSameObjectUntilDestroyed) {
    Write("Textures/a.sprite.json", R"({"width": 1, "height": 1})");
    auto first = Resources::Load("Textures/a");
    // An untyped and a typed load of one path share the same object.
    EXPECT_EQ(Resources::Load<Sprite>("Textures/a"), first);
    EXPECT_EQ(first->path(), "Textures/a");
    first->Destroy();
    auto again = Resources::Load("Textures/a");
    ASSERT_TRUE(IsLive(again));
    // Destroying the asset ends the sharing: the next load makes a new live object instead of
    // returning the dead one.
    EXPECT_NE(again, first);
}

TEST_F(ResourcesTest, LoadAllTakesOneTypeUnderAFolderWithSubfolders) {
    Write("PVE/GVEProp/a.sprite.json", "{}");
    Write("PVE/GVEProp/sub/b.sprite.json", "{}");
    Write("PVE/GVEProp/c.clip.json", "{}");
    Write("PVE/Other/d.sprite.json", "{}");
    // This sprite has no file behind it, yet folder listings include it next to those read from
    // disk.
    auto code = std::make_shared<Sprite>("e");
    Resources::Register("PVE/GVEProp/e", code);

    std::vector<std::string> names;
    for (auto& s : Resources::LoadAll<Sprite>("PVE/GVEProp")) names.push_back(s->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "e", "b"}));  // in path order: a, e, sub/b
    // Without a type the clip counts too: a, c, e and sub/b make four, while d lies in another
    // folder.
    EXPECT_EQ(Resources::LoadAll("PVE/GVEProp").size(), 4u);
    EXPECT_TRUE(Resources::LoadAll("PVE/None").empty());
}

TEST_F(ResourcesTest, AsyncRequestCompletesAFrameLaterAlsoOnAMiss) {
    Write("Prefabs/x.json", R"({"name": "x"})");
    auto hit = Resources::LoadAsync("Prefabs/x");
    auto miss = Resources::LoadAsync("Prefabs/none");
    // Even a path that can be found at once is not reported done in the call itself, so callers
    // always have to wait.
    EXPECT_FALSE(hit->IsDone());
    Engine::Frame();
    EXPECT_TRUE(hit->IsDone());
    EXPECT_TRUE(AsTemplate(hit->asset));
    EXPECT_TRUE(miss->IsDone());
    EXPECT_FALSE(miss->asset);

    // Awaited by a routine, with a longer setting.
    Resources::SetAsyncFrames(3);
    auto* host = SceneObject::Create("host")->AddComponent<Host_Resources>();
    AssetPtr got;
    bool resumed = false;
    // The lambda captures nothing and takes its outputs as parameters. The lambda object is gone
    // after this statement while the routine is still suspended, so captures would dangle; the
    // references point to locals that outlive the wait.
    host->StartCoroutine([](bool& done, AssetPtr& out) -> Routine {
        auto req = Resources::LoadAsync("Prefabs/x", AssetType::Template);
        co_await req;
        out = req->asset;
        done = true;
    }(resumed, got));
    // With the setting at 3, two frames are too few; the third completes the request and resumes
    // the routine within that same frame.
    Engine::RunFrames(2);
    EXPECT_FALSE(resumed);
    Engine::Frame();
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(got);
}

TEST_F(ResourcesTest, ReleasingIsRecordedOnly) {
    Write("Textures/a.sprite.json", "{}");
    auto kept = Resources::Load("Textures/a");
    // The operation comes back already done, with no frame run in between.
    EXPECT_TRUE(Resources::UnloadUnusedAssets()->IsDone());
    Resources::CollectGarbage();
    EXPECT_EQ(Resources::UnloadUnusedAssetsCalls(), 1);
    EXPECT_EQ(Resources::CollectGarbageCalls(), 1);
    // Neither call destroyed the loaded asset.
    EXPECT_TRUE(IsLive(kept));
}
