#pragma once
// A remaining-time text: counts down whole seconds on game time, redraws each second in one of
// four formats and calls back once when it reaches zero.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

enum class TimeDisplayType { h_m_s = 0, d = 1, d_h_m_s = 2, d_h_m = 3 };

class TimeCountDown : public engine::Behaviour {
public:
    using DoneDelegate = std::function<void()>;

    // --- starting ---
    // From a start (Unix seconds, server-corrected) and a duration.
    void Init(int64_t since1970SecUtc, double expireSec, TimeDisplayType type, DoneDelegate dg);
    void Reset(int64_t since1970SecUtc, double expireSec, TimeDisplayType type, DoneDelegate dg);
    // Less than a second left with a callback: the callback runs at once and nothing is drawn.
    void InitWithRemainSec(double remainSec, TimeDisplayType type, DoneDelegate dg);
    void ResetWithRemainSec(double remainSec, TimeDisplayType type, DoneDelegate dg);

    // --- words and callback ---
    void SetPreWord(const std::string& word) { _preWord = word; }
    void SetSufWord(const std::string& word) { _sufWord = word; }
    void SetDoneDelegate(DoneDelegate dg) { _delegate = std::move(dg); }

    // --- state ---
    bool IsCountdown() const { return _isCountdown; }
    void IsCountdown(bool on) { _isCountdown = on; }
    bool IsDone() const { return _ts.ticks <= 0; }
    float LastTime() const { return _lastTime; }
    void LastTime(float t) { _lastTime = t; }
    engine::TimeSpan Remaining() const { return _ts; }
    void Subtract(double sec);

    // Writes the formatted time to the text.
    void DisplayTime();
    // The time left in the display type's format, words included.
    std::string FormatTime() const;

    void Update() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> _txt;

private:
    bool _isCountdown = false;
    engine::TimeSpan _ts;  // time left
    float _lastTime = 0;   // game seconds gathered toward the next whole second
    TimeDisplayType _displayType = TimeDisplayType::h_m_s;
    DoneDelegate _delegate;
    std::string _preWord, _sufWord;  // put before and after the time
};
