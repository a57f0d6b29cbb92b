/*
 * Plays the phone's side of the game: it answers calls made to named host objects and sends
 * callbacks to scene objects. Each call function goes through Run_Host, which notes the call and
 * then takes a set failure, a handler, a fixed answer or the built-in method, in that order.
 * Built-ins read the program settings when called and often reply by a callback as well. Callbacks
 * wait in a queue until DeliverCallbacks runs at the start of a frame. Bought orders live in a
 * file in the data folder, while the rest of the state is in memory and is dropped by Reset.
 */
#include "engine/device/Host.h"

#include <nlohmann/json.hpp>
#include <sys/statvfs.h>

#include <algorithm>
#include <any>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Script.h"

namespace engine {
namespace {

using Args = std::vector<Host::Value>;
using Builtin = std::function<Host::Value(const Args&)>;

// One entry of the method table. The constructor is not explicit, so the table can assign a braced
// function and secret positions, and the default one is what the map's operator[] needs for a new
// name.
struct Method {
    Method() = default;
    Method(Builtin a, std::vector<size_t> secrets = {}) : answer(std::move(a)), secretArgs(std::move(secrets)) {}
    Builtin answer;
    std::vector<size_t> secretArgs;  // positions that hold tokens
};

struct State_Host {
    std::vector<Host::Call> calls;
    std::vector<Host::Callback> pending;
    std::vector<std::pair<double, Host::Callback>> timed;  // due on the real clock, in send order
    std::vector<Host::Callback> delivered;
    std::map<std::string, Host::Value> answers;
    std::map<std::string, Host::Handler> handlers;
    std::set<std::string> failing;
    std::set<std::string> secrets;
    std::string savedGame;  // the last saved-game text, for the download
    // True once DeliverCallbacks has been added to the frame loop.
    bool hooked = false;
};

State_Host& St_Host() {
    static State_Host s;
    return s;
}
bool keepingRecords_Host = false;  // the calls and delivered callbacks; apart from the state, Reset leaves it

// A missing argument and one that is not a text both read as "", so built-ins need no count or
// type check of their own.
std::string Text_Host(const Args& args, size_t i) {
    if (i < args.size())
        if (auto* s = std::get_if<std::string>(&args[i])) return *s;
    return "";
}

// Every place a secret stands in `text` is blanked.
std::string Redact(std::string text) {
    // Works on a copy, so the device id is looked up afresh each time and never joins the
    // registered secrets.
    std::set<std::string> secrets = St_Host().secrets;
    secrets.insert(Device::DeviceId());
    for (const auto& secret : secrets) {
        // An empty secret would be found at every position and the replacing would never end.
        if (secret.empty()) continue;
        // The search goes on 8 characters further, the length of "<secret>". Without that step a
        // secret such as "secret" would be found again inside its own mark, and the loop would not
        // end.
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 8))
            text.replace(at, secret.size(), "<secret>");
    }
    return text;
}

// Arguments at secret positions are hidden whole, whatever they hold; the others lose only the
// known secrets inside them. The record gets the same blanked texts as the trace, so tests that
// read Calls see "<secret>" too. The trace line is written whether or not records are kept.
void Note_Host(const std::string& target, const std::string& method, const Args& args,
               const std::vector<size_t>& secretArgs = {}) {
    std::vector<std::string> texts;
    std::string line = target + "." + method;
    for (size_t i = 0; i < args.size(); ++i) {
        bool token = std::find(secretArgs.begin(), secretArgs.end(), i) != secretArgs.end();
        texts.push_back(token ? "<secret>" : Redact(Host::ToText(args[i])));
        line += " " + texts.back();
    }
    if (keepingRecords_Host) St_Host().calls.push_back({target, method, texts});
    Trace::Line("host", line);
}

// Compares whole entries between commas, with blanks counting: "a, b" holds "a" and " b", not "b".
// The loop runs while `start` is at most the size, so the last entry, which no comma ends, is
// compared as well.
bool InList(const std::string& list, const std::string& name) {
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        if (list.substr(start, comma - start) == name) return true;
        start = comma + 1;
    }
    return false;
}

