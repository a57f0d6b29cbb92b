// Money texts, rolling numbers and digit-sprite numbers.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "ui/widgets/JumpingNumberTextComponent.h"
#include "ui/widgets/NumWidget.h"
#include "ui/widgets/TopMenu.h"
#include "ui/widgets/WidgetsFixture.h"

namespace {

using widgets::WidgetsTest;

// The short form works on the grouped text. It drops groups from the right and keeps the first
// digit of the last one dropped, without rounding: 1,234,567 gives 1234.5K, not 1234.6K. Up to six
// digits only lose their commas, seven give K and eight or more give M.
TEST(MoneyTexts, GroupedAndShortForms) {
    struct Case {
        int64_t n;
        std::string grouped, shortened;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1,000", "1000"},
        {-1200, "-1,200", "-1200"},
        {123456, "123,456", "123456"},
        {999999, "999,999", "999999"},
        {1000000, "1,000,000", "1000.0K"},
        {1234567, "1,234,567", "1234.5K"},
        {12345678, "12,345,678", "12.3M"},
        {1234567890, "1,234,567,890", "1234.5M"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TopMenu::ConvertInt(c.n), c.grouped) << c.n;
        // The grouped column is both the expected result of the first call and the input of the
        // second.
        EXPECT_EQ(TopMenu::ConverInfo(c.grouped), c.shortened) << c.grouped;
    }
    // Ungrouped text has no groups to shorten.
    EXPECT_EQ(TopMenu::ConverInfo("12345678"), "12345678");
}

TEST(RollingNumbers, ShortFormsAndStepCorrection) {
    using J = JumpingNumberTextComponent;
    EXPECT_EQ(J::ChangeToStringFromLong(999999), "999999");
    EXPECT_EQ(J::ChangeToStringFromLong(1234567), "1234.5K");
    // A zero after the point is left out here, unlike in the money texts, where a million reads
    // 1000.0K.
    EXPECT_EQ(J::ChangeToStringFromLong(10000000), "10M");
    EXPECT_EQ(J::ChangeToStringFromLong(12345678), "12.3M");
    // Negative numbers are not shortened, however large.
    EXPECT_EQ(J::ChangeToStringFromLong(-5000000), "-5000000");
    // A zero digit in the step becomes 1, so no digit place stands still while rolling: 100 gives
    // 111, 2050 gives 2151 and -40 gives -41. A step of 0 becomes 1.
    EXPECT_EQ(J::CorrectSpeed(100), 111);
    EXPECT_EQ(J::CorrectSpeed(2050), 2151);
    EXPECT_EQ(J::CorrectSpeed(-40), -41);
    EXPECT_EQ(J::CorrectSpeed(0), 1);
}

class RollingNumberTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        auto* counter = Ui("Gold", {200, 40});
        // Inactive until both rows of six cells are filled, so the counter wakes with all of them.
        counter->SetActive(false);
        jump = counter->AddComponent<JumpingNumberTextComponent>();
        for (int i = 0; i < 6; ++i) {
            jump->_numbers.emplace_back(
                Ui("N" + std::to_string(i), {20, 40}, counter)->AddComponent<engine::Text>());
            jump->_unactiveNumbers.emplace_back(
                Ui("S" + std::to_string(i), {20, 40}, counter)->AddComponent<engine::Text>());
        }
        counter->SetActive(true);
        jump->OnComplete = [this] { ++completed; };
    }
    // What the visible cells show.
    std::string Shown() const {
        // Joins the cells in order. Cells that a short number does not use must be empty, or they
        // would show up in the comparison.
        std::string s;
        for (auto& cell : jump->_numbers) s += cell->text();
        return s;
    }

    JumpingNumberTextComponent* jump = nullptr;
    int completed = 0;
};

