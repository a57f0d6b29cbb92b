// The weapon-got pop-ups over the sample templates: the download offer with the content's size,
// the main button's two roads, the redeem title, and the exchange confirmation.
#include <gtest/gtest.h>

#include "armory/ArmoryFixture.h"
#include "armory/ExchangeWeaponSuccPopPage.h"
#include "armory/StorageManager.h"
#include "armory/WeaponBuySuc.h"
#include "armory/WeaponData.h"
#include "armory/WeaponDownloadOffer.h"
#include "battle/interface/PVEUIManager.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/device/Settings.h"
#include "resources/DownloadMgr.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using engine::SceneObject;

// 1001 is built in ("M24"); 1010 ("AWM") must be downloaded.
const char* kConfig_WeaponBuySuc = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, type_desc TEXT, prefab_name TEXT, name TEXT, star_max INTEGER,
  appraise TEXT);
INSERT INTO WeaponInfo VALUES (1001, 2, 'wtype_2', 'M24', 'wname_1001', 1, 'A'),
  (1010, 2, 'wtype_2', 'AWM', 'wname_1010', 1, 'S');
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER);
INSERT INTO WeaponStar VALUES (1, 10);
CREATE TABLE PurchaseItem (id INTEGER, shop_type INTEGER, name TEXT, "order" INTEGER, price_type TEXT, price TEXT);
INSERT INTO PurchaseItem VALUES (1001, 1, 'goods_1001', 1, '1', '0'), (1010, 1, 'goods_1010', 2, '1', '500');
)";
// Only 1001 has a row here, so 1010 is a weapon the player does not own when its pop-up opens.
const char* kWeapons = R"(
INSERT INTO player_weapon VALUES (1001, 39, 1001, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1);
)";

class WeaponBuySucTest : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        // Capture is switched on before anything opens, because one test later relies on the
        // absence of traced service lines.
        engine::Trace::Capture(true);
        OpenArsenal(kConfig_WeaponBuySuc, kWeapons, {"AWM"});
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/WeaponBuySuc",
                                     "ABPath/Prefabs/UI/PopPages/ExchangeWeaponSuccPopPage"});
        armorytest::RegisterTestPages({"WeaponSystemPage", "Weaponpartinfopage"});
        // The key is in lower case although the prefab is "AWM", because the size is looked up by
        // the lower-cased name. 65547 bytes divided by 1048576 is 0.0625, shown as 0.06.
        FrameWork::HotUpdate::DownloadMgr::Instance().DownloadResourceSizeDic["awm"] = "65547";
        armorytest::EnterTestLobby();
    }
    static PageManager& Pages() { return PageManager::Instance(); }
    static const Wexlo::WeaponInfo* Info(int id) { return Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id); }
    // The option must hold exactly a const WeaponInfo pointer, since std::any_cast matches the
    // stored type and not a convertible one. The result is null if no page opened or if it has
    // another type, so callers assert on it before going on.
    static WeaponBuySuc* Pop(int id) {
        return dynamic_cast<WeaponBuySuc*>(Pages().PopPage("WeaponBuySuc", Options{std::any(Info(id))}));
    }
    // Returns a copy of the option lists the page was initialised with, one per opening. A page
    // that was never opened and one whose object is gone both give an empty list. Pass only pages
    // registered as test pages, because the cast result is used directly.
    static std::vector<MaybeOptions> Inits(const std::string& page) {
        auto it = Pages()._reusePages.find(page);
        if (it == Pages()._reusePages.end() || !it->second->page) return {};
        return dynamic_cast<navtest::TestPage*>(it->second->page.get())->inits;
    }
};

// One row of the size table and the suffix that has to follow the localised offer text.
struct SizeCase {
    const char* entry;  // nullptr: no entry in the size table
    const char* shown;
};

// The entry is a byte count in text form, divided by 1048576 and printed with two decimals:
// 3670016 gives 3.50. An absent entry and one that is not a plain number, such as "12kb", both
// drop the number but keep the unit.
TEST(WeaponDownloadOfferText, ShowsTheSizeEntryInMegabytesOrNoNumber) {
    Wexlo::WeaponInfo awm;
    awm.prefab_name = "AWM";
    const std::string offer = Wexlo::Localization::GetText("download010");
    for (const SizeCase& c : {SizeCase{"65547", " 0.06mb"}, SizeCase{"3670016", " 3.50mb"},
                              SizeCase{nullptr, " mb"}, SizeCase{"12kb", " mb"}}) {
        auto& sizes = FrameWork::HotUpdate::DownloadMgr::Instance().DownloadResourceSizeDic;
        // The table is shared, so the entry of the previous case has to go first; otherwise the
        // nullptr case would still find a size.
        sizes.erase("awm");
        if (c.entry) sizes["awm"] = c.entry;
        EXPECT_EQ(WeaponDownloadOffer::Text(&awm), offer + c.shown) << (c.entry ? c.entry : "no entry");
    }
}

