// Lighting scenarios applied to the open scene: the sample night scenario from its bundle, and
// built-in folders.
#include "battle/stage/TaskLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/media/Lighting.h"
#include "engine/media/Renderer.h"
#include "resources/ChangeLightmap.h"
#include "resources/ResMgr.h"
#include "resources/ResourcesFixture.h"

using LightMaps::ChangeLightmap;
using LightMaps::E_LightMapType;

namespace {

// Each test starts on a freshly loaded copy of this small scene. Its contents are picked so that a
// scenario's effects show: one renderer that is statically batched and one that is not, one light
// node that starts off and one that starts on.
class LightmapTest : public ResourcesFixture {
protected:
    void SetUp() override {
        ResourcesFixture::SetUp();
        engine::SceneManager::Register("scenes_city05_02", nlohmann::json::parse(R"({"objects": [
            {"name": "Probes", "components": [{"type": "LightProbeGroup", "fields": {"probeCount": 2}}]},
            {"name": "City", "children": [
                {"name": "Buildings", "children": [
                    {"name": "Block_A", "components": [{"type": "MeshRenderer"}]},
                    {"name": "Block_B", "components": [{"type": "MeshRenderer",
                                                        "fields": {"isPartOfStaticBatch": true}}]}]},
                {"name": "Lights", "children": [
                    {"name": "StreetLamps", "active": false},
                    {"name": "Sun"}]}]}
        ]})"));
        engine::SceneManager::LoadScene("scenes_city05_02");
        engine::Engine::Frame();
    }

    // The path runs from the root object through its children, as in "City/Buildings/Block_A". The
    // result of the search is dereferenced at once, so the path must name an object that exists.
    static engine::MeshRenderer* Renderer(const std::string& path) {
        return engine::SceneObject::Find(path)->GetComponent<engine::MeshRenderer>();
    }

    // What the loading page does before the battle: the scenario's bundle, loaded asynchronously.
    void PreloadNightBundle() {
        InstallSampleBundle("lightmaps/scenes_city05_02_night");
        bool told = false;
        FrameWork::ResMgr::Instance().LoadAsset(
            "lightmaps/scenes_city05_02_Night", std::nullopt,
            [&](const engine::AssetPtr&, const MaybeOptions&) { told = true; }, false);
        // The load finishes in a later frame, so the engine is stepped until the callback has set
        // the flag. A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return told; }, 30));
    }
};

}  // namespace

TEST_F(LightmapTest, NightScenarioFromItsBundleReachesRenderersProbesFogAndNodes) {
    // This has to run before the preload: the same call succeeds further down, and the bundle
    // loaded in between is what makes the difference.
    ChangeLightmap::LoadByName("scenes_city05_02", E_LightMapType::Night, ChangeLightmap::LoadFromAb);
    EXPECT_TRUE(engine::LightmapSettings::lightmaps().empty()) << "not preloaded: the scenario is not found";

    PreloadNightBundle();
    // The bundle is loaded by now, so the empty result comes from the Default type and not from
    // missing data.
    ChangeLightmap::LoadByName("scenes_city05_02", E_LightMapType::Default, ChangeLightmap::LoadFromAb);
    EXPECT_TRUE(engine::LightmapSettings::lightmaps().empty()) << "Default keeps the scene's own lighting";

    ChangeLightmap::LoadByName("scenes_city05_02", E_LightMapType::Night, ChangeLightmap::LoadFromAb);
    auto* a = Renderer("City/Buildings/Block_A");
    EXPECT_EQ(a->lightmapIndex, 0);
    EXPECT_EQ(a->lightmapScaleOffset, engine::Vector4(0.5f, 0.5f, 0.0f, 0.5f));
    // Block_B is marked as part of a static batch. It still receives its lightmap index, 1, but
    // its scale-offset stays at the identity value (1, 1, 0, 0), whereas Block_A has both
    // replaced.
    auto* b = Renderer("City/Buildings/Block_B");
    EXPECT_EQ(b->lightmapIndex, 1);
    EXPECT_EQ(b->lightmapScaleOffset, engine::Vector4(1, 1, 0, 0)) << "a static batch keeps its scale-offset";

    const auto& slots = engine::LightmapSettings::lightmaps();
    // A fatal check, because the lines below index slots 0 and 1 and must not run on a shorter
    // list.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].lightmapColor->name(), "Lightmap-0_comp_light");
    EXPECT_EQ(slots[0].lightmapDir->name(), "Lightmap-0_comp_dir");
    EXPECT_EQ(slots[0].shadowMask->name(), "Lightmap-0_comp_shadowmask");
    EXPECT_EQ(slots[1].lightmapColor->name(), "Lightmap-1_comp_light");
    // The second slot has a colour map only; maps that the scenario lacks stay null in the slot.
    EXPECT_FALSE(slots[1].lightmapDir);
    EXPECT_FALSE(slots[1].shadowMask);

    ASSERT_EQ(engine::LightProbes::bakedProbes().size(), 2u);
    // Channel 1, coefficient 3 of the first probe comes from the flat index 1 * 9 + 3 = 12, so
    // values are stored channel by channel, nine coefficients each.
    EXPECT_FLOAT_EQ(engine::LightProbes::bakedProbes()[0](1, 3), 0.06f);  // coefficient 1 * 9 + 3
    EXPECT_TRUE(engine::RenderSettings::fog());
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.025f);
    // Both nodes end up opposite to how the scene defines them, which shows that the scenario can
    // switch nodes on as well as off. The lookup must include inactive objects, since Sun is now
    // off.
    EXPECT_TRUE(engine::SceneObject::FindIncludingInactive("City/Lights/StreetLamps")->activeSelf());
    EXPECT_FALSE(engine::SceneObject::FindIncludingInactive("City/Lights/Sun")->activeSelf());
}

