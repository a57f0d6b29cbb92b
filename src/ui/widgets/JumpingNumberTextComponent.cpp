/*
 * Rolls a number towards a target by a fixed step per tick. Change works out the step and restarts
 * the DoJumpNumber routine, which advances _curNumber and passes its text to SetNumber. SetNumber
 * animates the columns whose character differs and swaps their visible and spare cells. Text is
 * laid out from the left, one character per column, and characters beyond the last cell are not
 * shown.
 */
#include "ui/widgets/JumpingNumberTextComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Debug.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace {
const bool registered_JumpingNumberTextComponent =
    engine::ComponentRegistry::Register<JumpingNumberTextComponent>("JumpingNumberTextComponent");

std::string CharAt(const std::string& text, size_t i) {
    return i < text.size() ? text.substr(i, 1) : std::string();
}
}  // namespace

JumpingNumberTextComponent::JumpingNumberTextComponent() {
    // Change starts and stops the routine by this name, so the strings must agree.
    RegisterRoutine("DoJumpNumber", [this] { return DoJumpNumber(); });
}

void JumpingNumberTextComponent::Awake() {
    if (_numbers.empty() || _unactiveNumbers.empty()) {
        Debug::LogError("[JumpingNumberTextComponent] 还未设置Text组件!");
        return;
    }
    // The cell height is the distance a digit travels in a roll; it stays 0 when the first cell is
    // missing.
    if (_numbers[0])
        if (auto* r = _numbers[0]->GetComponent<engine::RectTransform>()) _numberSize = r->rect().size();
}

void JumpingNumberTextComponent::Serialize(engine::Fields& f) {
    f.RefList("_numbers", _numbers);
    f.RefList("_unactiveNumbers", _unactiveNumbers);
    f.Field("_duration", _duration);
    f.Field("_rollingDuration", _rollingDuration);
    f.Field("_delay", _delay);
}

// --- numbers ---

