// The bundled scripts played as the README says, through scripts/play-script.sh: each one runs on a
// fresh data folder with the player and device it was written for and reaches its end.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct ScriptEnd {
    const char* name;                // content/scripts/<name>.script
    std::vector<std::string> steps;  // in the trace in this order: where it starts and how it ends
};

// Each script's start and end, as its own program test holds them.
const std::vector<ScriptEnd> kScriptEnds_PlayScript = {
    {"adverts",
     {"tap MainUIRoot/UIRoot/GameMainPage(Clone)/VideoBtn", "rewarded video paid: daily task 40 first",
      "video 6 paid gold 500 gems 0", "NewAchievementsPopPage award 500 0"}},
    {"armory",
     {"WeaponSystemPage: weapon 1001 shown, equipped", "WeaponPartInfoPage: part 2 of weapon 1002 LV2",
      "Back to WeaponDisplayPage"}},
    {"battle-pages", {"stage start 100101", "PausePage abort", "BackToPage WeaponDisplayPage"}},
    {"battle-screen",
     {"ChangeItmeSkillService.ChangeSkill {equiped=1, equipedCount=4, id=200003, pid=39} -> ec=0",
      "low health off at 38%", "Battle_Win_Event true"}},
    {"contract",
     {"contract panel: stage 800101 terms 0,100,4,1,7,100", "TargetRangeEndService.stageEnd {",
      "OnStageSuc 13 800101 900001|"}},
    {"discount",
     {"DisCountWeaponPopPage offers goods 70002 for 40 of price type 2", "open StoreGetWeaponPopPage",
      "Back to GameMainPage"}},
    {"effects",
     {"LevelInfoWidget: stage 100204", "debug panel open", "slow motion ends", "Battle_Win_Event true"}},
    {"enemy-kinds",
     {"StageStartService.stageStart {id=100103", "verdict win by objective 1001032",
      "Battle_Win_Event true"}},
    {"enemy-tactics",
     {"StageStartService.stageStart {id=100102", "dead Official(Clone)",
      "StageEndService.stageEnd {HoldBreath=0, chestkill=1, hs=5, id=100102"}},
    {"holiday",
     {"chapter 1 progress 3/5", "holiday mode zombie: stage 700101", "BackToPage NationalDayActivitiesPage"}},
    {"lobby-popups", {"energy counter 30/40", "SettingPage: language 0 (content_en)", "close SettingPage"}},
    {"offers",
     {"re-login: pushed row 1 (promotion 1)", "longshot.pack.1 order 'GPA.1': granted",
      "acknowledge order 'GPA.1'", "NewAchievementsPopPage award true 120 3000 0",
      "tap MainUIRoot/PopUI/NewAchievementsPopPage/_close",
      "ShopPurchaseService.shopPurchase {Type=2, id=70002=1, pid=39} -> ec=0",
      "StoreGetWeaponPopPage shows weapon 1002 revision 1101"}},
    {"online_reward",
     {"user data step 17 OnlineRewardManager.InitOnlineReward",
      "tap MainUIRoot/TopMenu/TopMenu(Clone)/OnlineTime",
      "online reward: record 801 = row 2 (gold 500, diamonds 0), countdown 602 of 600 s"}},
    {"props",
     {"PropPage: slot request {200001, slot 3, 0}", "PropPage: highlighted 200003", "GoPage PropPage"}},
    {"scope",
     {"LevelInfoWidget: stage 100204", "dead Soldier_02(Clone)", "StageEndService.stageEnd {HoldBreath=1,"}},
    {"side_settlements",
     {"blacklist panel: target 200101 gold 300", "RewardEndService.stageEnd {", "LosePage awards [{1000, "}},
    {"skills", {"LevelInfoWidget: stage 100206", "objective 1002061 kills 5/5", "WinPage"}},
    {"store",
     {"StorePageLS shows tab 1", "StorePopupLackMoney bought pack 1 doubled", "close StorePopupLackMoney"}},
    {"tasks",
     {"DailyTaskService.UpdateDailyTaskService {amount=1, taskType=41} -> ec=0",
      "MissionPage: daily tab, 9 daily cells [", "TaskItem"}},
    {"tutorial_lessons",
     {"stage start 100201", "verdict win by objective 1002031", "tutorial save {16, 0, 0}"}},
    {"vehicles", {"LevelInfoWidget: stage 100205", "scene sound CarBoomSE", "WinPage"}},
};

