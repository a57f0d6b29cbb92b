/*
 * The starting methods all end in ResetWithRemainSec, which stores the time left, draws it and
 * keeps the callback. Update then gathers frame time, takes off a second whenever one is full and
 * redraws. Once nothing is left, it releases the callback, stops counting and calls it.
 */
#include "ui/widgets/TimeCountDown.h"

#include "common/TimeUtil.h"
#include "core/Assert.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace {
const bool registered_TimeCountDown = engine::ComponentRegistry::Register<TimeCountDown>("TimeCountDown");

std::string Two_TimeCountDown(int64_t v) {
    return engine::Format::Padded(v, 2);
}

std::string Localized(const std::string& key, int64_t value) {
    return Assert::Format(Wexlo::Localization::GetText(key), {std::to_string(value)});
}
}  // namespace

void TimeCountDown::Init(int64_t since1970SecUtc, double expireSec, TimeDisplayType type, DoneDelegate dg) {
    Reset(since1970SecUtc, expireSec, type, std::move(dg));
}

void TimeCountDown::Reset(int64_t since1970SecUtc, double expireSec, TimeDisplayType type, DoneDelegate dg) {
    const double remain = TimeUtil::GetRemainTimeWithSince1970SecUtc(since1970SecUtc, expireSec);
    // The fraction is dropped: 59.8 seconds left starts at 59.
    ResetWithRemainSec(static_cast<double>(static_cast<int64_t>(remain)), type, std::move(dg));
}

void TimeCountDown::InitWithRemainSec(double remainSec, TimeDisplayType type, DoneDelegate dg) {
    ResetWithRemainSec(remainSec, type, std::move(dg));
}

void TimeCountDown::ResetWithRemainSec(double remainSec, TimeDisplayType type, DoneDelegate dg) {
    // Dropped first, so the callback of the previous countdown cannot fire for the new one.
    _delegate = nullptr;
    _isCountdown = true;
    if (remainSec < 1 && dg) {
        // Nothing is left of a countdown that was running: it must not go on redrawing.
        _ts = engine::TimeSpan::FromSeconds(0);
        _lastTime = 0;
        // Called last, because the callback may start this countdown again.
        dg();
        return;
    }
    _ts = engine::TimeSpan::FromSeconds(remainSec);
    _displayType = type;
    DisplayTime();
    _delegate = std::move(dg);
}

void TimeCountDown::Subtract(double sec) {
    _ts.ticks -= engine::TimeSpan::FromSeconds(sec).ticks;
}

void TimeCountDown::Update() {
    if (!_isCountdown) return;
    if (IsDone()) {
        // Without a callback a finished countdown stays switched on, so one set later through
        // SetDoneDelegate still fires on the next update.
        if (!_delegate) return;
        // Moved out and cleared before the call: if the callback starts a new countdown, nothing
        // here overwrites its state afterwards.
        DoneDelegate done = std::move(_delegate);
        _delegate = nullptr;
        _isCountdown = false;
        done();
        return;
    }
    _lastTime += engine::Time::deltaTime();
    if (_lastTime >= 1) {
        Subtract(1);
        DisplayTime();
        _lastTime = 0;
    }
}

void TimeCountDown::DisplayTime() {
    if (_txt) _txt->setText(FormatTime());
}

std::string TimeCountDown::FormatTime() const {
    constexpr int64_t second = engine::TimeSpan::TicksPerSecond;
    const int64_t days = _ts.Days();
    // Hours are kept whole for the format without days: 93784 seconds reads 26:03:04 there, and
    // 1day 02:03:04 in the format with days.
    const int64_t totalHours = _ts.ticks / (3600 * second);
    const int64_t hours = totalHours % 24;
    const int64_t minutes = (_ts.ticks / (60 * second)) % 60;
    const int64_t seconds = (_ts.ticks / second) % 60;
    switch (_displayType) {
        case TimeDisplayType::h_m_s:
            return _preWord + Two_TimeCountDown(totalHours) + ":" + Two_TimeCountDown(minutes) + ":" +
                   Two_TimeCountDown(seconds) + _sufWord;
        case TimeDisplayType::d:
            // The started day counts, so five hours left reads 1 and a day and a half reads 2.
            return _preWord + std::to_string(days + 1) + _sufWord;
        case TimeDisplayType::d_h_m_s:
            return _preWord + std::to_string(days) + "day " + Two_TimeCountDown(hours) + ":" +
                   Two_TimeCountDown(minutes) + ":" + Two_TimeCountDown(seconds) + _sufWord;
        case TimeDisplayType::d_h_m: {
            // Under a minute still reads as one minute, never as nothing left.
            const int64_t shownMinutes = minutes == 0 && seconds > 0 ? 1 : minutes;
            return _preWord + Localized("shop031", days) + Localized("shop032", hours) +
                   Localized("shop033", shownMinutes) + _sufWord;
        }
    }
    return "";
}

void TimeCountDown::Serialize(engine::Fields& f) {
    f.Ref("_txt", _txt);
}
