#pragma once
// Small helpers of the screens: countdown texts, number lists and price texts of the offers,
// chapter-scaled rewards and the play length of a particle effect.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
namespace Wexlo {
class promotion;
}

class StaticVoidCtrl {
public:
    // --- countdown texts (seconds) ---
    // The hours are those of the day, with one day's 24 added above a day; every part two digits.
    // "hh: mm: ss", "00:mm: ss" under an hour, "00:00:ss" under a minute.
    static std::string ConvertTime(int64_t value);
    // "hh : mm : ss", "mm : ss" under an hour, "00 : ss" under a minute.
    static std::string ConvertTimeNotH(int64_t value);

    // --- configuration texts ---
    // "1_3_5" -> [1, 3, 5]; a piece that is no integer throws (the texts come well formed).
    static std::vector<int32_t> GetIntBuyStr(const std::string& str);

    // --- offer texts ---
    // The percent off of a price in tenths: 8 -> "20".
    static std::string GetDiscountByFloat(float value);
    // "¥" and the CNY price for the simplified-Chinese price language, else "$" and the USD price.
    static std::string GetMoneyFuhao(const Wexlo::promotion& promotion);

    // --- chapter-scaled rewards ---
    // value × (static value 13) ^ (newest unlocked chapter − 1) in single precision, rounded to
    // the nearest integer, halves to even.
    static int32_t MaxChapterAwardInt(float value);
    static std::string MaxChapterAward(float value);

    // --- effects ---
    // Seconds the particle systems on the object itself (not its children) play: −1 when one of
    // them loops, 0 without any; systems whose emission is off do not count.
    static float ParticleSystemLength(const engine::Transform* transform);
};
