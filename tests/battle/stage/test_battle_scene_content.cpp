// The battle scenes of the sample content: the slow motion and the scene sounds on every scene's
// root, and the player's camera rig with its bloom (an entry for every scene), death grey-out and its
// switch; the walled stage's surfaces and debug panel, and the character test scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Reads the sample content's JSON files from the source tree and checks them as plain data,
// without starting the engine. Each test parses a scene, template or data file through one reader,
// then finds objects by name and components by type. The reader does not throw on missing or
// malformed text but returns a discarded value, which many tests assert on before going further.
// Tests that skip objects while looping also count the ones they did check, so that a renamed type
// cannot make them pass with nothing tested.
nlohmann::json Read_BattleSceneContent(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// Gathers the type names of an object's own components, not those of its children. As a set it
// drops order and duplicates, so a test that cares about order must read the component list
// itself. An object without components gives an empty set.
std::set<std::string> Types(const nlohmann::json& object) {
    std::set<std::string> types;
    for (const auto& c : object.value("components", nlohmann::json::array())) types.insert(c.value("type", ""));
    return types;
}

const fs::path kContent_BattleSceneContent = fs::path(LONGSHOT_SOURCE_DIR) / "content";

// The heart model is created with the scene, before the player's rifle reads its row.
TEST(BattleSceneContent, EveryBattleSceneRootCarriesTheHeartModelFirst) {
    int battles = 0;
    for (const auto& entry : fs::directory_iterator(kContent_BattleSceneContent / "scenes")) {
        // value() returns a copy of the list, which the loop keeps alive. A reference into the
        // temporary document would dangle.
        for (const auto& root :
             Read_BattleSceneContent(entry.path()).value("objects", nlohmann::json::array())) {
            // A root with a PVELevelManager is what marks a battle scene; roots without one are
            // passed over.
            if (!Types(root).contains("PVELevelManager")) continue;
            ++battles;
            // The order of the list is the point here, so the components are read directly instead
            // of through Types.
            const auto& components = root["components"];
            ASSERT_FALSE(components.empty());
            EXPECT_EQ(components.front().value("type", ""), "HeartBeatingManager") << entry.path().stem();
        }
    }
    // Without this floor the test would pass even if no root matched the marker.
    EXPECT_GE(battles, 4);
}

// One crosshair of each kind under the manager, the arm kinds with their four arms.
TEST(BattleSceneContent, TheBattleScreenHoldsOneCrosshairOfEachKind) {
    const auto screen =
        Read_BattleSceneContent(kContent_BattleSceneContent / "Prefabs/Pve/BattleUI_PVE.json");
    ASSERT_FALSE(screen.is_discarded());
    const nlohmann::json* manager = nullptr;
    for (const auto& child : screen["children"])
        if (child.value("name", "") == "CrosshairManager") manager = &child;
    ASSERT_NE(manager, nullptr);
    // A multiset, so that a second crosshair of the same kind shows up as an extra entry; a set
    // would hide it.
    std::multiset<std::string> kinds;
    for (const auto& child : (*manager)["children"]) {
        for (const auto& type : Types(child)) {
            // rfind with position 0 is a prefix test: only types that begin with "Crosshair_"
            // count.
            if (type.rfind("Crosshair_", 0) != 0) continue;
            kinds.insert(type);
            // These two kinds are counted but need no arms.
            if (type == "Crosshair_Default" || type == "Crosshair_Snipe") continue;
            std::set<std::string> arms;
            for (const auto& arm : child.value("children", nlohmann::json::array())) arms.insert(arm.value("name", ""));
            EXPECT_EQ(arms, (std::set<std::string>{"up", "down", "left", "right"})) << type;
        }
    }
    EXPECT_EQ(kinds, (std::multiset<std::string>{"Crosshair_Default", "Crosshair_Other", "Crosshair_Snipe",
                                                  "Crosshair_Lighting", "Crosshair_Rocket"}));
}

// The scope overlay's graduation and wind scale divide by Cankao's height and the width of "Marks".
TEST(BattleSceneContent, TheScopeOverlaysDivisorsAreNotZero) {
    std::multiset<std::string> seen;
    // A std::function, because the lambda calls itself for each child and needs a name to do so.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& object) {
        const std::string name = object.value("name", "");
        for (const auto& c : object.value("components", nlohmann::json::array())) {
            if (c.value("type", "") != "RectTransform" || (name != "Cankao" && name != "Marks")) continue;
            const auto fields = c.value("fields", nlohmann::json::object());
            // Cankao is measured by the y of its anchored position, Marks by the x of its size. A
            // missing field falls back to 0 and so fails the check.
            const float value = name == "Cankao" ? fields.value("anchoredPosition", std::vector<float>{0, 0})[1]
                                                 : fields.value("sizeDelta", std::vector<float>{0, 0})[0];
            EXPECT_NE(value, 0) << name;
            seen.insert(name);
        }
        for (const auto& child : object.value("children", nlohmann::json::array())) walk(child);
    };
    walk(Read_BattleSceneContent(kContent_BattleSceneContent / "Prefabs/Pve/BattleUI_PVE.json"));
    // The exact count matters as much as the values: a renamed or removed object would never reach
    // the check above.
    EXPECT_EQ(seen, (std::multiset<std::string>{"Cankao", "Marks", "Marks"}));
}

