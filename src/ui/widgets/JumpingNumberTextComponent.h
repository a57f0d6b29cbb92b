#pragma once
// A number that rolls to a new value digit by digit: every column has a visible cell and a spare
// one; on each step the spare cell brings the new digit in from below (counting up) or above
// (counting down) while the old one leaves. A jump takes about `_duration` seconds in steps of
// `_rollingDuration`; large numbers show in their short form (1234.5K, 12.3M). Game time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/Text.h"

class JumpingNumberTextComponent : public engine::Behaviour {
public:
    JumpingNumberTextComponent();

    // --- jumping ---
    // Rolls from `from` to `to`; a change in the same direction while jumping extends the jump.
    void Change(int64_t from, int64_t to);
    // Shows `num` at once; the jump state is left alone.
    void ShowNumWitoutJump(int64_t num);
    void SetNumber(const std::string& text, bool isTween);
    // Both cell sets at rest on the target's plain digits.
    void OnFinish();
    void TestChange() { Change(0, 775621); }

    // --- numbers ---
    static std::string ChangeToStringFromLong(int64_t num);
    // Every decimal digit 0 becomes 1 (2050 -> 2151), so no step leaves a column standing.
    static int32_t CorrectSpeed(int32_t n);

    // --- properties ---
    float duration() const { return _duration; }
    void duration(float d) { _duration = d; }
    float different() const { return _different; }
    int64_t number() const { return _toNumber; }
    void number(int64_t value);
    int64_t curNumber() const { return _curNumber; }
    bool isJumping() const { return _isJumping; }
    int32_t speed() const { return _speed; }

    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    std::function<void()> OnComplete;  // when a jump reaches its target

    // --- set on the template ---
    std::vector<engine::Ref<engine::Text>> _numbers;          // visible digit cells, left to right
    std::vector<engine::Ref<engine::Text>> _unactiveNumbers;  // the spare cell of each column
    float _duration = 1.5f;                                   // seconds of a whole jump
    float _rollingDuration = 0.7f;                            // seconds of one step, and between steps
    float _delay = 0.008f;                                    // extra start delay per column

private:
    engine::Routine DoJumpNumber();
    static void SetY(engine::Text* cell, float x, float y);

    int32_t _speed = 0;                 // added per step; negative when counting down
    engine::Vector2 _numberSize{0, 0};  // size of the first digit cell
    int64_t _curNumber = 0, _fromNumber = 0, _toNumber = 0;
    std::vector<engine::TweenPtr> _tweener;  // the running roll tweens
    bool _isJumping = false;
    float _different = 0;  // target minus start of the jump
};
