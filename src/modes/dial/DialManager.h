#pragma once
// The lucky turntable: the slots and price of the open group, the saved spins and free-spin time
// (module status 100002), the weighted draw and the grant. A spin is asked for first (TryDraw),
// and only a grant that lands at the end of the spin charges a paid spin and counts a limited one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/records/ActivityRecords.h"
#include "engine/assets/Assets.h"
#include "modes/dial/Dial.h"
#include "store/Currency.h"

class DialManager : public FrameWork::Singleton<DialManager> {
public:
    using Action = std::function<void()>;
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    static constexpr int RecordType = 100002;

    bool Init() { return true; }

    // --- set-up ---
    // Every row of "Dial", once after login.
    void InitDialData();
    // Slots, price, free spin, limit and saved state of `group`; the record `id` holds the state.
    void InitDialInfo(int group, int id);
    void CreateList(int group);
    static PriceType GetPriceTypeById(const std::string& id);

    // --- questions ---
    Currency GetNeededPrice() const { return price; }
    int GetRemainedTimesToday() const { return remainedTimesToday; }
    // Seconds until the free spin (device UTC).
    int GetCdInfo() const;
    // TryDraw's tests, changing nothing.
    bool JudgeCanDraw() const;
    // The daily allowance of the group set up last: "num" of its "DialCro" row.
    int DailyLimit() const { return dailyLimit_; }

    // --- a spin ---
    // True when a spin may start: a due free spin moves its time on; a paid one is only checked
    // (charged at the grant). Money short: the lack-money pop-up for gold and diamonds,
    // `coinNotEnough` for the holiday coin.
    bool TryDraw(const Action& timesRunOut, const Action& coinNotEnough);
    void RefreshNextFreeTime();
    // The drawn place, -1 when no slot is taken; an owned weapon weighs nothing.
    int GetRandomReward(bool haveWeapon, int lotteryTimes);
    // The draw for a given r in [0, 1].
    int PickPlace(bool haveWeapon, float r) const;
    // The spin's end: charges a paid spin, counts a limited one and grants the slot, all only when
    // a spin was asked for and the slot's grant succeeds.
    void IssueReward(int place);
    // A spin given up before its end: nothing is charged and a used free spin is given back.
    void CancelDraw();
    bool IsDrawPending() const { return pending_ != Pending::None; }

    // --- saved state ---
    // A new day gives the open group's daily spins back (once the slot rows and activities are
    // read: at once after login, else when InitDialData comes).
    void RefillDay();
    void RefreshDialCd(int time);
    void RefreshDialTimes(int num);
    void RefreshDialInfo(int limitNum, int time);

    // --- display of a place ---
    const Dial* GetDialByItemId(int id) const;
    SpritePtr GetSprite(int id) const;
    SpritePtr GetBgSprite(int id) const;
    std::string GetGoodsName(int id) const;
    std::string GetPropertyText(int id) const;

    std::vector<const Wexlo::LuckCicleData*> data;
    std::vector<Dial> dialList;
    Currency price{PriceType::None, Currency::NoPrice};
    bool haceFreeCd = false;
    bool isLimitedTimes = false;
    int freeCd = 0;
    int remainedTimesToday = 0;
    int CompleteTime = 0;
    int playerDataId = RecordType;

private:
    enum class Pending { None, Free, Paid };
    static int Now();
    bool FreeSpinDue() const;
    // The saved record's values; a missing record has the daily allowance and no free-spin time.
    int SavedTimes() const;
    int SavedTime() const;
    void Grant(const Dial& slot, const std::function<void()>& landed);

    void Refill();

    int dailyLimit_ = 0;
    bool loaded_ = false;
    bool refillDue_ = false;
    Pending pending_ = Pending::None;
    int freeTimeBefore_ = 0;  // the free-spin time a pending free spin moved on
};