TEST(BattleSceneContent, EveryBattleSceneCarriesItsSlowMotionSoundsAndBloomEntry) {
    std::set<std::string> lit;
    const auto lightSet =
        Read_BattleSceneContent(kContent_BattleSceneContent / "Data/SceneLightSet.asset.json");
    // Collects the scene names that have a bloom entry; they are matched below against the scene
    // file's name without its extension.
    for (const auto& d : lightSet["data"]["_details"]) lit.insert(d.value("cfgName", ""));
    int battles = 0;
    for (const auto& entry : fs::directory_iterator(kContent_BattleSceneContent / "scenes")) {
        const auto scene = Read_BattleSceneContent(entry.path());
        // Checked first, because value() throws on a discarded document.
        ASSERT_FALSE(scene.is_discarded()) << entry.path();
        for (const auto& root : scene.value("objects", nlohmann::json::array())) {
            const auto types = Types(root);
            if (!types.contains("PVELevelManager")) continue;
            ++battles;
            const std::string name = entry.path().stem().string();
            EXPECT_TRUE(types.contains("TimeController")) << name;
            EXPECT_TRUE(types.contains("SceneSoundEffectManager")) << name;
            EXPECT_TRUE(lit.contains(name)) << name << " has no bloom entry";
        }
    }
    EXPECT_GE(battles, 2);

    const auto player =
        Read_BattleSceneContent(kContent_BattleSceneContent / "Characters/Prefabs/Soldier_PVE.json");
    bool rig = false;
    for (const auto& child : player["children"]) {
        const auto types = Types(child);
        if (!types.contains("PVECameraController")) continue;
        // The three effects must sit on the same child as the camera controller; spread over
        // several children they do not count.
        rig = types.contains("BloomRender") && types.contains("RenderScreen") && types.contains("DeadEffect");
    }
    EXPECT_TRUE(rig);
}