TEST_F(RollingNumberTest, StepsReachTheTargetOnTime) {
    struct Case {
        int64_t from, to;
        std::vector<int64_t> steps;  // the value after each step, 0.7 s apart
    };
    // The last step is clamped to the target: from 0 to 1000 in steps of 467 the third would be
    // 1401, and from 1000 down in steps of 466 it would be -398.
    const Case cases[] = {
        {990, 1000, {995, 1000}},
        {0, 1000, {467, 934, 1000}},
        {0, 300, {141, 282, 300}},
        {5, 4, {4}},  // the step 0 is corrected to 1, which clamps straight to the target
        {1000, 0, {534, 68, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        completed = 0;
        jump->Change(c.from, c.to);
        // Steps come 0.7 s apart from the first, which is at once: look just before and after each.
        for (size_t i = 0; i < c.steps.size(); ++i) {
            if (i > 0) {
                // The first wait starts on a step, the later ones 0.05 s after one, hence 0.65 and
                // then 0.6. The looks fall at 0.65, 0.75, 1.35 and 1.45 s, around the steps at 0.7
                // and 1.4 s.
                Run(i == 1 ? 0.65 : 0.6);
                EXPECT_EQ(jump->curNumber(), c.steps[i - 1]) << "early at step " << i;
                Run(0.1);
            }
            EXPECT_EQ(jump->curNumber(), c.steps[i]) << "step " << i;
            // Completion is reported with the step that reaches the target, before the digits have
            // finished rolling.
            EXPECT_EQ(completed, i + 1 == c.steps.size() ? 1 : 0);
        }
        EXPECT_FALSE(jump->isJumping());
        Run(0.75);  // the last roll settles
        EXPECT_EQ(Shown(), std::to_string(c.to));
    }
}

TEST_F(RollingNumberTest, AJumpInTheSameDirectionIsExtendedNotRestarted) {
    jump->Change(100, 200);
    EXPECT_EQ(jump->curNumber(), 147);  // steps of 47, the first at once
    // The new start equals the old target and the direction is the same, so the two jumps merge
    // into one from 100 to 300.
    jump->Change(200, 300);
    EXPECT_FLOAT_EQ(jump->different(), 200);  // still counted from 100
    EXPECT_EQ(jump->curNumber(), 241);        // on from 147 in steps of 94
    // The next step would be 241 + 94 = 335 and is clamped to 300. The merged jump reports
    // completion once, not twice.
    Run(0.75);
    EXPECT_EQ(jump->curNumber(), 300);
    EXPECT_EQ(completed, 1);

    // Both short forms read 1000K: nothing moves.
    jump->ShowNumWitoutJump(1000000);
    jump->Change(1000000, 1000050);
    EXPECT_FALSE(jump->isJumping());
    EXPECT_EQ(Shown(), "1000K");
}

TEST_F(WidgetsTest, NumWidgetBuildsOneDigitSpritePerDigit) {
    auto* widget = Ui("Num", {300, 60});
    widget->SetActive(false);
    auto* num = widget->AddComponent<NumWidget>();
    // The digit image serves as the pattern for the copies and stays hidden itself.
    auto* base = Ui("Digit", {30, 60}, widget);
    num->_baseImg = base->AddComponent<engine::Image>();
    base->SetActive(false);
    // The position in the list is the digit it stands for, so the order matters.
    for (int d = 0; d < 10; ++d)
        num->_srcImages.push_back(std::make_shared<engine::Sprite>("num_" + std::to_string(d)));
    widget->SetActive(true);

    // A first number leaves two digits behind, so the second one also tests that old digits are
    // removed. 305 has a zero in the middle, which must get its own sprite.
    num->SetNum(12);
    engine::Engine::Frame();
    num->SetNum(305);
    engine::Engine::Frame();  // the old digits go at the end of the frame
    std::vector<std::string> digits;
    for (auto* child : widget->transform().children()) {
        // The pattern is still a child of the widget, so it is skipped. The copies must have been
        // switched on, since the pattern is inactive.
        if (child == base) continue;
        EXPECT_TRUE(child->activeSelf());
        digits.push_back(child->GetComponent<engine::Image>()->overrideSprite()->name());
    }
    EXPECT_EQ(digits, (std::vector<std::string>{"num_3", "num_0", "num_5"}));
}

}  // namespace
