/*
 * Keeps the holiday battles' daily play counts and starts those battles. Init loads the stage ids
 * and either keeps the saved counts or restarts them, and RefreshPMSInfo repeats the date check
 * later for a session that runs past midnight. SendStart issues the request; once it succeeds, the
 * handler from StartSuccess fades to the stage, counts the play on the page's record and saves it.
 * That path reaches the record and the count texts through the PageCounts callbacks, not through
 * this object.
 */
#include "modes/activity/ActivityBattle.h"

#include <algorithm>
#include <cmath>

#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "data/DAO.h"
#include "data/records/StageRecords.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "modes/ModeEntry.h"
#include "modes/ModePanelUi.h"
#include "progression/UserRoleManager.h"
#include "services/MultipleStageStartService.h"
#include "services/module_state.h"

namespace Activity {

namespace {
constexpr int kHolidayStageCreBace = 2;

int NowStamp() { return static_cast<int>(std::floor(TimeUtil::GetLocalTS())); }

void Save_ActivityBattle(const PlayerModuleStatus& pms) {
    // The reply is ignored, so a failed save goes unnoticed here. Without a role the player id
    // sent is 0.
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    module_state::UpdateModule_State(role ? role->srvData.id : 0, &pms, [](const nlohmann::json&) {});
}
}  // namespace

ActivityBattle::ActivityBattle(E_Activity type, std::shared_ptr<ActivityGroup> group) {
    // Loaded before Init, which decides from this record whether the counts go on or restart. The
    // protected default constructor of the base is used so that Init runs once, after the record
    // is in place.
    pms = UserRoleManager::Instance().GetPlayerModuleStatus<PMS_NationalDayLevel>(PMS_NationalDayLevel::Type);
    ActivityBattle::Init(type, std::move(group));
}

// The stamp is UTC seconds; the day it belongs to is its local date, so counts restart once per
// local day whatever zone the player is in.
bool ActivityBattle::IsSameLocalDay() const {
    // Reads the record without a null test, so callers check pms first.
    const engine::DateTime today = TimeUtil::GetLocalTimeNow(false).Date();
    const engine::DateTime stampDay =
        engine::DateTime::FromUnixSeconds(static_cast<double>(pms->PushTime()) + engine::DeviceClock::ZoneOffsetSeconds())
            .Date();
    // Both sides are cut to midnight, so calendar dates are compared, not elapsed time. A stamp
    // from 23:59 read at 00:01 gives 1 and counts as a new day, though two minutes have passed. A
    // stamp dated later than today gives a negative number and counts as the same day.
    return (today - stampDay).TotalDays() < 1;
}

void ActivityBattle::Init(E_Activity type, std::shared_ptr<ActivityGroup> group) {
    ActivityBase::Init(type, std::move(group));
    // The null test has to come first, as IsSameLocalDay reads the record.
    if (pms && IsSameLocalDay()) {
        UpdateSaveData(*pms, nullptr);
    } else {
        // Only a missing record is created; an old one is reused, with its stamp and two counts
        // reset.
        if (!pms) pms = PMS_NationalDayLevel{};
        pms->PushTime(NowStamp());
        pms->Zombi(0);
        pms->DarkAge(0);
        UpdateSaveData(*pms, nullptr);
    }
    InitStageLevelInfo();
}

void ActivityBattle::InitStageLevelInfo() {
    // Init can run again, and without this the ids would be listed twice.
    activityStageLevels.clear();
    auto rows = Wexlo::DAO<Wexlo::StageLevel>::GetAllInfos("StageLevel");
    if (!rows) return;
    for (const Wexlo::StageLevel* row : *rows) {
        // The range is half open: HolidayStageFirst belongs to it, HolidayStageEnd doesn't.
        if (row->id < HolidayStageFirst || row->id >= HolidayStageEnd) continue;
        activityStageLevels.push_back(row->id);
        // The last digit of the required stage's id tells which chapter the row belongs to: 41
        // sets the first, 42 the second, and 43 puts both at 1. Later rows overwrite earlier ones,
        // so the order of the table counts.
        switch (row->req_stage_level_id % 10) {
            case 1: zombiChapterId_ = row->chapter_id; break;
            case 2: darkChapterId_ = row->chapter_id; break;
            default: zombiChapterId_ = darkChapterId_ = 1; break;
        }
    }
}

void ActivityBattle::RefreshPMSInfo() {
    // Unlike Init, this creates no record when there is none, and sends nothing while the day is
    // unchanged.
    if (!pms || IsSameLocalDay()) return;
    pms->PushTime(NowStamp());
    pms->Zombi(0);
    pms->DarkAge(0);
    engine::Trace::Line("modes", "holiday battle counts restart for a new day");
    UpdateSaveData(*pms, nullptr);
}

bool ActivityBattle::CheckIsActivityStageLevel(int sl) const {
    return std::find(activityStageLevels.begin(), activityStageLevels.end(), sl) != activityStageLevels.end();
}

void ActivityBattle::CountPlay(int chapterId, int creBace, const PageCounts& page) {
    // The record is fetched at the moment of use, and a page may leave any of its callbacks unset.
    PlayerModuleStatus* record = page.record ? page.record() : nullptr;
    if (creBace != kHolidayStageCreBace || !record) return;
    if (chapterId == page.zombiChapter) {
        // The page chooses the direction for the first count: from 2 it goes to 1 and shows "1/3"
        // when counting down, or to 3 and "3/3" otherwise. The second count always goes up. If
        // both chapters are the same number, only the first count changes.
        record->int1 += page.zombiCountsDown ? -1 : 1;
        if (page.showZombi) page.showZombi(std::to_string(record->int1) + "/3");
    } else if (chapterId == page.darkChapter) {
        record->int2 += 1;
        if (page.showDark) page.showDark(std::to_string(record->int2) + "/3");
    }
}

void ActivityBattle::SendStart(bool& entering, int stageId, PageCounts page) {
    // Set before the request goes out, and not restored here if the start is refused.
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::MultipleHit;
    const ServiceRequest request{
        {"id", std::to_string(stageId)}, {"pid", std::to_string(ModePanelUi::PlayerId())}, {"mode", "2"}};
    // The lambda borrows the local request and so must run before this method returns. The page is
    // moved into the success handler, which outlives the call.
    ModePanelUi::SendStart(
        entering,
        [&request](const ServiceSuccess& ok, const ServiceFail& fail) {
            MultipleStageStartService::Instance().stageStart(request, ok, fail, fail);
        },
        StartSuccess(stageId, std::move(page)));
}

ServiceSuccess ActivityBattle::StartSuccess(int stageId, PageCounts page) {
    // The stage id and page are captured by value, because the handler runs after SendStart's own
    // variables are gone; the inner lambda copies the page again for the same reason.
    return [stageId, page](const nlohmann::json&) {
        ModeEntry::FadeToStage(stageId, [page](const Wexlo::StageLevel& level) {
            // Counting comes before saving, so the record sent already includes this play. It is
            // saved even when CountPlay found nothing to count.
            CountPlay(level.chapter_id, level.cre_bace, page);
            if (PlayerModuleStatus* record = page.record ? page.record() : nullptr) {
                engine::Trace::Line("modes", "holiday plays saved: " + std::to_string(record->int1) + ", " +
                                                 std::to_string(record->int2));
                Save_ActivityBattle(*record);
            }
        });
    };
}

}  // namespace Activity