std::string PackageName() { return ProgramSettings::GetString("package_name", "com.longshot.game"); }

// The game's own package counts as installed without being in the list.
bool Installed(const std::string& packageName) {
    return packageName == PackageName() || InList(ProgramSettings::GetString("installed_packages"), packageName);
}

Host::Value Nothing(const Args&) {
    return {};
}

// Only queues the callback, so the game's call returns before its answer arrives.
void Back(const std::string& method, const std::string& text = "") {
    Host::SendCallback(Host::kReceiver, method, text);
}

// A rewarded video as the advert network plays it: the start at once, then after the set real time
// the reward and the close; told otherwise, it closes early, has nothing to play or rewards twice.
void PlayRewardVideo() {
    const std::string outcome = ProgramSettings::GetString("ad_video_outcome", "reward");
    // With nothing to play there is only this state change: no start, reward or close follows.
    if (ProgramSettings::GetInt("ad_video_ready", 1) != 1 || outcome == "no_fill") {
        Back("UIThread_AdmobRewardVideoStateChange", "8");
        return;
    }
    const std::string length = ProgramSettings::GetString("ad_video_seconds", "0");
    char* end = nullptr;
    double seconds = std::strtod(length.c_str(), &end);
    // A text with no number in front, a negative length and NaN all become 0, which makes the rest
    // of the video due at the next delivery.
    if (end == length.c_str() || !(seconds > 0)) seconds = 0;
    Back("UIThread_AdmobRewardVideoPlayStart");
    // All later steps get the same delay, so their order rests on the order of these calls: the
    // reward must be sent before the close. Even at 0 seconds they come after the start, because
    // timed callbacks join the end of the queue.
    auto later = [seconds](const std::string& method) {
        Host::SendCallbackAfter(seconds, Host::kReceiver, method);
    };
    if (outcome != "close_early") later("UIThread_AdmobRewardVideoonRewarded");
    if (outcome == "reward_twice") later("UIThread_AdmobRewardVideoonRewarded");
    later("UIThread_AdmobRewardVideoClose");
}

// --- bought orders the game has not acknowledged yet, kept in the data folder across runs ---
struct Orders {
    int next = 1;
    std::vector<std::pair<std::string, std::string>> open;  // order id, product id
};

std::filesystem::path OrdersFile() { return std::filesystem::path(Paths::DataFolder()) / "host_purchases.txt"; }

Orders ReadOrders() {
    Orders orders;
    // Through Paths: only a regular file is read, so a FIFO under the name cannot hold the start.
    std::istringstream in(Paths::ReadText(OrdersFile().string()).value_or(""));
    std::string line;
    // The first line is the counter. A missing file reads as empty text and a damaged counter as
    // 0, and both end up as order number 1.
    if (std::getline(in, line)) orders.next = std::max(1, std::atoi(line.c_str()));
    while (std::getline(in, line)) {
        // Split at the first bar: ids made here, such as "GPA.1", hold none, so a bar in the
        // product id survives. Lines without a bar are passed over.
        size_t bar = line.find('|');
        if (bar != std::string::npos) orders.open.emplace_back(line.substr(0, bar), line.substr(bar + 1));
    }
    return orders;
}

// Replaced in one step: a kill midway must not lose the open orders.
void WriteOrders(const Orders& orders) {
    // After a first purchase of "coins" the file holds the line "2" and then the line
    // "GPA.1|coins".
    std::string text = std::to_string(orders.next) + "\n";
    for (const auto& [order, product] : orders.open) text += order + "|" + product + "\n";
    std::string error;
    if (!Paths::Replace(OrdersFile().string(), text, error))
        Log::Error("host: cannot write " + OrdersFile().string() + ": " + error);
}

