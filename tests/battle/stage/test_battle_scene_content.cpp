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

// A flight stops within its stop distance of the end: a stop distance shorter than one physics step
// of flight (at the 1/30 s step of normal speed) could be flown past and never end.
TEST(BattleSceneContent, FlyingCharactersStopWithinAStepOfFlight) {
    int flyers = 0;
    for (const char* path : {"Characters/Prefabs/Soldier_PVE.json", "ai/Soldier_01.json"}) {
        for (const auto& c : Read(kContent / path).value("components", nlohmann::json::array())) {
            const std::string type = c.value("type", "");
            if (type != "AutoPhysical" && type != "AutoPhusicalCharacter") continue;
            ++flyers;
            const auto fields = c.value("fields", nlohmann::json::object());
            const float step = fields.value("ShotSpeed", 10.0f) / 30;
            EXPECT_GT(fields.value("StopDistance", 0.0f), step) << path;
        }
    }
    EXPECT_EQ(flyers, 2);
}

TEST(BattleSceneContent, TheContractPropsAreNumberedOneToTwentyOne) {
    for (int n = 1; n <= 21; ++n) {
        const auto prop = Read(kContent / "PVE/GVEProp" / ("Part_" + std::to_string(n) + ".json"));
        ASSERT_FALSE(prop.is_discarded()) << n;
        EXPECT_EQ(prop.value("name", ""), "Part_" + std::to_string(n));
    }
}
