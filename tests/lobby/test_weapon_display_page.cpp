// The lobby weapon hub over its sample template: the primary weapon shown, offered or followed
// while it downloads, the shotgun bullet switch, the contracts button without a connection, and
// the download handlers moving with the primary weapon.
#include <gtest/gtest.h>

#include <algorithm>

#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponModleControler.h"
#include "common/TimeUtil.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "lobby/WeaponDisplayPage.h"
#include "progression/UserRoleManager.h"
#include "resources/DownloadMgr.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"

namespace {

using engine::SceneObject;

// 1001 ("M24", a bolt action) and the shotgun 1005 ("SVD") are built in; 1010 ("AWM") and 1020
// ("Barrett") must be downloaded.
const char* kConfig_WeaponDisplayPage = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, prefab_name TEXT, name TEXT, star_max INTEGER, fire INTEGER,
  isbolt INTEGER, hurt REAL);
INSERT INTO WeaponInfo VALUES (1001, 2, 'M24', 'wname_1001', 1, 100, 1, 120), (1005, 5, 'SVD', 'wname_1005', 1, 80, 0, 90),
  (1010, 2, 'AWM', 'wname_1010', 1, 150, 1, 200), (1020, 2, 'Barrett', 'wname_1020', 1, 160, 1, 210);
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER);
INSERT INTO WeaponStar VALUES (1, 10);
CREATE TABLE Attribute (id INTEGER, field TEXT, color INTEGER, max_num REAL, units TEXT);
INSERT INTO Attribute VALUES (1, 'hurt', 1, 500, '0');
CREATE TABLE PurchaseItem (id INTEGER, shop_type INTEGER, name TEXT, "order" INTEGER, price_type TEXT, price TEXT);
INSERT INTO PurchaseItem VALUES (1001, 1, 'goods_1001', 1, '1', '0'), (1010, 1, 'goods_1010', 3, '1', '500');
)";
// The two weapons that have to be downloaded get a row here as well, so a weapon can be the
// player's while its content is still missing from the device.
const char* kWeapons = R"(
INSERT INTO player_weapon VALUES (1001, 39, 1001, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1),
  (1005, 39, 1005, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0), (1010, 39, 1010, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (1020, 39, 1020, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
)";

// Fixture for the hub page. A test picks the primary weapon through Enter, acts on the returned
// page, then reads the page's widgets, the weapon's callbacks or the page manager. The role info,
// storage, download manager and page manager are reached through singletons, so SetUp fills them
// for each test.
class WeaponDisplayPageTest : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        // Captured so that the first test can look for the page's own trace line.
        engine::Trace::Capture(true);
        OpenArsenal(kConfig_WeaponDisplayPage, kWeapons, {"AWM", "Barrett"});
        armorytest::RegisterContent({"ABPath/Prefabs/UI/Pages/WeaponDisplayPage"});
        // The destinations of the contracts and upgrade buttons are stand-alone test pages; the
        // last test reads from one of them the arguments it was opened with.
        armorytest::RegisterTestPages({"SurvivalModePage", "ContractLobbyPage", "Weaponpartinfopage"});
        // Has to exist before any SetPrimary, which writes through this pointer.
        UserRoleManager::Instance().userRoleInfo = std::make_shared<UserRoleInfo>();
        // A size in bytes under the lower-case prefab name: 65547 / 1048576 is about 0.0625, which
        // the offer's caption shows as "0.06mb".
        FrameWork::HotUpdate::DownloadMgr::Instance().DownloadResourceSizeDic["awm"] = "65547";
        armorytest::EnterTestLobby();
    }
    void TearDown() override {
        UserRoleManager::Instance().userRoleInfo.reset();
        ArmoryTest::TearDown();
    }
    static PageManager& Pages() { return PageManager::Instance(); }
    // Changes only the stored role. A page already shown follows once Enter initialises it again.
    static void SetPrimary(int id) { UserRoleManager::Instance().userRoleInfo->srvData.primary = id; }
    static std::shared_ptr<WeaponData> Weapon(int id) { return StorageManager::Instance().GetWeaponData(id); }
    // The hub entered on the given primary weapon (again when it is shown), a few frames on.
    WeaponDisplayPage* Enter(int primary) {
        SetPrimary(primary);
        // Both conditions matter: the pool can still hold the hub while another page is the
        // current one, and then it has to be entered through GoPage.
        if (WeaponDisplayPage* shown = Hub(); shown && Pages().GetCurPageName() == "WeaponDisplayPage")
            shown->Init(std::nullopt);
        else
            Pages().GoPage("WeaponDisplayPage", std::nullopt);
        engine::Engine::RunFrames(3);
        return Hub();
    }
    // The pooled hub, or null when it was never opened or the entry is of another type; the tests
    // assert on it before use.
    static WeaponDisplayPage* Hub() {
        auto it = Pages()._reusePages.find("WeaponDisplayPage");
        return it == Pages()._reusePages.end() ? nullptr
                                               : dynamic_cast<WeaponDisplayPage*>(it->second->page.get());
    }
    static bool Shown(const engine::Behaviour* b) { return b->gameObject()->activeSelf(); }
    static bool ModelShown(int id) {
        auto& pool = StorageManager::Instance().weaponModleController->CurentweaponPoolModel;
        // The count comes first because operator[] on a map would add an empty entry for an id it
        // lacks. A null entry counts as not shown.
        return pool.count(id) && pool[id] && pool[id]->activeSelf();
    }
};