// Only the results "0" and "pending" open an order. Any other result is passed on to the game with
// an empty order id, as in "coins|1|".
Host::Value Purchase(const Args& args) {
    const std::string product = Text_Host(args, 0);
    const std::string result = ProgramSettings::GetString("purchase_result", "0");
    // "pending": the store takes the payment later, so the order is held with no answer now and
    // handed back by the next start's query, as a payment still pending on a phone is.
    const bool pending = result == "pending";
    std::string order;
    if (result == "0" || pending) {
        Orders orders = ReadOrders();
        // The id takes the old number and the counter moves on: with `next` at 7 the order is
        // "GPA.7" and 8 is stored.
        order = "GPA." + std::to_string(orders.next++);
        orders.open.emplace_back(order, product);
        // Stored before the callback is queued, so a run that ends in between can still hand the
        // order back through QueryPurchases.
        WriteOrders(orders);
    }
    if (!pending) Back("OnPurchaseResult", product + "|" + result + "|" + order);
    return {};
}

// Reports each open order as paid, including those whose result the game has already had. The same
// order therefore comes again with each query until it is acknowledged, and the receiver has to
// cope with repeats.
Host::Value QueryPurchases(const Args&) {
    for (const auto& [order, product] : ReadOrders().open) Back("OnPurchaseResult", product + "|0|" + order);
    return {};
}

Host::Value AcknowledgePurchase(const Args& args) {
    Orders orders = ReadOrders();
    // An unknown order id removes nothing. The counter is written back unchanged, so the numbering
    // goes on.
    std::erase_if(orders.open, [&](const auto& o) { return o.first == Text_Host(args, 0); });
    WriteOrders(orders);
    return {};
}

std::optional<int64_t> FreeBytes() {
    // Once the setting is there it decides alone: a text that is not a whole number, or a negative
    // one, gives no value and does not fall back to the real disk.
    if (ProgramSettings::Has("free_disk_space")) {
        std::string text = ProgramSettings::GetString("free_disk_space");
        int64_t bytes = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), bytes);
        if (ec != std::errc() || end != text.data() + text.size() || bytes < 0) return std::nullopt;
        return bytes;
    }
    struct statvfs fs {};
    if (statvfs(Paths::DataFolder().c_str(), &fs) != 0) return std::nullopt;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. Both are widened
    // before the product, so large disks do not overflow a 32-bit type.
    return static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
}

const std::string kDefaultPlatformInfo =
    R"({"model":"Longshot Desktop","osVersion":"Linux","region":"US","manufacturer":"Longshot"})";

using Table = std::map<std::string, std::map<std::string, Method>>;

