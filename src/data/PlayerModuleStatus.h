/*
 * Gives names to six plain integers whose meaning depends on the record's type. The views add
 * accessors but no data: a getter and its setter share one integer, which another view may use for
 * something else. A caller converts a record with To to the view that matches its type, reads or
 * sets values there, and has to store that view itself if the change is to last. To doesn't
 * compare types, so choosing the right view is up to the caller.
 */
#pragma once
// The per-feature state record: a type and six integers, one row per type in
// "player_module_status", read through typed views that name the integers.
#include <string>

// The numbers are the stored row types, so changing one would cut a feature off from rows saved
// under the old number. Two of them also start a range: some numbers above 650 and those from 1008
// to 1011 are in use without being listed.
enum class E_PlayerModuleStatusType {
    Unknow_1 = 1,
    levelMoudle = 2,
    Chanllenge = 6,
    DailySignInfo = 100,
    FirstEnter = 101,
    Tutorial = 300,
    EP = 301,
    Unknow_302 = 302,
    Atm = 305,
    Ad = 310,
    AdRemove = 401,
    DailyMission = 601,
    PackageOnlineCd = 602,
    RewardTime = 603,
    IntervalInter = 604,
    PackageLimit = 605,
    PackageSave = 606,
    WeaponOffMost = 650,
    PackageOnline = 801,
    GamemainPageAD = 906,
    PackageTimeLimit = 1001,
    PackageReLogin = 1002,
    PackagePushWeapon = 1003,
    OnLineTime = 1005,
    PlayerCount = 1006,
    ContractCell = 1007,
    MonetaryFundInfo = 1108,
    MonetaryFundInfo1 = 1109,
    PackageCurrency = 8003,
    ActivityDialInfo = 100002,
    GiftBar = 100003,
    NationalDaySignInfo = 100004,
    NationalDayLevel = 100005,
};

class PlayerModuleStatus {
public:
    PlayerModuleStatus() = default;
    explicit PlayerModuleStatus(int recordType) : type(recordType) {}
    virtual ~PlayerModuleStatus() = default;

    // A new view of type T holding a copy of this record; writing the view changes neither this
    // record nor the database.
    template <class T>
    T To() const {
        return To<T>(*this);
    }
    template <class T>
    static T To(const PlayerModuleStatus& pms) {
        T view;
        // Replaces the type set by T's constructor: the record of contract cell 2 keeps 1009 in
        // its view, though PMS_ContractCell() starts at 1007.
        view.type = pms.type;
        // All six integers are copied, named by the view or not, so a view saved in place of its
        // record loses nothing.
        view.int1 = pms.int1, view.int2 = pms.int2, view.int3 = pms.int3;
        view.int4 = pms.int4, view.int5 = pms.int5, view.int6 = pms.int6;
        return view;
    }

    // 0 matches no value of E_PlayerModuleStatusType, so a default-built record needs its type set
    // before it can stand for a row.
    int type = 0;
    int int1 = 0, int2 = 0, int3 = 0, int4 = 0, int5 = 0, int6 = 0;
};

// The date is split over three integers. A new record holds 0 in all of them, which is no calendar
// date and so can't equal a real day.
class PMS_DailySignInfo : public PlayerModuleStatus {
public:
    PMS_DailySignInfo() : PlayerModuleStatus(static_cast<int>(E_PlayerModuleStatusType::DailySignInfo)) {}
    int LastSignYear() const { return int1; }
    void LastSignYear(int v) { int1 = v; }
    int LastSignMonth() const { return int2; }
    void LastSignMonth(int v) { int2 = v; }
    int LastSignDay() const { return int3; }
    void LastSignDay(int v) { int3 = v; }
    int SignDays() const { return int4; }
    void SignDays(int v) { int4 = v; }
};

// Only obtained by converting the type-305 record.
class PlayerModuleStatus_Atm : public PlayerModuleStatus {
public:
    int Level() const { return int1; }
    void Level(int v) { int1 = v; }
    int Amount() const { return int2; }
    void Amount(int v) { int2 = v; }
    int State() const { return int3; }
    void State(int v) { int3 = v; }
    int CountDown() const { return int4; }
    void CountDown(int v) { int4 = v; }
    // Leaves out int5 and int6; a record may print as "Type=305 Level=2 Amount=500 State=0
    // CountDown=0".
    std::string ToString() const {
        return "Type=" + std::to_string(type) + " Level=" + std::to_string(int1) +
               " Amount=" + std::to_string(int2) + " State=" + std::to_string(int3) +
               " CountDown=" + std::to_string(int4);
    }
};

