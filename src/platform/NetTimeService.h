#pragma once
// The server time, fetched once per run right after start-up and handed to TimeUtil, which then
// corrects the device clock by the difference. Askers are answered at once when the fetch has
// ended, or queued until it does; listeners are told once at its success. A failed request is
// retried every second; after five failures the fetch gives up for the run.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

class NetTimeService {
public:
    using TextCallback = std::function<void(const std::string&)>;

    // An asker waiting for the end of the fetch; an answered waiter has both callbacks cleared.
    struct TimeWaiter {
        TextCallback Action_Suc;
        TextCallback Action_Fail;
    };

    static NetTimeService& Instance();

    // Starts the fetch routine on the app root; once per run.
    void Init();

    // --- asking ---
    // The corrected current time ("en-us" general form) once the fetch succeeded; the empty
    // failure text once it failed; queued while it runs; "no net" at once without a network.
    void GetNetTime(TextCallback SucceTime, TextCallback FailTime);
    // `success` is told the server's time text at the fetch's success (at once, with the corrected
    // time, when it has already succeeded).
    void RegSuccessNotify(TextCallback success);
    // One GET of the time endpoint with a 10 s time-out: the body of a 2xx answer, or the reason.
    void GetNetTimeReal(TextCallback SucceTime, TextCallback FailTime);

    // One fetch on its own, the wait indicator hidden at its end: a usable time sets the clock
    // and goes to `SucceTime`; anything else hands the body (or the reason) to `FailTime`.
    void GetDateTimeReal(TextCallback SucceTime, TextCallback FailTime);

    // The time endpoint: the setting "server_time_url" followed by "/ServerTime/"; empty when unset.
    static std::string EndpointUrl();

    // --- state ---
    int _repeatTime = 5;     // failed requests still allowed
    bool _isGetting = false;  // the fetch has ended
    bool _isSuc = false;      // ... with a usable time
    const std::string _failMsg;  // what late askers are told after a failed fetch
    std::vector<TimeWaiter> mTimeWaiters;
    std::vector<TextCallback> mActionWaitSuc;

private:
    NetTimeService() = default;
    engine::Routine IE_GetNetTime();
    void OnRequestSuccess(const std::string& body);
    void OnRequestFail(const std::string& error);
    // Waiters with a failure callback are told and dropped; the others stay queued.
    void FailWaiters(const std::string& text);
    static std::string CorrectedNow();
};