// Built once, at the first call. The entries hold functions and not values, so a setting changed
// later still shows in the next answer.
const Table& Methods() {
    static const Table table = [] {
        Table t;
        auto& activity = t[Host::kActivity];
        for (const char* name :
             {"startActivity", "HideSplash", "ShootVibrate", "loadADRewardVideo", "loadADInterstitialVideo",
              "loadADInterstitialStatic", "addDesignEventWithEventId", "addProgressionEvent", "addResourceEvent",
              "Post", "FacebookShare"})
            activity[name] = {Nothing};
        // The number is the position of the argument to hide, counted from 0: the second one here,
        // the first one for "OnEvent".
        activity["TraceEvent"] = {Nothing, {1}};
        activity["OnEvent"] = {Nothing, {0}};
        activity["getPackageName"] = {[](const Args&) -> Host::Value { return PackageName(); }};
        activity["getPlatformInfo"] = {[](const Args&) -> Host::Value {
            return ProgramSettings::GetString("platform_info", kDefaultPlatformInfo);
        }};
        activity["GetBangInfo"] = {[](const Args&) -> Host::Value {
            Back("SetBang", ProgramSettings::GetString("notch", "false|0"));
            return {};
        }};
        activity["OpenInput"] = {[](const Args&) -> Host::Value {
            Back("OnInputShowChange", "true");
            return {};
        }};
        // The price goes out twice, as the return value and in a callback of the form "id|price".
        activity["GetDetailes"] = {[](const Args& args) -> Host::Value {
            std::string price = ProgramSettings::GetString("price." + Text_Host(args, 0));
            Back("ProductDetailes", Text_Host(args, 0) + "|" + price);
            return price;
        }};
        activity["OpenEmail"] = {[](const Args&) -> Host::Value { return true; }};
        activity["OpenAPPMarket"] = {[](const Args&) -> Host::Value { return true; }};
        activity["GetFreeDiskSpace"] = {[](const Args&) -> Host::Value {
            auto bytes = FreeBytes();
            if (!bytes) throw HostError("GetFreeDiskSpace: the file system cannot be read");
            return *bytes;
        }};
        activity["IsLogined"] = {
            [](const Args&) -> Host::Value { return ProgramSettings::GetBool("signed_in"); }};
        // Shared by both login methods. The setting is read at the call, so a test can let one
        // attempt fail and the next succeed.
        auto login = [](const Args&) -> Host::Value {
            Back(ProgramSettings::GetBool("signed_in") ? "LoginSuccessCallBack" : "LoginFailCallBack");
            return {};
        };
        activity["Login"] = {login};
        activity["HandLogin"] = {login};
        // Only a Bytes argument replaces the stored text, and the download below hands that text
        // back. It lives in memory, so it ends with the run or at Reset.
        activity["SaveGameDataToServer"] = {[](const Args& args) -> Host::Value {
            if (!args.empty())
                if (auto* bytes = std::get_if<Host::Bytes>(&args[0])) St_Host().savedGame = bytes->utf8;
            Back("SaveFileSuccessCallBack", "ok");
            return {};
        }};
        activity["GetGameDataFromServer"] = {[](const Args&) -> Host::Value {
            Back("DownloadRecordFileSuccessCallBack", St_Host().savedGame);
            return {};
        }};
        // The cast picks the 32-bit alternative of the value, which is the one CallInt asks for.
        activity["rewardVideoEnable"] = {
            [](const Args&) -> Host::Value { return int32_t(ProgramSettings::GetInt("ad_video_ready", 1)); }};
        activity["showADRewardVideo"] = {[](const Args&) -> Host::Value {
            PlayRewardVideo();
            return {};
        }};
        // Play and close are queued together, so both arrive in the same delivery.
        activity["showADInterstitial"] = {[](const Args&) -> Host::Value {
            Back("UIThread_OnInterstitialPlay");
            Back("UIThread_AdmobInterstitialClose");
            return {};
        }};
        activity["Purchase"] = {Purchase};
        activity["QueryPurchases"] = {QueryPurchases};
        activity["AcknowledgePurchase"] = {AcknowledgePurchase};

        auto& common = t[Host::kCommonClass];
        common["CheckAppInstalled"] = {Nothing};
        common["RevocationUMP"] = {Nothing};
        common["GetServerUrl"] = {
            [](const Args&) -> Host::Value { return ProgramSettings::GetString("download_url"); }};
        common["GetArea"] = {
            [](const Args&) -> Host::Value { return ProgramSettings::GetString("region", "en_US"); }};
        common["ShowProtocol"] = {
            [](const Args&) -> Host::Value { return ProgramSettings::GetBool("show_protocol"); }};
        common["IsEU"] = {[](const Args&) -> Host::Value {
            Back("IsEU", ProgramSettings::GetBool("is_eu") ? "true" : "false");
            return {};
        }};

        auto& plugin = t[Host::kAnalyticsPlugin];
        for (const char* name : {"Init", "OnEvent", "OnEventValue", "OnLogin", "OnUserSign", "OnStageSuc",
                                 "OnRewardVideoWatched", "OnInterstitialWatched"})
            plugin[name] = {Nothing};

        auto& packages = t["packageManager"];
        // The version setting belongs to the game's own package; other installed ones report 1. A
        // package that is not installed is a HostError, which getPackageVersionCode turns into an
        // empty result.
        packages["getPackageInfo"] = {[](const Args& args) -> Host::Value {
            const std::string name = Text_Host(args, 0);
            if (!Installed(name)) throw HostError("getPackageInfo: " + name + " is not installed");
            if (name != PackageName()) return int32_t(1);
            return int32_t(ProgramSettings::GetInt("version_code", 1));
        }};
        // A package that is not installed gets an empty value here and no error, and the wrapper
        // tells the two cases apart by looking for a text.
        packages["getLaunchIntentForPackage"] = {[](const Args& args) -> Host::Value {
            const std::string name = Text_Host(args, 0);
            if (!Installed(name)) return {};
            return "launch:" + name;
        }};
        return t;
    }();
    return table;
}

