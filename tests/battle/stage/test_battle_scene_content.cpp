// The battle scenes of the sample content: the slow motion and the scene sounds on every scene's
// root, and the player's camera rig with its bloom (an entry for every scene), death grey-out and its
// switch.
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

nlohmann::json Read(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

std::set<std::string> Types(const nlohmann::json& object) {
    std::set<std::string> types;
    for (const auto& c : object.value("components", nlohmann::json::array())) types.insert(c.value("type", ""));
    return types;
}

const fs::path kContent = fs::path(LONGSHOT_SOURCE_DIR) / "content";

// The heart model is created with the scene, before the player's rifle reads its row.
TEST(BattleSceneContent, EveryBattleSceneRootCarriesTheHeartModelFirst) {
    int battles = 0;
    for (const auto& entry : fs::directory_iterator(kContent / "scenes")) {
        for (const auto& root : Read(entry.path()).value("objects", nlohmann::json::array())) {
            if (!Types(root).contains("PVELevelManager")) continue;
            ++battles;
            const auto& components = root["components"];
            ASSERT_FALSE(components.empty());
            EXPECT_EQ(components.front().value("type", ""), "HeartBeatingManager") << entry.path().stem();
        }
    }
    EXPECT_GE(battles, 4);
}

// One crosshair of each kind under the manager, the arm kinds with their four arms.
TEST(BattleSceneContent, TheBattleScreenHoldsOneCrosshairOfEachKind) {
    const auto screen = Read(kContent / "Prefabs/Pve/BattleUI_PVE.json");
    ASSERT_FALSE(screen.is_discarded());
    const nlohmann::json* manager = nullptr;
    for (const auto& child : screen["children"])
        if (child.value("name", "") == "CrosshairManager") manager = &child;
    ASSERT_NE(manager, nullptr);
    std::multiset<std::string> kinds;
    for (const auto& child : (*manager)["children"]) {
        for (const auto& type : Types(child)) {
            if (type.rfind("Crosshair_", 0) != 0) continue;
            kinds.insert(type);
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
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& object) {
        const std::string name = object.value("name", "");
        for (const auto& c : object.value("components", nlohmann::json::array())) {
            if (c.value("type", "") != "RectTransform" || (name != "Cankao" && name != "Marks")) continue;
            const auto fields = c.value("fields", nlohmann::json::object());
            const float value = name == "Cankao" ? fields.value("anchoredPosition", std::vector<float>{0, 0})[1]
                                                 : fields.value("sizeDelta", std::vector<float>{0, 0})[0];
            EXPECT_NE(value, 0) << name;
            seen.insert(name);
        }
        for (const auto& child : object.value("children", nlohmann::json::array())) walk(child);
    };
    walk(Read(kContent / "Prefabs/Pve/BattleUI_PVE.json"));
    EXPECT_EQ(seen, (std::multiset<std::string>{"Cankao", "Marks", "Marks"}));
}

TEST(BattleSceneContent, EveryBattleSceneCarriesItsSlowMotionSoundsAndBloomEntry) {
    std::set<std::string> lit;
    for (const auto& d : Read(kContent / "Data/SceneLightSet.asset.json")["data"]["_details"])
        lit.insert(d.value("cfgName", ""));
    int battles = 0;
    for (const auto& entry : fs::directory_iterator(kContent / "scenes")) {
        const auto scene = Read(entry.path());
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

    const auto player = Read(kContent / "Characters/Prefabs/Soldier_PVE.json");
    bool rig = false;
    for (const auto& child : player["children"]) {
        const auto types = Types(child);
        if (!types.contains("PVECameraController")) continue;
        rig = types.contains("BloomRender") && types.contains("RenderScreen") && types.contains("DeadEffect");
    }
    EXPECT_TRUE(rig);
}

}  // namespace
