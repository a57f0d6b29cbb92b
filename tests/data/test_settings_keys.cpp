// Device settings: the fixed keys with their types and defaults, the per-player key names, the
// resets, and the restore of the packaged player file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/ClearLocalData.h"
#include "data/DBListManager.h"
#include "data/DBManager.h"
#include "data/DataFixture.h"
#include "data/LocalDataKey.h"
#include "data/LocalDataManager.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"

namespace {

using datatest::DataTest;
using engine::Settings;

// Writes through LocalDataManager and reads the raw Settings store back, or plants raw values and
// reads them through its getters, so key names, value types and defaults are pinned from both
// sides. Settings is reached through static functions and LocalDataManager is a singleton, so the
// tests share both, and SetUp reloads the settings before each one. Keys that belong to a player
// end in the id 39, and for chapter markers the chapter follows. The last test also opens
// databases and switches the platform.
class SettingsKeys : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Settings::Reload();
        // Chapters 1 to 3, for the story markers.
        auto& chapters = DBListManager::GameDataObjct()["Chapter"];
        // The id is stored as a std::any holding an int, so a reader has to cast to exactly that
        // type. The reset test loops over the same 1 to 3; change both ranges together.
        for (int id = 1; id <= 3; ++id) chapters.push_back({{"id", std::any(id)}});
    }
    // Bound while gtest constructs the fixture, which is before SetUp runs.
    LocalDataManager& local = LocalDataManager::Instance();
};