// The way of each call into the host. The method must be in the table even when a handler or an
// answer is set for it, as those are looked up only after the table. Failing marks, handlers and
// answers go by the method name alone: one set for "OnEvent" acts on the activity and on the
// analytics plugin alike.
Host::Value Run_Host(const std::string& target, const std::string& method, const Args& args) {
    const auto& table = Methods();
    auto t = table.find(target);
    const Method* m = nullptr;
    if (t != table.end())
        if (auto found = t->second.find(method); found != t->second.end()) m = &found->second;
    // Noted before any check, so calls that fail are in the trace and the records too.
    Note_Host(target, method, args, m ? m->secretArgs : std::vector<size_t>{});
    // Always throws, so past the two checks below `m` is not null.
    auto fail = [&](const std::string& why) {
        Trace::Line("host", target + "." + method + " failed: " + why);
        throw HostError(target + "." + method + ": " + why);
    };
    if (t == table.end()) fail("no such object");
    if (!m) fail("no such method");
    auto& s = St_Host();
    // Failure is tested ahead of handlers and answers, so a test can break a method for a while
    // without removing its handler.
    if (s.failing.count(method) || InList(ProgramSettings::GetString("host_fail"), method)) fail("set to fail");
    if (auto h = s.handlers.find(method); h != s.handlers.end()) return h->second(args);
    if (auto a = s.answers.find(method); a != s.answers.end()) return a->second;
    try {
        return m->answer(args);
    } catch (const HostError& e) {
        // Built-ins throw without a trace line of their own. It is added here, and the plain
        // rethrow keeps the error as it was.
        Trace::Line("host", target + "." + method + " failed: " + e.what());
        throw;
    }
}

// Asks for the exact type, with one exception: a 32-bit answer is accepted where a 64-bit one is
// wanted, as no value is lost. The other way round throws, so CallInt refuses an int64_t even if
// it holds 5.
template <class T>
T As(const Host::Value& v, const std::string& target, const std::string& method, const char* type) {
    if (auto* x = std::get_if<T>(&v)) return *x;
    if constexpr (std::is_same_v<T, int64_t>)
        if (auto* x = std::get_if<int32_t>(&v)) return *x;
    throw HostError(target + "." + method + ": the answer is not " + type);
}

// Exists for its side effect: its initialiser registers the script command when the program loads,
// before any script is read. The first function runs the command, the second checks its arguments.
const bool hostCommand = [] {
    // "host <callback> [text]": a callback from the host to "UACommunication".
    Script::RegisterCommand(
        "host",
        [](const std::vector<std::string>& args, std::string& why) {
            if (args.empty()) {
                why = "no callback name";
                return false;
            }
            // The outcome is read without a size test, relying on the check function, which
            // accepts "video" only with an outcome behind it.
            if (args[0] == "video") {
                // "host video <outcome> [seconds]": how the next rewarded videos play.
                ProgramSettings::Set("ad_video_outcome", args[1]);
                // With no seconds given, the length set earlier stays in force.
                if (args.size() > 2) ProgramSettings::Set("ad_video_seconds", args[2]);
                return true;
            }
            // The text as written, its blanks kept.
            Host::SendCallback(Host::kReceiver, args[0], Script::Text());
            return true;
        },
        [](const std::vector<std::string>& args, std::string& why) {
            if (!args.empty() && args[0] == "video") {
                static const std::set<std::string> outcomes{"reward", "close_early", "no_fill", "reward_twice"};
                // A video plays for at most ten minutes: a longer one would stall the run.
                if (args.size() >= 2 && args.size() <= 3 && outcomes.count(args[1]) &&
                    (args.size() == 2 || Script::Decimal(args[2], 0, 600)))
                    return true;
                why = "expected 'host video reward|close_early|no_fill|reward_twice [seconds]', "
                      "seconds a plain decimal from 0 to 600";
                return false;
            }
            // Any other callback name passes, as a receiver without such a method cannot be known
            // here.
            if (!args.empty()) return true;
            why = "expected 'host <callback> [text]'";
            return false;
        },
        Script::Kind::Input,
        // After a callback's name the line is its text, taken as written, a "#" in it too.
        [](size_t index, const std::string& word) { return index == 0 && word != "video"; });
    return true;
}();

}  // namespace