TEST_F(WeaponDisplayPageTest, AMissingPrimaryIsOfferedThenFollowedThenShown) {
    WeaponDisplayPage* page = Enter(1010);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page->EnterDownloadBtn.get()));
    EXPECT_EQ(page->EnterDownloadText->text(), Wexlo::Localization::GetText("download010") + " 0.06mb");
    EXPECT_FALSE(Shown(page->PlayerWeaponShow.get()));
    EXPECT_FALSE(page->weaponDown->activeSelf());
    EXPECT_FALSE(page->TaskBtn->enabled());
    EXPECT_FALSE(ModelShown(1010));

    page->EnterDownloedBtnClick();
    EXPECT_FALSE(Shown(page->EnterDownloadBtn.get()));
    EXPECT_TRUE(Shown(page->PlayerWeaponShow.get()));
    EXPECT_TRUE(page->weaponDown->activeSelf());
    auto downloader = Weapon(1010)->GetWeaponMultiDownloader();
    ASSERT_TRUE(downloader);
    // The click must put this very downloader at the head of the queue, the state the next test
    // starts from.
    EXPECT_EQ(FrameWork::HotUpdate::DownloadMgr::Instance().TestDownloadQueue.front(), downloader);

    // With 1048576 bytes to the mb, 1572864 is 1.50 and 10485760 is 10.00. The slider is checked
    // against TotalProgress, set here separately from the two sizes.
    downloader->currentSize = 1572864, downloader->totalSize = 10485760, downloader->TotalProgress = 0.15f;
    engine::Engine::RunFrames(1);
    EXPECT_EQ(page->weaponDownText->text(), "1.50/10.00mb");
    EXPECT_FLOAT_EQ(page->weaponDownSlider->value(), 0.15f);
    downloader->OnNetWorkTooLower.Raise("NetworkSpeedTolower");
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(page->NetworkAnomaly->activeSelf());
    EXPECT_FALSE(Shown(page->weaponDownText.get()));
    // No frame runs before the checks below, so the handler has to restore the progress display
    // within Raise itself.
    downloader->OnNetWorkNormal.Raise("NetworkNormal");
    EXPECT_FALSE(page->NetworkAnomaly->activeSelf());
    EXPECT_TRUE(Shown(page->weaponDownSlider.get()));

    engine::Settings::SetInt("TestGun", 1);  // the content is now on the device
    // Raised after the setting above, because the page reacts by showing the model and must find
    // the content present by then.
    downloader->OnDownloadSuccess.Raise("AWM");
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(ModelShown(1010));
    EXPECT_FALSE(page->weaponDown->activeSelf());
    EXPECT_TRUE(page->TaskBtn->enabled());
    EXPECT_EQ(page->_RecordID, 1010);
    EXPECT_EQ(page->_Name->text(), Wexlo::Localization::GetText("wname_1010"));
    ASSERT_EQ(page->_weaponpro.size(), 10u);
    // 200 is the hurt value of 1010 in WeaponInfo.
    EXPECT_EQ(page->_weaponpro[0]->NumberText->text(), "200");
    const auto traced = navtest::Traced("page");
    EXPECT_NE(std::find(traced.begin(), traced.end(),
                        "WeaponDisplayPage shows weapon 1010 \"" + page->_Name->text() +
                            "\" with 10 attribute rows"),
              traced.end());
}

