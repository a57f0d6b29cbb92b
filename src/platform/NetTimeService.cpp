/*
 * Fetches the server's time over HTTP and hands it to TimeUtil. Init starts a coroutine that keeps
 * asking until a readable reply arrives or _repeatTime runs down to 0. Meanwhile GetNetTime queues
 * askers and RegSuccessNotify queues listeners; OnRequestSuccess serves both queues, while a
 * failure answers only askers with a failure callback. Once the loop has ended, GetNetTime answers
 * at once. GetDateTimeReal is a separate single request that sets the clock but touches neither
 * queues nor flags.
 */
#include "platform/NetTimeService.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "app/GameRoot.h"
#include "common/TimeUtil.h"
#include "core/JsonUtil.h"
#include "core/KeptInstance.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/ProgramSettings.h"
#include "platform/LoggedText.h"
#include "platform/NetWorkHttp.h"
#include "ui/popups/HudManager.h"

namespace {

// A time reply is a few dozen bytes; anything near this is no time reply.
constexpr int64_t kTimeReplyLimit = 4096;

bool NetworkReachable() {
    return engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable;
}

// The "data"."currentTime" text of a reply, when it names a readable time.
std::optional<std::string> CurrentTimeOf(const std::string& body) {
    const auto reply = JsonUtil::ParseOutside(body, "server time");
    if (!reply.is_object()) return std::nullopt;
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_object()) return std::nullopt;
    const auto time = data->find("currentTime");
    if (time == data->end()) return std::nullopt;
    std::string text;
    // The time may come as a string or a number; a number is turned into its JSON text, so
    // 1700000000 becomes "1700000000" and both forms pass the same check.
    if (time->is_string())
        text = time->get<std::string>();
    else if (time->is_number())
        text = time->dump();
    else
        return std::nullopt;
    if (!TimeUtil::ParseServerSeconds(text)) return std::nullopt;
    return text;
}

}  // namespace

NetTimeService& NetTimeService::Instance() {
    return FrameWork::KeptInstance<NetTimeService>([] { return new NetTimeService(); });
}

std::string NetTimeService::EndpointUrl() {
    const std::string host = engine::ProgramSettings::GetString("server_time_url");
    if (host.empty()) return "";
    // One trailing slash is cut, so a setting with or without it gives the same address.
    return (host.back() == '/' ? host.substr(0, host.size() - 1) : host) + "/ServerTime/";
}

void NetTimeService::Init() {
    if (GameRoot* root = GameRoot::Instance()) root->StartCoroutine(IE_GetNetTime());
}

engine::Routine NetTimeService::IE_GetNetTime() {
    co_await engine::NextFrame();
    while (_repeatTime > 0) {
        if (!NetworkReachable()) {
            // An offline round lasts 4 seconds and leaves _repeatTime alone, so being offline uses
            // up no attempts.
            FailWaiters("no net");
            co_await engine::WaitSeconds(3);
            co_await engine::WaitSeconds(1);
            continue;
        }
        GetNetTimeReal([this](const std::string& body) { OnRequestSuccess(body); },
                       [this](const std::string& error) { OnRequestFail(error); });
        // Does not wait for the reply: after a second the next request starts, even if the last is
        // still under way. The count falls only when a failure comes in.
        co_await engine::WaitSeconds(1);
    }
    // From here GetNetTime no longer queues askers, since no further request will be started for
    // them.
    _isGetting = true;
    if (!_isSuc) {
        // Askers with a failure callback hear of the end now; the others stay queued for a
        // request still under way, whose late success answers them.
        FailWaiters(_failMsg);
        engine::Trace::Line("net", "server time: gave up, the device clock stays");
    }
}

