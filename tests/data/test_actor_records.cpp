// The skill rows: the strike amount is a whole number, halves rounding to the even neighbour.
#include <gtest/gtest.h>

#include "data/records/ActorRecords.h"

namespace {

TEST(ActorRecordsTest, TheSkillStrikeFactorRoundsHalvesToEven) {
    struct Case {
        double cell;
        float factor;
    } cases[] = {{2.5, 2}, {3.5, 4}, {2.6, 3}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        Wexlo::SkillBase row;
        row.InitWithAttributes({{"id", 1}, {"skill_attribute_factor", c.cell}, {"effect", 0.25}});
        EXPECT_EQ(row.skill_attribute_factor, c.factor);
        EXPECT_FLOAT_EQ(row.effect, 0.25f);
    }
}

}  // namespace
