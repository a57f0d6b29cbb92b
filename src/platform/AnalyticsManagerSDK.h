#pragma once
// The front of the maker's own analytics plug-in. Game code calls the plain operations; they work
// out what the plug-in wants (device counters, the highest won stage, sign-in and login days,
// advert place names) and hand it to the virtual operations, which the Android bridge turns into
// host calls. Most events carry one parameter text: key|type|value entries joined by ";".
#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/stage/PVELevelManager.h"
#include "common/GlobalMiscData.h"
#include "platform/AdvertisementType.h"
#include "platform/E_AdState.h"
#include "store/Currency.h"

class WeaponData;
namespace Wexlo {
class WeaponInfo;
}

namespace SDK {

class AnalyticsManagerSDK {
public:
    // The type codes of the parameter text.
    enum class E_ParamType { tInt = 0, tString = 1, tFloat = 2 };
    // Where earned gold or gems came from; the value names travel as text.
    enum class E_MoneyChangePlace { CDK = 0, OnlineReward = 1, DailyTask = 2, Sign = 3, SignActivity = 4, Level = 5, LevelUp = 6 };
    // Parameters in the order they are written; an empty value is an absent one.
    using ParamList = std::vector<std::pair<std::string, std::any>>;
    using GameMode = GlobalMiscData::GameMode;

    static constexpr int ID_Gold = 900001;
    static constexpr int ID_Diamond = 900002;

    virtual ~AnalyticsManagerSDK() = default;

    // --- the operations a platform bridge carries (the base sends the parameter events itself) ---
    virtual void Init() {}
    virtual void OnEarnGoldVideo(int64_t count, AdvertisementType adtype);
    virtual void OnEarnGoldOther(int64_t /*count*/, const std::string& /*way*/) {}
    virtual void OnEarnDiamondVideo(int64_t count, AdvertisementType adtype);
    virtual void OnEarnDiamondLevelUp(int count, GameMode mode, int levelId);
    virtual void OnEarnDiamondOther(int64_t /*count*/, const std::string& /*way*/) {}
    virtual void OnWeaponUp(const WeaponData& data, int partId, const Currency& price);
    virtual void OnWeaponBuy(const Wexlo::WeaponInfo& info, const Currency& price);
    virtual void OnWeaponSpeed(const WeaponData& data, int partId, int gem);
    virtual void OnUserSign(int /*day*/, int /*totalDay*/, int /*constDay*/) {}
    virtual void OnLogin(int /*totalDay*/, int /*constDay*/) {}
    virtual void OnInterstitialPlay(int /*count*/, int /*levelId*/) {}
    virtual void OnRewardVideoRewarded(int /*count*/, int /*levelId*/, const std::string& /*place*/) {}
    virtual void OnEvent(const std::string& eventName, const std::string& param);
    virtual void OnEventValue(const std::string& /*eventName*/, const std::string& /*value*/) {}
    // 0 for a 32-bit integer, 2 for a 32-bit float, 1 for anything else (absent, text, 64-bit ...).
    virtual int GetType(const std::any& obj) const;
    virtual void OnStageSuc(int /*type*/, int /*id*/, const std::string& /*reward*/) {}

    // --- adverts ---
    void OnRewardBtnClick(AdvertisementType type);
    void OnRewardBtnEnable(AdvertisementType type);
    // Counts the video on the device, reports it and passes the count to the attribution.
    void OnRewardVideoRewarded(AdvertisementType advertisementType);
    // A game-analytics design event "<place>:<state name>".
    void OnRewardStateChange(AdvertisementType type, E_AdState state);
    // Counts the interstitial on the device, tells the attribution and reports it.
    void OnInterstitialPlay();

    // --- days ---
    void OnUserSign(int day);
    void OnLogin();

    // --- stages ---
    void OnStageStart(GameMode mode, int levelId);
    void OnStageSuc(GameMode mode, int levelId, const LevelUpData& levelUpData,
                    const std::vector<PVELevelManager::SrvAward>& awards, int score);
    void OnStageFail(GameMode mode, int levelId);

    // --- lobby and money ---
    void OnClickMainScroll(int page, const std::string& name);
    void OnBuyTili(int diamond);
    // Gold and gems only; any other currency sends nothing.
    void OnMoneyChange(const Currency& money, E_MoneyChangePlace place);
    // Entries [item id, ..., amount at position 2]: gold and gems above 0 are reported.
    void OnDailyTaskAward(const std::vector<std::vector<int>>& award);

    // --- free-form events ---
    void OnEvent(const std::string& eventName, const ParamList& param);
    void OnEvent(const std::string& eventName, const std::string& key, const std::any& value);
    void OnEvent(const std::string& eventName, const std::any& value);

    // --- texts ---
    static std::string GetAdPlace(AdvertisementType type);
    // 1 plus the upgrades of the first six parts.
    static int GetWeaponLevel(const std::array<int, 6>& partLevels);
    std::string ParseDicToString(const ParamList& param) const;
    static std::string ParamTypeName(E_ParamType type);
    static std::string MoneyChangePlaceName(E_MoneyChangePlace place);
    static std::string AdStateName(E_AdState state);
    // The value's text in the parameter text: decimal numbers, "en-us" floats, nothing when absent.
    static std::string ValueText(const std::any& value);
};

// The iOS bridge: nothing to override, and nothing creates it on this platform.
class AnalyticsManagerIOS : public AnalyticsManagerSDK {};

}  // namespace SDK