void NetTimeService::GetNetTimeReal(TextCallback SucceTime, TextCallback FailTime) {
    const std::string url = EndpointUrl();
    if (url.empty()) {
        if (FailTime) FailTime("no time endpoint");
        return;
    }
    // The success callback needs the request to read its status, but the request exists only once
    // Get has returned. The shared slot is filled then, and its weak pointer does not keep the
    // request alive.
    auto request = std::make_shared<std::weak_ptr<engine::WebRequest>>();
    *request = FrameWork::Net::Http::NetWorkHttp::Instance().Get(
        url,
        [request, SucceTime, FailTime](const std::string& body) {
            // Only a 2xx answer carries the time; an error page is a failed attempt.
            auto live = request->lock();
            // If the request is already gone, the status counts as 0 and the reply ends as a
            // failure, "HTTP 0".
            const long status = live ? live->ResponseCode() : 0;
            if (status >= 200 && status < 300) {
                if (SucceTime) SucceTime(body);
            } else if (FailTime) {
                FailTime("HTTP " + std::to_string(status));
            }
        },
        [FailTime](const std::string& error) {
            if (FailTime) FailTime(error);
        },
        10, {}, kTimeReplyLimit);
}

void NetTimeService::GetDateTimeReal(TextCallback SucceTime, TextCallback FailTime) {
    GetNetTimeReal(
        [SucceTime, FailTime](const std::string& body) {
            // Hidden before any callback runs, on both paths, so the wait view goes away even when
            // the reply cannot be used.
            HudManager::Instance().HideWaitViewFull();
            if (const auto text = CurrentTimeOf(body)) {
                TimeUtil::SetServerTs(*text);
                if (SucceTime) SucceTime(*text);
            } else if (FailTime) {
                // The failure text here is the reply's body itself, not an error message.
                FailTime(body);
            }
        },
        [FailTime](const std::string& error) {
            HudManager::Instance().HideWaitViewFull();
            if (FailTime) FailTime(error);
        });
}

void NetTimeService::OnRequestSuccess(const std::string& body) {
    const auto text = CurrentTimeOf(body);
    if (!text) {
        OnRequestFail("no currentTime");
        return;
    }
    // The flags and the clock are set before any callback runs, so a GetNetTime call from inside
    // one is answered at once instead of being queued.
    _isGetting = true;
    _repeatTime = 0;
    _isSuc = true;
    TimeUtil::SetServerTs(*text);
    engine::Trace::Line("net", "server time " + LoggedText::Of("currentTime", *text));
    std::vector<TimeWaiter> waiters;
    // Swapped out first, so a callback that adds to the queue does not disturb the loop over it.
    waiters.swap(mTimeWaiters);
    for (TimeWaiter& waiter : waiters)
        if (waiter.Action_Suc) waiter.Action_Suc(*text);
    std::vector<TextCallback> listeners;
    listeners.swap(mActionWaitSuc);
    for (const TextCallback& listener : listeners) listener(*text);
}

void NetTimeService::OnRequestFail(const std::string& error) {
    FailWaiters(error);
    // A failure that arrives after a success finds 0 and must not push the count below it.
    if (_repeatTime > 0) --_repeatTime;
}

void NetTimeService::FailWaiters(const std::string& text) {
    std::vector<TimeWaiter> kept, failed;
    // Splits the queue before calling anyone, so a failure callback may ask again. Askers without
    // one stay queued in their order.
    for (TimeWaiter& waiter : mTimeWaiters) (waiter.Action_Fail ? failed : kept).push_back(std::move(waiter));
    mTimeWaiters = std::move(kept);
    for (TimeWaiter& waiter : failed) waiter.Action_Fail(text);
}

std::string NetTimeService::CorrectedNow() {
    return engine::Format::GeneralDate(TimeUtil::GetLocalTimeNow(true));
}

void NetTimeService::GetNetTime(TextCallback SucceTime, TextCallback FailTime) {
    // _isGetting turns true when the attempts are over, not while they run. With _isSuc it means a
    // time was received, without it that the loop gave up.
    if (_isGetting && _isSuc) {
        if (SucceTime) SucceTime(CorrectedNow());
    } else if (_isGetting) {
        if (FailTime) FailTime(_failMsg);
    } else if (NetworkReachable()) {
        if (SucceTime || FailTime) mTimeWaiters.push_back({std::move(SucceTime), std::move(FailTime)});
    } else if (FailTime) {
        FailTime("no net");
    }
}

void NetTimeService::RegSuccessNotify(TextCallback success) {
    if (!success) return;
    mActionWaitSuc.push_back(success);
    // A listener that comes after the success is called at once, as the loop starts no more
    // requests that would reach it.
    if (_isSuc) success(CorrectedNow());
}
