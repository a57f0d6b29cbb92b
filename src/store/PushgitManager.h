#pragma once
// Pushes promotion packs at the player at fixed moments of play (first lobby visit, a battle the
// player is too weak for, the armory, the prop page, a part upgrade short of money, the pack-back
// checks), each behind its row's conditions and trigger chance, and holds further pushes back with one
// shared cool-down. Also runs the infinite-energy period of promotion 8 (records 100 and 302 carry it
// over restarts), keeps the server time fetched once after start, and opens the energy purchase.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/AsyncLoadProcess.h"
#include "core/Options.h"
#include "core/Singleton.h"
#include "data/PlayerModuleStatus.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Routine.h"

class PushgitManager : public FrameWork::Singleton<PushgitManager> {
public:
    enum class CDType { Non = 0, Ep = 1 };

    static constexpr int InfiniteEpPromotionId = 8;
    static constexpr int MainPageLimitTimeCd = 172800;  // seconds of countdown 605
    static constexpr int TreasureCd = 900;              // seconds of countdown 606

    // --- start-up ---
    // Reads "promotion", hooks the frame tick and asks the server time after 0.1 s; a completed token.
    FrameWork::LoadToken Init();

    // --- after sign-in (called by UserDataManager) ---
    // Resumes countdowns 605 and 606 when their records hold an end time.
    void InitPushTime();
    // Restores a bought infinite-energy period from records 100 and 302.
    void Refash();

    // --- records 100 and 302 ---
    // Record 100 (made first when the player table lacks it); none when the role manager has none.
    std::optional<PlayerModuleStatus> Read();
    // Record 100 with int5 = num and int6 = value (truncated), int1-4 kept; then CalcTime.
    void Write(int num, float value);
    // Record 302 with int6 = now on the device's local wall clock, int1-5 kept (all 0 when new).
    void CalcTime();

    // --- push moments ---
    void FirstLogin();
    // True when a pop-up opened (the caller then shows no power warning).
    bool EnterBattle(float powerFacter);
    void OnEnterWeaponSystemPage(float powerfacter);
    void EnterPropPage();
    // True when a pop-up opened (the part upgrade page then stays open).
    bool OnQuitpartUpGradeMoney(int money);
    bool OnQuitpartUpGradeDimond(int Dimond);
    // The player leaves the weapon shop for the weapon display.
    void CoinPackback();
    void TreasurePackback();

    // --- cool-down ---
    // Counts that promotion's cool-down without blocking pushes.
    void SetTime(int id);
    // Back to idle at once.
    void CleverCD();

    // --- pop-ups ---
    // The energy purchase, for the mode panels when the player has no energy.
    void NoHaveEp();
    // "PackagePopPage" with `param`; nothing for promotions 2 to 6.
    void PopLibao(const Options& param);

    // --- helpers ---
    // lo <= a <= hi of the range "lo,hi" (hi 0 when missing); "0" never matches.
    static bool RangJungle(float a, const std::string& range);
    // The pack's gold at the player's progress: gold x static 13 ^ (newest chapter - 1), rounded.
    static int RealMoneyIntheGift(int money);

    // True while an infinite-energy period runs: battles cost no energy and modes open at 0 energy.
    bool IsMaxEp() const { return _isMaxEp; }
    void IsMaxEp(bool on) { _isMaxEp = on; }

    // --- state ---
    std::map<int, const Wexlo::promotion*> _Prmotion;  // every "promotion" row by id
    bool firstlogin = true;                            // the first-login push is still to come
    CDType type = CDType::Non;                         // Ep while the cool-down is an infinite-energy period
    float Giftcd = 0;   // seconds: length of the running cool-down (0 none)
    float cdtimer = 0;  // seconds counted in it; during an infinite-energy period, the seconds used
    bool isinCD = false;
    bool CanPush = true;       // pushes that respect the cool-down may fire
    bool IsHaveLibao = false;  // a package pop-up with a countdown is open (kept by that pop-up)
    int LibaoId = -1;          // its promotion; -1 none
    std::function<void(bool)> EpInfinite;  // told false when an infinite-energy period ends
    // The server date, in UTC seconds; 0 (1970-01-01) until it is known.
    int64_t _dateTime = 0;
    bool IsPushCoin = false;      // the coin pack-back check is asked for
    bool IsLoseTreasure = false;  // the treasure pack-back check is asked for (a lost battle)
    bool ISpush = false;          // a pack-back offer was made in this run
    int winTime = 0;              // battles since the last start from the lobby; every start clears it
    float _vipTimeCD = 0;         // seconds between VIP offers

private:
    void Update();
    engine::Routine AskServerTime(float delay);
    std::optional<PlayerModuleStatus> Read(bool retried);
    const Wexlo::promotion* Promotion(int id) const;
    // Seconds of the infinite-energy period used: record 100's int6 plus the time since 302's stamp.
    static int64_t UsedEpSeconds(const PlayerModuleStatus& r100, const PlayerModuleStatus& r302);
    // A bought period is carried by int5 1; int6 may be 0 when it was bought at once.
    static bool HoldsEpPeriod(const PlayerModuleStatus& r100) { return r100.int5 == 1 || r100.int6 != 0; }
    void EnterEpPeriod(int64_t used, int triggercd);
    void EndCoolDown();
    bool LevelPassed(const Wexlo::promotion& p) const;
    bool RandomPushWhitTrigger(const Wexlo::promotion& p) const;
    // Pops [id, 1] and starts the promotion's cool-down when it has one.
    void Fire(const Wexlo::promotion& p);
    // The walk of moments 5 and 6; `covers` tells whether the pack makes up what is missing.
    bool OnQuitPartUpgrade(const std::function<bool(const Wexlo::promotion&)>& covers);
    static bool TutorialDone();
    static int64_t LocalWallSeconds();

    bool _isMaxEp = false;
};