// Follows a download from the offer to the finished model: the click swaps the offer for the
// viewer, and the main button stays disabled until the success event has arrived and the model is
// loaded.
TEST_F(WeaponBuySucTest, AMissingWeaponIsOfferedWithItsSizeAndTheMainButtonWaitsForTheViewer) {
    WeaponBuySuc* pop = Pop(1010);
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->EnterDownloadBtn->gameObject()->activeSelf());
    EXPECT_EQ(pop->EnterDownloadText->text(), Wexlo::Localization::GetText("download010") + " 0.06mb");
    EXPECT_FALSE(pop->Player3DShow->gameObject()->activeSelf());
    EXPECT_FALSE(pop->EnterBtn->interactable());

    pop->EnterDownloadBtnClick();
    EXPECT_FALSE(pop->EnterDownloadBtn->gameObject()->activeSelf());
    EXPECT_TRUE(pop->Player3DShow->gameObject()->activeSelf());
    EXPECT_TRUE(pop->DownloadParent->activeSelf());
    // Running frames without a success event shows that time alone does not enable the button.
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(pop->EnterBtn->interactable());
    // Weapon 1010 is not owned, yet the storage hands out its data object, and the pop-up's click
    // has already given that object a download handle. The handle is needed below to play the end
    // of the download.
    auto awm = StorageManager::Instance().GetLocalWeaponData(1010);
    ASSERT_TRUE(awm->GetWeaponMultiDownloader());

    engine::Settings::SetInt("TestGun", 1);  // the content is now on the device
    // Raised only after the flag is set, so that listeners reacting to the event find the content
    // present. The frames that follow give the viewer time to load the model.
    awm->GetWeaponMultiDownloader()->OnDownloadSuccess.Raise("AWM");
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(pop->EnterBtn->interactable());
    EXPECT_FALSE(pop->DownloadParent->activeSelf());
    // The loaded model is also entered in the shared pool under its weapon id.
    EXPECT_TRUE(StorageManager::Instance().weaponModleController->CurentweaponPoolModel[1010]);
}

// Covers the road taken when the page below is the main page: the armory opens at once with the
// weapon row, and the part page follows after a delay.
TEST_F(WeaponBuySucTest, FromTheMainPageTheArmoryOpensOnTheWeaponWithoutAnEquipThenItsPartPage) {
    Pages()._curPageName = "GameMainPage";
    // A Ref turns false once its object is destroyed, which is how the end of the test sees that
    // the pop-up closed; a raw pointer could not tell.
    engine::Ref<WeaponBuySuc> pop = Pop(1001);
    ASSERT_TRUE(pop);
    EXPECT_TRUE(pop->EnterBtn->interactable());  // built in: shown at once
    pop->Enter();
    const auto armory = Inits("WeaponSystemPage");
    ASSERT_EQ(armory.size(), 1u);
    ASSERT_TRUE(armory[0] && armory[0]->size() == 1);
    EXPECT_EQ(std::any_cast<const Wexlo::WeaponInfo*>((*armory[0])[0]), Info(1001));

    // The two waits bracket the delay: nothing has opened after 0.4 seconds, and the part page is
    // there after about 0.6 seconds in total.
    engine::Engine::RunSeconds(0.4);
    EXPECT_TRUE(Inits("Weaponpartinfopage").empty());
    engine::Engine::RunSeconds(0.2);
    const auto parts = Inits("Weaponpartinfopage");
    ASSERT_EQ(parts.size(), 1u);
    ASSERT_TRUE(parts[0] && parts[0]->size() == 3);
    EXPECT_EQ(std::any_cast<int>((*parts[0])[0]), 1);
    EXPECT_EQ(std::any_cast<int>((*parts[0])[1]), 1001);
    EXPECT_EQ(std::any_cast<int>((*parts[0])[2]), 7);
    EXPECT_FALSE(pop);
    // No traced service line means that this road sent no equip request.
    EXPECT_TRUE(navtest::Traced("service").empty());
}

// The way the weapon was obtained is read and put back to buy when the pop-up opens, so a second
// pop-up for the same weapon shows the normal title again.
TEST_F(WeaponBuySucTest, ARedeemedWeaponGetsTheRedeemTitleOnce) {
    const std::string normal = Wexlo::Localization::GetText("WeaponBuySuc001");
    Pages()._weaponGetWay = WeaponGetWay::cdkExchange;
    EXPECT_EQ(Pop(1001)->title->Text(), Wexlo::Localization::GetText("redeemcode006"));
    EXPECT_EQ(Pages()._weaponGetWay, WeaponGetWay::buy);
    EXPECT_EQ(Pop(1001)->title->Text(), normal);
}