TEST_F(WeaponDisplayPageTest, AWeaponAtTheHeadOfTheDownloadQueueIsFollowedNotOffered) {
    SetPrimary(1010);
    // Started before the page is entered, so no click on the offer is involved: the page has to
    // notice the running download by itself.
    Weapon(1010)->StartWeaponDown();
    WeaponDisplayPage* page = Enter(1010);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->EnterDownloadBtn.get()));
    EXPECT_TRUE(page->weaponDown->activeSelf());
    // Entering alone must have attached the page's handlers, or the download's outcome would pass
    // it by.
    EXPECT_TRUE(Weapon(1010)->_WeaponloadFailCallback);
}

TEST_F(WeaponDisplayPageTest, TheShotgunOpensOnItsStoredShellAndTheSwitchStoresTheSlug) {
    // The key is the weapon id followed by "SetBulletType". The stored 2 opens on LuDan; the
    // switch then moves to DuDanTou and stores 1.
    engine::Settings::SetInt("1005SetBulletType", 2);
    WeaponDisplayPage* page = Enter(1005);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->ShotGun->activeSelf());
    EXPECT_FALSE(page->Snipe->activeSelf());
    EXPECT_TRUE(page->LuDan->isOn());
    EXPECT_FALSE(page->DuDanTou->isOn());
    page->ChangeBulletcClick();
    EXPECT_FALSE(page->LuDan->isOn());
    EXPECT_TRUE(page->DuDanTou->isOn());
    EXPECT_EQ(Weapon(1005)->_BulletType(), 1);
    EXPECT_TRUE(Shown(page->DuDanTouText.get()));
    EXPECT_FALSE(Shown(page->LuDanText.get()));

    // A scoped bolt action: the scope panel, the first bolt mark white.
    page = Enter(1001);
    // The same page is initialised again straight from the shotgun, so the shotgun panel has to be
    // hidden as well as the scope panel shown.
    EXPECT_FALSE(page->ShotGun->activeSelf());
    EXPECT_TRUE(page->Snipe->activeSelf());
    EXPECT_EQ(page->_Bolt[0]->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(page->_Bolt[1]->color(), page->_BoltColor);
}

// One attempt to open the contracts. The page may open only when the network is reachable and the
// clock is synced; each refused case lacks exactly one of the two.
struct ContractCase {
    engine::NetworkReachability reach;
    bool synced;
    bool opens;
};

