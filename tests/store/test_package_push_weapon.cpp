// The weapon push package: wins counted after the tutorial, a weapon chosen by the rows of the
// newest chapter (or of a new player level), each weapon offered once per device, and a device
// list that survives unreadable parts.
#include <gtest/gtest.h>

#include "armory/WeaponManager.h"
#include "battle/stage/SectionManager.h"
#include "data/LocalDataKey.h"
#include "engine/device/Settings.h"
#include "store/OfferFixture.h"
#include "store/PackageMonetaryFund.h"
#include "store/PackagePushWeapon.h"

namespace {

using offertest::OfferTest;
using Package::E_PushPlace;
using Package::PackagePushWeapon;

class PushWeaponTest : public OfferTest {
protected:
    PackagePushWeapon* Push() { return Package<PackagePushWeapon>(Package::E_Package::PushWeapon); }
    // Starts in the main mode at player level 1 on stage 100102 (fire 100).
    void Begin(const std::string& pushed) {
        engine::Settings::SetString(LocalDataKey::KEY_PushWeaponId, pushed);
        Start({100101});
        UserRoleManager::Instance().userRoleInfo->srvData.lv = 1;
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::SinglePVE;
        SectionManager::Instance().SetSubLevelId(100102);
    }
    int Offered(E_PushPlace place) {
        if (!Push()->OnPlace(place, Options{})) return 0;
        const Options offer = Push()->GetIsNeedPopPackage();
        return std::any_cast<const Wexlo::WeaponInfo*>(offer[1])->id;
    }
};

TEST_F(PushWeaponTest, AnUnreadablePartOfTheDeviceListIsDroppedAndTheListWrittenAnew) {
    struct Case {
        std::string stored, after;
        std::vector<int> read;
    } cases[] = {{"1002|x|7", "1002|7", {1002, 7}}, {"", "", {}}, {"5|", "5", {5}}, {"3|4", "3|4", {3, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.stored + "'");
        engine::Settings::SetString(LocalDataKey::KEY_PushWeaponId, c.stored);
        PackagePushWeapon push;
        push.Init();
        EXPECT_EQ(push.mWeaponsPushed, c.read);
        EXPECT_EQ(engine::Settings::GetString(LocalDataKey::KEY_PushWeaponId, "?"), c.after);
    }
}

TEST_F(PushWeaponTest, AWinOffersAWeaponTheStrongPlayerCannotAffordOnceAndALossOneNotOwned) {
    Begin("");
    ASSERT_TRUE(Record(1003).size() == 1);
    // A strong player: row 1's 1002 at 70 % costs 70 diamonds, more than the 50 held.
    EXPECT_EQ(Offered(E_PushPlace::GameWin), 1002);
    EXPECT_EQ(engine::Settings::GetString(LocalDataKey::KEY_PushWeaponId), "1002");
    EXPECT_EQ(Record(1003), std::vector<std::string>{"39|1003|1|0|0|0|0|0"});
    // Offered once per device: the next win finds nothing else in row 1.
    EXPECT_EQ(Offered(E_PushPlace::GameWin), 0);
    EXPECT_EQ(Record(1003), std::vector<std::string>{"39|1003|1|1|0|0|0|0"});  // the win still counts
    // A loss skips owned 1001 and offers 1006, affordable or not.
    EXPECT_EQ(Offered(E_PushPlace::GameFail), 1006);
}

// A stage asking 100.5 is beyond a weapon of power 100: the weak player's row 2 offers 1008.
TEST_F(PushWeaponTest, AStageFireWithAFractionIsComparedWhole) {
    Begin("");
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::RewardMode;
    SectionManager::Instance().SetSubLevelId(300101);
    ASSERT_EQ(WeaponManager::Instance().WeaponEquiped->power.Value(), 100);
    EXPECT_EQ(Offered(E_PushPlace::GameWin), 1008);
}

TEST_F(PushWeaponTest, NoWeaponOutsideTheOfferModesOrWhileTheFundIsUp) {
    Begin("");
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::TargetRange;
    EXPECT_EQ(Offered(E_PushPlace::GameWin), 0);
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::RewardMode;
    Package<Package::PackageMonetaryFund>(Package::E_Package::MonetaryFund)->IsPopFund(true);
    EXPECT_EQ(Offered(E_PushPlace::GameWin), 0);
    EXPECT_EQ(Record(1003), std::vector<std::string>{"39|1003|-1|2|0|0|0|0"});  // both wins counted
}

TEST_F(PushWeaponTest, ANewPlayerLevelOffersItsRowWithoutTheOtherRules) {
    Begin("1002");
    UserRoleManager::Instance().userRoleInfo->srvData.lv = 2;
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::BlackList;
    EXPECT_EQ(Offered(E_PushPlace::GameFail), 1008);  // row 4's, without the chance, chapter or force rules
    EXPECT_EQ(Record(1003).at(0).substr(0, 12), "39|1003|2|0|");
}

}  // namespace