// Returns the first direct member of the list with that name, or null; it does not search deeper.
// The pointer leads into the caller's document, which must outlive it.
const nlohmann::json* Named(const nlohmann::json& objects, const std::string& name) {
    for (const auto& o : objects)
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

// An object's list under `key`, kept in the object (pointers into it stay valid); empty without one.
const nlohmann::json& List_BattleSceneContent(const nlohmann::json& object, const char* key) {
    // Static, because a reference to it is returned; a local array would be gone by then.
    static const nlohmann::json none = nlohmann::json::array();
    return object.contains(key) ? object[key] : none;
}

// The first component of a type, with its fields; null without one.
const nlohmann::json* Component_BattleSceneContent(const nlohmann::json& object, const std::string& type) {
    // The list is taken by reference. With the copy that value() makes, the returned pointer would
    // dangle once the loop ended.
    for (const auto& c : List_BattleSceneContent(object, "components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

TEST(BattleSceneContent, TheWalledStageTagsItsSurfacesAndCarriesTheDebugPanel) {
    const auto scene = Read_BattleSceneContent(kContent_BattleSceneContent / "scenes/Level_2_4.json");
    const auto* root = Named(scene["objects"], "Level_2_4");
    ASSERT_NE(root, nullptr);
    const auto* geometry = Named((*root)["children"], "Geometry");
    ASSERT_NE(geometry, nullptr);
    for (const auto& [name, tag] :
         {std::pair{"Ground", "mat_dirt"}, {"BackWall", "mat_concrete"}, {"CrateWall", "mat_wood"}}) {
        const auto* surface = Named((*geometry)["children"], name);
        ASSERT_NE(surface, nullptr) << name;
        EXPECT_EQ(surface->value("tag", ""), tag) << name;
    }

    const auto* panel = Named(scene["objects"], "DebugPanel");
    ASSERT_NE(panel, nullptr);
    const auto* cheat = Component_BattleSceneContent(*panel, "CheatManager");
    ASSERT_NE(cheat, nullptr);
    // The component stores the menu as a name, so the menu must be a direct child of the panel
    // with exactly that name.
    const auto* menu = Named((*panel)["children"], (*cheat)["fields"].value("_cheatMenu", ""));
    ASSERT_NE(menu, nullptr);
    // The default is true, so a menu that leaves out "active" fails: it has to be switched off
    // explicitly.
    EXPECT_FALSE(menu->value("active", true)) << "the panel waits for key C";
    std::set<std::string> bound;
    // Collects the method names bound to the menu's direct children. Buttons keep their calls
    // under onClick and sliders under onValueChanged, hence the choice of key by type.
    for (const auto& control : (*menu)["children"])
        for (const char* type : {"Button", "Slider"})
            if (const auto* c = Component_BattleSceneContent(control, type))
                for (const auto& call :
                     c->value("fields", nlohmann::json::object())
                         .value(std::string(type) == "Button" ? "onClick" : "onValueChanged",
                                nlohmann::json::array()))
                    bound.insert(call.value("method", ""));
    // Each of these operations must be bound to some control; further bindings are allowed.
    for (const char* op : {"OnClose", "OnCloseBattleUI", "OnShowBattleUI", "OnOpenBloom", "OnCloseBloom",
                           "OnScaleChange", "OnIntensityChange", "Set30F", "Set60F", "OnDisableCharPhysics"})
        EXPECT_TRUE(bound.contains(op)) << op;
}

TEST(BattleSceneContent, TheCharacterTestSceneArmsATemplateWithARightHand) {
    const auto scene = Read_BattleSceneContent(kContent_BattleSceneContent / "scenes/Test_Character.json");
    const auto* root = Named(scene["objects"], "TestScene");
    ASSERT_NE(root, nullptr);
    const auto* setup = Component_BattleSceneContent(*root, "SceneManager");
    ASSERT_NE(setup, nullptr);
    const auto& fields = (*setup)["fields"];
    // The scene stores template paths relative to the content folder and without an extension, so
    // ".json" is added here and for the body below.
    EXPECT_TRUE(fs::exists(kContent_BattleSceneContent / (fields.value("gunPrefab", "") + ".json")));
    const auto body = Read_BattleSceneContent(kContent_BattleSceneContent /
                                              (fields.value("charactorPrefab", "") + ".json"));
    ASSERT_FALSE(body.is_discarded());
    // Walks down the skeleton one level per name, so each bone must be a direct child of the one
    // before it. The pointer leads into body, which therefore has to stay alive through the loop.
    const nlohmann::json* node = &body;
    for (const char* bone :
         {"Bip01", "Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1", "Bip01 Neck", "Bip01 R Clavicle",
          "Bip01 R UpperArm", "Bip01 R Forearm", "Bip01 R Hand", "hand_right_node"}) {
        // A bone without children gives an empty list and then null, so the assertion names the
        // first bone that is missing.
        node = Named(List_BattleSceneContent(*node, "children"), bone);
        ASSERT_NE(node, nullptr) << bone;
    }
}

}  // namespace

// A flight stops within its stop distance of the end: a stop distance shorter than one physics step
// of flight (at the 1/30 s step of normal speed) could be flown past and never end.
TEST(BattleSceneContent, FlyingCharactersStopWithinAStepOfFlight) {
    int flyers = 0;
    for (const char* path : {"Characters/Prefabs/Soldier_PVE.json", "ai/Soldier_01.json"}) {
        for (const auto& c : Read_BattleSceneContent(kContent_BattleSceneContent / path)
                                 .value("components", nlohmann::json::array())) {
            const std::string type = c.value("type", "");
            if (type != "AutoPhysical" && type != "AutoPhusicalCharacter") continue;
            ++flyers;
            const auto fields = c.value("fields", nlohmann::json::object());
            // At the default speed of 10 a step is 10 / 30, about 0.33 units, and the stop
            // distance must be greater than that. A missing StopDistance counts as 0 and fails.
            const float step = fields.value("ShotSpeed", 10.0f) / 30;
            EXPECT_GT(fields.value("StopDistance", 0.0f), step) << path;
        }
    }
    // Both files together must hold exactly two flying components, so a renamed type cannot slip
    // past the check.
    EXPECT_EQ(flyers, 2);
}

TEST(BattleSceneContent, TheContractPropsAreNumberedOneToTwentyOne) {
    for (int n = 1; n <= 21; ++n) {
        const auto prop = Read_BattleSceneContent(kContent_BattleSceneContent / "PVE/GVEProp" /
                                                  ("Part_" + std::to_string(n) + ".json"));
        ASSERT_FALSE(prop.is_discarded()) << n;
        // The name inside the file must match the file's own name, Part_1 up to Part_21.
        EXPECT_EQ(prop.value("name", ""), "Part_" + std::to_string(n));
    }
}

// The low-health overlay plays the heartbeat through the player's sound holder: the player carries
// one with a clip that exists, and his agent is wired to it.
TEST(BattleSceneContent, ThePlayerCarriesTheSoundHolderOfTheHeartbeat) {
    const auto player =
        Read_BattleSceneContent(kContent_BattleSceneContent / "Characters/Prefabs/Soldier_PVE.json");
    const nlohmann::json* sound = Component_BattleSceneContent(player, "CharSndEffect");
    ASSERT_NE(sound, nullptr);
    const std::string clip = (*sound)["fields"].value("heartbeat", "");
    // Stops here on an empty name, which would otherwise turn the path below into a bare
    // ".clip.json".
    ASSERT_FALSE(clip.empty());
    EXPECT_TRUE(fs::exists(kContent_BattleSceneContent / (clip + ".clip.json"))) << clip;
    const nlohmann::json* agent = Component_BattleSceneContent(player, "AIPlayerChase");
    ASSERT_NE(agent, nullptr);
    // The default "-" tells a missing field from an empty one: the field has to be there and be
    // empty.
    EXPECT_EQ((*agent)["fields"].value("sndEffect", "-"), "");  // the root's own holder
}
