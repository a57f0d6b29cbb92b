/*
 * Turns numbers into screen texts, scales rewards by chapter and measures particle effects. Both
 * countdown formatters split the seconds with Parts and differ in their separators and in whether
 * a time under an hour keeps its hour field. MaxChapterAward is the text form of
 * MaxChapterAwardInt, so the text and the number round alike.
 */
#include "common/StaticVoidCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/stage/StageManager.h"
#include "common/ToolUtil.h"
#include "data/Localization.h"
#include "data/StaticValueManager.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleSystem.h"

namespace {

struct Clock {
    int64_t hours, minutes, seconds;
};

// The parts of a duration within its day; above a day the hours gain one day's 24.
Clock Parts(int64_t value) {
    // For 90061 seconds the modulo leaves hour 1, minute 1 and second 1, and the line below raises
    // the hours to 25.
    Clock c{(value / 3600) % 24, (value / 60) % 60, value % 60};
    if (value > 86400) c.hours += 24;
    return c;
}

std::string Two_StaticVoidCtrl(int64_t part) {
    return engine::Format::Padded(part, 2);
}

}  // namespace

std::string StaticVoidCtrl::ConvertTime(int64_t value) {
    const Clock c = Parts(value);
    if (c.hours >= 1)
        return Two_StaticVoidCtrl(c.hours) + ": " + Two_StaticVoidCtrl(c.minutes) + ": " +
               Two_StaticVoidCtrl(c.seconds);
    if (c.minutes > 0) return "00:" + Two_StaticVoidCtrl(c.minutes) + ": " + Two_StaticVoidCtrl(c.seconds);
    return "00:00:" + Two_StaticVoidCtrl(c.seconds);
}

std::string StaticVoidCtrl::ConvertTimeNotH(int64_t value) {
    const Clock c = Parts(value);
    if (c.hours >= 1)
        return Two_StaticVoidCtrl(c.hours) + " : " + Two_StaticVoidCtrl(c.minutes) + " : " +
               Two_StaticVoidCtrl(c.seconds);
    if (c.minutes > 0) return Two_StaticVoidCtrl(c.minutes) + " : " + Two_StaticVoidCtrl(c.seconds);
    return "00 : " + Two_StaticVoidCtrl(c.seconds);
}

std::vector<int32_t> StaticVoidCtrl::GetIntBuyStr(const std::string& str) {
    std::vector<int32_t> values;
    // Split yields one empty piece for an empty text, which ParseInt rejects, so an empty text
    // fails instead of giving an empty list.
    for (const std::string& piece : ToolUtil::Split(str, '_')) values.push_back(ToolUtil::ParseInt(piece));
    return values;
}

std::string StaticVoidCtrl::GetDiscountByFloat(float value) {
    return engine::Format::General((10.0f - value) * 10.0f);
}

std::string StaticVoidCtrl::GetMoneyFuhao(const Wexlo::promotion& promotion) {
    if (Wexlo::Localization::Instance()._curl == Wexlo::CurlanguageS::ch_s)
        return "\xC2\xA5" + engine::Format::General(promotion.CNY);
    return "$" + engine::Format::General(promotion.USD);
}

int32_t StaticVoidCtrl::MaxChapterAwardInt(float value) {
    const float base = StaticValueManager::Instance().GetStaticValue(StaticType::BaseAmplitudePower);
    const int chapter = StageManager::Instance().GetNewestChapterUnLocked();
    // Chapter 1 has exponent 0 and so factor 1; with a base of 1.5, chapter 3 turns 100 into 100 ×
    // 2.25 = 225.
    const float factor = static_cast<float>(std::pow(static_cast<double>(base), chapter - 1.0));
    const float amount = value * factor;
    // The default rounding mode rounds halves to the even neighbour. An amount past the 32-bit range
    // (a late chapter's factor on a large award) keeps to its nearest end rather than turning negative.
    const double rounded = std::nearbyint(static_cast<double>(amount));
    // A NaN would pass through the clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(rounded)) return 0;
    // The bounds are doubles because a float cannot hold INT32_MAX exactly.
    return static_cast<int32_t>(std::clamp(rounded, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

std::string StaticVoidCtrl::MaxChapterAward(float value) {
    return std::to_string(MaxChapterAwardInt(value));
}

float StaticVoidCtrl::ParticleSystemLength(const engine::Transform* transform) {
    if (!transform || !transform->gameObject()) return 0;
    bool any = false;
    float length = 0;
    for (const engine::ParticleSystem* ps : transform->gameObject()->GetComponents<engine::ParticleSystem>()) {
        if (!ps->emissionEnabled) continue;
        if (ps->loop) return -1;
        // With no rate over distance the start lifetime alone counts, otherwise the longer of
        // duration and lifetime. A delay of 0.5, duration 3 and lifetime 2 give 2.5 in the first
        // case and 3.5 in the second.
        const float lifetime = ps->rateOverDistanceMultiplier <= 0
                                   ? ps->startLifetimeMultiplier
                                   : std::max(ps->duration, ps->startLifetimeMultiplier);
        const float contribution = ps->startDelayMultiplier + lifetime;
        // The first counted system sets the length outright; later ones can only raise it.
        length = any ? std::max(length, contribution) : contribution;
        any = true;
    }
    return length;
}