TEST_F(LightmapTest, SwitchingComponentAppliesItsFolderAndASecondOneRemovesItself) {
    // The bundle must be loaded before the component is added, because the component applies its
    // folder during AddComponent: the checks below run without a frame in between.
    PreloadNightBundle();
    auto* first = engine::SceneObject::Create("LightSwitch")->AddComponent<ChangeLightmap>();
    EXPECT_EQ(ChangeLightmap::instance.get(), first);
    EXPECT_EQ(first->resourceFolder(), "scenes_city05_02_night");
    ASSERT_TRUE(first->lightingScenariosData);
    EXPECT_EQ(engine::LightmapSettings::lightmaps().size(), 2u);

    // The slots are emptied first, so that finding two of them afterwards can only be the work of
    // the second component.
    engine::LightmapSettings::setLightmaps({});
    // A Ref is used here because the object is destroyed during the test. The Ref tests false once
    // that has happened, which a raw pointer could not show.
    engine::Ref<engine::SceneObject> second(engine::SceneObject::Create("LightSwitch2"));
    second->AddComponent<ChangeLightmap>();
    EXPECT_EQ(engine::LightmapSettings::lightmaps().size(), 2u) << "applied once more";
    // The duplicate's object is checked only after a frame has run. The whole object goes, not
    // just the component, and the first instance stays registered.
    engine::Engine::Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(ChangeLightmap::instance.get(), first);
}

TEST_F(LightmapTest, BuiltInFoldersNonDirectionalAndEmptyScenarios) {
    // The second renderer entry names an object that the scene does not have, with an index beyond
    // the single lightmap. The load must pass over it and still apply the rest.
    WritePackage("Lightmaps/plain/mapconfig.txt", R"({
        "lightmaps": [{"instanceID": 5}], "lightmapsNames": ["color0"],
        "lightmapsDir": [{"instanceID": 6}], "lightmapsDirNames": ["dir0"],
        "lightmapsShadow": [{"instanceID": 7}], "lightmapsShadowNames": ["shadow0"],
        "lightmapsMode": 0,
        "rendererInfos": [{"rendererPath": "City/Buildings/Block_A", "lightmapIndex": 0,
                           "lightmapOffsetScale": {"x": 2, "y": 2, "z": 0, "w": 0}},
                          {"rendererPath": "City/Gone", "lightmapIndex": 3}],
        "fog": {"Enable": true, "Color": {"r": 1, "g": 0, "b": 0, "a": 1}, "Mode": 1, "Start": 5, "End": 50}})");
    // All three textures exist on disk, so the null direction and shadow maps checked below result
    // from mode 0 and not from failed loads.
    for (auto name : {"color0", "dir0", "shadow0"})
        WritePackage(std::string("Lightmaps/plain/") + name + ".tex.json", "{}");
    // Node paths are relative to the named parent: "City" and "Lights/StreetLamps" together
    // address City/Lights/StreetLamps.
    WritePackage("Lightmaps/empty/mapconfig.txt", R"({"fog": {"Enable": false},
        "nodeInfoParentName": "City", "nodeInfos": [{"NodePath": "Lights/StreetLamps", "Active": true}]})");

    auto plain = ChangeLightmap::LoadByFolder("Lightmaps/plain");
    ASSERT_TRUE(plain);
    ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 1u);
    EXPECT_TRUE(engine::LightmapSettings::lightmaps()[0].lightmapColor);
    EXPECT_FALSE(engine::LightmapSettings::lightmaps()[0].lightmapDir) << "mode 0: colour maps only";
    EXPECT_FALSE(engine::LightmapSettings::lightmaps()[0].shadowMask);
    EXPECT_EQ(plain->lightmaps[0].texture->name(), "color0");
    EXPECT_EQ(Renderer("City/Buildings/Block_A")->lightmapScaleOffset, engine::Vector4(2, 2, 0, 0));
    EXPECT_EQ(engine::RenderSettings::fogMode(), 1);
    EXPECT_TRUE(engine::LightProbes::bakedProbes().empty()) << "no probe values: the scene keeps none";

    // This follows the plain scenario on purpose, as there must be a lightmap and fog in place for
    // the empty one to clear. A scenario without lightmaps still counts as loaded.
    ASSERT_TRUE(ChangeLightmap::LoadByFolder("Lightmaps/empty"));
    EXPECT_TRUE(engine::LightmapSettings::lightmaps().empty());
    EXPECT_FALSE(engine::RenderSettings::fog());
    EXPECT_TRUE(engine::SceneObject::FindIncludingInactive("City/Lights/StreetLamps")->activeSelf());

    EXPECT_FALSE(ChangeLightmap::LoadByFolder("Lightmaps/none"));
    EXPECT_FALSE(engine::RenderSettings::fog()) << "a folder without mapconfig changes nothing";
}

TEST_F(LightmapTest, ALevelSwitchesTheOpenSceneToItsSetOfThatKind) {
    PreloadNightBundle();
    engine::Ref<engine::SceneObject> level(engine::SceneObject::Create("Level"));
    auto* task = level->AddComponent<TaskLevel>();
    // Only the night bundle was preloaded, so asking for Day finds nothing and must leave the
    // lighting alone.
    task->SetLightMap(static_cast<int>(E_LightMapType::Day));
    EXPECT_TRUE(engine::LightmapSettings::lightmaps().empty()) << "no day set: the scene keeps its lighting";
    // The level is given only the kind; the scene part of the set's name comes from the scene that
    // is open. Block_A's index shows that renderers are updated too, not just the global slots.
    task->SetLightMap(static_cast<int>(E_LightMapType::Night));
    EXPECT_EQ(engine::LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(Renderer("City/Buildings/Block_A")->lightmapIndex, 0);
}
