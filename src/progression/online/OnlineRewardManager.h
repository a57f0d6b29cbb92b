#pragma once
// Online-time gifts: a countdown (602) leads to each row of "OnlineReward" in id order, starting
// again at row 1 after the last; record 801 keeps which row is current. Taking a gift pays it and
// moves record 801 on in one request, so the payment and the row advance land together.
#include <functional>
#include <memory>
#include <optional>

#include "common/UpdateTime.h"
#include "core/Options.h"
#include "core/Singleton.h"
#include "data/PlayerModuleStatus.h"
#include "engine/assets/Assets.h"
#include "progression/online/OnlineRewardData.h"
#include "services/srvdata/ReplyRecords.h"

class OnlineRewardManager : public FrameWork::Singleton<OnlineRewardManager> {
public:
    // --- start-up ---
    bool Init() { return true; }
    // After sign-in: takes record 801 (storing row 1 on a first login) and restores countdown 602.
    void InitOnlineReward();

    // --- the gift ---
    // Pays the current gift once it is ready (`ISReward`); on success the next row is current and
    // its countdown runs.
    void GetReward();
    // Stores the next row (row 1 without a record) and, once stored, starts its countdown, calls
    // `callback` and posts the reminder.
    void SaveReward(const std::function<void()>& callback);

    // --- what the top bar reads ---
    // No countdown 602 exists, or it has completed.
    bool ISReward() const;
    std::shared_ptr<UpdateTime> GetOnlineUpdateTime() const;
    // The diamond icon when the gift gives diamonds, else the gold icon when it gives gold.
    std::shared_ptr<engine::Sprite> GetOnlineImage() const;
    const std::optional<OnlineRewardData>& GetOnlineState() const { return OnlineRD; }

    std::optional<PlayerModuleStatus> pms;     // record 801 as last stored; none before row 1 was
    std::optional<OnlineRewardData> OnlineRD;  // the gift being counted down to

private:
    // "UI_Time_Show" of countdown 602, passed on as "UI_Online_Time".
    MaybeOptions OnlineTime(bool hasCallBack, const MaybeOptions& options);
    // The row after `id`, row 1 after the last; none without a row 1.
    static const Wexlo::OnlineReward* NextRow(int id);
    // What follows a stored row: its countdown, the callback, the reminder, the record read again.
    void Stored(const Wexlo::OnlineReward& row, const std::function<void()>& callback);
    static void ShowReward(const AddMoney& added);
    void TakeRecord();
};