// This page takes the weapon id as an int, where the other pop-up takes the row pointer. Close
// leaves it standing, and only the OK button removes it.
TEST_F(WeaponBuySucTest, TheExchangeConfirmationShowsTheOwnedWeaponAndOnlyItsButtonClosesIt) {
    engine::Ref<PopPageBase> pop = Pages().PopPage("ExchangeWeaponSuccPopPage", Options{std::any(1001)});
    auto* page = dynamic_cast<ExchangeWeaponSuccPopPage*>(pop.get());
    ASSERT_NE(page, nullptr);
    // Keys are compared instead of texts, so the check does not depend on a translation.
    EXPECT_EQ(page->weaponTypeName->Key(), "wtype_2");
    EXPECT_EQ(page->weaponName->Key(), "wname_1001");
    EXPECT_EQ(page->_starLvWidget->_lv, 1);
    pop->Close();  // the back key's way
    // Removal shows only after a frame, so one is run before concluding that Close did nothing.
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(pop);
    page->OKBtnClicked();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(pop);
}

// One battle situation: what else is open, and which page name must be current after the pop-up
// has closed.
struct BattleCase {
    const char* beside;  // the pop-up open beside it
    bool winPage;        // the battle's win page exists
    const char* after;   // the current page name once it is closed
};

// While open, the pop-up puts its own name in place of the current page name. On closing, the name
// goes to the lose-side weapon page if that is open, or to the win page when the discount pop-up
// is open and a win page exists; in the other two cases it stays as it is.
TEST_F(WeaponBuySucTest, InBattleItNamesItselfUntilItsCloseEventAndHandsTheNameBack) {
    auto* battle = SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();
    // The battle's pop-up root is the same object under which the neighbours are created below, so
    // the pop-up can find them there.
    battle->BattlePopUIRoot = Pages().m_pupUi;
    Pages()._isInUIScene = false;
    for (const BattleCase& c : {BattleCase{"NewAchievementsPopPage", false, "WeaponBuySuc"},
                                BattleCase{"LoseWeaponSystemPage", false, "LoseWeaponSystemPage"},
                                BattleCase{"OneTimeDiscount", true, "WinPage"},
                                BattleCase{"OneTimeDiscount", false, "WeaponBuySuc"}}) {
        // The previous case has left another name behind, so each case starts again from the same
        // one.
        Pages()._curPageName = "LosePage";
        SceneObject* beside = SceneObject::Create(c.beside, Pages().m_pupUi.get());
        SceneObject* win = nullptr;
        if (c.winPage) {
            // The win page hangs two levels below the battle object, and its name carries the
            // suffix of an instantiated prefab.
            SceneObject* other = SceneObject::Create("OtherUI", battle->gameObject());
            win = SceneObject::Create("winPage(Clone)", other);
        }
        engine::Ref<WeaponBuySuc> pop = Pop(1001);
        EXPECT_EQ(Pages().GetCurPageName(), "WeaponBuySuc") << c.beside;
        EventDispatcher::SendEvent(UIEventKeyDef::UI_WeaponBuySuc_Close);
        engine::Engine::RunFrames(1);
        EXPECT_FALSE(pop) << c.beside;
        EXPECT_EQ(Pages().GetCurPageName(), c.after) << c.beside;
        // Destroyed immediately, so that the next case does not still find this neighbour.
        // Destroying the parent of the win page takes the page with it.
        SceneObject::DestroyImmediate(beside);
        if (win) SceneObject::DestroyImmediate(win->transform().parent()->gameObject());
    }

    // The main button goes back to the lobby naming the armory and opens no page here.
    engine::Ref<WeaponBuySuc> pop = Pop(1001);
    // Outside the UI scene the armory cannot be opened directly, so its name and the weapon row
    // travel as scene parameters: first the page name as a std::string, then the row.
    pop->Enter();
    EXPECT_EQ(Pages().GetCurSceneName(), "UIScene");
    const MaybeOptions params = Pages().GetCurSceneParams();
    ASSERT_TRUE(params && params->size() == 2);
    EXPECT_EQ(std::any_cast<std::string>((*params)[0]), "WeaponSystemPage");
    EXPECT_EQ(std::any_cast<const Wexlo::WeaponInfo*>((*params)[1]), Info(1001));
    EXPECT_TRUE(Inits("WeaponSystemPage").empty());
}

}  // namespace