// A weapon discount: type 650 for the main one, 650 + weapon type for the per-type ones.
class PMS_WeaponOff : public PlayerModuleStatus {
public:
    static int GetMostType() { return static_cast<int>(E_PlayerModuleStatusType::WeaponOffMost); }
    // Weapon type 3 gives 653. Weapon type 0 would give 650, the number of the main discount, so
    // per-type rows need weapon types from 1 up.
    static int GetOffNormalType(int weaponType) { return GetMostType() + weaponType; }
    // No constructor here sets the type: a new PMS_WeaponOff has type 0 until one of these two
    // setters runs.
    void SetOffMostType() { type = GetMostType(); }
    void SetOffNormalType(int weaponType) { type = GetOffNormalType(weaponType); }

    int WeaponId() const { return int1; }
    void WeaponId(int v) { int1 = v; }
    // Stored in thousandths.
    float PriceOff() const { return static_cast<float>(int2) / 1000.0f; }
    // The cast cuts off what is left after the third decimal: 0.2567 is stored as 256 and read
    // back as 0.256.
    void PriceOff(float v) { int2 = static_cast<int>(v * 1000.0f); }
    int CalcTime() const { return int3; }
    void CalcTime(int v) { int3 = v; }
};

class PMS_TimeLimit : public PlayerModuleStatus {
public:
    // Type is the fixed number of the class, usable without a record; the inherited type is the
    // number a given record carries.
    static constexpr int Type = static_cast<int>(E_PlayerModuleStatusType::PackageTimeLimit);
    PMS_TimeLimit() : PlayerModuleStatus(Type) {}
    int Chapter() const { return int1; }
    void Chapter(int v) { int1 = v; }
    int TimeHide() const { return int2; }
    void TimeHide(int v) { int2 = v; }
    int State() const { return int3; }
    void State(int v) { int3 = v; }
    int BuyCount() const { return int4; }
    void BuyCount(int v) { int4 = v; }
};

class PMS_PackageReLogin : public PlayerModuleStatus {
public:
    static constexpr int Type = static_cast<int>(E_PlayerModuleStatusType::PackageReLogin);
    PMS_PackageReLogin() : PlayerModuleStatus(Type) {}
    int CurrentId() const { return int1; }
    void CurrentId(int v) { int1 = v; }
    int BuyCount() const { return int2; }
    void BuyCount(int v) { int2 = v; }
    int PushTime() const { return int3; }
    void PushTime(int v) { int3 = v; }
};

class PMS_PushWeapon : public PlayerModuleStatus {
public:
    PMS_PushWeapon() : PlayerModuleStatus(static_cast<int>(E_PlayerModuleStatusType::PackagePushWeapon)) {}
    int LastPushPlayeLv() const { return int1; }
    void LastPushPlayeLv(int v) { int1 = v; }
    int WinTime() const { return int2; }
    void WinTime(int v) { int2 = v; }
};

// The three totals are independent: setting one leaves the others as they are, so code that adds
// time has to write each total it affects.
class PMS_OnLineTime : public PlayerModuleStatus {
public:
    PMS_OnLineTime() : PlayerModuleStatus(static_cast<int>(E_PlayerModuleStatusType::OnLineTime)) {}
    int Total() const { return int1; }
    void Total(int v) { int1 = v; }
    int DayTotal() const { return int2; }
    void DayTotal(int v) { int2 = v; }
    int LoadTotal() const { return int3; }
    void LoadTotal(int v) { int3 = v; }
};

// Keeps a count and its Day counterpart in neighbouring integers. Nothing here adds up or resets,
// and all six integers are taken, so a further counter needs a record of another type.
class PMS_PlayerCount : public PlayerModuleStatus {
public:
    PMS_PlayerCount() : PlayerModuleStatus(static_cast<int>(E_PlayerModuleStatusType::PlayerCount)) {}
    int Pay() const { return int1; }
    void Pay(int v) { int1 = v; }
    int PayDay() const { return int2; }
    void PayDay(int v) { int2 = v; }
    int WatchVideo() const { return int3; }
    void WatchVideo(int v) { int3 = v; }
    int WatchVideoDay() const { return int4; }
    void WatchVideoDay(int v) { int4 = v; }
    int WatchInterstitial() const { return int5; }
    void WatchInterstitial(int v) { int5 = v; }
    int WatchInterstitialDay() const { return int6; }
    void WatchInterstitialDay(int v) { int6 = v; }
};

// Lobby contract cell i (0 to 4) has type 1007 + i.
class PMS_ContractCell : public PlayerModuleStatus {
public:
    static constexpr int Type = static_cast<int>(E_PlayerModuleStatusType::ContractCell);
    PMS_ContractCell() : PlayerModuleStatus(Type) {}
    // Cells 0 to 4 give types 1007 to 1011. The index isn't checked here; 5 would give 1012, which
    // belongs to no cell.
    explicit PMS_ContractCell(int cellIndex) : PlayerModuleStatus(Type + cellIndex) {}
    int ContractWeaponType() const { return int1; }
    void ContractWeaponType(int v) { int1 = v; }
    int ContractFire() const { return int2; }
    void ContractFire(int v) { int2 = v; }
    int ContractKillPart() const { return int3; }
    void ContractKillPart(int v) { int3 = v; }
    int ContractMissionLevel() const { return int4; }
    void ContractMissionLevel(int v) { int4 = v; }
    int ContractTaskTarget() const { return int5; }
    void ContractTaskTarget(int v) { int5 = v; }
    // Kept in int6, while PMS_PackageReLogin and PMS_NationalDayLevel keep their PushTime in int3;
    // the wrong view would read another value under the same name.
    int PushTime() const { return int6; }
    void PushTime(int v) { int6 = v; }
};