std::string Slurp_PlayScript(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Played_PlayScript {
    int status = -1;  // the exit status; -1 when the program did not exit
    std::string trace, errors;
};

// A bundled script played through the helper in `root`, which finds the program and the content
// tool where this build made them; `options` go to the program.
Played_PlayScript Play_PlayScript(const fs::path& root, const std::string& name, const std::string& options = "",
                                  const std::string& content = LONGSHOT_BUILT_CONTENT) {
    const fs::path out = root / "out", err = root / "err";
    const std::string command = "HOME='" + (root / "home").string() +
                                "' LONGSHOT='" LONGSHOT_PROGRAM "' CONTENT_TOOL='" LONGSHOT_CONTENT_TOOL
                                "' BUILT_CONTENT='" + content + "' PLAY_DIR='" + (root / "play").string() +
                                "' '" LONGSHOT_SOURCE_DIR "/scripts/play-script.sh' " + name + " " + options +
                                " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp_PlayScript(out), Slurp_PlayScript(err)};
}

fs::path FreshFolder_PlayScript() {
    char pattern[] = "/tmp/longshot_play_XXXXXX";
    return mkdtemp(pattern) ? fs::path(pattern) : fs::path();
}

class PlayScript : public ::testing::TestWithParam<ScriptEnd> {
protected:
    void SetUp() override {
        root = FreshFolder_PlayScript();
        ASSERT_FALSE(root.empty());
    }
    void TearDown() override { fs::remove_all(root); }
    Played_PlayScript Play(const std::string& options = "") const {
        return Play_PlayScript(root, GetParam().name, options);
    }
    fs::path root;
};

TEST_P(PlayScript, ReachesItsEnd) {
    const Played_PlayScript run = Play();
    const std::string& trace = run.trace;
    EXPECT_EQ(run.status, 0) << run.errors;
    // Every step found what it was written for, and nothing the content names is missing.
    EXPECT_EQ(run.errors.find("script line"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("does not exist"), std::string::npos) << run.errors;
    size_t at = 0;
    for (const auto& step : GetParam().steps) {
        const size_t found = trace.find(step, at);
        ASSERT_NE(found, std::string::npos) << "no \"" << step << "\" after the step before it";
        at = found + step.size();
    }
}

// Each page, pop-up, battle screen and tutorial step the script brings on top takes a finger at the
// centre of every control it shows once it has entered; a tutorial's cover laid over a screen on
// purpose is looked through there, and checked as a screen of its own.
TEST_P(PlayScript, AFingerReachesEveryControlOfEachScreenOnTop) {
    const Played_PlayScript run = Play("--check-reach");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("reach check"), std::string::npos) << run.errors;
    EXPECT_NE(run.trace.find(" controls: "), std::string::npos) << "no screen was checked";
}

INSTANTIATE_TEST_SUITE_P(Bundled, PlayScript, ::testing::ValuesIn(kScriptEnds_PlayScript),
                         [](const ::testing::TestParamInfo<ScriptEnd>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// A script added to the content is played here too.
TEST(PlayScriptTable, HoldsEveryBundledScript) {
    std::set<std::string> bundled, held;
    for (const auto& entry : fs::directory_iterator(fs::path(LONGSHOT_SOURCE_DIR) / "content" / "scripts"))
        if (entry.path().extension() == ".script") bundled.insert(entry.path().stem().string());
    for (const auto& script : kScriptEnds_PlayScript) held.insert(script.name);
    EXPECT_EQ(held, bundled);
}

// The check names a control a finger misses and what takes its touch instead, and the run plays on
// to its end, which counts the failed check: the armory's shop button put back under the top bar's
// diamonds.
TEST(PlayScriptCheck, NamesAControlUnderTheTopBarAndPlaysOn) {
    const fs::path root = FreshFolder_PlayScript();
    ASSERT_FALSE(root.empty());
    const fs::path content = root / "content";
    fs::copy(LONGSHOT_BUILT_CONTENT, content, fs::copy_options::recursive);
    const fs::path page = content / "ABPath/Prefabs/UI/Pages/WeaponSystemPage.json";
    nlohmann::json tpl = nlohmann::json::parse(Slurp_PlayScript(page));
    bool moved = false;
    for (auto& child : tpl["children"])
        if (child["name"] == "ShopBtn")
            for (auto& c : child["components"])
                if (c["type"] == "RectTransform") {
                    c["fields"]["anchoredPosition"] = {700, 480};
                    moved = true;
                }
    ASSERT_TRUE(moved);
    std::ofstream(page) << tpl.dump(1);

    const Played_PlayScript run = Play_PlayScript(root, "armory", "--check-reach", content.string());
    EXPECT_EQ(run.status, 4) << run.errors;  // a failed check
    EXPECT_NE(run.errors.find("reach check MainUIRoot/UIRoot/WeaponSystemPage(Clone): out of a finger's reach: "
                              "ShopBtn at 1660 1020 takes MainUIRoot/TopMenu/TopMenu(Clone)/Diamond"),
              std::string::npos)
        << run.errors;
    EXPECT_NE(run.trace.find("reach    MainUIRoot/UIRoot/WeaponSystemPage(Clone) fails: "), std::string::npos);
    EXPECT_NE(run.trace.find("Back to WeaponDisplayPage"), std::string::npos);
    fs::remove_all(root);
}

}  // namespace
