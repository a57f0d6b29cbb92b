#pragma once
// The task screens over the booted sample: the player's daily rows written straight into the
// player table, and task cells made from the built cell template around a task of the test's own.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/DataStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/device/ProgramSettings.h"
#include "progression/missions/TaskCell.h"
#include "progression/tasks/SysTaskBase.h"
#include "services/ServiceUtil.h"
#include "ui/navigation/NavigationFixture.h"

namespace missiontest {

// A task whose texts, progress and awards the test sets; it counts its claims.
class FakeTask : public SysTaskBase {
public:
    void OnRelease() override {}
    int GetDailyTaskID() const override { return dailyId; }
    void OnGetAward(std::function<void()>) override { ++claims; }
    std::vector<TaskAward> GetAwards() const override { return awards; }
    std::string GetProgressText() const override { return progress; }
    float GetProgress() const override { return fraction; }
    std::string GetTitle() const override { return "title"; }

    int dailyId = 0;
    std::string progress;
    float fraction = 0;
    std::vector<TaskAward> awards;
    int claims = 0;
};

// A row of the task's own: task id, progress "cur/max" from cur and max, doubled mark, status.
inline std::shared_ptr<FakeTask> Task(int id, int cur, int max, int doubled, int status) {
    auto task = std::make_shared<FakeTask>();
    task->serverData = TaskServerData(id, 0, cur, doubled, status);
    task->dailyId = id;
    task->progress = std::to_string(cur) + "/" + std::to_string(max);
    task->fraction = max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0;
    return task;
}

inline bool Shown(const engine::SceneObject* obj) { return obj && obj->activeSelf(); }
inline bool Shown(const engine::Ref<engine::SceneObject>& obj) { return Shown(obj.get()); }
template <class C>
bool Shown(const engine::Ref<C>& c) {
    return c && c->gameObject()->activeSelf();
}

class MissionTest : public navtest::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        if (!HaveSampleDatabases()) GTEST_SKIP() << "no built sample";
        StartedRoot();
        BootToMainPage();
    }
    void TearDown() override {
        engine::ProgramSettings::Set("ad_video_ready", nullptr);
        NavigationTest::TearDown();
    }
    // A cell of the built template, filled from `task` (nothing filled when it is null).
    static TaskCell* Cell(const std::shared_ptr<SysTaskBase>& task) {
        engine::SceneObject* obj = engine::Instantiate(engine::Templates::Load("ABPath/Prefabs/UI/Widgets/TaskCell"));
        TaskCell* cell = obj ? obj->GetComponent<TaskCell>() : nullptr;
        if (cell && task) cell->Init(task);
        return cell;
    }
    // The player's daily rows replaced by these: {task id, progress, doubled, status}.
    static void DailyRows(const std::vector<std::array<int, 4>>& rows) {
        auto& store = DataStore::Instance();
        ASSERT_TRUE(store.Query("DELETE FROM player_daily_task"));
        for (const auto& r : rows)
            ASSERT_TRUE(store.Query("INSERT INTO player_daily_task (player_id, task_id, series, degree, day, param1, "
                                    "param2, param3, status) VALUES (" +
                                    std::to_string(ServiceUtil::PlayerId) + ", " + std::to_string(r[0]) +
                                    ", 1, 1, 1, 0, " + std::to_string(r[1]) + ", " + std::to_string(r[2]) + ", " +
                                    std::to_string(r[3]) + ")"));
    }
};

}  // namespace missiontest
