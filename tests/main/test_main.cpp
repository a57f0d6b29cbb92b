// The program as a player or a script starts it: its arguments, its exit status and what it says.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;  // the exit status
    std::string out;  // standard output (the trace)
    std::string err;  // standard error
};

std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string ReadAll(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the program shows a player (its notices, toasts and the texts its trace quotes) never holds
// a "{n}" that no value filled.
void ExpectNoUnfilledPlaceholders(const std::string& trace) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        EXPECT_FALSE(std::regex_search(line, placeholder)) << "an unfilled placeholder: " << line;
}

// Every file the content names is there: no run reports one missing.
void ExpectNothingMissing(const std::string& err) {
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.find("does not exist"), std::string::npos) << "missing from the content: " << line;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/longshot_program_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root + "/home");
    }
    void TearDown() override { fs::remove_all(root); }

    // The program's command line, with a home of its own, so no run can reach the real data folder.
    // `tag` names its output files ("out<tag>", "err<tag>"), so that runs side by side keep theirs.
    std::string Command(const std::vector<std::string>& args, const std::string& env, const std::string& tag = "") const {
        std::string command = "HOME=" + Quoted(root + "/home") + " XDG_DATA_HOME=" + Quoted(root + "/home/xdg") +
                              " " + env + " " + Quoted(LONGSHOT_PROGRAM);
        for (const auto& a : args) command += " " + Quoted(a);
        return command + " >" + Quoted(root + "/out" + tag) + " 2>" + Quoted(root + "/err" + tag) + " </dev/null";
    }
    // Starts the program without waiting for it, with the system's own signal handling; its process.
    pid_t StartInBackground(const std::vector<std::string>& args, const std::string& tag) const {
        const std::string command = Command(args, "", tag);
        const pid_t child = fork();
        if (child == 0) {
            signal(SIGINT, SIG_DFL);  // a test runner may have started us with it ignored
            execl("/bin/sh", "sh", "-c", ("exec env " + command).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return child;
    }
    // The exit status of a program started in the background, once it ends (killed after a minute).
    static int Finish(pid_t child) {
        int raw = 0;
        pid_t seen = 0;
        for (int tick = 0; tick < 600 && seen == 0; ++tick) {
            seen = waitpid(child, &raw, WNOHANG);
            if (seen == 0) usleep(100000);
        }
        if (seen == 0) {
            kill(child, SIGKILL);
            waitpid(child, &raw, 0);
            return -1;
        }
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    // Waits, a minute at most, for a running program to make the file.
    static bool AppearsWithin(const std::string& file, pid_t child) {
        for (int tick = 0; tick < 600; ++tick) {
            if (fs::exists(file)) return true;
            if (waitpid(child, nullptr, WNOHANG) != 0) return false;  // it ended first
            usleep(100000);
        }
        return false;
    }
    // Runs the built program to its end.
    // A copy of the built content whose player database template also runs the SQL file of
    // tests/main; empty when the build fails.
    // The built content with a player database of its own: the shipped tables, then the fixture
    // (named so that it runs after the tables are made). Returns the content folder, empty when the
    // build failed.
    // Each fixture builds into folders of its own, so that one test can start several.
    std::string ContentWithPlayer(const std::string& sql) const {
        const std::string stem = fs::path(sql).stem().string();
        const std::string content = root + "/content-" + stem, players = root + "/player-" + stem;
        fs::copy(LONGSHOT_BUILT_CONTENT, content, fs::copy_options::recursive);
        fs::create_directories(players);
        for (const auto& entry : fs::directory_iterator(std::string(LONGSHOT_SOURCE_DIR) + "/content/player"))
            fs::copy(entry.path(), players / entry.path().filename());
        fs::copy(std::string(LONGSHOT_SOURCE_DIR) + "/tests/main/" + sql, players);
        return BuildContent(std::string(LONGSHOT_SOURCE_DIR) + "/content/config", players, content) ? content
                                                                                                   : std::string();
    }
    Outcome Start(const std::vector<std::string>& args, const std::string& env = "") {
        const std::string command = Command(args, env);
        Outcome run;
        int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = ReadAll(root + "/out");
        run.err = ReadAll(root + "/err");
        ExpectNoUnfilledPlaceholders(run.out);
        ExpectNothingMissing(run.err);
        return run;
    }

    // Builds the databases of `content` from these configuration and player folders.
    static bool BuildContent(const std::string& config, const std::string& players, const std::string& content) {
        const std::string source = std::string(LONGSHOT_SOURCE_DIR) + "/content";
        const std::string build = Quoted(LONGSHOT_CONTENT_TOOL) + " --settings " + Quoted(source + "/settings.json") +
                                  " --config " + Quoted(config) + " --player " + Quoted(players) + " --out " +
                                  Quoted(content) + " >/dev/null";
        return std::system(build.c_str()) == 0;
    }

    // The built content with databases whose first-level player has `hp` hit points.
    bool ContentWithPlayerHp(int hp, const std::string& content) {
        const std::string config = root + "/config", source = std::string(LONGSHOT_SOURCE_DIR) + "/content";
        fs::copy(LONGSHOT_BUILT_CONTENT, content, fs::copy_options::recursive);
        fs::copy(source + "/config", config, fs::copy_options::recursive);
        {
            // Named so that it runs after the tables are made.
            std::ofstream fragile(config + "/zz_fragile_player.sql");
            fragile << "UPDATE \"ActorLevel\" SET \"hp\" = " << hp << " WHERE \"id\" = 1;\n";
        }
        return BuildContent(config, source + "/player", content);
    }

    // Runs a content script for `frames` on those databases; it must end cleanly.
    bool RunWithPlayerHp(int hp, const std::string& script, int frames, Outcome& run) {
        const std::string content = root + "/content";
        if (!ContentWithPlayerHp(hp, content)) return false;
        run = Start({"--content", content, "--data", root + "/data", "--frames", std::to_string(frames), "--script",
                     content + "/scripts/" + script + ".script"});
        EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
        return run.status == 0;
    }

    // A data folder of a device that has downloaded chapter 2: its key (and `moreKeys`, members of
    // the same JSON object) and the chapter's lobby bundle where the download puts it.
    static void ChapterTwoDevice(const std::string& data, const std::string& moreKeys = "") {
        fs::create_directories(data + "/Falcrest/android/GP/ui");
        fs::copy_file(std::string(LONGSHOT_BUILT_CONTENT) + "/bundles/ui/outgame2",
                      data + "/Falcrest/android/GP/ui/outgame2");
        std::ofstream(data + "/settings.json")
            << R"({"chapter2": {"type": "int", "value": 1})" << (moreKeys.empty() ? "" : ", " + moreKeys) << "}";
    }
    // Runs a content script for `frames` on a device that has already downloaded chapter 2.
    Outcome RunOnChapterTwoDevice(const std::string& content, const std::string& script, int frames) {
        const std::string data = root + "/data";
        ChapterTwoDevice(data);
        return Start({"--content", content, "--data", data, "--frames", std::to_string(frames), "--script",
                      content + "/scripts/" + script + ".script"});
    }

    std::string root;
};

// Each step is found in the trace after the one before it.
void ExpectInOrder(const std::string& trace, const std::vector<const char*>& steps) {
    size_t at = 0;
    for (const char* step : steps) {
        const size_t found = trace.find(step, at);
        EXPECT_NE(found, std::string::npos) << step;
        if (found != std::string::npos) at = found;
    }
}
void ExpectInOrder(const std::string& trace, std::initializer_list<const char*> steps) {
    ExpectInOrder(trace, std::vector<const char*>(steps));
}

}  // namespace

TEST_F(ProgramTest, BadArgumentsAreUsageErrorsWithTheirReason) {
    fs::create_directories(root + "/a-folder");
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    const Case cases[] = {
        {{"--data", ""}, "--data needs a folder"},
        {{"--script", root + "/a-folder"}, "is not a file"},
        {{"--script", root + "/missing.script"}, "is not a file"},
        {{"--frames", "0"}, "--frames takes a whole number from 1 to 100000000, not '0'"},
        {{"--frames", "+5"}, "--frames takes a whole number from 1 to 100000000, not '+5'"},
        {{"--frames", " 5"}, "--frames takes a whole number from 1 to 100000000, not ' 5'"},
        {{"--frames", "100000001"}, "--frames takes a whole number from 1 to 100000000"},
        {{"--frames", "99999999999999999999"}, "--frames takes a whole number from 1 to 100000000"},
        {{"--data"}, "--data needs a value"},
        {{"--colour"}, "unknown argument"},
        {{"--col\x01our"}, "unknown argument '--col\\x01our'"},
        {{"--content", root + "/a-folder"}, "is not a content folder"},
        {{"--data", root + "/a-file/data"}, "cannot create the data folder"},
    };
    std::ofstream(root + "/a-file") << "not a folder";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        auto args = c.args;
        args.insert(args.begin(), {"--frames", "5", "--quiet"});
        Outcome run = Start(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(root + "/home/xdg/longshot"));  // nothing ran
        fs::remove_all(root + "/home/xdg");
    }
}

