// The battle scenes of the sample content: the slow motion and the scene sounds on every scene's
// root, and the player's camera rig with its bloom (an entry for every scene), death grey-out and its
// switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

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

TEST(BattleSceneContent, EveryBattleSceneCarriesItsSlowMotionSoundsAndBloomEntry) {
    std::set<std::string> lit;
    const auto lightSet = Read(kContent / "Data/SceneLightSet.asset.json");
    for (const auto& d : lightSet["data"]["_details"]) lit.insert(d.value("cfgName", ""));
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
