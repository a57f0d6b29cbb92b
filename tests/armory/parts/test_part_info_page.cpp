// The part description pop-up: the row of the weapon, part and level asked for, or empty texts.
#include <gtest/gtest.h>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/parts/PartInfoPage.h"
#include "armory/parts/PartsFixture.h"
#include "data/Localization.h"

namespace {

class PartInfoPageTest : public partstest::PartsTest {};

TEST_F(PartInfoPageTest, ShowsTheRowOfTheWeaponPartAndLevel) {
    auto weapon = StorageManager::Instance().GetWeaponData(partstest::kWeapon);
    ASSERT_TRUE(weapon);
    // Options are positional: weapon, part, level. For weapon 1001, part 2 and level 3 the row is
    // 1001 * 100 + 2 * 10 + 3 = 100123, while the text keys carry the part number alone.
    Pages().PopPage("PartInfoPage", Options{std::any(weapon), std::any(2), std::any(3)});
    auto* pop = Popped<PartInfoPage>();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(WasTraced("PartInfoPage shows part row 100123"));
    EXPECT_EQ(pop->NameText->Text(), Wexlo::Localization::GetText("part_name_2"));
    EXPECT_EQ(pop->InfoText->Text(), Wexlo::Localization::GetText("part_desc_2"));
    pop->Closebtn();
    // The closed page is looked for after one frame; from here the old pointer must not be used
    // until it is assigned again.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Popped<PartInfoPage>(), nullptr);

    // Level 0 has no row.
    Pages().PopPage("PartInfoPage", Options{std::any(weapon), std::any(2), std::any(0)});
    // Opening still succeeds without a row, so the page exists and only its texts are empty.
    pop = Popped<PartInfoPage>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->NameText->Text(), "");
    EXPECT_EQ(pop->InfoText->Text(), "");
}

}  // namespace
