#pragma once
// The holiday battles: a zombie and a dark-age series, each with its fixed weapon and daily play
// count kept in record 100005.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/PlayerModuleStatus.h"
#include "modes/activity/ActivityBase.h"
#include "services/ServiceUtil.h"

namespace Activity {

class ActivityBattle : public ActivityBase {
public:
    enum class E_BattleType { Zombi = 0, Dark = 1 };

    // Takes record 100005 from the role manager, then Init.
    ActivityBattle(E_Activity type, std::shared_ptr<ActivityGroup> group);

    // Restarts the counts on a new local day (or makes the record) and lists the holiday stages.
    void Init(E_Activity type, std::shared_ptr<ActivityGroup> group) override;
    // The holiday page's visit: a new local day restarts the counts.
    void RefreshPMSInfo();
    bool CheckIsActivityStageLevel(int sl) const;

    int ZombiChapterId() const { return zombiChapterId_; }
    int DarkChapterId() const { return darkChapterId_; }
    E_BattleType CurrentBattleType() const { return currentBattleType; }
    void CurrentBattleType(E_BattleType type) { currentBattleType = type; }

    // What the holiday page hands over when its start request succeeded.
    struct PageCounts {
        std::function<PlayerModuleStatus*()> record;  // the page's record 100005; null when none
        int zombiChapter = 0, darkChapter = 0;        // chapters of the page's two stages
        std::function<void(const std::string&)> showZombi, showDark;  // the count labels
        bool zombiCountsDown = false;  // the stand-alone zombie panel shows plays left
    };
    // The start service's success: fade, count the play, save record 100005, change scene.
    static ServiceSuccess StartSuccess(int stageId, PageCounts page);
    // The holiday start request {id, pid, mode "2"} of `stageId` in the multi-kill mode, with
    // `entering` set while it runs; on success StartSuccess.
    static void SendStart(bool& entering, int stageId, PageCounts page);
    // The counting step alone, once the fade is over and the stage row is known.
    static void CountPlay(int chapterId, int creBace, const PageCounts& page);

    static constexpr int ZombiWeaponId = 108054;
    static constexpr int DarkWeaponId = 108014;
    static constexpr int HolidayStageFirst = 700000, HolidayStageEnd = 800000;

    std::optional<PMS_NationalDayLevel> pms;
    std::vector<int> activityStageLevels;
    E_BattleType currentBattleType = E_BattleType::Zombi;

private:
    void InitStageLevelInfo();
    bool IsSameLocalDay() const;

    int zombiChapterId_ = 0, darkChapterId_ = 0;
};

}  // namespace Activity