TEST_F(WeaponDisplayPageTest, TheContractsNeedANetworkAndTheServerClock) {
    WeaponDisplayPage* page = Enter(1001);
    ASSERT_NE(page, nullptr);
    using R = engine::NetworkReachability;
    // The case that opens comes last, since it leaves the hub; after a refusal the hub is still
    // current for the next attempt.
    for (const ContractCase& c : {ContractCase{R::NotReachable, true, false},
                                  ContractCase{R::ReachableViaLocalAreaNetwork, false, false},
                                  ContractCase{R::ReachableViaCarrierDataNetwork, true, true}}) {
        engine::Device::SetInternetReachability(c.reach);
        TimeUtil::IsSync = c.synced;
        // Counted anew in each pass, as notices of earlier refusals may still be listed; a refusal
        // must add exactly one.
        const size_t notices = HudManager::Instance().Shown().size();
        page->GoContractLobbyPage();
        EXPECT_EQ(Pages().GetCurPageName() == "ContractLobbyPage", c.opens);
        EXPECT_EQ(HudManager::Instance().Shown().size(), notices + (c.opens ? 0 : 1));
        if (!c.opens) {
            // The plain notice of its own, its caption on the one button shown.
            EXPECT_EQ(HudManager::Instance().lastSimplePop.content, Wexlo::Localization::GetText("warn002_unavailable"));
            EXPECT_EQ(HudManager::Instance().lastSimplePop.tipMBtn, Wexlo::Localization::GetText("bank15"));
        }
    }
}

TEST_F(WeaponDisplayPageTest, ANewPrimaryLeavesNoHandlerOfThePageOnThePreviousWeapon) {
    WeaponDisplayPage* page = Enter(1010);
    ASSERT_NE(page, nullptr);
    page->EnterDownloedBtnClick();
    // Held here so that the old weapon's callbacks can still be examined after the switch.
    auto awm = Weapon(1010);
    ASSERT_TRUE(awm->_WeaponloadCompleteCallback && awm->_WeaponloadFailCallback);

    // The hub is current, so this initialises the same page again and `page` stays valid for the
    // last check.
    Enter(1020);
    EXPECT_FALSE(awm->_WeaponloadCompleteCallback);
    EXPECT_FALSE(awm->_WeaponloadFailCallback);
    EXPECT_FALSE(awm->_WeaponloadNromalCallback);
    EXPECT_FALSE(awm->_WeaponloadingCallback);
    EXPECT_TRUE(Weapon(1020)->_WeaponloadCompleteCallback);
    // A handler left on the old downloader would show the network warning while the hub is on
    // 1020.
    awm->GetWeaponMultiDownloader()->OnNetWorkTooLower.Raise("NetworkSpeedTolower");
    EXPECT_FALSE(page->NetworkAnomaly->activeSelf());
}

TEST_F(WeaponDisplayPageTest, UpgradeOpensThePartPageOnTheWatchedWeaponAndNothingWithoutOne) {
    // No weapon has the id 0, so the hub has nothing to watch: its panels stay hidden and the
    // upgrade button must do nothing.
    WeaponDisplayPage* page = Enter(0);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->WeaponRightInfo->activeSelf());
    EXPECT_FALSE(page->weaponDown->activeSelf());
    page->GoUpgrade();
    EXPECT_EQ(Pages().GetCurPageName(), "WeaponDisplayPage");

    page = Enter(1010);
    EXPECT_TRUE(page->WeaponRightInfo->activeSelf());
    page->GoUpgrade();
    ASSERT_EQ(Pages().GetCurPageName(), "Weaponpartinfopage");
    const auto& shown =
        dynamic_cast<navtest::TestPage*>(Pages()._reusePages.at("Weaponpartinfopage")->page.get())->inits;
    // Checked before the casts below, which index three arguments and would throw on a wrong type.
    ASSERT_TRUE(shown.back() && shown.back()->size() == 3);
    EXPECT_EQ(std::any_cast<int>((*shown.back())[0]), 2);
    EXPECT_EQ(std::any_cast<int>((*shown.back())[1]), 1010);
    // The index counts from 0: 1001, 1005, then 1010 gives 2.
    EXPECT_EQ(std::any_cast<int>((*shown.back())[2]), 2);  // third on the shelf
}

}  // namespace
