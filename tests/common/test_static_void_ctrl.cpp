// The screens' small helpers: countdown texts, number lists, offer texts, chapter-scaled rewards
// and the play length of a particle effect.
#include <gtest/gtest.h>

#include "common/StaticVoidCtrl.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleSystem.h"

namespace {

TEST(StaticVoidCtrl, CountdownTexts) {
    struct TimeCase {
        int64_t seconds;
        const char* full;
        const char* short_;
    };
    const TimeCase cases[] = {
        {5, "00:00:05", "00 : 05"},
        {59, "00:00:59", "00 : 59"},
        {61, "00:01: 01", "01 : 01"},
        {3661, "01: 01: 01", "01 : 01 : 01"},
        {86400, "00:00:00", "00 : 00"},           // a whole day is its own hours of the day
        {90000, "25: 00: 00", "25 : 00 : 00"},    // above a day the hours gain 24
        {0, "00:00:00", "00 : 00"},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(StaticVoidCtrl::ConvertTime(c.seconds), c.full);
        EXPECT_EQ(StaticVoidCtrl::ConvertTimeNotH(c.seconds), c.short_);
    }
}

TEST(StaticVoidCtrl, NumberListsAndOfferTexts) {
    EXPECT_EQ(StaticVoidCtrl::GetIntBuyStr("1_3_99"), (std::vector<int32_t>{1, 3, 99}));
    EXPECT_EQ(StaticVoidCtrl::GetIntBuyStr("7"), (std::vector<int32_t>{7}));
    EXPECT_THROW(StaticVoidCtrl::GetIntBuyStr("1__3"), std::exception);
    EXPECT_THROW(StaticVoidCtrl::GetIntBuyStr("1_x"), std::exception);

    EXPECT_EQ(StaticVoidCtrl::GetDiscountByFloat(8), "20");
    EXPECT_EQ(StaticVoidCtrl::GetDiscountByFloat(7.5f), "25");
    EXPECT_EQ(StaticVoidCtrl::GetDiscountByFloat(10), "0");

    Wexlo::promotion offer;
    offer.CNY = 30;
    offer.USD = 4.99f;
    auto& texts = Wexlo::Localization::Instance();
    texts._curl = Wexlo::CurlanguageS::ch_s;
    EXPECT_EQ(StaticVoidCtrl::GetMoneyFuhao(offer), "\xC2\xA5" "30");
    texts._curl = Wexlo::CurlanguageS::en;
    EXPECT_EQ(StaticVoidCtrl::GetMoneyFuhao(offer), "$4.99");
}

TEST(StaticVoidCtrl, ChapterAwardsRoundHalvesToEven) {
    // In chapter 1 the chapter factor is 1 whatever the base.
    EXPECT_EQ(StaticVoidCtrl::MaxChapterAwardInt(200), 200);
    EXPECT_EQ(StaticVoidCtrl::MaxChapterAwardInt(2.5f), 2);
    EXPECT_EQ(StaticVoidCtrl::MaxChapterAwardInt(3.5f), 4);
    EXPECT_EQ(StaticVoidCtrl::MaxChapterAwardInt(-1.5f), -2);
    EXPECT_EQ(StaticVoidCtrl::MaxChapterAward(12.5f), "12");
    // Past the 32-bit range an amount keeps to the nearest end.
    EXPECT_EQ(StaticVoidCtrl::MaxChapterAwardInt(2147483520.0f), 2147483520);  // the float just below 2^31
    EXPECT_EQ(StaticVoidCtrl::MaxChapterAwardInt(2147483648.0f), INT32_MAX);
    EXPECT_EQ(StaticVoidCtrl::MaxChapterAwardInt(3e12f), INT32_MAX);
    EXPECT_EQ(StaticVoidCtrl::MaxChapterAwardInt(-3e12f), INT32_MIN);
}

TEST(StaticVoidCtrl, ParticleLengthOfTheObjectsOwnSystems) {
    auto* effect = engine::SceneObject::Create("Fx");
    EXPECT_FLOAT_EQ(StaticVoidCtrl::ParticleSystemLength(&effect->transform()), 0);
    auto* a = effect->AddComponent<engine::ParticleSystem>();
    a->loop = false, a->duration = 4, a->startDelayMultiplier = 0.5f, a->startLifetimeMultiplier = 1;
    auto* b = effect->AddComponent<engine::ParticleSystem>();
    b->loop = false, b->duration = 2, b->startDelayMultiplier = 1, b->startLifetimeMultiplier = 1.5f;
    EXPECT_FLOAT_EQ(StaticVoidCtrl::ParticleSystemLength(&effect->transform()), 2.5f);  // lifetimes, not durations
    a->rateOverDistanceMultiplier = 1;  // now the longer of duration and lifetime
    EXPECT_FLOAT_EQ(StaticVoidCtrl::ParticleSystemLength(&effect->transform()), 4.5f);

    auto* child = engine::SceneObject::Create("Trail", effect);
    child->AddComponent<engine::ParticleSystem>();  // loops, but a child does not count
    EXPECT_FLOAT_EQ(StaticVoidCtrl::ParticleSystemLength(&effect->transform()), 4.5f);
    auto* off = effect->AddComponent<engine::ParticleSystem>();
    off->emissionEnabled = false;  // loops, but emits nothing
    EXPECT_FLOAT_EQ(StaticVoidCtrl::ParticleSystemLength(&effect->transform()), 4.5f);
    effect->AddComponent<engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(StaticVoidCtrl::ParticleSystemLength(&effect->transform()), -1);
}

}  // namespace
