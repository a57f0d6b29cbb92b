/*
 * Turns game happenings into named analytics events and keeps the device's view, sign-in and login
 * counters. Most typed methods build a ParamList, which is flattened into one text and handed to
 * the string form of OnEvent, the point a platform bridge overrides. Counted happenings first
 * raise their stored counter through LocalDataManager, then pass the new number to the bridge's
 * own overload. Advert views and won stages also go to adjustManager when there is one.
 */
#include "platform/AnalyticsManagerSDK.h"

#include <cstdio>

#include "armory/WeaponData.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "core/Debug.h"
#include "data/LocalDataKey.h"
#include "data/LocalDataManager.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Format.h"
#include "engine/device/DeviceClock.h"
#include "platform/FalcrestSDKMgr.h"

namespace SDK {
namespace {

// The date the day counters start from, and what an unreadable stored date counts as.
const std::string kNoDate = "1970/1/1 0:0:0";
// One day in milliseconds: 24 x 3,600 x 1,000. OnUserSign holds elapsed time against it, not
// calendar days.
constexpr int64_t kSignWindowMs = 86'400'000;

int HighestWonStage() { return StageManager::Instance().GetMaxStageLevelIdWinned(); }

// The device's local time in whole seconds. The stored dates are written from this same clock, so
// later differences compare like with like.
engine::DateTime LocalNow() { return engine::DateTime::FromUnixSeconds(engine::DeviceClock::LocalNow()); }

// The day counters only ever write dates themselves; a text that does not read back is the start.
engine::DateTime ReadDate(const char* key) {
    // The start date is the preset, so a key that GetValue leaves unfilled still parses, to a day
    // so far back that a streak begins at 1.
    std::string text = kNoDate;
    LocalDataManager::Instance().GetValue(key, text);
    if (auto date = engine::Format::ParseDate(text)) return *date;
    return engine::DateTime::Epoch();
}

int ReadInt(const char* key) {
    int value = 0;
    return LocalDataManager::Instance().GetValue(key, value);
}

// Raises a device counter by one and gives the new count.
int RaiseCounter(const std::string& key) {
    int count = 0;
    LocalDataManager::Instance().GetValue(key, count);
    // The increment comes before the write: with 4 stored, 5 is both saved and returned, so a
    // report includes the view it is about.
    LocalDataManager::Instance().SetValue(key, ++count);
    return count;
}

// Picks the event name by currency; OnMoneyChange uses it for earnings as well. Any currency other
// than gold or diamonds gives null, and callers must then return without sending, since a null
// name cannot become a std::string.
const char* SpendEvent(PriceType type, const char* gold, const char* diamond) {
    if (type == PriceType::Gold) return gold;
    if (type == PriceType::Diamond) return diamond;
    return nullptr;
}

// A weapon without its info row gives an empty prefab name, so the event still goes out with its
// other fields.
std::string PrefabOf(const WeaponData& data) { return data.weaponInfo ? data.weaponInfo->prefab_name : std::string(); }

std::array<int, 6> PartLevels(const WeaponData& data) { return data.props.widgets; }

// Covers the named placements without a default label. A number cast to the enum that matches none
// of them falls through to null, which GetAdPlace replaces with the number.
const char* AdvertisementTypeName(AdvertisementType type) {
    switch (type) {
        case AdvertisementType::None: return "None";
        case AdvertisementType::FirstPass: return "FirstPass";
        case AdvertisementType::NotClickAd: return "NotClickAd";
        case AdvertisementType::RewardPass: return "RewardPass";
        case AdvertisementType::BlackPass: return "BlackPass";
        case AdvertisementType::BattleLose: return "BattleLose";
        case AdvertisementType::MainPageExcitation: return "MainPageExcitation";
        case AdvertisementType::TaskPageExcitation: return "TaskPageExcitation";
        case AdvertisementType::EPPop: return "EPPop";
        case AdvertisementType::TaskPageRandom: return "TaskPageRandom";
        case AdvertisementType::DoubleReward: return "DoubleReward";
        case AdvertisementType::StoreExcitationGem: return "StoreExcitationGem";
        case AdvertisementType::StoreExcitationGold: return "StoreExcitationGold";
        case AdvertisementType::CoinNotEnough: return "CoinNotEnough";
        case AdvertisementType::Sign7Login: return "Sign7Login";
        case AdvertisementType::LosePageNoEP: return "LosePageNoEP";
        case AdvertisementType::AllDoubleReward: return "AllDoubleReward";
        case AdvertisementType::LevelUpDouble: return "LevelUpDouble";
        case AdvertisementType::OnLineAD: return "OnLineAD";
        case AdvertisementType::DailyTaskQuicklyComplete: return "DailyTaskQuicklyComplete";
        case AdvertisementType::GVERefresh: return "GVERefresh";
        case AdvertisementType::InsertDelay: return "InsertDelay";
    }
    return nullptr;
}

}  // namespace

// --- the operations a platform bridge carries ---

void AnalyticsManagerSDK::OnEarnGoldVideo(int64_t count, AdvertisementType adtype) {
    // The "level" here is the highest stage won so far, not a stage being played; `count` is
    // 64-bit, which GetType reports as tString.
    OnEvent("earn_gold_reward", ParamList{{"count", count}, {"place", GetAdPlace(adtype)}, {"level", HighestWonStage()}});
}

void AnalyticsManagerSDK::OnEarnDiamondVideo(int64_t count, AdvertisementType adtype) {
    OnEvent("earn_diamond_reward",
            ParamList{{"count", count}, {"place", GetAdPlace(adtype)}, {"level", HighestWonStage()}});
}

// Unlike the video rewards above, the level sent is the one handed in, and the mode is left out of
// the event.
void AnalyticsManagerSDK::OnEarnDiamondLevelUp(int count, GameMode /*mode*/, int levelId) {
    OnEvent("earn_diamond_level", ParamList{{"count", count}, {"level", levelId}});
}

void AnalyticsManagerSDK::OnWeaponUp(const WeaponData& data, int /*partId*/, const Currency& price) {
    const char* name = SpendEvent(price.PriceType, "spend_gold_upgrade", "spend_diamond_upgrade");
    if (!name) return;
    // weaponPreLv is one below the level computed from `data`, so `data` has to carry the raised
    // part already. Parts at 3, 1, 1, 1, 1, 1 make level 3, and 2 is sent as the level before the
    // upgrade.
    OnEvent(name, ParamList{{"cost", price.Price},
                            {"weapon", data.props.weapon_id},
                            {"weapon_prefab", PrefabOf(data)},
                            {"level", HighestWonStage()},
                            {"weaponPreLv", GetWeaponLevel(PartLevels(data)) - 1}});
}

void AnalyticsManagerSDK::OnWeaponBuy(const Wexlo::WeaponInfo& info, const Currency& price) {
    const char* name = SpendEvent(price.PriceType, "spend_gold_buy", "spend_diamond_buy");
    if (!name) return;
    OnEvent(name, ParamList{{"cost", price.Price},
                            {"weapon", info.id},
                            {"weapon_prefab", info.prefab_name},
                            {"level", HighestWonStage()}});
}

// The price is in gems by definition, so no currency check is needed; weaponPreLv follows the same
// rule as in OnWeaponUp.
void AnalyticsManagerSDK::OnWeaponSpeed(const WeaponData& data, int /*partId*/, int gem) {
    OnEvent("spend_diamond_fast", ParamList{{"cost", gem},
                                            {"weapon", data.props.weapon_id},
                                            {"weapon_prefab", PrefabOf(data)},
                                            {"level", HighestWonStage()},
                                            {"weaponPreLv", GetWeaponLevel(PartLevels(data)) - 1}});
}

// The base form only logs. Because it is virtual, the typed methods of this class reach a bridge's
// override through it without knowing which platform is running.
void AnalyticsManagerSDK::OnEvent(const std::string& eventName, const std::string& param) {
    Debug::Log("AnalyticsManage Send Event: " + eventName + " " + param);
}

// Only an exact int32_t or float gets a numeric type. An empty value, int64_t, double, bool and
// text all count as tString, even where ValueText writes digits for them.
int AnalyticsManagerSDK::GetType(const std::any& obj) const {
    if (!obj.has_value()) return static_cast<int>(E_ParamType::tString);
    if (obj.type() == typeid(int32_t)) return static_cast<int>(E_ParamType::tInt);
    if (obj.type() == typeid(float)) return static_cast<int>(E_ParamType::tFloat);
    return static_cast<int>(E_ParamType::tString);
}

// --- adverts ---

void AnalyticsManagerSDK::OnRewardBtnClick(AdvertisementType type) {
    OnEvent("Reward_Video_click", ParamList{{"level", HighestWonStage()}, {"place", GetAdPlace(type)}});
}

void AnalyticsManagerSDK::OnRewardBtnEnable(AdvertisementType type) {
    OnEvent("Reward_Video_button_impression", ParamList{{"level", HighestWonStage()}, {"place", GetAdPlace(type)}});
}

void AnalyticsManagerSDK::OnRewardVideoRewarded(AdvertisementType advertisementType) {
    // Raised once and shared, so the bridge and adjustManager report the same number; a second
    // raise would count one view twice.
    const int count = RaiseCounter(LocalDataKey::AD_RewardCount);
    OnRewardVideoRewarded(count, HighestWonStage(), GetAdPlace(advertisementType));
    if (auto& adjust = FalcrestSDKMgr::GetInstance().adjustManager)
        adjust->OnRewardVideoRewarded(advertisementType, count, 0);
}

void AnalyticsManagerSDK::OnRewardStateChange(AdvertisementType type, E_AdState state) {
    // placeholder: the game-analytics design event (GAEventKey.DirectSendEvent) comes with the
    // analytics catalogue.
    Debug::Log(GetAdPlace(type) + ":" + AdStateName(state));
}

void AnalyticsManagerSDK::OnInterstitialPlay() {
    // Interstitials have a counter of their own, apart from rewarded views. The level sent with it
    // is the current sub-level, not the highest won stage.
    const int count = RaiseCounter(LocalDataKey::AD_InterstitialCount);
    if (auto& adjust = FalcrestSDKMgr::GetInstance().adjustManager) adjust->WatchedInterstitial();
    OnInterstitialPlay(count, SectionManager::Instance().subLevelId);
}

// --- days ---

void AnalyticsManagerSDK::OnUserSign(int day) {
    const int storedTotal = ReadInt(LocalDataKey::Sign_TotalDay);
    const int storedConst = ReadInt(LocalDataKey::Sign_ConstDay);
    const engine::DateTime last = ReadDate(LocalDataKey::Sign_LastSignDate);
    const engine::DateTime now = LocalNow();
    // `day` acts as a floor for the total: 3 stored and day 5 gives 5, while 9 stored and day 1
    // gives 10.
    const int total = storedTotal < day ? day : storedTotal + 1;
    // Ticks are 100 ns, so 10,000 of them make a millisecond.
    const int64_t passedMs = (now - last).ticks / 10'000;
    // Exactly 24 hours after the last sign-in still continues the streak; 25 hours is 90,000,000
    // ms and restarts it at 1. A negative difference, from a clock set back, also continues it.
    const int consecutive = passedMs <= kSignWindowMs ? storedConst + 1 : 1;
    auto& local = LocalDataManager::Instance();
    // All three values were read before this point, as the new date would otherwise be compared
    // with itself. They are stored before the report goes out.
    local.SetValue(LocalDataKey::Sign_TotalDay, total);
    local.SetValue(LocalDataKey::Sign_ConstDay, consecutive);
    local.SetValue(LocalDataKey::Sign_LastSignDate, engine::Format::GeneralDate(now));
    OnUserSign(day, total, consecutive);
}

void AnalyticsManagerSDK::OnLogin() {
    int total = ReadInt(LocalDataKey::Login_TotalDay);
    int consecutive = ReadInt(LocalDataKey::Login_ConstDay);
    const engine::DateTime now = LocalNow();
    // Both sides are cut to their date, so calendar days count and not hours: a login at 23:50 and
    // the next at 00:10 are one day apart.
    const int64_t days = (now.Date() - ReadDate(LocalDataKey::Login_LastLoginDate).Date()).Days();
    // A clock set back before the last login keeps both counts.
    if (days >= 2) {
        // A gap adds one login day however long it was, and the streak starts over: total 4 and
        // streak 3 become 5 and 1 after three days away.
        ++total;
        consecutive = 1;
    } else if (days == 1) {
        ++total;
        ++consecutive;
    }
    auto& local = LocalDataManager::Instance();
    local.SetValue(LocalDataKey::Login_TotalDay, total);
    local.SetValue(LocalDataKey::Login_ConstDay, consecutive);
    // Written on every path, so the next login is measured from this one even when neither count
    // moved.
    local.SetValue(LocalDataKey::Login_LastLoginDate, engine::Format::GeneralDate(now));
    OnLogin(total, consecutive);
}

// --- stages ---

void AnalyticsManagerSDK::OnStageStart(GameMode /*mode*/, int levelId) {
    OnEvent("level_start", ParamList{{"level", levelId}});
}

void AnalyticsManagerSDK::OnStageSuc(GameMode mode, int levelId, const LevelUpData& levelUpData,
                                     const std::vector<PVELevelManager::SrvAward>& awards, int score) {
    // Awards become "id|count" pairs joined by ";": id 7 with 100 and id 9 with 2 give
    // "7|100;9|2". No awards give an empty text, and the stage is still reported.
    std::string reward;
    for (const auto& award : awards) {
        if (!reward.empty()) reward += ";";
        reward += std::to_string(award.id) + "|" + std::to_string(award.count);
    }
    OnStageSuc(static_cast<int>(mode), levelId, reward);
    // adjustManager receives the full award list and level-up data rather than the joined text.
    if (auto& adjust = FalcrestSDKMgr::GetInstance().adjustManager)
        adjust->OnStageSuc(mode, levelId, levelUpData, awards, score);
}

void AnalyticsManagerSDK::OnStageFail(GameMode /*mode*/, int levelId) {
    OnEvent("level_fail", ParamList{{"level", levelId}});
}

// --- lobby and money ---

void AnalyticsManagerSDK::OnClickMainScroll(int page, const std::string& name) {
    OnEvent("banner_click", ParamList{{"index", page}, {"page", name}});
}

void AnalyticsManagerSDK::OnBuyTili(int diamond) {
    OnEvent("spend_diamond_energy", ParamList{{"cost", diamond}, {"level", HighestWonStage()}});
}

// Covers income from the places in E_MoneyChangePlace; amounts in other currencies send nothing.
void AnalyticsManagerSDK::OnMoneyChange(const Currency& money, E_MoneyChangePlace place) {
    const char* name = SpendEvent(money.PriceType, "earn_gold_others", "earn_diamond_others");
    if (!name) return;
    OnEvent(name, ParamList{{"count", money.Price}, {"place", MoneyChangePlaceName(place)}});
}

void AnalyticsManagerSDK::OnDailyTaskAward(const std::vector<std::vector<int>>& award) {
    for (const auto& entry : award) {
        // An entry holds the item id first and the amount third. The size test must come first,
        // since it guards the read of entry[2]; zero or negative amounts are skipped. Items other
        // than gold and diamonds pass both branches below unreported.
        if (entry.size() < 3 || entry[2] <= 0) continue;
        if (entry[0] == ID_Diamond)
            OnMoneyChange(Currency(PriceType::Diamond, entry[2]), E_MoneyChangePlace::DailyTask);
        else if (entry[0] == ID_Gold)
            OnMoneyChange(Currency(PriceType::Gold, entry[2]), E_MoneyChangePlace::DailyTask);
    }
}

// --- free-form events ---

void AnalyticsManagerSDK::OnEvent(const std::string& eventName, const ParamList& param) {
    OnEvent(eventName, ParseDicToString(param));
}

void AnalyticsManagerSDK::OnEvent(const std::string& eventName, const std::string& key, const std::any& value) {
    // This line is only a notice; the event is sent all the same.
    if (eventName.empty() || key.empty()) Debug::Log("AnalyticsManage Error Send Event: Param Null:" + eventName);
    // The type is written by name here, while ParseDicToString writes its number: key "stage" with
    // int32_t 3 gives "stage|tInt|3".
    OnEvent(eventName, key + "|" + ParamTypeName(static_cast<E_ParamType>(GetType(value))) + "|" + ValueText(value));
}

void AnalyticsManagerSDK::OnEvent(const std::string& eventName, const std::any& value) {
    if (eventName.empty()) Debug::Log("AnalyticsManage Error Send Event: Param Null:" + eventName);
    // A value without a key travels by OnEventValue, so the text has two parts: int32_t 3 gives
    // "tInt|3".
    OnEventValue(eventName, ParamTypeName(static_cast<E_ParamType>(GetType(value))) + "|" + ValueText(value));
}

// --- texts ---

std::string AnalyticsManagerSDK::GetAdPlace(AdvertisementType type) {
    // The placements listed here report under a fixed "RewardVideo" name, and the text goes out as
    // the event's place, so changing one changes what reports are grouped by. The others use their
    // enum name, and an unknown value its number.
    switch (type) {
        case AdvertisementType::MainPageExcitation: return "RewardVideo1";
        case AdvertisementType::TaskPageExcitation: return "RewardVideo2";
        case AdvertisementType::EPPop: return "RewardVideo3";
        case AdvertisementType::TaskPageRandom: return "RewardVideo4";
        case AdvertisementType::DoubleReward: return "RewardVideo5";
        case AdvertisementType::StoreExcitationGem: return "RewardVideo6";
        case AdvertisementType::StoreExcitationGold: return "RewardVideo7";
        case AdvertisementType::CoinNotEnough: return "RewardVideo8";
        case AdvertisementType::LosePageNoEP: return "RewardVideo9";
        case AdvertisementType::AllDoubleReward: return "RewardVideo10";
        case AdvertisementType::DailyTaskQuicklyComplete: return "RewardVideo11";
        case AdvertisementType::LevelUpDouble: return "RewardVideo12";
        default: break;
    }
    if (const char* name = AdvertisementTypeName(type)) return name;
    return std::to_string(static_cast<int32_t>(type));
}

int AnalyticsManagerSDK::GetWeaponLevel(const std::array<int, 6>& partLevels) {
    // A part at level 1 adds nothing, so a weapon with all six at 1 is level 1; 3, 2, 1, 1, 1, 1
    // gives 1 + 2 + 1 = 4.
    int level = 1;
    for (int lv : partLevels) level += lv - 1;
    return level;
}

// Joins "key|type number|value" entries with ";". Nothing is escaped, so keys and texts have to
// stay free of both separators for the result to split back cleanly.
std::string AnalyticsManagerSDK::ParseDicToString(const ParamList& param) const {
    std::string text;
    for (const auto& [key, value] : param) {
        if (!text.empty()) text += ";";
        text += key + "|" + std::to_string(GetType(value)) + "|" + ValueText(value);
    }
    return text;
}

std::string AnalyticsManagerSDK::ParamTypeName(E_ParamType type) {
    switch (type) {
        case E_ParamType::tInt: return "tInt";
        case E_ParamType::tString: return "tString";
        case E_ParamType::tFloat: return "tFloat";
    }
    return std::to_string(static_cast<int>(type));
}

// These names are sent as the "place" of earnings events; a value outside the enum is sent as its
// number.
std::string AnalyticsManagerSDK::MoneyChangePlaceName(E_MoneyChangePlace place) {
    switch (place) {
        case E_MoneyChangePlace::CDK: return "CDK";
        case E_MoneyChangePlace::OnlineReward: return "OnlineReward";
        case E_MoneyChangePlace::DailyTask: return "DailyTask";
        case E_MoneyChangePlace::Sign: return "Sign";
        case E_MoneyChangePlace::SignActivity: return "SignActivity";
        case E_MoneyChangePlace::Level: return "Level";
        case E_MoneyChangePlace::LevelUp: return "LevelUp";
    }
    return std::to_string(static_cast<int>(place));
}

std::string AnalyticsManagerSDK::AdStateName(E_AdState state) {
    switch (state) {
        case E_AdState::CallShow: return "CallShow";
        case E_AdState::Start: return "Start";
        case E_AdState::StartPlay: return "StartPlay";
        case E_AdState::Click: return "Click";
        case E_AdState::LeftApplication: return "LeftApplication";
        case E_AdState::Completed: return "Completed";
        case E_AdState::Rewarded: return "Rewarded";
        case E_AdState::Close: return "Close";
        case E_AdState::PlayNoAd: return "PlayNoAd";
    }
    return std::to_string(static_cast<int32_t>(state));
}

// The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches exact
// types without conversion. That is why each width of number has its own branch; a type not tried
// here ends as an empty text.
std::string AnalyticsManagerSDK::ValueText(const std::any& value) {
    if (!value.has_value()) return "";
    if (const auto* v = std::any_cast<int32_t>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<int64_t>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<float>(&value)) return engine::Format::General(*v);
    if (const auto* v = std::any_cast<double>(&value)) {
        char text[32];
        // Up to 15 significant digits, so 0.1 prints as "0.1". The longest results, such as
        // "-1.23456789012345E-308", take 22 characters and fit the buffer.
        std::snprintf(text, sizeof text, "%.15G", *v);
        return text;
    }
    if (const auto* v = std::any_cast<bool>(&value)) return *v ? "True" : "False";
    if (const auto* v = std::any_cast<std::string>(&value)) return *v;
    // A string literal put into std::any is held as const char*, not std::string, so it needs this
    // branch; a null pointer becomes an empty text.
    if (const auto* v = std::any_cast<const char*>(&value)) return *v ? *v : "";
    return "";
}

}  // namespace SDK