// The gold values fill int1 to int3 and the diamond values int4 to int6, in the same order.
// IsBuyGold and IsBuyDiamond are plain integers, so a value other than 0 or 1 is kept as it is.
class PMS_PackageMonetaryFundInfo : public PlayerModuleStatus {
public:
    PMS_PackageMonetaryFundInfo()
        : PlayerModuleStatus(static_cast<int>(E_PlayerModuleStatusType::MonetaryFundInfo)) {}
    int IsBuyGold() const { return int1; }
    void IsBuyGold(int v) { int1 = v; }
    int GoldBuyTime() const { return int2; }
    void GoldBuyTime(int v) { int2 = v; }
    int GoldBuyInfo() const { return int3; }
    void GoldBuyInfo(int v) { int3 = v; }
    int IsBuyDiamond() const { return int4; }
    void IsBuyDiamond(int v) { int4 = v; }
    int DiamondBuyTime() const { return int5; }
    void DiamondBuyTime(int v) { int5 = v; }
    int DiamondBuyInfo() const { return int6; }
    void DiamondBuyInfo(int v) { int6 = v; }
};

// Type 1109 is a row of its own beside 1108, whose six integers are all in use. Converting one
// doesn't bring the values of the other, so code that needs both has to read and save both.
class PMS_PackageMonetaryFundInfo1 : public PlayerModuleStatus {
public:
    PMS_PackageMonetaryFundInfo1()
        : PlayerModuleStatus(static_cast<int>(E_PlayerModuleStatusType::MonetaryFundInfo1)) {}
    int GoldBuyInfo0() const { return int1; }
    void GoldBuyInfo0(int v) { int1 = v; }
    int GoldBuyInfo1() const { return int2; }
    void GoldBuyInfo1(int v) { int2 = v; }
    int GoldBuyInfo2() const { return int3; }
    void GoldBuyInfo2(int v) { int3 = v; }
    int DiamondBuyInfo0() const { return int4; }
    void DiamondBuyInfo0(int v) { int4 = v; }
    int DiamondBuyInfo1() const { return int5; }
    void DiamondBuyInfo1(int v) { int5 = v; }
    int DiamondBuyInfo2() const { return int6; }
    void DiamondBuyInfo2(int v) { int6 = v; }
};

class PMS_ActivityDialInfo : public PlayerModuleStatus {
public:
    PMS_ActivityDialInfo()
        : PlayerModuleStatus(static_cast<int>(E_PlayerModuleStatusType::ActivityDialInfo)) {}
    int LimitedTimes() const { return int1; }
    void LimitedTimes(int v) { int1 = v; }
    int NextFreeCd() const { return int2; }
    void NextFreeCd(int v) { int2 = v; }
};

class PMS_GiftBar : public PlayerModuleStatus {
public:
    PMS_GiftBar() : PlayerModuleStatus(static_cast<int>(E_PlayerModuleStatusType::GiftBar)) {}
    int GoldGiftBar() const { return int1; }
    void GoldGiftBar(int v) { int1 = v; }
    int JewelGiftBar() const { return int2; }
    void JewelGiftBar(int v) { int2 = v; }
};

// Uses the integers exactly as PMS_DailySignInfo does; only the type, 100004 instead of 100, keeps
// the two states apart.
class PMS_ActivitySignInfo : public PlayerModuleStatus {
public:
    PMS_ActivitySignInfo()
        : PlayerModuleStatus(static_cast<int>(E_PlayerModuleStatusType::NationalDaySignInfo)) {}
    int LastSignYear() const { return int1; }
    void LastSignYear(int v) { int1 = v; }
    int LastSignMonth() const { return int2; }
    void LastSignMonth(int v) { int2 = v; }
    int LastSignDay() const { return int3; }
    void LastSignDay(int v) { int3 = v; }
    int SignDays() const { return int4; }
    void SignDays(int v) { int4 = v; }
};

class PMS_NationalDayLevel : public PlayerModuleStatus {
public:
    static constexpr int Type = static_cast<int>(E_PlayerModuleStatusType::NationalDayLevel);
    PMS_NationalDayLevel() : PlayerModuleStatus(Type) {}
    int Zombi() const { return int1; }
    void Zombi(int v) { int1 = v; }
    int DarkAge() const { return int2; }
    void DarkAge(int v) { int2 = v; }
    int PushTime() const { return int3; }
    void PushTime(int v) { int3 = v; }
};