Host::Value Host::Invoke(const std::string& target, const std::string& method,
                         const std::vector<Host::Value>& args) {
    return Run_Host(target, method, args);
}

Host::Value Host::InvokeStatic(const std::string& target, const std::string& method,
                               const std::vector<Host::Value>& args) {
    return Run_Host(target, method, args);
}

void Host::CallVoid(const std::string& target, const std::string& method,
                    const std::vector<Host::Value>& args) {
    Run_Host(target, method, args);
}

bool Host::CallBool(const std::string& target, const std::string& method,
                    const std::vector<Host::Value>& args) {
    return As<bool>(Run_Host(target, method, args), target, method, "a bool");
}

int32_t Host::CallInt(const std::string& target, const std::string& method,
                      const std::vector<Host::Value>& args) {
    return As<int32_t>(Run_Host(target, method, args), target, method, "an int");
}

int64_t Host::CallLong(const std::string& target, const std::string& method,
                       const std::vector<Host::Value>& args) {
    return As<int64_t>(Run_Host(target, method, args), target, method, "a long");
}

std::string Host::CallString(const std::string& target, const std::string& method,
                             const std::vector<Host::Value>& args) {
    return As<std::string>(Run_Host(target, method, args), target, method, "a text");
}

std::string Host::ToText(const Host::Value& value) {
    struct {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(float f) const {
            // to_chars writes the shortest text that reads back as the same float, so 0.1f shows
            // as "0.1"; 32 characters are enough for any float.
            char buf[32];
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
            return std::string(buf, end);
        }
        std::string operator()(const std::string& s) const { return s; }
        // Only the size is shown, which keeps whole saved games out of the trace and the call
        // records.
        std::string operator()(const Bytes& b) const { return "(" + std::to_string(b.utf8.size()) + " bytes)"; }
    } text;
    return std::visit(text, value);
}

namespace {
// Adds the delivery to the frame loop at the first callback sent. The flag keeps a second send
// from adding it again.
void Hook() {
    auto& s = St_Host();
    if (s.hooked) return;
    s.hooked = true;
    Engine::AddSystem(Engine::Pass::FrameStart, [] { Host::DeliverCallbacks(); });
}
}  // namespace

void Host::SendCallback(const std::string& object, const std::string& method, const std::string& text) {
    Hook();
    St_Host().pending.push_back({object, method, text});
}

void Host::SendCallbackAfter(double seconds, const std::string& object, const std::string& method,
                             const std::string& text) {
    Hook();
    // The due time is fixed at sending and looked at once per delivery, so the callback arrives at
    // the first delivery at or after it, not at the exact moment.
    St_Host().timed.push_back({Time::realtimeAsDouble() + seconds, {object, method, text}});
}