std::string JumpingNumberTextComponent::ChangeToStringFromLong(int64_t num) {
    // Integer division cuts instead of rounding, so the short form never overstates: 12,399,999
    // gives 123, then 12.3M, and 1,234,567 gives 12345, then 1234.5K.
    if (num > 9'999'999) return engine::Format::General(static_cast<float>(num / 100'000) / 10.0f) + "M";
    if (num >= 1'000'000) return engine::Format::General(static_cast<float>(num / 100) / 10.0f) + "K";
    return std::to_string(num);
}

int32_t JumpingNumberTextComponent::CorrectSpeed(int32_t n) {
    std::string digits = std::to_string(n);
    std::replace(digits.begin(), digits.end(), '0', '1');
    // Parsed as 64 bits because the replacement can leave the int32 range: 2,090,000,000 becomes
    // 2,191,111,111 and is then clamped.
    const int64_t corrected = std::stoll(digits);
    return static_cast<int32_t>(std::clamp<int64_t>(corrected, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void JumpingNumberTextComponent::number(int64_t value) {
    if (value != _toNumber) Change(_curNumber, value);
}

// --- jumping ---

void JumpingNumberTextComponent::Change(int64_t from, int64_t to) {
    // Compares the displayed texts, not the values: 12,300,000 and 12,399,999 both read 12.3M, so
    // there is nothing to roll.
    if (ChangeToStringFromLong(from) == ChangeToStringFromLong(to)) return;
    if (_isJumping && from == _fromNumber && to == _toNumber) return;
    const bool sameWay = (to - from >= 1 && _different > 0) || (to - from < 0 && _different < 0);
    if (_isJumping && from == _toNumber && sameWay) {
        // Extending keeps _curNumber, so the display goes on from where it is, while the step is
        // computed over the whole distance from the first start.
        from = _fromNumber;
    } else {
        _curNumber = _fromNumber = from;
    }
    _toNumber = to;
    _different = static_cast<float>(to - from);
    // With the defaults this is 1.5 / 0.7, about 2.14 steps. A jump from 0 to 100 gets ceil(46.7)
    // = 47 and shows 47, 94, 100.
    const float steps = _duration * (1 / _rollingDuration);
    const double raw = std::ceil(_different / steps);
    const double clamped =
        std::clamp<double>(raw, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    _speed = CorrectSpeed(static_cast<int32_t>(clamped));
    if (_speed == 0) _speed = _different > 0 ? 1 : -1;
    SetNumber(ChangeToStringFromLong(_curNumber), false);
    _isJumping = true;
    // Without the stop, two routines would advance _curNumber at once.
    StopCoroutine("DoJumpNumber");
    StartCoroutine("DoJumpNumber");
}

engine::Routine JumpingNumberTextComponent::DoJumpNumber() {
    while (true) {
        // Clamping to the target makes the last step land on it exactly, which the equality test
        // below relies on.
        if (_speed >= 1)
            _curNumber = std::min(_curNumber + _speed, _toNumber);
        else if (_speed < 0)
            _curNumber = std::max(_curNumber + _speed, _toNumber);
        SetNumber(ChangeToStringFromLong(_curNumber), true);
        if (_curNumber == _toNumber) {
            // Cleared before the callback, so a Change made from OnComplete counts as a new jump.
            _isJumping = false;
            if (OnComplete) OnComplete();
            co_return;
        }
        co_await engine::WaitSeconds(_rollingDuration);
    }
}

void JumpingNumberTextComponent::SetY(engine::Text* cell, float x, float y) {
    if (!cell) return;
    engine::Vector3 p = cell->transform().localPosition();
    cell->transform().setLocalPosition({x, y, p.z});
}

void JumpingNumberTextComponent::SetNumber(const std::string& text, bool isTween) {
    if (!isTween) {
        for (size_t i = 0; i < _numbers.size(); ++i)
            if (_numbers[i]) _numbers[i]->setText(CharAt(text, i));
        return;
    }
    // Finishes the previous roll first, so no old tween still moves a cell that is about to be
    // placed.
    for (auto& tween : _tweener)
        if (tween && tween->IsActive()) tween->Complete();
    _tweener.clear();
    const bool up = _speed >= 1;
    const float away = up ? _numberSize.y : -_numberSize.y;  // where the leaving digit goes
    const size_t columns = std::min(_numbers.size(), _unactiveNumbers.size());
    for (size_t i = 0; i < columns; ++i) {
        engine::Text* shown = _numbers[i].get();
        engine::Text* spare = _unactiveNumbers[i].get();
        if (!shown || !spare) continue;
        const float x = shown->transform().localPosition().x;
        spare->setText(CharAt(text, i));
        SetY(spare, x, -away);
        SetY(shown, x, 0);
        // An unchanged character stays put, and its cells are not swapped.
        if (shown->text() == spare->text()) continue;
        const float delay = _delay * static_cast<float>(i);
        // The delay is taken off the length so that all columns finish together: column 3 starts
        // 0.024 s late and runs 0.676 s of 0.7 s.
        const float length = _rollingDuration - delay;
        _tweener.push_back(engine::Tweens::LocalMoveY(shown->transform(), away, length)->SetDelay(delay));
        _tweener.push_back(engine::Tweens::LocalMoveY(spare->transform(), 0, length)->SetDelay(delay));
        // From here _numbers holds the arriving cell, which the next step must treat as the
        // visible one.
        std::swap(_numbers[i], _unactiveNumbers[i]);
    }
}

void JumpingNumberTextComponent::ShowNumWitoutJump(int64_t num) {
    const std::string text = ChangeToStringFromLong(num);
    for (size_t i = 0; i < _numbers.size(); ++i) {
        engine::Text* shown = _numbers[i].get();
        if (!shown) continue;
        shown->setText(CharAt(text, i));
        SetY(shown, shown->transform().localPosition().x, 0);
    }
    for (size_t i = 0; i < _unactiveNumbers.size(); ++i)
        if (_unactiveNumbers[i]) _unactiveNumbers[i]->setText(CharAt(text, i));
}

void JumpingNumberTextComponent::OnFinish() {
    // Plain digits, not the short form used while rolling.
    const std::string text = std::to_string(_toNumber);
    for (auto* cells : {&_numbers, &_unactiveNumbers})
        for (size_t i = 0; i < cells->size(); ++i) {
            engine::Text* cell = (*cells)[i].get();
            if (!cell) continue;
            cell->setText(CharAt(text, i));
            SetY(cell, cell->transform().localPosition().x, 0);
        }
}
