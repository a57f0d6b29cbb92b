// The stage catalogue's value types and the drop texts of a stage.
#include <gtest/gtest.h>

#include "data/records/StageRecords.h"
#include "data/records/StageSelect.h"

namespace {

TEST(StageRecords, TheItemIdOfADropText) {
    // An id comes out here only when the text opens with four digits: "12;" gives 0 although it
    // starts with a number, and "abcd;0.5;2" and the empty text give 0 too, without an error.
    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"12;", 0}, {"1001;0.5;2", 1001}, {"abcd;0.5;2", 0}, {"3001;1;1", 3001}, {"", 0},
    };
    for (const auto& [text, id] : cases) EXPECT_EQ(Wexlo::StageLevel::ToString4(text), id) << text;

    Wexlo::StageLevel stage;
    // One attribute fills two fields: award1 gets the parsed id 5001, award_s1 keeps the whole
    // text.
    stage.InitWithAttributes({{"id", 100101}, {"award1", std::string("5001;0.3;2")}, {"award2", std::string("0")}});
    EXPECT_EQ(stage.award1, 5001);
    EXPECT_EQ(stage.award_s1, "5001;0.3;2");
    EXPECT_EQ(stage.award2, 0);
}

TEST(StageRecords, TheDefaultSelectionIsTheFirstNormalStage) {
    EXPECT_EQ(StageSelect::Default(), StageSelect(1, 1, 1, 0));
    EXPECT_NE(StageSelect::Default(), StageSelect());
    const StageSelect chosen(2, 1, 9, 1);
    EXPECT_EQ(chosen.cIndex, 2);
    EXPECT_EQ(chosen.lIndex, 9);
    EXPECT_EQ(chosen.lType, 1);
}

}  // namespace