void Host::DeliverCallbacks() {
    auto& s = St_Host();
    // Timed ones whose real time has come join the queue in send order.
    const double now = Time::realtimeAsDouble();
    for (auto it = s.timed.begin(); it != s.timed.end();) {
        if (it->first > now) {
            ++it;
            continue;
        }
        s.pending.push_back(it->second);
        it = s.timed.erase(it);
    }
    std::vector<Callback> due;
    // The queue is emptied before any receiver runs. A callback sent by a receiver lands in the
    // fresh queue and waits for the next delivery, so the loop never walks a vector that is
    // growing and two callbacks that trigger each other cannot hold up the frame.
    due.swap(s.pending);
    for (auto& callback : due) {
        Trace::Line("host", "callback " + Trace::Summary(callback.object + "." + callback.method, Redact(callback.text)));
        // Recorded before the receiver is looked up, so a callback dropped for want of an object
        // is in the list as well.
        if (keepingRecords_Host) s.delivered.push_back(callback);
        // Looked up anew for each callback, because the one before may have created or removed the
        // object.
        SceneObject* receiver = SceneObject::Find(callback.object);
        if (!receiver) {
            Trace::Line("host", "callback " + callback.method + " dropped: no object " + callback.object);
            continue;
        }
        // The text travels as a std::string inside std::any, so the receiving method has to take
        // out exactly that type.
        receiver->SendMessageWith(callback.method, std::any(callback.text));
    }
}

// Timed callbacks are not in this list until a delivery finds them due.
const std::vector<Host::Callback>& Host::PendingCallbacks() {
    return St_Host().pending;
}
const std::vector<Host::Callback>& Host::DeliveredCallbacks() {
    return St_Host().delivered;
}

// Replaces an earlier answer for the name. A handler set for the same name goes first and hides
// it.
void Host::SetAnswer(const std::string& method, Host::Value answer) {
    St_Host().answers[method] = std::move(answer);
}
void Host::SetHandler(const std::string& method, Handler handler) {
    St_Host().handlers[method] = std::move(handler);
}

void Host::SetFailing(const std::string& method, bool failing) {
    if (failing)
        St_Host().failing.insert(method);
    else
        St_Host().failing.erase(method);
}

void Host::AddSecret(const std::string& value) {
    if (!value.empty()) St_Host().secrets.insert(value);
}

// `hooked` is carried over, since the frame loop's system is not removed here and a cleared flag
// would add a second one. The orders file and the record switch stay as they are.
void Host::Reset() {
    auto& s = St_Host();
    bool hooked = s.hooked;
    s = State_Host{};
    s.hooked = hooked;
}

// --- fixed calls ---

std::string Host::GetServerUrl() { return CallString(kCommonClass, "GetServerUrl"); }

// Empty for every HostError: an unreadable disk, a method set to fail, or a set answer of the
// wrong type.
std::optional<int64_t> Host::GetFreeDiskSpace() {
    try {
        return CallLong(kActivity, "GetFreeDiskSpace");
    } catch (const HostError&) {
        return std::nullopt;
    }
}

std::string Host::getPackageName() { return CallString(kActivity, "getPackageName"); }

std::optional<int32_t> Host::getPackageVersionCode(const std::string& packageName) {
    try {
        // The built-in reads only the name; the 0 just fills the second place of the call.
        return CallInt("packageManager", "getPackageInfo", {packageName, int32_t(0)});
    } catch (const HostError&) {
        return std::nullopt;
    }
}

// Unlike the version query this catches nothing, so a method set to fail throws through to the
// caller.
std::optional<std::string> Host::getLaunchIntentForPackage(const std::string& packageName) {
    Host::Value v = Invoke("packageManager", "getLaunchIntentForPackage", {packageName});
    if (auto* intent = std::get_if<std::string>(&v)) return *intent;
    return std::nullopt;
}

void Host::startActivity(const std::string& intent) { CallVoid(kActivity, "startActivity", {intent}); }

const std::vector<Host::Call>& Host::Calls() {
    return St_Host().calls;
}

// Counts by method name over all targets. With records off there is nothing to count and the
// result is 0.
int Host::CallCount(const std::string& method) {
    int n = 0;
    for (auto& call : St_Host().calls) n += call.method == method;
    return n;
}

void Host::ClearCalls() {
    // The delivered callbacks are kept; only KeepRecords(false) and Reset drop them.
    St_Host().calls.clear();
}

// Off at the start, so long runs do not pile up records; a test switches it on before the calls it
// wants to see. Switching it off drops what was gathered.
void Host::KeepRecords(bool on) {
    keepingRecords_Host = on;
    if (!on) {
        St_Host().calls = {};
        St_Host().delivered = {};
    }
}

}  // namespace engine
