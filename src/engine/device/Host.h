#pragma once
// Stand-in for the Android host application. The game calls host methods by name on a target (the
// activity, the app's helper class, the analytics plug-in's instance) with typed arguments and gets a
// typed answer; the host talks back later through callbacks (object, method, one text) that arrive at
// the next frame start. Answers come from the program settings or from a test. Every call is
// recorded as (target, method, arguments) and traced, with tokens and the device id blanked out.
//
// Targets and their methods (anything else raises HostError, as a device would):
//   "currentActivity": getPackageName, startActivity(text), HideSplash, getPlatformInfo -> text,
//     GetBangInfo, OpenInput(text), GetDetailes(text) -> text, ShootVibrate, OpenEmail -> bool,
//     OpenAPPMarket -> bool, static GetFreeDiskSpace -> int64, IsLogined -> bool, Login, HandLogin,
//     SaveGameDataToServer(bytes), GetGameDataFromServer, loadADRewardVideo, showADRewardVideo,
//     rewardVideoEnable -> int32, loadADInterstitialVideo, loadADInterstitialStatic,
//     showADInterstitial, addDesignEventWithEventId, addProgressionEvent, addResourceEvent,
//     TraceEvent, OnEvent, Post, FacebookShare, Purchase(text), AcknowledgePurchase(text),
//     QueryPurchases
//   "CommonClass": CheckAppInstalled(int32), GetServerUrl -> text, GetArea -> text, RevocationUMP,
//     IsEU, ShowProtocol -> bool
//   "com.pellvane.analytics.AnalyticsManager" (its instance): Init, OnEvent, OnEventValue, OnLogin,
//     OnUserSign, OnStageSuc, OnRewardVideoWatched, OnInterstitialWatched
//   "packageManager": getPackageInfo(text, int32) -> int32, getLaunchIntentForPackage(text) -> text
//
// Settings the stand-in answers from (all optional):
//   "platform_info" (JSON text for getPlatformInfo), "region" (GetArea, default "en_US"),
//   "price.<product id>" (GetDetailes; empty when absent), "is_eu" (the "IsEU" callback, false),
//   "notch" (the "SetBang" callback text, "false|0"), "show_protocol" (false), "signed_in" (IsLogined
//   and whether Login succeeds, false), "ad_video_ready" (rewardVideoEnable, 1), "ad_video_seconds" (real seconds a
//   rewarded video plays, 0), "ad_video_outcome" (how it ends: "reward", "close_early", "no_fill",
//   "reward_twice"; the script's "host video <outcome> [seconds]" sets both), "purchase_result"
//   (the result code of a Purchase, 0; "pending" holds the order unanswered for the next start's
//   query), "host_fail" (method names that fail, comma-separated),
//   "download_url", "free_disk_space", "package_name", "version_code", "installed_packages".
//
// Callbacks the stand-in makes itself, all to "UACommunication":
//   GetBangInfo -> "SetBang" (notch); GetDetailes(id) -> "ProductDetailes" ("id|price");
//   OpenInput -> "OnInputShowChange" ("true"); IsEU -> "IsEU"; Login/HandLogin ->
//   "LoginSuccessCallBack" or "LoginFailCallBack"; SaveGameDataToServer -> "SaveFileSuccessCallBack";
//   GetGameDataFromServer -> "DownloadRecordFileSuccessCallBack" (the text saved last, or empty);
//   showADRewardVideo -> "UIThread_AdmobRewardVideoPlayStart", then after "ad_video_seconds" of real
//   time "UIThread_AdmobRewardVideoonRewarded" (none when closed early, twice when told) and
//   "UIThread_AdmobRewardVideoClose" (with a video ready and a fill; else
//   "UIThread_AdmobRewardVideoStateChange" "8"); showADInterstitial -> "UIThread_OnInterstitialPlay", "UIThread_AdmobInterstitialClose";
//   Purchase(id) -> "OnPurchaseResult" ("id|result|order id"; result 0 bought, 1 cancelled, other
//   codes failed); QueryPurchases -> one "OnPurchaseResult" ("id|0|order id") per bought order not
//   yet acknowledged, which the stand-in keeps in the data folder across runs until
//   AcknowledgePurchase(order id).
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A host call that failed: an unknown target or method, a method set to fail, an answer of another
// type than the caller asked for.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Host {
public:
    static constexpr const char* kActivity = "currentActivity";
    static constexpr const char* kCommonClass = "CommonClass";
    static constexpr const char* kAnalyticsPlugin = "com.pellvane.analytics.AnalyticsManager";
    static constexpr const char* kReceiver = "UACommunication";

    // UTF-8 bytes handed to the host (a saved game).
    struct Bytes {
        std::string utf8;
        bool operator==(const Bytes&) const = default;
    };
    // An argument or an answer; monostate is "no answer".
    using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, Bytes>;

    struct Call {
        std::string target;  // "CommonClass" (the app's helper object) or "currentActivity", …
        std::string method;
        std::vector<std::string> arguments;  // as text, secrets blanked
    };
    struct Callback {
        std::string object;  // the scene object's name
        std::string method;
        std::string text;
    };

    // --- calls by name ---
    // Calls `method` on `target`; HostError when the host has no such method or it fails.
    static Value Invoke(const std::string& target, const std::string& method, const std::vector<Value>& args = {});
    // The same for a static method of the target's class.
    static Value InvokeStatic(const std::string& target, const std::string& method,
                              const std::vector<Value>& args = {});
    // Typed forms: HostError also when the answer is not of the asked type (an int32 answer serves an
    // int64 call).
    static void CallVoid(const std::string& target, const std::string& method, const std::vector<Value>& args = {});
    static bool CallBool(const std::string& target, const std::string& method, const std::vector<Value>& args = {});
    static int32_t CallInt(const std::string& target, const std::string& method, const std::vector<Value>& args = {});
    static int64_t CallLong(const std::string& target, const std::string& method,
                            const std::vector<Value>& args = {});
    static std::string CallString(const std::string& target, const std::string& method,
                                  const std::vector<Value>& args = {});
    // An argument or answer as text, for traces and messages.
    static std::string ToText(const Value& value);

    // --- callbacks from the host ---
    // Queues a callback; it is delivered at the next frame start, after those queued before it.
    static void SendCallback(const std::string& object, const std::string& method, const std::string& text = "");
    // Queues it once `seconds` of real time have passed (at the first frame start after that).
    static void SendCallbackAfter(double seconds, const std::string& object, const std::string& method,
                                  const std::string& text = "");
    // Delivers the queued callbacks in send order through SendMessage (the text as the argument);
    // ones queued meanwhile wait for the next pass. The frame loop calls it at every frame start.
    static void DeliverCallbacks();
    static const std::vector<Callback>& PendingCallbacks();
    static const std::vector<Callback>& DeliveredCallbacks();

    // --- tests: answers, handlers and failures (override the settings; cleared by Reset) ---
    using Handler = std::function<Value(const std::vector<Value>& args)>;
    // Every later call of `method` (on any target that has it) answers `answer`.
    static void SetAnswer(const std::string& method, Value answer);
    // Every later call of `method` runs `handler` (which may send callbacks) for its answer.
    static void SetHandler(const std::string& method, Handler handler);
    // Every later call of `method` raises HostError (or works again with false).
    static void SetFailing(const std::string& method, bool failing = true);
    // A text never written to the record or the trace (the device id always is one).
    static void AddSecret(const std::string& value);
    // Forgets overrides, secrets, queued and delivered callbacks and the record.
    static void Reset();

    // --- fixed calls kept for their callers ---
    // CommonClass "GetServerUrl": the download base address (program setting "download_url").
    static std::string GetServerUrl();
    // The activity's static "GetFreeDiskSpace": free bytes for the app on the file system that holds
    // the data folder. The program setting "free_disk_space" answers instead when present (a negative
    // value makes the call fail); none when the call fails.
    static std::optional<int64_t> GetFreeDiskSpace();
    // currentActivity "getPackageName": the program setting "package_name".
    static std::string getPackageName();
    // The package manager's "getPackageInfo" (flags 0): the version code of this app (setting
    // "version_code") or of another installed package; none for a package that is not installed.
    static std::optional<int32_t> getPackageVersionCode(const std::string& packageName);
    // The package manager's "getLaunchIntentForPackage": an intent for this app or a package named in
    // the setting "installed_packages" (comma-separated); none otherwise.
    static std::optional<std::string> getLaunchIntentForPackage(const std::string& packageName);
    // currentActivity "startActivity" with an intent from getLaunchIntentForPackage.
    static void startActivity(const std::string& intent);

    // --- the record: kept only while tests ask (a run keeps no calls and no delivered callbacks) ---
    static const std::vector<Call>& Calls();
    static int CallCount(const std::string& method);
    static void ClearCalls();
    static void KeepRecords(bool on);
};

}  // namespace engine