TEST_F(SettingsKeys, AnEmptyStoreGivesEveryDefault) {
    EXPECT_EQ(local.GetSettingMusicState(), 1);
    EXPECT_EQ(local.GetSettingSoundState(), 1);
    const StageSelect ss = local.GetLastSavedStageSelected();
    // The last field, the level type, defaults to 0 while the other three default to 1.
    EXPECT_EQ((std::vector<int>{ss.cIndex, ss.cType, ss.lIndex, ss.lType}), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(local.GetUserTimeZone(), -1);
    EXPECT_EQ(local.GetLocalGameVersion(), "1.0.4");
    EXPECT_EQ(local.GetCoopPrepareRevivalX1State(), 1);
    EXPECT_EQ(local.GetActivityClickedDay(), 0);
    EXPECT_FALSE(local.GetIsFirstChallengeCompleted());
    EXPECT_FALSE(local.IsSurvivalFirstClicked());
    EXPECT_FALSE(local.IsPvPFirstClicked());
    EXPECT_FALSE(local.GetStoryAutoNewChapterSign(3));
}

// Each writer stores an integer under its key; per-player keys carry "_39".
TEST_F(SettingsKeys, WritersStoreIntegersUnderTheirKeys) {
    struct Case {
        std::function<void()> write;
        std::string key;
        int stored;
    };
    // One SaveStageSelected call fills four keys. The values 4, 2, 7 and 1 all differ, so a field
    // written under a neighbour's key fails its case.
    const Case cases[] = {
        {[&] {
             local.SaveStageSelected({4, 2, 7, 1});
         },
         "LDK_ChapterIndexSelected_39", 4},
        {[&] {
             local.SaveStageSelected({4, 2, 7, 1});
         },
         "LDK_ChapterTypeSelected_39", 2},
        {[&] {
             local.SaveStageSelected({4, 2, 7, 1});
         },
         "LDK_LevelIndexSelected_39", 7},
        {[&] {
             local.SaveStageSelected({4, 2, 7, 1});
         },
         "LDK_LevelTypeSelected_39", 1},
        {[&] { local.SaveCoopPrepareRevivalX1State(0); }, "CoopPrepareRevivalX1State_39", 0},
        {[&] { local.SaveFirstChallengeCompleted(true); }, "LDK_IsFirstChallengeCompleted_39", 1},
        {[&] { local.SaveSurvivalFirstClicked(true); }, "LDK_FirstSurvivalBtnClicked_39", 1},
        {[&] { local.SavePvPFirstClicked(true); }, "LDK_FirstPvPBtnClicked_39", 1},
        {[&] { local.SaveStoryAutoNewChapterSign(3, 1); }, "LDK_StoryAutoNewChapterSignPre__39_3", 1},
        {[&] { local.SaveUserTimeZone(28800); }, "UserTimeZone", 28800},
        {[&] { local.SaveSettingMusic(0); }, "SettingMusicKey", 0},
        {[&] { local.SaveSettingSound(0); }, "SettingSoundKey", 0},
    };
    for (const Case& c : cases) {
        // Without this wipe the second to fourth stage cases would find their key already written
        // by the first.
        Settings::DeleteAll();
        c.write();
        // The fallback -99 equals no stored value, so a missing key fails even in the cases that
        // expect 0.
        EXPECT_EQ(Settings::GetInt(c.key, -99), c.stored) << c.key;
        // Reading with the other type yields the fallback, which proves the value was kept as an
        // integer.
        EXPECT_EQ(Settings::GetString(c.key, "text"), "text") << c.key << " holds no text";
    }
    EXPECT_EQ(local.GetKeyWithActorId(LocalDataKey::ChapterIndexSelected), "LDK_ChapterIndexSelected_39");
    EXPECT_EQ(local.GetStoryAutoNewChapterSignKey(3), "LDK_StoryAutoNewChapterSignPre__39_3");

    Settings::DeleteAll();
    // The version is kept as text, so the two checks below swap roles: the string read succeeds
    // and the integer read falls back to -99. The argument is the value, here spelled like its
    // key.
    local.SaveGameVersion("LDK_GameVersion");
    EXPECT_EQ(Settings::GetString("LDK_GameVersion"), "LDK_GameVersion");
    EXPECT_EQ(Settings::GetInt("LDK_GameVersion", -99), -99);
}

TEST_F(SettingsKeys, FlagsAreSetOnlyByOne) {
    // With 2 stored, a getter that asked for not 0 would say true; false shows that it compares
    // with 1.
    Settings::SetInt("LDK_IsFirstChallengeCompleted_39", 2);
    EXPECT_FALSE(local.GetIsFirstChallengeCompleted());
    Settings::SetInt("LDK_StoryAutoNewChapterSignPre__39_2", 2);
    EXPECT_TRUE(local.GetStoryAutoNewChapterSign(2));  // the chapter marker only asks for not 0
    Settings::SetString("SettingMusicKey", "0");       // another type: the default
    // Converting the text "0" would give 0, so 1 can only be the default.
    EXPECT_EQ(local.GetSettingMusicState(), 1);
}

TEST_F(SettingsKeys, PlayerResetLeavesSwitchesVersionAndFeatureKeys) {
    // Everything is first moved off its default, otherwise a reset that did nothing would pass
    // too.
    local.SaveStageSelected({4, 2, 7, 1});
    local.SaveUserTimeZone(3600);
    for (int chapter = 1; chapter <= 3; ++chapter) local.SaveStoryAutoNewChapterSign(chapter, 1);
    local.SaveFirstChallengeCompleted(true);
    local.SaveSurvivalFirstClicked(true);
    local.SavePvPFirstClicked(true);
    local.SaveSettingMusic(0);
    local.SaveSettingSound(0);
    local.SaveGameVersion("2.0.0");
    Settings::SetInt("Pay_Count", 3);

    EXPECT_TRUE(local.ClearUserLocalData());

    const StageSelect ss = local.GetLastSavedStageSelected();
    EXPECT_EQ((std::vector<int>{ss.cIndex, ss.cType, ss.lIndex, ss.lType}), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(local.GetUserTimeZone(), -1);
    for (int chapter = 1; chapter <= 3; ++chapter) EXPECT_FALSE(local.GetStoryAutoNewChapterSign(chapter));
    EXPECT_FALSE(local.GetIsFirstChallengeCompleted());
    EXPECT_FALSE(local.IsSurvivalFirstClicked());
    EXPECT_FALSE(local.IsPvPFirstClicked());
    // The default is 1, so reading 0 shows that the switch survived the reset.
    EXPECT_EQ(local.GetSettingMusicState(), 0);
    EXPECT_EQ(local.GetSettingSoundState(), 0);
    EXPECT_EQ(local.GetLocalGameVersion(), "2.0.0");
    EXPECT_EQ(Settings::GetInt("Pay_Count"), 3);
}

TEST_F(SettingsKeys, GenericAccessTakesTheDefaultInAndSavesAtOnce) {
    // The variable goes in as the default and comes out as the result: 0 stays 0 while the key is
    // absent, and becomes 1 once 1 is stored.
    int count = 0;
    EXPECT_EQ(local.GetValue("Pay_Count", count), 0);
    EXPECT_EQ(count, 0);
    std::string date = "1970/1/1 0:0:0";
    EXPECT_EQ(local.GetValue("Sign_LastSignDate", date), "1970/1/1 0:0:0");

    // Saves are counted relative to this reading, since the counter may already have moved.
    const int saves = Settings::SaveCalls();
    local.SaveSettingMusic(0);  // named writers leave the save to the store
    EXPECT_EQ(Settings::SaveCalls(), saves);
    local.SetValue("Pay_Count", 1);
    local.SetValue("IsFirstBuyEP", 1.5f);
    local.SetValue("CDK_UsedBefore", "A1|B2");
    // One save for each SetValue, whether integer, float or text.
    EXPECT_EQ(Settings::SaveCalls(), saves + 3);

    EXPECT_EQ(local.GetValue("Pay_Count", count), 1);
    EXPECT_EQ(count, 1);
    float ep = 0;
    EXPECT_FLOAT_EQ(local.GetValue("IsFirstBuyEP", ep), 1.5f);
    std::string codes;
    EXPECT_EQ(local.GetValue("CDK_UsedBefore", codes), "A1|B2");
    local.DeleteValue("Pay_Count");
    EXPECT_FALSE(Settings::HasKey("Pay_Count"));
    // The delete adds the fourth save; the reads in between add none.
    EXPECT_EQ(Settings::SaveCalls(), saves + 4);
}

// The packaged row says 'packaged' and the test changes it to 'played', so the name tells which
// state of the player file is open.
const char* kPlayer_SettingsKeys = R"(
CREATE TABLE player (id INTEGER PRIMARY KEY, name TEXT);
INSERT INTO player VALUES (39, 'packaged');
)";

TEST_F(SettingsKeys, ClearLocalWipesTheStoreAndRestoresThePlayerFileOnAPhone) {
    Start("CREATE TABLE conf (id INTEGER);", kPlayer_SettingsKeys);
    auto& db = DBManager::Instance();
    // Asserted because without this change a restore could not be told from no restore.
    ASSERT_TRUE(db.executeUpdate("UPDATE player.player SET name = 'played'"));
    local.SaveSettingMusic(0);
    engine::Settings::SetInt("Pay_Count", 5);

    auto* clear = engine::SceneObject::Create("Reset")->AddComponent<ClearLocalData>();
    engine::Device::SetPlatform(engine::Platform::LinuxPlayer);
    EXPECT_TRUE(clear->ClearLocal());
    EXPECT_EQ(local.GetSettingMusicState(), 1);
    EXPECT_FALSE(Settings::HasKey("Pay_Count"));
    auto rows = db.execute("SELECT name FROM player.player");
    // Stops the test before front() is called on an empty result.
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(std::any_cast<std::string>(rows->front().at("name")), "played");  // only phones restore

    // Same component and same call as before; only the platform differs, so the restored row is
    // due to it.
    engine::Device::SetPlatform(engine::Platform::Android);
    EXPECT_TRUE(clear->ClearLocal());
    rows = db.execute("SELECT name FROM player.player");  // reopened on the packaged keyed file
    ASSERT_TRUE(rows && rows->size() == 1) << db.LastError();
    EXPECT_EQ(std::any_cast<std::string>(rows->front().at("name")), "packaged");
}

}  // namespace
