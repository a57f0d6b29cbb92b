// The contract texts both contract screens read, and the weapon check before a contract start.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>

#include "data/DAO.h"
#include "data/Localization.h"
#include "modes/ContractCallbacks.h"
#include "modes/ContractFixture.h"

namespace {

using Contract = ContractCallbacks::Contract;

// A text reads only as six whole numbers; half the award, rounded down, is paid.
TEST(ContractCallbacks, ATextReadsAsSixNumbersAndPaysHalfItsAward) {
    // contract is nullopt for a text that must be refused; diamonds is then never read, so those
    // rows simply hold 0.
    struct Case {
        const char* text;
        std::optional<Contract> contract;
        int diamonds;
    };
    const Case cases[] = {
        {"2,1500,4,5,13,40", Contract{2, 1500, 4, 5, 13, 40}, 20},
        {"0,100,1,1,1,25", Contract{0, 100, 1, 1, 1, 25}, 12},
        {"0,100,1,1,1,1", Contract{0, 100, 1, 1, 1, 1}, 0},
        {"-1,0,1,1,1,7", Contract{-1, 0, 1, 1, 1, 7}, 3},
        {"abc", std::nullopt, 0},
        {"", std::nullopt, 0},
        {"2,1500,4", std::nullopt, 0},
        {"2,1500,4,5,13,x", std::nullopt, 0},
        {"2,,4,5,13,40", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ContractCallbacks::Parse(c.text);
        // Two nullopts compare equal, so a refused text is fully checked here, and a wrong result
        // stops the test before the contract is used below.
        ASSERT_EQ(parsed, c.contract);
        if (!parsed) continue;
        EXPECT_EQ(ContractCallbacks::Diamonds(*parsed), c.diamonds);
        // Joining the parsed numbers must give back the same text, character for character, so the
        // sign in -1 and the zeros have to survive the round trip.
        EXPECT_EQ(ContractCallbacks::Join(*parsed), c.text);
    }
}

TEST(ContractCallbacks, ALobbyRecordIsTypedByItsCell) {
    // The type is 1007 plus the cell's index, checked at both ends: index 0 gives 1007 and index 4
    // gives 1011. A default-built cell has the type of index 0.
    EXPECT_EQ(ContractCallbacks::ContractCell(0).type, 1007);
    EXPECT_EQ(ContractCallbacks::ContractCell(4).type, 1011);
    EXPECT_EQ(PMS_ContractCell().type, 1007);
}

// Adds nothing to the fixture; TEST_F takes the suite name from the class, so deriving one gives
// these tests their own.
class ContractWeaponCheck : public contracttest::ContractTest {};

// Each check ends in a start or in one form of the power pop-up (or nothing for an unknown type).
TEST_F(ContractWeaponCheck, TheCheckStartsOrOpensTheRightForm) {
    Boot();
    // A skip or fatal failure inside Boot only returns from Boot, so the test has to look for it
    // and leave by itself.
    if (IsSkipped() || HasFatalFailure()) return;
    const auto primary = Primary();
    ASSERT_NE(primary, nullptr);
    ASSERT_NE(primary->weaponInfo, nullptr);
    const int power = primary->power.Value();
    const int held = primary->weaponInfo->type;
    const int firemax = primary->weaponInfo->firemax;
    // The cases need room between the two values: power + 1 must still be within firemax, while
    // firemax + 1 is beyond it. If they were equal, both cases would ask for the same number.
    ASSERT_GT(firemax, power) << "the sample's primary weapon can be upgraded";
    // Ends as the first listed type that is not the held one: 1 when type 2 is held, otherwise 2.
    int other = 1;
    for (int type : {2, 1, 5, 6})
        if (type != held) {
            other = type;
            break;
        }

    // typeMet and powerMet are compared only for the JumpWeaponSystemPage form; in the other rows
    // their values are not checked.
    struct Case {
        const char* name;
        int type, need;
        bool enters;
        std::string form;  // "" for none
        bool typeMet, powerMet;
    };
    // A needed type of 0 accepts any weapon. When the type fits, the missing power picks the form:
    // within firemax it is LevelUp, beyond it JumpWeaponSystemPage. A wrong type opens
    // JumpWeaponSystemPage even with enough power.
    const Case cases[] = {
        {"any weapon, enough power", 0, power, true, "", false, false},
        {"its own type, enough power", held, power, true, "", false, false},
        {"any weapon, power within upgrades", 0, power + 1, false, "LevelUp", false, false},
        {"another type, enough power", other, power, false, "JumpWeaponSystemPage", false, true},
        {"another type, too little power", other, firemax + 1, false, "JumpWeaponSystemPage", false, false},
        {"any weapon, beyond upgrades", 0, firemax + 1, false, "JumpWeaponSystemPage", true, false},
        {"an unknown type", 3, 0, false, "", false, false},
    };
    const ContractCallbacks::TypeSprites sprites{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries would otherwise pile up from case to case, and the size checks below count this
        // case alone.
        Opened().clear();
        // The pop-up's options must carry this name, at index 4 for LevelUp and at index 7 for
        // JumpWeaponSystemPage.
        StageManager::Instance().GVEEntranceName = "SurvivalModePage";
        EXPECT_EQ(ContractCallbacks::CheckWeapon(Contract{c.type, c.need, 1, 1, 1, 10}, sprites), c.enters);
        if (c.form.empty()) {
            EXPECT_TRUE(Opened().empty());
            continue;
        }
        ASSERT_EQ(Opened().size(), 1u);
        const Options& o = *Opened()[0].second;
        EXPECT_EQ(std::any_cast<int>(o[0]), 13);
        // The form decides how many options there are and what each holds, so a mismatch stops
        // here. std::any_cast throws unless the stored type matches exactly.
        ASSERT_EQ(std::any_cast<std::string>(o[1]), c.form);
        if (c.form == "LevelUp") {
            ASSERT_EQ(o.size(), 5u);
            EXPECT_EQ(std::any_cast<std::string>(o[2]), std::to_string(c.need));
            EXPECT_EQ(std::any_cast<const Wexlo::WeaponInfo*>(o[3]), primary->weaponInfo);
            EXPECT_EQ(std::any_cast<std::string>(o[4]), "SurvivalModePage");
            continue;
        }
        ASSERT_EQ(o.size(), 9u);
        EXPECT_EQ(std::any_cast<bool>(o[2]), c.typeMet);
        EXPECT_EQ(std::any_cast<bool>(o[3]), c.powerMet);
        EXPECT_FALSE(std::any_cast<std::string>(o[4]).empty());
        // Only the stored type is checked: a null pointer of this type would pass too.
        EXPECT_NO_THROW(std::any_cast<const Wexlo::WeaponInfo*>(o[6]));
        EXPECT_EQ(std::any_cast<std::string>(o[7]), "SurvivalModePage");
        // The needed power travels as decimal text, not as an int.
        EXPECT_EQ(std::any_cast<std::string>(o[8]), std::to_string(c.need));
    }
}

// The contract stage is drawn among the downloaded chapters' contract stages and kept; the order's
// award follows its band in the newest chapter.
TEST_F(ContractWeaponCheck, TheContractStageAndOrderComeFromTheNewestChapter) {
    Boot();
    if (IsSkipped() || HasFatalFailure()) return;
    auto& stages = StageManager::Instance();
    const auto* stage = stages.GetRewardModStageLevel();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->id == 800101 || stage->id == 800201) << stage->id;
    EXPECT_EQ(engine::Settings::GetInt("CurStageLevel"), stage->id);
    const auto* chapter = Wexlo::DAO<Wexlo::Chapter>::GetById(2);
    ASSERT_NE(chapter, nullptr);
    const int awards[] = {chapter->gve_1, chapter->gve_2, chapter->gve_3, chapter->gve_4, chapter->gve_5};
    const Contract order = stages.GetRewardModWeaponType();
    ASSERT_GE(order[3], 1);
    ASSERT_LE(order[3], 5);
    // order[3] counts from 1 and the array from 0, so band 3 reads awards[2], which is gve_3. The
    // two asserts above keep the index inside the array.
    EXPECT_EQ(order[5], awards[order[3] - 1]);
    EXPECT_EQ(StageManager::ReturnPartName(13), Wexlo::Localization::GetText("aims13"));
    EXPECT_EQ(StageManager::ReturnPartName(22), "");
    // Without chapter 2's content only chapter 1's contract stage is left.
    engine::Settings::SetInt("chapter2", 0);
    // This must hold even when the first draw kept 800201: a kept stage does not outlast its
    // chapter's content.
    EXPECT_EQ(stages.GetRewardModStageLevel()->id, 800101);
}

}  // namespace
