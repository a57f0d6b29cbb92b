// The battle screen's sample content as the code reads it: the skill button's layout (its icon is
// the second child, the slots start empty), the boss gauge's ten segments, the soldier's panel and
// anchor, the entry mask that lets touches through when its clip ends, the player's states the
// screen plays, and the adrenaline sway row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The content folder is found from the source directory set at build time, so the tests do not
// depend on the folder they are run from.
const fs::path kContent_BattleScreenContent = fs::path(LONGSHOT_SOURCE_DIR) / "content";

// Parsing runs with exceptions off. A missing file reads as empty text, and empty or malformed
// text gives a discarded value, which is what the is_discarded checks look for.
json Read_BattleScreenContent(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return json::parse(text.str(), nullptr, false);
}

// Elements are read in place: pointers into a copied list would not outlive it.
const json& List_BattleScreenContent(const json& object, const char* key) {
    // Static, so the reference returned for a missing key stays valid after the call. Callers can
    // then loop over an absent list as if it were empty.
    static const json empty = json::array();
    return object.contains(key) ? object.at(key) : empty;
}

// Returns the first component of the given type, or null. The pointer refers into the object
// passed in, so that JSON must outlive it.
const json* Component_BattleScreenContent(const json& object, const std::string& type) {
    for (const auto& c : List_BattleScreenContent(object, "components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// Looks at direct children only, which lets a test check that an object sits exactly one level
// down. Null means there is no such child.
const json* Child_BattleScreenContent(const json& object, const std::string& name) {
    for (const auto& c : List_BattleScreenContent(object, "children"))
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// Searches depth first, starting with the object itself, and returns the first match or null. Use
// it where the depth of an object does not matter.
const json* Find_BattleScreenContent(const json& object, const std::string& name) {
    if (object.value("name", "") == name) return &object;
    for (const auto& c : List_BattleScreenContent(object, "children"))
        if (const json* found = Find_BattleScreenContent(c, name)) return found;
    return nullptr;
}

TEST(BattleScreenContent, TheSkillButtonCarriesItsIconSecondAndTheSlotsStartEmpty) {
    const json button =
        Read_BattleScreenContent(kContent_BattleScreenContent / "Prefabs/Pve/Skill_UI_Item.json");
    ASSERT_FALSE(button.is_discarded());
    EXPECT_NE(Component_BattleScreenContent(button, "SkillUIItem"), nullptr);
    EXPECT_NE(Component_BattleScreenContent(button, "Button"), nullptr);
    // The size is asserted first because the next line reads index 1, and that position is where
    // the slot's icon is expected.
    ASSERT_GE(button["children"].size(), 2u);
    EXPECT_NE(Component_BattleScreenContent(button["children"][1], "Image"), nullptr);  // the slot's icon

    const json screen =
        Read_BattleScreenContent(kContent_BattleScreenContent / "Prefabs/Pve/BattleUI_PVE.json");
    // The slots may sit at any depth in the screen, so they are searched for by name. Each must
    // exist and have no children.
    for (const char* slot : {"P1", "P2", "P3"}) {
        const json* s = Find_BattleScreenContent(screen, slot);
        ASSERT_NE(s, nullptr) << slot;
        EXPECT_TRUE(List_BattleScreenContent(*s, "children").empty()) << slot;
    }
}

TEST(BattleScreenContent, TheBossGaugeHasTenSegmentsAfterItsHealthBar) {
    const json boss = Read_BattleScreenContent(kContent_BattleScreenContent / "Prefabs/Pve/BossPanel.json");
    ASSERT_NE(Component_BattleScreenContent(boss, "BossPanel"), nullptr);
    const json* ground = Child_BattleScreenContent(boss, "BreakGround");
    ASSERT_NE(ground, nullptr);
    // Stops the test unless there are exactly ten, since the loop below indexes 0 to 9.
    ASSERT_EQ((*ground)["children"].size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const json& seg = (*ground)["children"][i];
        // Name and position must agree, Break0 first and Break9 last, so a reordered list fails
        // even if all ten segments are there.
        EXPECT_EQ(seg.value("name", ""), "Break" + std::to_string(i));
        EXPECT_NE(Component_BattleScreenContent(seg, "Wexlo.ProgressBar"), nullptr) << i;
    }
    // The first bar found is the health bar, not a segment.
    const json* hp = Child_BattleScreenContent(boss, "HP");
    // The health bar is a direct child of the panel, next to BreakGround and not inside it.
    ASSERT_NE(hp, nullptr);
    EXPECT_NE(Component_BattleScreenContent(*hp, "Wexlo.ProgressBar"), nullptr);
}

TEST(BattleScreenContent, TheSoldierCarriesAPanelOverAHeadHighAnchor) {
    const json soldier = Read_BattleScreenContent(kContent_BattleScreenContent / "ai/Soldier_01.json");
    const json* agent = Component_BattleScreenContent(soldier, "UIAgent");
    ASSERT_NE(agent, nullptr);
    // The soldier names its prefabs by path in these fields, relative to the content folder and
    // without the extension, so ".json" is added before looking for the files.
    const json& f = (*agent)["fields"];
    EXPECT_TRUE(fs::exists(kContent_BattleScreenContent / (f.value("panelPrefab", "") + ".json")));
    EXPECT_TRUE(fs::exists(kContent_BattleScreenContent / (f.value("RoundIndicatorPrefab", "") + ".json")));
    // The anchor's name comes from the agent's own field. Renaming the child without changing the
    // field, or moving it deeper, fails here.
    const json* anchor = Child_BattleScreenContent(soldier, f.value("_uiPointTransform", ""));
    ASSERT_NE(anchor, nullptr);
    // Index 1 is the height, which must be above 1.7.
    EXPECT_GT((*anchor)["position"][1].get<float>(), 1.7f);
}

TEST(BattleScreenContent, TheEntryMaskTakesTouchesUntilItsClipEnds) {
    const json screen =
        Read_BattleScreenContent(kContent_BattleScreenContent / "Prefabs/Pve/BattleUI_PVE.json");
    // First, so drawn behind the controls: it takes only the touches that miss them.
    ASSERT_FALSE(screen["children"].empty());
    // Points into screen, which has to stay alive for the rest of the test.
    const json* mask = &screen["children"][0];
    ASSERT_EQ(mask->value("name", ""), "entermask");
    EXPECT_TRUE(mask->value("active", true));
    // The default is false, so an image that leaves raycastTarget out fails. The mask has to ask
    // for touches explicitly.
    EXPECT_TRUE((*Component_BattleScreenContent(*mask, "Image"))["fields"].value("raycastTarget", false));
    EXPECT_NE(Component_BattleScreenContent(*mask, "AnimationUtil"), nullptr);
    const json* animator = Component_BattleScreenContent(*mask, "Animator");
    ASSERT_NE(animator, nullptr);
    // The animator stores the controller's path without its ending, so ".controller.json" is added
    // here.
    const json controller = Read_BattleScreenContent(
        kContent_BattleScreenContent / ((*animator)["fields"].value("controller", "") + ".controller.json"));
    ASSERT_FALSE(controller.is_discarded());
    // Follows the data in three steps: the first layer's default state, the clip that state names,
    // then the clip's events. If a link is missing, no end event is found and the last check
    // fails.
    const std::string first = controller["layers"][0].value("defaultState", "");
    std::string clipName;
    for (const auto& s : controller["layers"][0]["states"])
        if (s.value("path", "") == first) clipName = s.value("clip", "");
    // Becomes true when at least one event calls OnEnterMaskEnd at or after the clip's length.
    // With a length of 1, an event at 0.9 would not count, because the mask would stop taking
    // touches early.
    bool ends = false;
    for (const auto& clip : controller["clips"]) {
        if (clip.value("name", "") != clipName) continue;
        EXPECT_FLOAT_EQ(clip.value("length", 0.0f), 1);
        for (const auto& e : clip.value("events", json::array()))
            ends |= e.value("function", "") == "OnEnterMaskEnd" && e.value("time", 0.0f) >= clip.value("length", 0.0f);
    }
    EXPECT_TRUE(ends);
}

TEST(BattleScreenContent, ThePlayerHasTheStatesAndTheMaskTheScreenPlays) {
    const json controller =
        Read_BattleScreenContent(kContent_BattleScreenContent / "ai/Animators/Player.controller.json");
    // States from all layers go into one set. Exit calls are stored as the state's path, a colon
    // and the function, so a call is tied to the state it leaves.
    std::set<std::string> paths, exits;
    for (const auto& layer : controller["layers"])
        for (const auto& s : layer["states"]) {
            paths.insert(s.value("path", ""));
            for (const auto& e : s.value("onExit", json::array())) exits.insert(s.value("path", "") + ":" + e.get<std::string>());
        }
    // These paths are compared as whole strings with their layer prefix, so moving a state to
    // another layer or group fails here.
    for (const char* state : {"Layer1.CloseScope", "Base.GasMask", "Base.Props.Skill_4"})
        EXPECT_TRUE(paths.contains(state)) << state;
    EXPECT_TRUE(exits.contains("Base.GasMask:DeathAniamtion"));  // its exit ends the freeze

    const json player =
        Read_BattleScreenContent(kContent_BattleScreenContent / "Characters/Prefabs/Soldier_PVE.json");
    const json* ai =
        Component_BattleScreenContent(player, "AIPlayerChase");  // the player's character on every stage
    ASSERT_NE(ai, nullptr);
    const json* mask = Find_BattleScreenContent(player, "GasMask");
    ASSERT_NE(mask, nullptr);
    // The default is true, so the mask must be marked inactive in the prefab. Leaving the field
    // out fails.
    EXPECT_FALSE(mask->value("active", true));
    // The search above matches the name at any depth, but this field must hold the full path
    // through the bones.
    EXPECT_EQ((*ai)["fields"].value("GasMask", ""), "Bip01/Spine/Head/GasMask");
}

TEST(BattleScreenContent, AdrenalineSwaysOnPulseRowFive) {
    std::ifstream file(kContent_BattleScreenContent / "config/weapon.sql");
    std::stringstream text;
    text << file.rdbuf();
    const std::string sql = text.str();
    // The row is searched for from this position on, so a "(5," belonging to an earlier table does
    // not count.
    const auto table = sql.find("INSERT INTO \"PulseEffect\"");
    ASSERT_NE(table, std::string::npos);
    EXPECT_NE(sql.find("(5,", table), std::string::npos);
}

}  // namespace