TEST_F(ProgramTest, ARefusedDatabaseStartNeverEntersTheLobbyAndEndsWithAnError) {
    const std::string content = root + "/content";
    fs::copy(LONGSHOT_BUILT_CONTENT, content, fs::copy_options::recursive);
    struct Case {
        const char* what;
        std::string env;
        std::string setUp;  // a file to empty, or to remove when it starts with "-"
        const char* reason;
    };
    const Case cases[] = {
        {"a wrong key", "LONGSHOT_DB_KEY=wrong1", "", "Bad password"},
        {"a damaged player file", "", "data/DB/player_lock.db", "is damaged"},
        {"no database", "", "-content/DB/data_lock.db", "can not copy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root + "/data");
        if (!c.setUp.empty() && c.setUp[0] != '-') {
            fs::create_directories(fs::path(root + "/" + c.setUp).parent_path());
            std::ofstream(root + "/" + c.setUp).flush();
        }
        if (!c.setUp.empty() && c.setUp[0] == '-') fs::remove(root + "/" + c.setUp.substr(1));
        // Twice: the first run plays the intro, the second goes straight to loading.
        for (int run = 0; run < 2; ++run) {
            Outcome result = Start({"--content", content, "--data", root + "/data", "--frames", "600"}, c.env);
            EXPECT_EQ(result.status, 1);
            EXPECT_NE(result.err.find("longshot: the start stopped at step 1 DBManager.Init: "), std::string::npos)
                << result.err;
            EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
            EXPECT_NE(result.out.find("notice Tip: The game data could not be opened."), std::string::npos);
            EXPECT_EQ(result.out.find("UIScene loaded"), std::string::npos) << result.out;
            EXPECT_EQ(result.out.find("TopMenu"), std::string::npos);
            EXPECT_NE(result.out.find("run ended after 600 frames"), std::string::npos);
        }
    }
}

TEST_F(ProgramTest, AGoodStartEndsWithStatusZero) {
    Outcome run = Start({"--data", root + "/data", "--frames", "900"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("UIScene loaded"), std::string::npos);
    EXPECT_EQ(run.err.find("the start stopped"), std::string::npos);
    // The broker's connect outcome comes at its hand-over, 1 s of the run's time after the connect
    // started, however quick or slow the worker thread was.
    EXPECT_NE(run.out.find("\n   8.167 net      MQTT connect to 127.0.0.1:3563 failed"), std::string::npos);
    // The built-in run: the sample player reaches the main page with the role, goes through the
    // weapon hub to the mission map and attacks its first stage, in this order.
    ExpectInOrder(run.out, {"table events on", "TopMenu LV.1 energy 30 gold 1,000 diamonds 50", "GoPage GameMainPage",
                             "attack, sub level 100101",
                             "WeaponDisplayPage shows weapon 1001 \"M24\" with 10 attribute rows",
                             "GoPage WeaponDisplayPage",
                             "LevelInfoWidget: stage 100101 ep 5 gold 200 power green",
                             "SurvivalModePage: chapter 1, choice (1, 1, 1, 0)", "GoPage SurvivalModePage",
                             "downloads paused", "game mode 3",
                             "StageStartService.stageStart {id=100101, mode=0, pid=39} -> ec=0",
                             "TopMenu LV.1 energy 29", "mask fades in over 1 s", "GoScene Level_1_1 through Loading",
                             "Level_1_1 loaded", "stage start 100101"});
    // The map on arrival: chapter 1's open card, the side panel, the main mission chosen and the
    // side-mode tabs hidden until stage 100103 is won.
    const size_t map = run.out.find("GoPage WeaponDisplayPage");
    for (const char* shown : {"carousel on chapter 1 \"Harbor\"", "card 1 open", "tab MasterMissionTab chosen",
                              "side panel: item slots empty, empty, 200001", "side panel: weapon 1001 icon goods_1001",
                              "tab RaidTab hidden", "tab DoubleKillTab hidden", "tab BlackListTab hidden",
                              "tab UltimateTab hidden"})
        EXPECT_NE(run.out.find(shown, map), std::string::npos) << shown;
    EXPECT_EQ(run.out.find("tab TargetRangeTab hidden"), std::string::npos);
    // The sample player finished the tutorial: the battle start asks for no manager, once.
    const std::string noTutorial = "tutorial no manager: the tutorial is over";
    const size_t first = run.out.find(noTutorial);
    EXPECT_NE(first, std::string::npos);
    if (first != std::string::npos) EXPECT_EQ(run.out.find(noTutorial, first + 1), std::string::npos);
}

// The first loading on a device reports its start and, once the lobby is in, its finish; the
// battle's loading reports neither again, nor does a second run on the same data.
TEST_F(ProgramTest, TheFirstLoadingReportsItsStartAndFinishOncePerDevice) {
    const std::string start = "addDesignEventWithEventId NewbieLoadingstart 1";
    const std::string finish = "addDesignEventWithEventId NewbieLoadingfinish 1";
    Outcome run = Start({"--data", root + "/data", "--frames", "900"});
    EXPECT_EQ(run.status, 0) << run.err;
    ExpectInOrder(run.out, {start.c_str(), "loading UIScene", "UIScene loaded", finish.c_str(), "Level_1_1 loaded"});
    for (const std::string& report : {start, finish}) {
        const size_t at = run.out.find(report);
        if (at != std::string::npos) EXPECT_EQ(run.out.find(report, at + 1), std::string::npos) << report;
    }
    Outcome again = Start({"--data", root + "/data", "--frames", "900"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("UIScene loaded"), std::string::npos);
    EXPECT_EQ(again.out.find("NewbieLoading"), std::string::npos);
}

// The armory script: hub, armory, the SVD bought for gold, equipped from the weapon-got pop-up and
// its part page half a second later; there the bolt's level 2 for gold at once (the completion's
// weapon row, the daily task, then the money), the magazine's as a ten-minute upgrade finished now
// for the timer's gem price, and back through the armory to the hub.
TEST_F(ProgramTest, TheArmoryScriptBuysTheSvdAndUpgradesTwoOfItsParts) {
    Outcome run = Start({"--data", root + "/data", "--frames", "1000", "--script",
                         std::string(LONGSHOT_BUILT_CONTENT) + "/scripts/armory.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* fault : {"no method", "WeaponSystemPage", "WeaponBuySuc", "Weaponpartinfopage", "WeaponPartInfoPage",
                              "TimeLevelUp"})
        EXPECT_EQ(run.err.find(fault), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"GoPage WeaponDisplayPage", "WeaponSystemPage: weapon 1001 shown, equipped", "GoPage WeaponSystemPage",
          "WeaponSystemPage: weapon 1002 shown, for sale", "WeaponSystemPage: purchase of weapon 1002 for 800 gold",
          "ShopPurchaseService.shopPurchase {Type=1, discount=1, id=1002=1, pid=39} -> ec=0", "open WeaponBuySuc",
          "WeaponSystemPage: weapon 1002 bought, owned",
          "ChangeWeaponService.changeWeapon {id=1002, pid=39, type=1, who=0} -> ec=0, sync 3 rows",
          "10.900 popup    close WeaponBuySuc", "10.900 page     Weaponpartinfopage opened with [1, 1002, 7]",
          "WeaponPartInfoPage: part 1 of weapon 1002 LV1, 100 gold", "GoPage Weaponpartinfopage",
          "WeaponPartInfoPage: part 1 upgrade, cost type 0, at once",
          "WeaponComponentUpgradeService.WeaponComponentUpgradeCompletet {id=1002, part=1, pid=39} -> ec=0, sync 1 row",
          "DailyTaskService.UpdateDailyTaskService {amount=1, taskType=17} -> ec=0",
          "WeaponComponentUpgradeService.WeaponComponentUpgrade {CostType=0, NeedJewel=0, id=1002, part=1, pid=39} -> ec=0, sync 1 row",
          "WeaponPartInfoPage: level-up of part 1", "WeaponPartInfoPage: part 1 of weapon 1002 LV2",
          "WeaponPartInfoPage: part 2 of weapon 1002 LV1, 100 gold", "WeaponPartInfoPage: part 2 upgrade, cost type 0, timed",
          "WeaponComponentUpgradeService.WeaponComponentUpgrade {CostType=0, NeedJewel=5, id=1002, part=2, pid=39} -> ec=0",
          "WeaponPartInfoPage: part 2 Upgrading, 10:00 left, finish now for 13 gems",
          "TimeLevelUp finishes part row 100222 now for 13 gems",
          "WeaponComponentUpgradeService.WeaponComponentUpgrade {CostType=3, NeedJewel=13, id=1002, part=2, pid=39} -> ec=0",
          "WeaponPartInfoPage: level-up of part 2", "WeaponPartInfoPage: part 2 of weapon 1002 LV2",
          "Back to WeaponSystemPage", "Back to WeaponDisplayPage"});
}

// The props script: the hub opens the prop page (slot 3 emptied, the rangefinder shown, nothing
// highlighted); one medkit bought for gold goes into slot 1 with all four held; reopened, the page
// shows the medkit highlighted and keeps its cells.
TEST_F(ProgramTest, ThePropsScriptBuysAMedkitIntoTheFirstSlotAndReopensOnIt) {
    Outcome run = Start({"--data", root + "/data", "--frames", "720", "--script",
                         std::string(LONGSHOT_BUILT_CONTENT) + "/scripts/props.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* fault : {"no method", "PropPage", "ItemWeight"}) EXPECT_EQ(run.err.find(fault), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"GoPage WeaponDisplayPage", "PropPage: slot request {200001, slot 3, 0}",
          "ChangeItmeSkillService.ChangeSkill {equiped=3, equipedCount=0, id=200001, pid=39} -> ec=0",
          "PropPage: 4 cells [200001, 200003, 200004, 200002]", "PropPage: goods 200001 shown, held 2, slots [0, 0]",
          "PropPage: highlighted none", "GoPage PropPage", "PropPage: goods 200003 selected",
          "PropPage: buys one of 200003 for 50 gold",
          "ShopPurchaseService.shopPurchase {Type=1, discount=1, id=200003=1, pid=39} -> ec=0",
          "PropPage: EquipItemChangeInfo for 200003", "PropPage: slot request {200003, slot 1, 4}",
          "ChangeItmeSkillService.ChangeSkill {equiped=1, equipedCount=4, id=200003, pid=39} -> ec=0",
          "PropPage: analytics \"Medkit\" \"200003\" 50", "Back to WeaponDisplayPage", "PropPage: list kept, 4 cells",
          "PropPage: goods 200003 shown, held 4, slots [200003, 0]", "PropPage: highlighted 200003",
          "GoPage PropPage"});
}

// The built-in run watches the lobby's rewarded video (500 gold) and goes on into the first stage: five
// head shots through the scope, the final kill replayed, the win reported and paid, the win page,
// back on the mission map, and from there back at the weapon hub with its notices.
TEST_F(ProgramTest, TheBuiltInRunWinsTheFirstStageAndComesBackToTheMissionMap) {
    Outcome run = Start({"--data", root + "/data", "--frames", "2100"});
    EXPECT_EQ(run.status, 0) << run.err;
    ExpectInOrder(run.out, {"video 6 paid gold 500", "stage start 100101", "scope open x4.8", "fire button: StartFire", "shot M24 zone=head",
          "objective 1001011 kills 5/5", "final kill: bullet camera", "final kill: time scale 1",
          "Battle_Win_Event true", "DailyTaskService.UpdateDailyTaskService {amount=5, taskType=42}",
          "stage 100101: the pig is locked, nothing filled",
          "StageEndService.stageEnd {HoldBreath=0, chestkill=0, hs=5, id=100101, "
          "killAward=1=5,2=0,3=0,4=0,5=0,6=0,7=0,8=0,9=0,10=0, killgem=0, kills=5, limbakill=0, mk1=5",
          "TopMenu LV.1 energy 29 gold 1,764 diamonds 50", "report answered",
          "GoScene UIScene through LeaveGame",
          // every row the total adds up: 200 + 20 + the VIP bonus's 44
          "WinPage: stage +200, kill awards [HeadKillAward +20], VIP +44, total +264",
          "GoPage winPage", "UIScene loaded", "chapter 1 progress 1/5", "LevelInfoWidget: stage 100102",
          "BackToPage SurvivalModePage",
          "WeaponDisplayPage: UI_RegBang RightInfo left, LeftDown left, Right right",
          "WeaponDisplayPage: welfare advert, stage won yes", "WeaponDisplayPage: interstitial not armed",
          "WeaponDisplayPage: badges finished upgrades 0, part on, missions on", "Back to WeaponDisplayPage",
          // the summary at the end: what the player has, and the stage won in this run
          "run ended after 2100 frames\n", "summary  player LV.1: gold 1,764, diamonds 50, energy 29\n",
          "summary  stages this run: won 1 [100101], lost 0\n"});
    EXPECT_EQ(run.out.find("player dead"), std::string::npos);
}

// The store script: the main page's diamond button, diamond pack 201 bought doubled and then plain
// on the store's diamond tab, and in the armory a weapon dearer than the gold left: the lack-money
// pop-up's cheapest covering gold pack bought once and the pop-up closed.
TEST_F(ProgramTest, TheStoreScriptBuysADiamondPackTwiceAndCoversTheArmorysGoldGap) {
    Outcome run = Start({"--data", root + "/data", "--frames", "1080", "--script",
                         std::string(LONGSHOT_BUILT_CONTENT) + "/scripts/store.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* fault : {"no method", "StorePageLS", "StoreItemCell", "StorePopupLackMoney"})
        EXPECT_EQ(run.err.find(fault), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"StorePageLS shows tab 1", "GoPage StorePageLS", "DBuyService.dBuy {diamond=160, gold=0, gp=201, isFirstTime=1, playerId=39} -> ec=0",
          "StorePageLS: reward pop-up for pack 201, doubled", "NewAchievementsPopPage award",
          "StoreItemCell pack 201 granted; first-purchase marker hidden", "close NewAchievementsPopPage",
          "DBuyService.dBuy {diamond=80, gold=0, gp=201, isFirstTime=0, playerId=39} -> ec=0", "StorePageLS: reward pop-up for pack 201\n",
          "GoPage WeaponSystemPage", "WeaponSystemPage: purchase of weapon 1002 for 800 gold",
          "StorePopupLackMoney gold gap 465: packs 1, 111, 112", "DBuyService.dBuy {diamond=0, gold=2000, gp=1, isFirstTime=1, playerId=39} -> ec=0",
          "StorePopupLackMoney bought pack 1 doubled", "close StorePopupLackMoney"});
    size_t packs = 0;
    for (size_t i = run.out.find("gp=1, isFirstTime"); i != std::string::npos;
         i = run.out.find("gp=1, isFirstTime", i + 1))
        ++packs;
    EXPECT_EQ(packs, 1u);
}

// The holiday script, on a player database built with the first three stages won: the map's
// holiday entry opens the holiday page, the turntable's free spin lands, grants and uses one of
// the day's three spins, and the zombie battle starts without energy, counts the play after the
// fade and loads its scene; its win lists 600 and the kill gold as challenge gold, adds 800 of it,
// draws the next zombie stage and returns to the holiday page.
TEST_F(ProgramTest, TheHolidayScriptSpinsTheTurntableAndWinsAHolidayBattle) {
    const std::string content = ContentWithPlayer("player_three_stages_won.sql");
    ASSERT_FALSE(content.empty());

    Outcome run = Start({"--content", content, "--data", root + "/data", "--frames", "2600", "--script",
                         content + "/scripts/holiday.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("no method"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("not found under"), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"chapter 1 progress 3/5", "card 1: holiday entry 0/3", "holiday page: battle on, store on, turntable on",
                            "GoPage NationalDayActivitiesPage", "DialManager: group 1, 8 slots, price 5 x 10, 3 spins left",
                            "holiday tab 3", "DialManager: drew place", "DialManager: free spin, next at",
                            "NationalDayActivityTurnTablePage: spin to place", "DialManager: grant place",
                            "-> ec=0", "DialManager: 2 spins left today", "open NewAchievementsPopPage",
                            "holiday tab 1", "start holiday stage 700101",
                            "MultipleStageStartService.stageStart {id=700101, mode=2, pid=39} -> ec=0",
                            "TopMenu LV.1 energy 30", "mask fades in over 1 s", "holiday plays saved: 1, 0",
                            "module_state.UpdateModule_State {pid=39, type=100005} -> ec=0", "GoScene Level_1_1",
                            "stage start 700101", "certificates 0", "verdict win by objective 7001011",
                            "report sent to MultipleStageEndService", "MultipleStageEndService.stageEnd {",
                            "certificates 800", "pick GetZombiWinnedStageObj1 -> 700101",
                            "OnStageSuc 10 700101 900003|661;", "UserLevelUpView 1 -> 2",
                            "holiday mode zombie: stage 700101", "BackToPage NationalDayActivitiesPage"});
    // The battle gold of a holiday stage is challenge gold: no gold entry, no gold change.
    EXPECT_EQ(run.out.find("OnStageSuc 10 700101 900001"), std::string::npos);
    const size_t won = run.out.find("MultipleStageEndService.stageEnd {");
    ASSERT_NE(won, std::string::npos);
    EXPECT_NE(run.out.find("-> ec=0", won), std::string::npos);
}

// The enemy-tactics script, on a player who has won the first stage: stage 1-2 starts; the patrol
// walks its route (0, 1 with its stay, 2, 1) until a miss strikes the crates behind it, then finds
// the bullet, guards 3 s (the stage's factor 1.5 on 2 s), shows its mark and shock sound a second
// in and spreads the alarm to every character; the guard's stand ends on it and it advances
// firing, the grenadier throws 6001, and the scoped rifles aim with their banner and sound. The
// wounded guard flees; after wave 1, the wanderer leaves its wander at the first shot and advances
// on the blinker's dive event, the blinker blinks to positions 0 and 1 after two hits, and the
// stage is won once the official who came with them falls too.
TEST_F(ProgramTest, TheEnemyTacticsScriptWarnsThePatrolAndSpreadsTheAlarm) {
    const std::string content = ContentWithPlayer("player_first_stage_won.sql");
    ASSERT_FALSE(content.empty());
    // Verbose: the trees' task changes are traced too.
    Outcome run = Start({"--content", content, "--data", root + "/data", "--frames", "4400", "--verbose",
                         "--script", content + "/scripts/enemy-tactics.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing there"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("not found under"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Error Occurred"), std::string::npos);
    ExpectNoUnfilledPlaceholders(run.out);
    ExpectInOrder(
        run.out,
        {"StageStartService.stageStart {id=100102", "GoScene Level_1_2", "stage start 100102",
         "spawn Soldier_Patrol(Clone) BotBase 20", "route Soldier_Patrol(Clone) at point 0",
         "route Soldier_Patrol(Clone) at point 1", "route Soldier_Patrol(Clone) at point 2",
         "route Soldier_Patrol(Clone) at point 1", "fire button: StartFire",
         "Soldier_Patrol(Clone) found a bullet: warned", "Soldier_Patrol(Clone): end Bullet Success",
         "warning Soldier_Patrol(Clone): guard 3 s", "scene sound EnemyShockSE",
         "warning mark Soldier_Patrol(Clone): EnemyShockSE",
         "alarm from Soldier_Patrol(Clone) to 3 characters", "Soldier_Guard(Clone): end Stand Success",
         "Soldier_Guard(Clone) fires on the move", "cast Soldier_Grenadier(Clone) skill 6001",
         "Soldier_Guard(Clone) aims the scoped rifle: Warning", "retreat Soldier_Guard(Clone) to E0: TargetFlee",
         "dead Soldier_Guard(Clone)", "wave 2 started, 3 units", "Soldier_Blinker(Clone) dives: level event 2",
         "spawn Official(Clone) BotBase 50",
         "Soldier_Wander(Clone) stops wandering: a shot", "Soldier_Wander(Clone) advances: wave event 2",
         "blink Soldier_Blinker(Clone) to position 0", "blink Soldier_Blinker(Clone) to position 1",
         "dead Soldier_Blinker(Clone)", "dead Soldier_Wander(Clone)", "dead Official(Clone)",
         "Battle_Win_Event true", "StageEndService.stageEnd {HoldBreath=0, chestkill=1, hs=5, id=100102"});
    // The guard's fall ends wave 1 while wave 2 is still to come: the stage is not won before it.
    EXPECT_LT(run.out.find("wave 2 started"), run.out.find("verdict win"));
    // The guard's and the patrol's aims each play the scoped rifle's sound.
    EXPECT_NE(run.out.find("scene sound FalcrestAimSE"), std::string::npos);
}

// The effects script on the walled stage 100204, for a player who has opened chapter 2 and
// downloaded it, with content built under the program setting "debug_panel": the intro cut-scene
// takes the camera and the interface and its "Skip" ends it once; the debug panel opens by key C,
// its buttons hide and show the interface and switch the bloom override on, its colour slider
// reads 50 and it closes; the bloom records its parameter, cars drive the route back to the pool,
// the sign flickers and the train takes 20 s; shots sound, flash and leave impacts by surface, the
// combo score drains after a hit, the elite's killing head shot breaks its head into 2 s of slow
// motion and drops its package, and the stage is won.
TEST_F(ProgramTest, TheEffectsScriptPlaysTheWalledStagesCutSceneAmbienceShotsAndDebugPanel) {
    const std::string content = ContentWithPlayer("player_chapter_two_open.sql");
    ASSERT_FALSE(content.empty());
    {
        std::ifstream in(content + "/settings.json");
        nlohmann::json settings = nlohmann::json::parse(in);
        settings["debug_panel"] = 1;
        std::ofstream(content + "/settings.json") << settings.dump(2);
    }
    Outcome run = RunOnChapterTwoDevice(content, "effects", 3600);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("not found under"), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"LevelInfoWidget: stage 100204",
                            "GoScene Level_2_4",
                            "lightning flashes",
                            "stage start 100204",
                            "bloom on in Level_2_4",
                            "traffic CarRoute1 starts",
                            "car SceneCar/",
                            "bloom _Parameter (-0.1, 0, 0, -0.5)",
                            "battle camera and interface hidden",
                            "cut-scene 1 plays",
                            "train crosses in 20 s",
                            "battle camera and interface back",
                            "cut-scene 1 skipped",
                            "debug panel open",
                            "debug panel: battle interface hidden",
                            "debug panel: battle interface shown",
                            "debug panel: bloom override on",
                            "debug panel: colour scale 0.5",
                            "debug panel closed",
                            "impact mat_dirt Hit_dirt(Clone)",
                            "car back to the pool from CarRoute1",
                            "sound shot_sniper",
                            "muzzle flash",
                            "impact mat_pawn Hit_pawn(Clone)",
                            "combo score drained",
                            "sign flickers NeonSign",
                            "train at the end of its track",
                            "shot M24 zone=head damage=120 on Soldier_02(Clone)",
                            "drop package 1",
                            "dead Soldier_02(Clone)",
                            "slow motion 0.3 for 2 s",
                            "slow motion ends",
                            "Battle_Win_Event true"});
    EXPECT_EQ(run.out.find("cut-scene 1 ends"), std::string::npos) << "the skip ends it once";
    const size_t train = run.out.find("train crosses in 20 s"),
                 there = run.out.find("train at the end of its track");
    ASSERT_NE(train, std::string::npos);
    ASSERT_NE(there, std::string::npos);
    const auto timeAt = [&](size_t at) { return std::stod(run.out.substr(run.out.rfind('\n', at) + 1, 8)); };
    EXPECT_NEAR(timeAt(there) - timeAt(train), 20, 0.05);
    // The elite's head breaks only on the killing head shot, and its slow motion lasts 2 s of real time.
    const size_t slow = run.out.find("slow motion 0.3 for 2 s"), ends = run.out.find("slow motion ends");
    ASSERT_NE(slow, std::string::npos);
    ASSERT_NE(ends, std::string::npos);
    EXPECT_EQ(run.out.find("slow motion 0.3", slow + 1), std::string::npos);
    EXPECT_NEAR(timeAt(ends) - timeAt(slow), 2, 0.05);
}

// The online-gift script on a fresh data folder: row 1 stored at the entry with its 10 s countdown
// and reminder; the online button then takes the gift in one grant that moves record 801 to row 2,
// whose 600 s countdown and reminder follow, and the gift pop-up shows it with a video ready.
TEST_F(ProgramTest, TheOnlineRewardScriptTakesTheFirstGiftAfterItsCountdown) {
    Outcome run = Start({"--data", root + "/data", "--frames", "1400", "--script",
                         std::string(LONGSHOT_BUILT_CONTENT) + "/scripts/online_reward.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("no method"), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"user data step 17 OnlineRewardManager.InitOnlineReward",
                            "module_state.UpdateModule_State {pid=39, type=801} -> ec=0",
                            "module_state.UpdateModule_State {pid=39, type=602} -> ec=0",
                            "currentActivity.Post en Your online gift is ready. Come back and claim it! Gift ready 10\n",
                            "online reward: record 801 = row 1 (gold 200, diamonds 5), countdown 602 of 10 s",
                            "tap MainUIRoot/TopMenu/TopMenu(Clone)/OnlineTime",
                            "online reward: take row 1 (gold 200, diamonds 5) -> 200 gold, 5 diamonds with record 801 = 2",
                            "DGAddService.gAdd {gem=5, gold=200, playerId=39} -> ec=0, sync 2 rows",
                            "module_state.UpdateModule_State {pid=39, type=602} -> ec=0", "DailyLoginGetPop [18, 200, 5]",
                            "currentActivity.Post en Your online gift is ready. Come back and claim it! Gift ready 600\n",
                            "online reward: record 801 = row 2 (gold 500, diamonds 0), countdown 602 of 600 s"});
    EXPECT_EQ(run.out.find("DGAddService.gAdd", run.out.find("DGAddService.gAdd {gem=5") + 1), std::string::npos);
}

// The discount script: the main page's discount button, the goods 70002 bought in their own
// currency (diamonds), the weapon-got pop-up and back to the main page.
TEST_F(ProgramTest, TheDiscountScriptBuysTheLobbyWeaponForDiamonds) {
    Outcome run = Start({"--data", root + "/data", "--frames", "560", "--script",
                         std::string(LONGSHOT_BUILT_CONTENT) + "/scripts/discount.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("no method"), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"DisCountWeaponPopPage offers goods 70002 for 40 of price type 2", "GoPage DisCountWeaponPopPage",
                             "ShopPurchaseService.shopPurchase {Type=2, id=70002=1, pid=39} -> ec=0",
                             "open StoreGetWeaponPopPage", "gold 1,000 diamonds 10", "Back to GameMainPage"});
}

// The tasks script: after the built-in win, the top bar's task button opens the task page on the
// daily tab with the won-stage task first; its claim is paid, the award pop-up
// shows and the page rebuilds without it.
TEST_F(ProgramTest, TheTasksScriptClaimsTheWonStageTaskFromTheTopBar) {
    Outcome run = Start({"--data", root + "/data", "--frames", "2100", "--script",
                         std::string(LONGSHOT_BUILT_CONTENT) + "/scripts/tasks.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* fault : {"no method", "nothing there", "not found under MissionPage", "MissionPage is not built"})
        EXPECT_EQ(run.err.find(fault), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"DailyTaskService.UpdateDailyTaskService {amount=1, taskType=41} -> ec=0", "BackToPage SurvivalModePage",
          "tap MainUIRoot/TopMenu/TopMenu(Clone)/MissionBtn", "MissionPage: daily tab, 10 daily cells [",
          "GoPage MissionPage", "TaskCell 5: claim", "DailyTaskService.GetDailyAward {TaskId=5, pid=39} -> ec=0",
          "open NewAchievementsPopPage", "MissionPage: daily tab, 9 daily cells [", "TaskItem"});
    // The cells' task ids as the page traced them, first the opening's list, then the rebuilt one.
    auto cells = [&run](const std::string& head) {
        std::vector<std::string> ids;
        const size_t from = run.out.find(head);
        if (from == std::string::npos) return ids;
        const size_t open = from + head.size(), close = run.out.find(']', open);
        std::stringstream list(run.out.substr(open, close - open));
        for (std::string id; std::getline(list, id, ',');) ids.push_back(id.substr(id.find_first_not_of(' ')));
        return ids;
    };
    const auto before = cells("MissionPage: daily tab, 10 daily cells [");
    const auto after = cells("MissionPage: daily tab, 9 daily cells [");
    // The won-stage task at the top (the only one the run finished), then gone.
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before[0], "5");
    EXPECT_EQ(std::count(after.begin(), after.end(), "5"), 0);
}

// The lobby pop-ups script on a fresh data folder: the energy counter opens the purchase at the
// first-refill price, the purchase fills the energy for 5 diamonds and closes, the full counter then
// opens nothing; the settings page opens with the default sensitivity, the music goes off, the
// current language is chosen again and the page closes.
TEST_F(ProgramTest, TheLobbyPopUpsScriptBuysEnergyAndChangesTheSettings) {
    Outcome run = Start({"--data", root + "/data", "--frames", "800", "--script",
                         std::string(LONGSHOT_BUILT_CONTENT) + "/scripts/lobby-popups.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("no method"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("nothing there"), std::string::npos) << run.out;
    ExpectInOrder(run.out, {"energy counter 30/40", "open PopTiliPage", "PopTiliPage 30/40, price 5 (first purchase)",
                            "EpBuyService.EpBuy {IsFirst=True, pid=39} -> ec=0", "PopTiliPage: bought for 5 diamonds: energy 40, diamonds 45",
                            "close PopTiliPage", "energy counter: full, nothing to buy", "open SettingPage",
                            "SettingPage: 30 frames, quality toggle middle, slider 0.02, music on",
                            "SettingPage: music off (key 0), music stopped",
                            "SettingPage: language 0 (content_en), UI_GameMianPage_RefreshUI sent", "close SettingPage"});
    // The full counter opened nothing: one purchase pop-up in the whole run.
    size_t opened = 0;
    for (size_t i = run.out.find("open PopTiliPage"); i != std::string::npos; i = run.out.find("open PopTiliPage", i + 1))
        ++opened;
    EXPECT_EQ(opened, 1u);
}

// Killed between the grant's commit and the store's acknowledgement (the program stops itself
// there when asked, and the test kills it), the next start is handed the order again and pays
// nothing: the order id was committed with the diamonds.
TEST_F(ProgramTest, APurchaseKilledBeforeItsAcknowledgementIsPaidOnceOverTwoStarts) {
    const std::string data = root + "/data";
    const std::string command =
        Command({"--data", data, "--frames", "1080", "--script", std::string(LONGSHOT_BUILT_CONTENT) + "/scripts/store.script"},
                "LONGSHOT_STOP_BEFORE_ACKNOWLEDGE=1");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", ("exec env " + command).c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    pid_t seen = 0;
    for (int tick = 0; tick < 1200 && seen == 0; ++tick) {  // two minutes at most
        seen = waitpid(child, &status, WUNTRACED | WNOHANG);
        if (seen == 0) usleep(100000);
    }
    const bool stopped = seen == child && WIFSTOPPED(status);
    if (seen == 0 || stopped) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    ASSERT_TRUE(stopped) << ReadAll(root + "/err");
    EXPECT_NE(ReadAll(data + "/host_purchases.txt").find("|"), std::string::npos);  // still open in the store

    Outcome again = Start({"--data", data, "--frames", "600"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("order 'GPA.1': granted before"), std::string::npos) << again.out;
    EXPECT_EQ(again.out.find("DBuyService.dBuy"), std::string::npos) << again.out;
    EXPECT_EQ(ReadAll(data + "/host_purchases.txt"), "2\n");  // acknowledged now
}

// The battle-pages script, on content whose player has 15 hit points so that the first enemy hit
// fells him: the objectives page shown and closed; a pause continued and a pause restarted (one
// energy more); the defeat's lose page with its reason, hint and cost and the free offer counting
// down; the watched video's restart without energy; and the third battle aborted from the pause.
TEST_F(ProgramTest, TheBattlePagesScriptPausesRestartsLosesContinuesFreeAndAborts) {
    Outcome run;
    ASSERT_TRUE(RunWithPlayerHp(15, "battle-pages", 2200, run));
    ExpectInOrder(run.out,
                  {"stage start 100101", "TaskShowPage \"Harbour Watch\": Eliminate every lookout / Take out the lookouts on the pier.",
                   "TaskShowPage closed, time scale 1",
                   "PausePage \"Eliminate every lookout\" / \"Take out the lookouts on the pier.\", time scale 0",
                   "PausePage continue, time scale 1", "open PausePage",
                   "StageStartService.stageStart {id=100101, pid=39} -> ec=0", "energy 28", "TaskShowPage closed",
                   "verdict lose", "LosePage cost \" 5\"", "FreeContinuePage 10",
                   "LosePage why task_player_dead", "hint tip_take_cover", "FreeContinuePage 9",
                   "video 15 requested", "StageStartService.stageStartAD {id=100101, mode=5, pid=39} -> ec=0",
                   "energy 28", "TaskShowPage closed", "PausePage abort", "BackToPage WeaponDisplayPage",
                   "summary  stages this run: won 0, lost 1 [100101]\n"});
}

// The battle-screen script, on content whose player has 110 hit points: the medkit bought into the
// first slot shows its four on the battle's button; the enemy hits take the player to low health
// with one heartbeat, and the medkit tap spends one, starts the 20 s ring and heals him out of it;
// the five head shots finish the objective's line and win the stage.
TEST_F(ProgramTest, TheBattleScreenScriptShowsTheMedkitButtonAndItsUseAgainstLowHealth) {
    Outcome run;
    ASSERT_TRUE(RunWithPlayerHp(110, "battle-screen", 2100, run));
    EXPECT_EQ(run.err.find("script line"), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"ChangeItmeSkillService.ChangeSkill {equiped=1, equipedCount=4, id=200003, pid=39} -> ec=0",
                            "stage start 100101", "button 3 \"4\"",
                            "objective \"Eliminate every lookout\" 0/5", "TaskShowPage closed", "heartbeat heartbeat loops",
                            "low health on at 18%", "cast skill 3", "cool-down 20 s", "button 3 \"3\"",
                            "low health off at 38%", "objective done \"Eliminate every lookout\"",
                            "Battle_Win_Event true"});
    const size_t heartbeat = run.out.find("heartbeat heartbeat loops");
    ASSERT_NE(heartbeat, std::string::npos);
    EXPECT_EQ(run.out.find("heartbeat heartbeat loops", heartbeat + 1), std::string::npos) << "one per entry";
    EXPECT_EQ(run.out.find("player dead"), std::string::npos);
}

// The scope script on the walled stage 100204, for a player who has opened chapter 2 and downloaded
// it: the scope opens on the graduation and its dot while the sway runs, the hit chance is 0 in the
// guard time and the marksman's laser and glint show; the 1.5 s press holds the breath (time x0.1,
// heart 70, the gauge drains), the lift fires through the dot, the hold ends with the time and the
// view restored and the heart calm, then it jumps to 95; aim tests colour the crosshairs, the grab
// into the sky plays the empty head strike, and the win reports the hold.
TEST_F(ProgramTest, TheScopeScriptHoldsTheBreathFiresThroughTheDropDotAndGrabsTheSky) {
    const std::string content = ContentWithPlayer("player_chapter_two_open.sql");
    ASSERT_FALSE(content.empty());
    Outcome run = RunOnChapterTwoDevice(content, "scope", 3000);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("script line"), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"LevelInfoWidget: stage 100204", "stage start 100204", "heart calm 65",
                            "sway rise", "hit percent 0 (guard time)", "scope open x4.8", "drop dot -",
                            "input    press BattleUI/BattleControl/bottom/btn_fire",
                            "hold breath: time x0.1 fov 7.71", "heart hold 70", "breath gauge 99 state 1",
                            "fire button: StartFire", "shot M24 zone=head damage=120 on Soldier_02(Clone)",
                            "heart calm 70 after the hold", "hold end: time x1.0 fov 7.71", "breath gauge 73 state 2",
                            "heart jumps to 95", "heart nervous 95", "aim on target (red)", "dead Soldier_Marksman(Clone)",
                            "aim off target (white)", "grab meets nothing: empty head strike",
                            "dead Soldier_02(Clone)", "Battle_Win_Event true", "StageEndService.stageEnd {HoldBreath=1,"});
    for (const char* shown : {"laser on Soldier_Marksman(Clone)", "glint on Soldier_Marksman(Clone)"})
        EXPECT_NE(run.out.find(shown), std::string::npos) << shown;
    // The sway slows to its calm row before the hold and speeds up once the heart is nervous.
    const size_t nervous = run.out.find("heart nervous 95");
    EXPECT_LT(run.out.find("speed 0.020"), nervous);
    EXPECT_NE(run.out.find("speed 0.060", nervous), std::string::npos);
}

// The vehicles script on stage 100205, for a player who has won every stage before it and has
// downloaded chapter 2: the truck comes at level 3 and lets its two riders out at its first point,
// halts at its second, where its machine gun opens fire once it has been on the player for 0.5 s;
// the strapped bomb kills its carrier, the felled tree crushes the other; the truck and the tank
// go down to two shots each after the tank has shelled the player for 100, the range target falls,
// the helicopter stays 2 s, drops both riders on ropes, is shot down and crashes, and the stage is
// won on the destroyed helicopter. A wreck holds its fire.
TEST_F(ProgramTest, TheVehiclesScriptWinsTheConvoyStage) {
    const std::string content = ContentWithPlayer("player_before_vehicles.sql"), data = root + "/data";
    ASSERT_FALSE(content.empty());
    ChapterTwoDevice(data);

    Outcome run = Start({"--content", content, "--data", data, "--frames", "3500", "--script",
                         content + "/scripts/vehicles.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing there"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("not found under"), std::string::npos) << run.err;
    // Every animator of the stage (the rat's too) has the parameters its code sets.
    EXPECT_EQ(run.err.find("does not exist on"), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"LevelInfoWidget: stage 100205",
                            "GoScene Level_2_5",
                            "stage start 100205",
                            "objective 1002051 type 18",
                            "cable car 1 shuttles 1 points in 20 s",
                            "vehicle Truck_01 level 3 hp 181",
                            "spawn Soldier_01_Bomb(Clone) BotBase 60",
                            "vehicle Truck_01(Clone) lets its passengers out at T1",
                            "vehicle Truck_01(Clone) aims at the player",
                            "vehicle Truck_01(Clone) stops at T2",
                            "vehicle Truck_01(Clone) fires at Soldier",
                            "vehicle Truck_01(Clone) opened fire 0.52 s on target",
                            "bomb Bomb hits its carrier Soldier_01_Bomb(Clone) (HeadDead)",
                            "tree Crown falls",
                            "tree Crown crushes Soldier_01(Clone)",
                            "wave all dead, event 1",
                            "vehicle Truck_01(Clone) destroyed",
                            "vehicle T64 level 1 hp 214",
                            "vehicle T64(Clone) shells Soldier for 100",
                            "player hit -100",
                            "vehicle T64(Clone) destroyed",
                            "target Target_01(Clone) down",
                            "wave all dead, event 2",
                            "vehicle Heli_01 level 1 hp 107",
                            "vehicle Heli_01(Clone) stays 2 s",
                            "vehicle Heli_01(Clone) lets its passengers out at H2",
                            "vehicle Heli_01(Clone) drops Soldier_01(Clone)",
                            "vehicle Heli_01(Clone) drops Soldier_01(Clone)",
                            "objective 1002051 vehicles 1/1",
                            "vehicle Heli_01(Clone) shot down",
                            "vehicle Heli_01(Clone) crashed",
                            "scene sound CarBoomSE",
                            "Battle_Win_Event true",
                            "WinPage"});
    // The truck's gun stops with the wreck.
    const size_t wreck = run.out.find("vehicle Truck_01(Clone) destroyed");
    EXPECT_EQ(run.out.find("vehicle Truck_01(Clone) fires at", wreck), std::string::npos);
    // The riders slide down 0.5 s and 0.8 s into the drop, which starts 0.1 s after the pop-up; each
    // wait ends on a frame.
    const size_t popup = run.out.find("vehicle Heli_01(Clone) lets its passengers out"),
                 first = run.out.find("vehicle Heli_01(Clone) drops", popup),
                 second = run.out.find("vehicle Heli_01(Clone) drops", first + 1);
    ASSERT_NE(second, std::string::npos);
    const auto timeAt = [&](size_t at) { return std::stod(run.out.substr(run.out.rfind('\n', at) + 1, 8)); };
    EXPECT_NEAR(timeAt(first) - timeAt(popup), 0.6, 0.035);
    EXPECT_NEAR(timeAt(second) - timeAt(first), 0.3, 0.035);
}

// A Retry from the lose page shows the wait view beside the start service's own, and the scene
// change hides one: the lose page after it must still take the finger once a purchase ends.
TEST_F(ProgramTest, AFundBoughtOnTheLosePageAfterARetryLeavesNoWaitViewOverThePage) {
    const std::string content = ContentWithPlayer("player_before_vehicles.sql"), data = root + "/data";
    ASSERT_FALSE(content.empty());
    ChapterTwoDevice(data);
    Outcome run = Start({"--content", content, "--data", data, "--frames", "4560", "--script",
                         std::string(LONGSHOT_SOURCE_DIR) + "/tests/main/touch_retry_then_fund.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("script line"), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"verdict lose", "tap 680 340", "GoPage TaskShowPage", "verdict lose",
                            "open PackageMonetaryFundPopPage", "tap 740 360", "longshot.fund.gold order 'GPA.1': granted",
                            "wait view hidden  count=0", "NewAchievementsPopPage award", "tap 960 280",
                            "close NewAchievementsPopPage",
                            "reach    BattleUI/BattlePopUIRoot/PackageMonetaryFundPopPage: 3 controls"});
}

// The same fund bought while the store leaves the payment pending: 30 s after the tap the buy ends
// as pending, the wait view and its block go, the notice says so and, closed, leaves the fund pop-up
// taking the finger; the next start pays the order what the fund page showed, once.
TEST_F(ProgramTest, APendingFundOnTheLosePageAfterARetryFreesThePageAndIsPaidAtTheNextStart) {
    const std::string content = ContentWithPlayer("player_before_vehicles.sql"), data = root + "/data";
    ASSERT_FALSE(content.empty());
    ChapterTwoDevice(data);
    Outcome run = Start({"--content", content, "--data", data, "--frames", "6400", "--script",
                         std::string(LONGSHOT_SOURCE_DIR) + "/tests/main/touch_retry_then_pending_fund.script"},
                        "LONGSHOT_PURCHASE_RESULT=pending");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("script line"), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"verdict lose", "tap 680 340", "GoPage TaskShowPage", "verdict lose",
                            "open PackageMonetaryFundPopPage", "tap 740 360",
                            "buy longshot.fund.gold (fund page: gold 12000, diamonds 0): waiting for the store",
                            "103.000 purchase buy longshot.fund.gold: no answer from the store, the payment is pending",
                            "wait view hidden  count=0", "notice Tip: Your payment is still pending",
                            "tap 960 340 -> SimplePopView(Clone)/Bg/BtnMid", "close SimplePopView(Clone)",
                            "reach    BattleUI/BattlePopUIRoot/PackageMonetaryFundPopPage: 4 controls"});
    EXPECT_EQ(run.out.find("pays what"), std::string::npos);

    Outcome again = Start({"--content", content, "--data", data, "--frames", "300"});
    EXPECT_EQ(again.status, 0) << again.err;
    ExpectInOrder(again.out, {"longshot.fund.gold order 'GPA.1': pays what fund page: gold 12000, diamonds 0",
                              "gold fund bought", "longshot.fund.gold order 'GPA.1': granted",
                              "acknowledge order 'GPA.1'"});
    EXPECT_EQ(ReadAll(data + "/host_purchases.txt"), "2\n");  // nothing left open
}

// Three places of sale, each showing its product its own way, on a chapter-1 and a chapter-2
// player: the package pop-up's pack and the main page's holiday pack pay their rows' gold unscaled
// (the holiday pack with its own rifle), the store's gold pack the chapter's gold, doubled. Each
// is paid what its place showed, and its award says so; with the store holding the orders
// unanswered (a pending payment), the next start pays them the same from the player file.
TEST_F(ProgramTest, EachPlaceOfSalePaysWhatItShowedInBothChaptersLiveAndAtTheNextStart) {
    struct Case {
        const char* player;
        bool chapterTwo;
        const char* goldPack;  // the store's gold pack as granted
    };
    const Case cases[] = {{"player_first_stage_won.sql", false, "gold=2000, gp=1, isFirstTime=1"},
                          {"player_before_vehicles.sql", true, "gold=2400, gp=1, isFirstTime=1"}};
    for (const Case& c : cases) {
        const std::string content = ContentWithPlayer(c.player);
        ASSERT_FALSE(content.empty());
        const std::vector<const char*> grants = {
            "pays what package pop-up: gold 3000, diamonds 120",
            "PromotionService.PromotionPurchase {diamond=120, gold=3000, playerId=39, weapon=0} -> ec=0",
            "pays what main page: gold 5000, diamonds 300, weapon 103024",
            "PromotionService.PromotionPurchase {diamond=300, gold=5000, playerId=39, weapon=103024} -> ec=0",
            "pays what store cell", c.goldPack};
        for (bool pending : {false, true}) {
            SCOPED_TRACE(std::string(c.player) + (pending ? ", paid at the next start" : ", live"));
            const std::string data = root + "/data-" + c.player + (pending ? "-pending" : "");
            if (c.chapterTwo) ChapterTwoDevice(data);
            Outcome run = Start({"--content", content, "--data", data, "--frames", "900", "--script",
                                 std::string(LONGSHOT_SOURCE_DIR) + "/tests/main/buy_from_each_place.script"},
                                pending ? "LONGSHOT_PURCHASE_RESULT=pending" : "");
            EXPECT_EQ(run.status, 0) << run.err;
            if (!pending) {
                EXPECT_EQ(run.err.find("script line"), std::string::npos) << run.err;
                ExpectInOrder(run.out, {grants[0], grants[1], "NewAchievementsPopPage award true 120 3000 0", grants[2],
                                        grants[3], "NewAchievementsPopPage award true 300 5000 103024", grants[4],
                                        grants[5], "NewAchievementsPopPage award Recharge 1 true"});
                continue;
            }
            EXPECT_EQ(run.out.find("pays what"), std::string::npos) << run.out;
            Outcome again = Start({"--content", content, "--data", data, "--frames", "300"});
            EXPECT_EQ(again.status, 0) << again.err;
            ExpectInOrder(again.out, grants);
            EXPECT_EQ(ReadAll(data + "/host_purchases.txt"), "4\n");  // all three acknowledged
        }
    }
}

// The contract script, on a player who has opened chapter 2 (the map's contract tab needs it) and
// keeps a contract on stage 800101 asking for head shots with target text 7: the tab shows it and
// its start button takes it as game mode 13; the first wave's end marks nobody and slides the gate;
// the move-on flies the player to Bunker1, the second wave dresses its target in the seventh part,
// and the head shots end that wave in the kill-all bomb event and the win; the settlement, the
// contract taken from the mission map, pays the terms' sixth number (100) whole in diamonds.
TEST_F(ProgramTest, TheContractScriptPlaysBothPhasesOfTheContractStageToItsWin) {
    const std::string content = ContentWithPlayer("player_chapter_two_open.sql"), data = root + "/data";
    ASSERT_FALSE(content.empty());
    ChapterTwoDevice(data, R"("SurvivalModePageCurGVELevelData": {"type": "string", "value": "0,100,4,1,7,100"},
        "GVEStageLevelID": {"type": "int", "value": 800101}, "CurStageLevel": {"type": "int", "value": 800101})");

    Outcome run = Start({"--content", content, "--data", data, "--frames", "2300", "--script",
                         content + "/scripts/contract.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing there"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("not found under"), std::string::npos) << run.err;
    ExpectInOrder(run.out,
                  {"tab: contract", "contract panel: stage 800101 terms 0,100,4,1,7,100",
                   "contract start: stage 800101, game mode 13",
                   "StageStartService.stageStart {id=800101, mode=0, pid=39} -> ec=0", "stage start 800101",
                   "objectives of 800101 phase 1: 2", "player takes Bunker0", "wave 1 started, 2 units",
                   "AiLoadEnd: no contract target marked", "kill Soldier_01(Clone) combo 2", "wave all dead, event 1",
                   "door Gate slides", "bunker move to Bunker1", "objectives of 800101 phase 2: 2",
                   "flight of Soldier begins", "wave 2 started, 3 units", "contract target Soldier_01(Clone) tag 0 hat Part_7",
                   "flight of Soldier ends", "player move end at Bunker1", "shot M24 zone=head",
                   "kill Soldier_01(Clone) combo 4", "shot M24 zone=head", "objective 8001021 contract kills 1",
                   "wave all dead, event 2", "bomb event BrokenBunker_Tutorial", "verdict win by objective 8001021",
                   "Battle_Win_Event true", "report sent to TargetRangeEndService", "interstitial armed for 3",
                   "TargetRangeEndService.stageEnd {", "diamonds 150", "OnStageSuc 13 800101 900001|"});
    // Taken from the mission map, the contract pays its sixth number whole and sends no lobby event.
    const size_t settled = run.out.find("TargetRangeEndService.stageEnd {");
    ASSERT_NE(settled, std::string::npos);
    EXPECT_NE(run.out.find("win=1} -> ec=0", settled), std::string::npos);
    EXPECT_EQ(run.out.find("SuccessContract2"), std::string::npos);
    EXPECT_EQ(run.out.find("shot M24 zone=chest"), std::string::npos);
    EXPECT_EQ(run.out.find("verdict lose"), std::string::npos);
}

// The skills script on stage 100206, for a player who has won every stage before it and carries
// three medkits and two bursting rounds in the first two item slots: the needles burst on the
// player's cover; both skills come from the slots, the medkit heals 10% at the cast and each second
// and spends one charge, the bursting rounds switch the bullet type to 3 and one shot passes through
// both bombers; the super bomb flies 70 steps to Bunker0 (0, 0, 2) and bursts at its cover; the sound
// blast reaches 2 around the player; the summoner calls two soldiers and five spiders, and head
// shots on him and on both soldiers win the stage.
TEST_F(ProgramTest, TheSkillsScriptPlaysThePlayerAndEnemySkillsOfStage2_6) {
    const std::string content = ContentWithPlayer("player_skills_ready.sql"), data = root + "/data";
    ASSERT_FALSE(content.empty());
    ChapterTwoDevice(data);

    Outcome run = Start({"--content", content, "--data", data, "--frames", "2900", "--script",
                         content + "/scripts/skills.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing there"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("not found under"), std::string::npos) << run.err;
    ExpectInOrder(run.out, {"LevelInfoWidget: stage 100206",
                            "GoScene Level_2_6",
                            "stage start 100206",
                            "objective 1002061 type 13",
                            "button 3 \"3\"",
                            "button 7 \"2\"",
                            "spawn Soldier_03(Clone) BotBase 41",
                            "skill cast 6040 Needling",
                            "blast Needling(Clone) hits [Soldier] within 2 of (0.0, 0.0, 2.6)",
                            "cast skill 3",
                            "button 3 \"2\"",
                            "skill cast 3 Medkit",
                            "skill 3 heals 120",
                            "skill cast 7 ArmorBursting",
                            "skill 7 bullet type 3",
                            "skill 6037 throws SuperBall(Clone) in 70 steps at (0.0, 0.0, 2.0)",
                            "blast SuperBall(Clone) hits [Soldier",
                            "within 3 of (0.0, 0.2, 2.3)",
                            "skill 6034 throws jet(Clone) in 70 steps",
                            "blast jet(Clone) hits [Soldier]",
                            "skill cast 6039 SkillFlySoundAtk",
                            "blast SoundBlast(Clone) hits [Soldier] within 2 of (0.0, 0.0, 1.6)",
                            "objective 1002061 kills 2/5",
                            "wave all dead, event 1",
                            "spawn Soldier_04(Clone) BotBase 42",
                            "skill 6033 summons 2 units",
                            "skill cast 6032 ShieldDefense",
                            "skill 6041 summons 5 spiders",
                            "shot M24 zone=head damage=120 on Soldier_04(Clone)",
                            "objective 1002061 kills 5/5",
                            "Battle_Win_Event true",
                            "WinPage"});
    // Four heals in all: at the cast and at each second up to its 3 s.
    size_t heals = 0;
    for (size_t at = run.out.find("skill 3 heals"); at != std::string::npos; at = run.out.find("skill 3 heals", at + 1))
        ++heals;
    EXPECT_EQ(heals, 4u) << "one heal at the cast and one each second up to the duration";
}

// The bullet-drop lessons end to end, on a player whose tutorial waits at phase 12 with the first
// chapter won, on a device that has chapter 2: 100201's lesson runs its steps (the item used on its
// panel) and is won; 100202's reminder sets phase 19 in memory at its first event and is lost on
// the clock; the retry of 100202 is won without a lesson; 100203 is won. Each lesson's end writes
// its record (13, 14, 16) and reports to attribution once.
TEST_F(ProgramTest, TheTutorialLessonsScriptWinsLosesAndWinsTheBulletDropLessons) {
    const std::string content = ContentWithPlayer("player_tutorial_bullet_drop.sql");
    ASSERT_FALSE(content.empty());
    Outcome run = RunOnChapterTwoDevice(content, "tutorial_lessons", 8700);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing there"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Error Occurred"), std::string::npos);
    ExpectInOrder(run.out,
                  {"stage start 100201", "phase 12 TutorialBulletFull begins", "lesson 100201 step 0",
                   "lesson 100201 step 1", "cast skill 1", "lesson 100201 step 2", "lesson 100201 step 3",
                   "shot M24 zone=head", "verdict win by objective 1002011", "tutorial save {13, 0, 0}",
                   "TraceEvent Tutorials", "StageEndService.stageEnd {", "stage start 100202",
                   "phase 13 TutorialBulletFullSc begins", "lesson 100202 step 0", "phase 19 in memory",
                   "lesson 100202 step 1", "verdict lose by objective 1002022", "tutorial save {14, 0, 0}",
                   "TraceEvent Tutorials", "LosePage why task_time_out \"Out of time\"", "stage start 100202",
                   "verdict win by objective 1002021", "stage start 100203", "phase 14 TutorialBulletFull3rd begins",
                   "verdict win by objective 1002031", "tutorial save {16, 0, 0}", "TraceEvent Tutorials"});
    // One attribution report per lesson end; the retry without a lesson sends none.
    size_t reports = 0;
    for (size_t at = run.out.find("TraceEvent Tutorials"); at != std::string::npos;
         at = run.out.find("TraceEvent Tutorials", at + 1))
        ++reports;
    EXPECT_EQ(reports, 3u);
    // The lesson's free item (skill 1, item 3001) is the battle's gift: no report spends it.
    EXPECT_EQ(run.out.find("props=3001"), std::string::npos);
}

// The enemy-kinds script, on a player who has won the first two stages: stage 1-3 starts without its
// controls; the hostage surrenders and calls for help, calls the kidnapper to its kidnap position
// and is seized into the 10 s countdown, which ends in its murder; the briefcase civilian climbs and
// escapes, the umbrella civilian opens its umbrella.
TEST_F(ProgramTest, TheEnemyKindsScriptPlaysTheHostageAndTheCiviliansOfStageThree) {
    const std::string content = ContentWithPlayer("player_two_stages_won.sql");
    ASSERT_FALSE(content.empty());
    Outcome run = Start({"--content", content, "--data", root + "/data", "--frames", "6800", "--script",
                         content + "/scripts/enemy-kinds.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing there"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("not found under"), std::string::npos) << run.err;
    // Every animator parameter the units and props set (the umbrella's "Open" among them) exists.
    EXPECT_EQ(run.err.find("does not exist"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Error Occurred"), std::string::npos);
    ExpectInOrder(run.out,
                  {"StageStartService.stageStart {id=100103",
                   "GoScene Level_1_3",
                   "stage start 100103",
                   "objective 1001031 type 21 ctype 0",
                   "objectives of 100103 phase 1: 1",
                   "objective done \"Beat the clock\"",
                   "bunker move to Bunker1",
                   "objective 1001032 type 1 ctype 1",
                   "objective 1001033 type 2 ctype 0",
                   "objectives of 100103 phase 2: 2",
                   "spawn Hostage_01(Clone) BotBase 37",
                   "civilian Civilian_01(Clone) holds PVE/Prop/Briefcase",
                   "civilian Civilian_Umbrella(Clone) holds PVE/Prop/Umbrella1",
                   "spawn Soldier_FixBomb(Clone) BotBase 44",
                   "spawn Soldier_Gun(Clone) BotBase 45",
                   "ai state 9 shown: Settlement25 Settlement32",
                   "ally Police_01(Clone): friend bar on",
                   "spawn Kidnapper_01(Clone) BotBase 38",
                   "civilian Civilian_Umbrella(Clone): umbrella open, OpenUmbrellaIdle",
                   "Civilian_01(Clone) climbs to V2",
                   "hostage Hostage_01(Clone): surrenders",
                   "hostage Hostage_01(Clone): calls for help",
                   "kidnapper Kidnapper_01(Clone) behaviour kidnap",
                   "hostage Hostage_01(Clone): calls kidnapper Kidnapper_01(Clone) to KidnapAttackPos",
                   "civilian Civilian_01(Clone) escaped",
                   "hostage Hostage_01(Clone): seized",
                   "hostage Hostage_01(Clone): countdown 10 s",
                   "bomb setter Soldier_FixBomb(Clone): ring 12 s",
                   "shot M24 zone=chest damage=120 on Kidnapper_01(Clone)",
                   "ally Police_01(Clone) targets Soldier_Gun(Clone)",
                   "shot M24 zone=limb damage=120 on Kidnapper_01(Clone)",
                   "monk Police_01(Clone) blow 1 on Soldier_Gun(Clone)",
                   "monk Police_01(Clone) blow 2 on Soldier_Gun(Clone)",
                   "dead Soldier_Gun(Clone)",
                   "shot M24 zone=chest damage=120 on Kidnapper_01(Clone)",
                   "dead Kidnapper_01(Clone)",
                   "wave all dead, event 1",
                   "hostage Hostage_01(Clone): ring cancelled",
                   "ai state 5 held back: a danger banner is up",
                   "spawn Zombie_01(Clone) BotBase 34",
                   "hostage Hostage_01(Clone): walks on",
                   "melee Zombie_01(Clone) takes Melee0 by Bunker1",
                   "path Zombie_01(Clone): (-2.00, 0.00, 30.00) -> (1.80, 0.05, 4.00)",
                   "melee Zombie_01(Clone) takes Melee1 by Bunker1",
                   "path Zombie_01(Clone): (2.00, 0.00, 30.00) -> (4.20, 0.05, 4.00)",
                   "shot M24 zone=head damage=120 on Dog_01(Clone)",
                   "dead Dog_01(Clone)",
                   "shot M24 zone=head damage=120 on Soldier_FixBomb(Clone)",
                   "dead Soldier_FixBomb(Clone)",
                   "bomb setter Soldier_FixBomb(Clone): ring cancelled",
                   "Civilian_Umbrella(Clone) found a bullet: warned",
                   "civilian Civilian_Umbrella(Clone) drops the umbrella",
                   "hostage Hostage_01(Clone): gone at its route end",
                   "ai state 6 shown: Settlement25 Settlement36",
                   "slap Zombie_01(Clone) on Soldier damage 15",
                   "shot M24 zone=chest damage=120 on Zombie_01(Clone)",
                   "Zombie_01(Clone) flinches",
                   "Zombie_01(Clone) speeds up",
                   "shot M24 zone=head damage=120 on Zombie_01(Clone)",
                   "dead Zombie_01(Clone)",
                   "path Zombie_01(Clone): (4.18, 0.05, 4.29) -> (1.80, 0.05, 4.00)",
                   "shot M24 zone=head damage=120 on Zombie_01(Clone)",
                   "dead Zombie_01(Clone)",
                   "wave all dead, event 2",
                   "boss warning Boss_01(Clone)",
                   "spawn Boss_01(Clone) BotBase 3",
                   "spawn Boss_Killer(Clone) BotBase 30",
                   "spawn Jet_01(Clone) BotBase 43",
                   "shot M24 zone=head damage=120 on Boss_01(Clone)",
                   "boss Boss_01(Clone) event Breaking",
                   "shot M24 zone=head damage=120 on Boss_Killer(Clone)",
                   "boss Boss_01(Clone) event 3 taken",
                   "boss break 3.0 s",
                   "boss Boss_01(Clone) breaking over",
                   "boss Boss_Killer(Clone) show 1",
                   "boss Boss_Killer(Clone) phase 2",
                   "shot M24 zone=head damage=120 on Boss_01(Clone)",
                   "dead Boss_01(Clone)",
                   "boss Boss_01(Clone) died",
                   "dead Boss_Killer(Clone)",
                   "dead Jet_01(Clone)",
                   "kill-all 2",
                   "verdict win by objective 1001032",
                   "Battle_Win_Event true"});
    // The kidnapper shot in the countdown spares the hostage: no murder, and it leaves alive.
    EXPECT_EQ(run.out.find("hostage Hostage_01(Clone): murdered"), std::string::npos);
    EXPECT_EQ(run.out.find("dead Hostage_01(Clone)"), std::string::npos);
    // The bomb setter shot inside its 12 s never fires its barrel.
    EXPECT_EQ(run.out.find("barrel fired"), std::string::npos);
    // The ally's two blows fall 1 s apart, and the gunman they kill is never shot.
    auto timeOf = [&run](const std::string& what) {
        const size_t at = run.out.find(what);
        if (at == std::string::npos) return -1.0;
        const size_t start = run.out.rfind('\n', at) + 1;
        return std::stod(run.out.substr(start, at - start));
    };
    const double first = timeOf("monk Police_01(Clone) blow 1"), second = timeOf("monk Police_01(Clone) blow 2");
    ASSERT_GE(first, 0);
    EXPECT_NEAR(second - first, 1.0, 0.05);
    EXPECT_EQ(run.out.find("damage=120 on Soldier_Gun(Clone)"), std::string::npos);
    // Boss_01's first break lasts its 3 s and exits once before the next break is taken.
    const std::string taken = "boss Boss_01(Clone) event 3 taken", over = "boss Boss_01(Clone) breaking over";
    const size_t firstBreak = run.out.find(taken);
    ASSERT_NE(firstBreak, std::string::npos);
    const size_t nextBreak = run.out.find(taken, firstBreak + 1);
    int exits = 0;
    for (size_t at = run.out.find(over, firstBreak); at < nextBreak; at = run.out.find(over, at + 1)) ++exits;
    EXPECT_EQ(exits, 1);
    EXPECT_NEAR(timeOf(over) - timeOf(taken), 3.0, 0.05);
    // The Killer left its first phase and no further: the boss's death took it.
    EXPECT_EQ(run.out.find("boss Boss_Killer(Clone) phase 3"), std::string::npos);
}

// The side settlements script, on a player who has won the first chapter: blacklist 200101 is won
// twice through its tab and page (the record counts 1 then 2, the base gold is 300 then the repeat
// rate's 150 and prices the kills, the blacklist interstitial is armed before each reply is
// applied); the drawn raid is lost on its clock after a head shot, its lose page listing the kill
// gold under 1000.
TEST_F(ProgramTest, TheSideSettlementsScriptWinsTheBlacklistTwiceAndLosesARaid) {
    const std::string content = ContentWithPlayer("player_chapter_one_won.sql");
    ASSERT_FALSE(content.empty());
    Outcome run = Start({"--content", content, "--data", root + "/data", "--frames", "9600", "--script",
                         content + "/scripts/side_settlements.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing there"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Error Occurred"), std::string::npos);
    ExpectInOrder(run.out,
                  {"blacklist panel: target 200101 gold 300", "EnterBlackList: target 200101 at 0 of 5",
                   "SpecialActionStartService.stageStart {id=200101, mode=2, pid=39} -> ec=0", "stage start 200101",
                   "verdict win by objective 2001011", "report sent to SpecialActionEndService",
                   "blacklist 200101: player_gve_stage count 1, base gold 300", "interstitial armed for 4",
                   "SpecialActionEndService.stageEnd {", "WinPage: stage +300, kill awards [HeadKillAward +31]",
                   "blacklist panel: target 200102", "blacklist panel: target 200101 gold 150", "stage start 200101",
                   "verdict win by objective 2001011", "report sent to SpecialActionEndService",
                   "blacklist 200101: player_gve_stage count 2, base gold 150", "interstitial armed for 4",
                   "SpecialActionEndService.stageEnd {", "WinPage: stage +150, kill awards [HeadKillAward +15]",
                   "tab RaidTab chosen", "RewardStartService.stageStart {id=3001", "shot M24 zone=head",
                   "verdict lose by objective 3001", "report sent to RewardEndService", "RewardEndService.stageEnd {",
                   "LosePage awards [{1000, "});
    // Each blacklist reply is applied after the interstitial is armed, and answers ec 0.
    for (size_t at = run.out.find("SpecialActionEndService.stageEnd {"); at != std::string::npos;
         at = run.out.find("SpecialActionEndService.stageEnd {", at + 1)) {
        const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
        EXPECT_NE(line.find("id=200101"), std::string::npos) << line;
        EXPECT_NE(line.find("-> ec=0"), std::string::npos) << line;
    }
    const size_t raid = run.out.find("RewardEndService.stageEnd {");
    ASSERT_NE(raid, std::string::npos);
    const std::string raidLine = run.out.substr(raid, run.out.find('\n', raid) - raid);
    EXPECT_NE(raidLine.find("hs=1"), std::string::npos) << raidLine;
    EXPECT_NE(raidLine.find("win=0} -> ec=0"), std::string::npos) << raidLine;
    // The lose page lists a kill gold the head shot earned.
    const size_t listed = run.out.find("LosePage awards [{1000, ");
    ASSERT_NE(listed, std::string::npos);
    EXPECT_GT(std::stoi(run.out.substr(listed + std::string("LosePage awards [{1000, ").size())), 0);
}

// --- a run as a user starts it: the data folder kept between runs, the clock, the script reader ---

// The clock the last run on a data folder kept there, in seconds.
double KeptClock(const std::string& data) {
    std::ifstream in(data + "/device_clock.txt");
    double seconds = 0;
    in >> seconds;
    return seconds;
}

// The built-in run is written for a new player: on a folder that already holds one it is not played
// unless asked for, and each run's device clock goes on from where the last one on the folder ended.
TEST_F(ProgramTest, ASecondRunOnADataFolderKeepsItsPlayerAndItsClock) {
    const std::string data = root + "/data";
    const double start = 1767225600.0;  // the sample settings' clock_start
    Outcome first = Start({"--data", data, "--frames", "600"});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find(" input    "), std::string::npos) << "the built-in run played";
    EXPECT_NEAR(KeptClock(data), start + 10, 1e-3);

    Outcome second = Start({"--data", data, "--frames", "600"});
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.err.find("already holds a player, so the built-in run (written for a new player) is not "
                              "played; give '--script " +
                              std::string(LONGSHOT_BUILT_CONTENT) + "/default_run.script' to play it anyway"),
              std::string::npos)
        << second.err;
    EXPECT_EQ(second.out.find(" input    "), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("run ended after 600 frames"), std::string::npos);
    EXPECT_NEAR(KeptClock(data), start + 20, 1e-3);

    Outcome asked = Start({"--data", data, "--frames", "600", "--script",
                           std::string(LONGSHOT_BUILT_CONTENT) + "/default_run.script"});
    // Asked for by name, the built-in run is a script like any other: cut short, it did not finish.
    EXPECT_EQ(asked.status, 3) << asked.err;
    EXPECT_NE(asked.err.find("longshot: the script did not finish"), std::string::npos) << asked.err;
    EXPECT_EQ(asked.err.find("already holds a player"), std::string::npos) << asked.err;
    EXPECT_NE(asked.out.find(" input    "), std::string::npos);
    EXPECT_NEAR(KeptClock(data), start + 30, 1e-3);
}

// The last instant the clock's window lets in, served and kept, is one the game's times hold with
// every count-down and cool-down of the built-in run added (the sanitizer build stops at an
// overflow); past it, the served time is a failed time request and the kept clock a damaged file.
TEST_F(ProgramTest, ATimeAtTheEndOfTheClocksWindowRunsCleanAndOnePastItIsRefused) {
    test_support::TestHttpServer server;
    const std::string env = "LONGSHOT_SERVER_TIME_URL=" + Quoted(server.BaseUrl());
    struct Case {
        const char* served;
        const char* kept;  // in device_clock.txt
        bool taken;
    };
    for (const Case& c : {Case{"2037-01-01 00:00:00", "2114380800", true},
                          Case{"2038-01-20 00:00:00", "2147483000", false}}) {
        SCOPED_TRACE(c.served);
        const std::string data = root + "/data-" + c.kept;
        fs::create_directories(data);
        std::ofstream(data + "/device_clock.txt") << c.kept << "\n";
        server.Serve("ServerTime/", std::string(R"({"data": {"currentTime": ")") + c.served + R"("}})");
        Outcome run = Start({"--data", data, "--frames", "3600"}, env);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_FALSE(server.RequestsOf("ServerTime/").empty());
        EXPECT_EQ(run.out.find("The request was incomplete."), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("summary  stages this run: won 1 [100101]"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(std::string("server time currentTime (19 bytes): ") + c.served) != std::string::npos,
                  c.taken);
        EXPECT_EQ(run.err.find("device_clock.txt is damaged") != std::string::npos, !c.taken) << run.err;
        EXPECT_NEAR(KeptClock(data), (c.taken ? 2114380800.0 : 1767225600.0) + 60, 1e-3);
    }
}

// Each file under a folder with its size and time of change.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> Listing(const std::string& folder) {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
    return files;
}

// A run holds its data folder to its end: a second run there refuses at once and writes nothing, and
// once the first has ended the folder is free again.
TEST_F(ProgramTest, ASecondRunOnADataFolderInUseRefusesAndWritesNothing) {
    const std::string data = root + "/data";
    const pid_t first = StartInBackground({"--data", data, "--frames", "100000000", "--quiet"}, "-first");
    ASSERT_GT(first, 0);
    const bool underWay = AppearsWithin(data + "/DB/player_lock.db", first);
    kill(first, SIGSTOP);  // holds still while the second one looks
    const auto before = Listing(data);
    Outcome second = Start({"--data", data, "--frames", "60"});
    const auto after = Listing(data);
    kill(first, SIGCONT);
    kill(first, SIGTERM);
    EXPECT_EQ(Finish(first), 143);
    ASSERT_TRUE(underWay) << ReadAll(root + "/err-first");

    EXPECT_EQ(second.status, 1);
    // The refusal alone: the built-in run's advice for a folder that holds a player is not its business.
    EXPECT_EQ(second.err, "longshot: the data folder '" + data +
                              "' cannot be used: another run is using it; nothing was run\n");
    EXPECT_EQ(second.out, "");
    EXPECT_TRUE(before == after) << "the refused run changed the data folder";

    Outcome third = Start({"--data", data, "--frames", "60", "--quiet"});
    EXPECT_EQ(third.status, 0) << third.err;
}

// A lock file that is no regular file stops the run before anything: a FIFO does not hold it in
// open(), and a link does not make a file outside the folder.
TEST_F(ProgramTest, ALockFileThatIsNoRegularFileStopsTheRunAtOnce) {
    const std::string data = root + "/data", lock = data + "/longshot.lock", outside = root + "/outside";
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a link");
        fs::remove_all(data);
        fs::create_directories(data);
        if (fifo)
            ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
        else
            fs::create_symlink(outside, lock);
        const pid_t run = StartInBackground({"--data", data, "--frames", "60"}, "");
        ASSERT_GT(run, 0);
        EXPECT_EQ(Finish(run), 1);
        const std::string err = ReadAll(root + "/err");
        EXPECT_EQ(
            err.rfind("longshot: the data folder '" + data + "' cannot be used: its lock file " + lock +
                          (fifo ? " is not a regular file" : " is a symbolic link, not a regular file") +
                          "; nothing was run\n",
                      0),
            0u)
            << err;
        EXPECT_EQ(ReadAll(root + "/out"), "");
        EXPECT_FALSE(fs::exists(outside));
        EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1)
            << "only the lock";
    }
}

// SIGINT or SIGTERM ends the run at the end of the frame it is in, as its last frame: the trace's end
// says so, the device clock is kept where that frame left it, and the status tells the signal.
TEST_F(ProgramTest, ASignalEndsTheRunAfterItsFrameAndKeepsTheClock) {
    struct Case {
        int signal;
        const char* name;
        int status;
    };
    for (const Case& c :
         {Case{SIGHUP, "SIGHUP", 129}, Case{SIGINT, "SIGINT", 130}, Case{SIGTERM, "SIGTERM", 143}}) {
        SCOPED_TRACE(c.name);
        const std::string data = root + "/data-" + c.name;
        const pid_t run = StartInBackground({"--data", data, "--frames", "100000000"}, c.name);
        ASSERT_GT(run, 0);
        const bool underWay = AppearsWithin(data + "/DB/player_lock.db", run);
        kill(run, c.signal);
        EXPECT_EQ(Finish(run), c.status) << ReadAll(root + "/err" + c.name);
        ASSERT_TRUE(underWay);
        const std::string out = ReadAll(root + "/out" + c.name);
        std::smatch last;
        ASSERT_TRUE(std::regex_search(out, last, std::regex(std::string(R"(run ended after (\d+) frames \()") +
                                                                c.name + "\\)\n")))
            << out.substr(out.size() > 500 ? out.size() - 500 : 0);
        const double frames = std::stod(last[1].str());
        EXPECT_NEAR(KeptClock(data), 1767225600.0 + frames / 60, 1e-3);
    }
}

// A standard output whose reader went away (`longshot | head`) stops the trace, and the run ends at
// the end of that frame as on a signal, keeping its clock.
TEST_F(ProgramTest, AClosedStandardOutputEndsTheRunAtItsFrameAndKeepsTheClock) {
    const std::string data = root + "/data";
    const std::string command = "HOME=" + Quoted(root + "/home") +
                                " XDG_DATA_HOME=" + Quoted(root + "/home/xdg") + " sh -c " +
                                Quoted("{ " + Quoted(LONGSHOT_PROGRAM) + " --data " + Quoted(data) +
                                       " --frames 100000000 2>" + Quoted(root + "/err") + "; echo $? >" +
                                       Quoted(root + "/status") + "; } | head -c 100 >/dev/null") +
                                " </dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadAll(root + "/status"), "141\n") << ReadAll(root + "/err");
    const double start = 1767225600.0, kept = KeptClock(data);
    EXPECT_GT(kept, start);
    EXPECT_LT(kept, start + 600) << "it ran on after the trace could not be written";
}

// The trace tells things as they happen: the top bar's money as it rolls to the video's reward, and
// each input line before what it causes.
TEST_F(ProgramTest, TheTraceTellsTheMoneyAndEachInputWhenTheyHappen) {
    Outcome run = Start({"--data", root + "/data", "--frames", "480"});
    EXPECT_EQ(run.status, 0) << run.err;
    ExpectInOrder(run.out, {"page     TopMenu gold rolls from 1,000 to 1,500", "video 6 paid gold 500",
                            "input    tap MainUIRoot/UIRoot/GameMainPage(Clone)/AttackBtn\n",
                            "GameMainPage: attack, sub level 100101"});
    // At the reward's own time, not at the bar's next redraw.
    auto timeOf = [&run](const std::string& text) {
        const size_t at = run.out.find(text);
        return at == std::string::npos ? std::string() : run.out.substr(run.out.rfind('\n', at) + 1, 8);
    };
    EXPECT_FALSE(timeOf("video 6 paid gold 500").empty());
    EXPECT_EQ(timeOf("TopMenu gold rolls from 1,000 to 1,500"), timeOf("video 6 paid gold 500"));
}

// A start that stops on a failure ends with 1 and says why, leaving the player file as it was.
TEST_F(ProgramTest, EveryStopOfTheStartOnAFailureEndsWithStatusOne) {
    const std::string content = root + "/content", data = root + "/data";
    fs::copy(LONGSHOT_BUILT_CONTENT, content, fs::copy_options::recursive);
    auto truncate = [](const std::string& file) {
        const std::string text = ReadAll(file);
        std::ofstream(file, std::ios::trunc) << text.substr(0, text.size() / 2);
    };
    {
        SCOPED_TRACE("a truncated first scene");
        const std::string boot = ReadAll(content + "/scenes/Boot.json");
        truncate(content + "/scenes/Boot.json");
        Outcome run = Start({"--content", content, "--data", data, "--frames", "600"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("longshot: the start stopped: the scene Boot in '" + content + "' cannot be loaded"),
                  std::string::npos)
            << run.err;
        std::ofstream(content + "/scenes/Boot.json", std::ios::trunc) << boot;
    }
    {
        // Its cause, and nothing run: no script line fails for want of the settings.
        SCOPED_TRACE("broken settings");
        const std::string settings = ReadAll(content + "/settings.json");
        std::ofstream(content + "/settings.json", std::ios::trunc) << "{ broken";
        std::ofstream(root + "/taps.script") << "at 1 tap A\nat 2 tap B\n";
        Outcome run = Start(
            {"--content", content, "--data", data, "--frames", "200", "--script", root + "/taps.script"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "[engine] error: program settings: " + content +
                               "/settings.json is not a JSON object\n" +
                               "longshot: the start stopped: the content's settings '" + content +
                               "/settings.json' cannot be read; nothing was run\n");
        EXPECT_EQ(run.out, "");
        std::ofstream(content + "/settings.json", std::ios::trunc) << settings;
    }
    {
        SCOPED_TRACE("a lobby scene that cannot load");
        const std::string lobby = ReadAll(content + "/scenes/UIScene.json");
        truncate(content + "/scenes/UIScene.json");
        Outcome run = Start({"--content", content, "--data", data, "--frames", "900"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.out.find("notice Tip: The scene UIScene could not be loaded."), std::string::npos);
        EXPECT_NE(run.err.find("longshot: the start stopped at loading UIScene: the scene could not be loaded"),
                  std::string::npos)
            << run.err;
        std::ofstream(content + "/scenes/UIScene.json", std::ios::trunc) << lobby;
    }
    {
        // As on a full disk: the first write (the login) and every one after it fail; one notice says so.
        SCOPED_TRACE("a player file whose writes all fail");
        const std::string full = ContentWithPlayer("player_writes_refused.sql");
        ASSERT_FALSE(full.empty());
        fs::remove_all(data);
        Outcome run = Start({"--content", full, "--data", data, "--frames", "900"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("sync block rolled back: player: database or disk is full"), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("longshot: the start stopped at user data step 6"), std::string::npos) << run.err;
        const std::string notice = "notice Tip: The game data could not be saved.";
        const size_t first = run.out.find(notice);
        EXPECT_NE(first, std::string::npos);
        if (first != std::string::npos) EXPECT_EQ(run.out.find(notice, first + 1), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("GoPage GameMainPage"), std::string::npos);
    }
    fs::remove_all(data);
    ASSERT_EQ(Start({"--content", content, "--data", data, "--frames", "60", "--quiet"}).status, 0);
    const std::string player = data + "/DB/player_lock.db";
    const std::string whole = ReadAll(player);
    ASSERT_GT(whole.size(), 20004u);
    struct Damage {
        const char* what;
        size_t from, to;  // bytes overwritten; from == to: the file cut there
    };
    // Damaged pages are found before the first write, wherever they lie.
    for (const Damage& d : {Damage{"its last 512 bytes cut off", whole.size() - 512, whole.size() - 512},
                            Damage{"4 bytes overwritten mid-file", whole.size() / 2, whole.size() / 2 + 4},
                            Damage{"4 bytes overwritten where the first write goes", 20000, 20004}}) {
        SCOPED_TRACE(d.what);
        std::string bytes = whole;
        if (d.from == d.to) bytes.resize(d.from);
        for (size_t i = d.from; i < d.to; ++i) bytes[i] = static_cast<char>(~bytes[i]);
        std::ofstream(player, std::ios::binary | std::ios::trunc) << bytes;
        Outcome run = Start({"--content", content, "--data", data, "--frames", "600"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("longshot: the start stopped at step 1 DBManager.Init: DBManager: the player file " +
                               player + " is damaged (Page "),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.out.find("notice Tip: The game data could not be opened."), std::string::npos);
        EXPECT_EQ(run.out.find("UIScene loaded"), std::string::npos);
        EXPECT_TRUE(ReadAll(player) == bytes);  // kept as it is, damage and all
    }
}

// Every bad line of a script stops the program before it runs, with the line's number; a byte-order
// mark is skipped, and the trace shows a script's control bytes escaped.
TEST_F(ProgramTest, ScriptLinesAreCheckedBeforeTheRunStarts) {
    struct Case {
        const char* text;
        const char* reason;
    };
    for (const Case& c : {Case{"at 1 back\nat 0x10 quit\n", "line 2: expected 'at <seconds> <command> ...'"},
                          Case{"at 1 key\n", "line 1: key: expected one key name"},
                          Case{"at 1 quit now\n", "line 1: quit: takes nothing after it"},
                          Case{"at 1 host video reward 1e308\n", "line 1: host: expected 'host video"},
                          Case{"at 1 tap\n", "line 1: tap: no path or point"},
                          // a number past the limit names it
                          Case{"at 1 touch 2000000 0\n",
                               "line 1: touch: '2000000 0' is out of range: each number within \xC2\xB1" "1,000,000 px"},
                          Case{"at 1 drag X 0 99999999\n", "line 1: drag: the move '0 99999999' is out of range: each "
                                                          "number within \xC2\xB1" "1,000,000 px"},
                          // CR alone ends a line too
                          Case{"at 1 back\rat 2 quit now\r", "line 2: quit: takes nothing after it"}}) {
        SCOPED_TRACE(c.text);
        std::ofstream(root + "/bad.script", std::ios::trunc) << c.text;
        Outcome run = Start({"--data", root + "/data", "--frames", "5", "--script", root + "/bad.script"});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("longshot: " + root + "/bad.script: " + c.reason), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(root + "/data")) << "judged before the data folder is made";
    }
    // CR-only line endings; C0 and C1 controls and a byte that is no UTF-8 shown escaped.
    std::ofstream(root + "/good.script", std::ios::trunc) << "\xEF\xBB\xBF"
                                                          << "at 0.5 tap No\x01Such\xC2\x9B\xFF\rat 1 quit\r";
    Outcome run = Start({"--data", root + "/data", "--frames", "600", "--script", root + "/good.script"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("input    tap No\\x01Such\\xC2\\x9B\\xFF: nothing there"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("script line 1: tap No\\x01Such\\xC2\\x9B\\xFF: nothing there"), std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("run ended after 60 frames (quit)"), std::string::npos);
}

// The run ends with a summary whose last line counts the failed checks beside the inputs that met
// nothing; a script that did not finish or held a failed check says so and ends with its own status.
TEST_F(ProgramTest, TheRunEndsWithASummaryAndAStatusForWhatTheScriptLeftUndone) {
    struct Case {
        const char* script;
        int status;
        const char* err;       // on standard error, or null for nothing of the script's
        const char* lastLine;  // the trace's last line, after its time
        const char* player;    // the summary's player line
    };
    const char* noPlayer = "summary  no player was loaded\n";  // the lobby not reached
    const Case cases[] = {
        {"at 0.5 tap 5 5\nat 61 back\nat 100 quit\n", 3,
         "longshot: the script did not finish: 2 lines were not played, the first line 2 (at 61 s): back\n",
         "summary  checks failed 0 of 0; inputs not delivered 1\n",
         "summary  player LV.1: gold 1,000, diamonds 50, energy 30\n"},
        {"at 1 reach NoSuchPage\nat 2 tap NoSuchButton\nat 3 quit\nat 4 back\n", 4,
         "longshot: 1 of 1 checks failed\n", "summary  checks failed 1 of 1; inputs not delivered 1\n", noPlayer},
        {"at 1 quit\n", 0, nullptr, "summary  checks failed 0 of 0; inputs not delivered 0\n", noPlayer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        fs::remove_all(root + "/data");
        std::ofstream(root + "/run.script", std::ios::trunc) << c.script;
        Outcome run = Start({"--data", root + "/data", "--frames", "600", "--script", root + "/run.script"});
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.err) EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        else EXPECT_EQ(run.err.find("longshot:"), std::string::npos) << run.err;
        const size_t last = run.out.rfind('\n', run.out.size() - 2);
        ASSERT_NE(last, std::string::npos);
        EXPECT_EQ(run.out.substr(last + 10), c.lastLine);
        ExpectInOrder(run.out, {"start    run ended after", c.player, "summary  stages this run: won 0, lost 0\n"});
    }
}

// Help goes where a reader pipes it; a quiet run prints nothing, but on a terminal its standard
// error shows how far it is and clears the line at the end.
TEST_F(ProgramTest, HelpGoesToStandardOutputAndAQuietRunShowsItsProgressOnATerminal) {
    Outcome help = Start({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: longshot [--content DIR]", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");

    Outcome piped = Start({"--data", root + "/data-piped", "--frames", "300", "--quiet"});
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, "");
    EXPECT_EQ(piped.err.find('%'), std::string::npos) << piped.err;

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string terminal = ptsname(master);
    const std::string command = "HOME=" + Quoted(root + "/home") + " " + Quoted(LONGSHOT_PROGRAM) + " --data " +
                                Quoted(root + "/data-tty") + " --frames 300 --quiet >" + Quoted(root + "/out") +
                                " 2>" + Quoted(terminal) + " </dev/null";
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    fcntl(master, F_SETFL, O_NONBLOCK);
    std::string shown;
    char bytes[4096];
    for (ssize_t n; (n = read(master, bytes, sizeof bytes)) > 0;) shown.append(bytes, static_cast<size_t>(n));
    close(master);
    EXPECT_EQ(ReadAll(root + "/out"), "");
    EXPECT_NE(shown.find("\rlongshot:  50% (frame 150 of 300)"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\rlongshot: 100% (frame 300 of 300)"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\r\033[K"), std::string::npos) << "the line is cleared";
}

// A stage whose scene does not load was never played: the lobby comes back with the energy its
// start took given back through the energy service.
TEST_F(ProgramTest, AStageWhoseSceneDoesNotLoadGivesItsEnergyBack) {
    const std::string content = root + "/content";
    fs::copy(LONGSHOT_BUILT_CONTENT, content, fs::copy_options::recursive);
    std::ofstream(content + "/scenes/Level_1_1.json", std::ios::trunc) << "{\"objects\": [";
    Outcome run = Start({"--content", content, "--data", root + "/data", "--frames", "900"});
    EXPECT_EQ(run.status, 0) << run.err;
    ExpectInOrder(run.out, {"StageStartService.stageStart {id=100101, mode=0, pid=39} -> ec=0",
                            "TopMenu LV.1 energy 29", "GoScene Level_1_1 through Loading",
                            "AddAndSubEpService.AddAndSubEp {num=1, pid=39} -> ec=0",
                            "energy 1 given back: the stage did not load", "UIScene loaded",
                            "TopMenu LV.1 energy 30"});
}

// A player's finger, by screen points only, on the pages the default run and the bundled scripts
// reach: at each screen every control that shows takes a touch at its own centre ("reach" fails the
// line and names what took it otherwise), and the taps made at those points do what the control
// does. Pop-ups and the tutorial's note still block what lies under them, so each script dismisses
// them by their own buttons first.
TEST_F(ProgramTest, AFingerReachesEveryShownControlAtItsCentre) {
    struct Case {
        const char* script;
        int hp;  // the first-level player's hit points; 0 keeps the shipped content
        const char* player;  // a player fixture of tests/main, or null for a new player
        int frames;
        std::vector<const char*> steps;
    };
    const std::vector<Case> cases = {
        {"touch_lobby_to_win", 0, nullptr, 2000,
         {"reach    MainUIRoot/UIRoot/GameMainPage(Clone): 12 controls", "SettingBtn (160 920)",
          "reach    MainUIRoot/TopMenu/TopMenu(Clone): 8 controls", "VipTili (490 1030)",
          "NewAchievementsPopPage: 1 controls: _close (960 280)", "GoPage WeaponDisplayPage",
          "WeaponDisplayPage(Clone): 6 controls", "GoPage SurvivalModePage", "tutorial side guide 2 closed",
          "SurvivalModePage(Clone): 22 controls", "Carousel/Dots/8 (930 360), Carousel/Dots/9 (970 360), "
          "Carousel/RightBtn (860 690)", "stage start 100101",
          "TaskShowPage(Clone): 1 controls: TaskShowUIObj/CloseBtn (960 300)", "TaskShowPage closed",
          "reach    BattleUI: 9 controls", "verdict win", "GuideWomanPopPage: 2 controls"}},
        {"touch_store_tabs", 0, nullptr, 760,
         {"StorePageLS(Clone): 9 controls", "StoreDimondCell_201/CoinObj (1060 500)", "purchase buy pack 201",
          "NewAchievementsPopPage: 1 controls", "StoreGoldCell_1/CoinObj (420 500)",
          "_Video/StoreGoldCell(Clone)/VideoObj (420 500)", "StorePageLS(Clone): 4 controls",
          "StoreDimondCell_203/CoinObj (1700 500)"}},
        {"touch_hub_pages", 0, nullptr, 760,
         {"carousel to chapter 2", "GoPage PropPage", "PropPage(Clone): 11 controls",
          "ShopBtn (1660 940), ShopJewelBtn (1840 940)", "GoPage Weaponpartinfopage",
          "Weaponpartinfopage(Clone): 11 controls", "RightInfo/ShopBtn (1760 940)", "open StorePageLS"}},
        {"touch_pause_and_lose", 15, nullptr, 1300,
         {"TaskShowPage closed", "open PausePage", "PausePage: 4 controls", "PausePage continue",
          "reach    BattleUI: 9 controls", "verdict lose", "FreeContinuePage: 2 controls",
          "reach    BattleUI: 4 controls: BattleUIRoot/LosePage(Clone)/Retry (680 340)",
          "stage start 100101"}},
        // The hold's end behind the open pause page leaves the time stopped until the continue.
        {"touch_pause_on_held_breath", 0, nullptr, 1050,
         {"hold breath: time x0.1", "open PausePage", "lift BattleUI/BattleControl/bottom/btn_fire",
          "hold end: time x0.0", "reach    BattleUI/BattlePopUIRoot/PausePage", "PausePage continue, time scale 1"}},
        {"touch_stage_three", 0, "player_two_stages_won.sql", 1000,
         {"PackagePopPage: 2 controls", "twicetip/SureBtn (840 460)", "stage start 100103",
          "BattleControl/moveBtn (960 440)", "bunker move to Bunker1", "reach    BattleUI: 7 controls",
          "bunker move end Bunker1", "reach    BattleUI: 9 controls"}},
        // A finished achievement keeps the win page up: the guide over it closes at its point, then
        // the page's buttons take the finger and OK leaves for the weapon hub.
        {"touch_win_page", 0, "player_kills_short_of_achievement.sql", 2100,
         {"WinPage: stage +200", "InGame GoPage winPage", "GuideWomanPopPage: 2 controls: LeftBtn (920 340)",
          "tap 920 340 -> BattleUI/BattlePopUIRoot/GuideWomanPopPage/LeftBtn\n", "close GuideWomanPopPage",
          "reach    BattleUI: 7 controls: BattleUIRoot/winPage(Clone)/Bottom/EnterBtn (960 90), "
          "BattleUIRoot/winPage(Clone)/Bottom/TaskRewardBtn (560 90), "
          "BattleUIRoot/winPage(Clone)/Bottom/ShareBtn (1360 90)",
          "tap 1360 90", "share: no deep-link address set", "tap 960 90", "GoScene UIScene through LeaveGame",
          "BackToPage WeaponDisplayPage", "WeaponDisplayPage(Clone): 6 controls"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string script = std::string(LONGSHOT_SOURCE_DIR) + "/tests/main/" + c.script + ".script";
        std::vector<std::string> args = {"--data", root + "/data-" + c.script, "--frames",
                                         std::to_string(c.frames), "--script", script};
        if (c.hp) {
            const std::string content = root + "/content-" + c.script;
            ASSERT_TRUE(ContentWithPlayerHp(c.hp, content));
            args.insert(args.begin(), {"--content", content});
        } else if (c.player) {
            const std::string content = ContentWithPlayer(c.player);
            ASSERT_FALSE(content.empty());
            args.insert(args.begin(), {"--content", content});
        }
        Outcome run = Start(args);
        EXPECT_EQ(run.status, 0) << run.err;
        // Every reach held and every point tap met a control.
        EXPECT_EQ(run.err.find("script line"), std::string::npos) << run.err;
        ExpectInOrder(run.out, c.steps);
    }
}
