#pragma once
// The activity groups over each test's own "ActiveCro" and holiday stage rows and the sample
// player, on a clock the test sets in local time.
#include <string>

#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "data/DAO.h"
#include "engine/device/DeviceClock.h"
#include "modes/MapFixture.h"
#include "modes/activity/ActivityManager.h"
#include "services/ServiceFixture.h"

namespace activitytest {

// Holiday stages: 700101 zombie (chapter 7), 700201 dark age (chapter 8), 100101 an ordinary one.
inline const std::string kStages = R"(
CREATE TABLE StageLevel (id INTEGER PRIMARY KEY, chapter_id INTEGER, req_stage_level_id INTEGER,
                         cre_bace INTEGER, scene_name TEXT, gold_base INTEGER);
INSERT INTO StageLevel VALUES (100101, 1, 0, 0, 'Level_1_1', 10), (700101, 7, 100101, 2, 'Level_1_1', 5),
                              (700201, 8, 100102, 2, 'Level_1_1', 5);
)";

inline std::string Groups(const std::string& values) {
    return "CREATE TABLE ActiveCro (id INTEGER PRIMARY KEY, \"group\" TEXT, open INTEGER, time_start TEXT,"
           " time_end TEXT);\nINSERT INTO ActiveCro VALUES " +
           values + ";\n";
}

class ActivityTest : public servicetest::ServiceTest {
protected:
    void TearDown() override {
        engine::DeviceClock::SetZoneOffset(0);
        GlobalMiscData::TutorialPhase(-1);
        servicetest::ServiceTest::TearDown();
    }
    // Groups and stages in the configuration, the player as sampled plus `player`; not yet built.
    void Config(const std::string& groups, const std::string& stages = kStages, const std::string& player = "") {
        StartServices(groups + stages, player);
        GlobalMiscData::TutorialPhase(-1);  // past the tutorial
        TimeUtil::_serverOffset = 0;
    }
    // Local wall time at the given zone offset.
    static void At(int y, int mo, int d, int h, int mi, int s, int zoneSeconds = 0) {
        engine::DeviceClock::SetZoneOffset(zoneSeconds);
        const auto local = *engine::DateTime::FromParts(y, mo, d, h, mi, s);
        engine::DeviceClock::Set(TimeUtil::GetTotalSecound(local) - zoneSeconds);
    }
    static Activity::ActivityManager& Manager() { return Activity::ActivityManager::Instance(); }
    static PlayerModuleStatus& Record(int type) {
        auto& cache = UserRoleManager::Instance()._playerModuleStatus;
        cache[type].type = type;
        return cache[type];
    }
    // The stored row of that type, as the database has it.
    static std::optional<T_PlayerMouduleStatus> Stored(int type) {
        return Wexlo::DAO<T_PlayerMouduleStatus>::GetInfoWithCondition(
            "player_module_status", {std::string("player_id"), ServiceUtil::PlayerId, std::string("type"), type});
    }
    static void Win(int stageLevelId) { maptest::WinStage(stageLevelId); }
};

}  // namespace activitytest
