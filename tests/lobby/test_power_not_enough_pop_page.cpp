// The weapon-power check: what the stage and contract forms show, and where the main action and the
// contract buttons lead (part page, armory on a goods row, the store's candidate, the bare armory).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponManager.h"
#include "battle/stage/StageManager.h"
#include "core/Assert.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "lobby/PowerNotEnoughPopPage.h"
#include "progression/UserRoleManager.h"
#include "ui/navigation/PageManager.h"

namespace {

// Builds a small inventory and store shelf in memory, pops up the weapon-power check with one set
// of options, and follows its buttons to the page they open. The fixture owns the weapon and goods
// records, while the weapons placed in the shared storage only point at them. The stage form
// compares the player's primary weapon with a required power and chapter; the contract forms show
// the power they are given. Opened() turns the last route into a short string, with the ids here
// or the goods order in it, and resets the record, so it is called once after each click.
constexpr int kPrimary = 2001, kOwnedSnipe = 2002, kOwnedShotgun = 5001, kStoreSnipe = 2101;

// Only its address matters: the route check compares pointers to tell that this very stage was
// passed on.
const Wexlo::StageLevel kStage{};

class PowerCheckTest : public armorytest::ArmoryTest {
protected:
    // The base set-up and the Chapter table come before the lobby is entered, and the stage
    // manager is cleared so that no stage from an earlier case is still selected.
    void SetUp() override {
        ArmoryTest::SetUp();
        Open("CREATE TABLE Chapter (id INTEGER); INSERT INTO Chapter VALUES (1);", "");
        armorytest::EnterTestLobby();
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/PowerNotEnoughPopPage"});
        armorytest::RegisterTestPages({"WeaponSystemPage", "Weaponpartinfopage"});
        StageManager::Instance().Clear();
        role = std::make_shared<UserRoleInfo>();
        // The page finds the player's weapon by this id, so each case has to put a weapon with the
        // same id into the inventory, which Primary() does.
        role->srvData.primary = kPrimary;
        UserRoleManager::Instance().userRoleInfo = role;
    }
    // Shared managers let go of the role and the weapons here, before the fixture's records are
    // freed; the weapons hold plain pointers into them.
    void TearDown() override {
        UserRoleManager::Instance().userRoleInfo.reset();
        WeaponManager::Instance().WeaponEquiped.reset();
        StorageManager::Instance().Clear();
        ArmoryTest::TearDown();
    }

    // A weapon of the test: its record, its goods row when `order` is above 0, its power. Owned ones
    // go to the inventory, the others to the store's shelf.
    std::shared_ptr<WeaponData> Gun(int id, WeaponType type, float chapter, int power, int order, bool owned) {
        auto info = std::make_unique<Wexlo::WeaponInfo>();
        info->id = id;
        info->type = static_cast<int>(type);
        info->chapter_id = chapter;
        info->s_type = 1;
        info->fire = power;
        auto weapon = std::make_shared<WeaponData>();
        // A plain pointer that stays valid when the record's owner is moved into the fixture's
        // list further down, since the move does not relocate the record.
        weapon->weaponInfo = info.get();
        weapon->type = info->type;
        weapon->power.SetBaseValue(power);
        // An order of 0 leaves the weapon without a goods row, and so without a position in the
        // armory that a route could name.
        if (order > 0) {
            auto goods = std::make_unique<Wexlo::PurchaseItem>();
            goods->id = id;
            goods->order = order;
            weapon->_purchaseItem = goods.get();
            goods_.push_back(std::move(goods));
        }
        infos_.push_back(std::move(info));
        auto& storage = StorageManager::Instance();
        (owned ? storage.weaponDict : storage.localAllWeaponDic).Set(id, weapon);
        return weapon;
    }
    // The primary weapon (also the equipped one) of a chapter and power.
    std::shared_ptr<WeaponData> Primary(float chapter, int power) {
        // Created without a goods row, and equipped as well as listed in the inventory, so both
        // ways of finding the current weapon agree.
        auto weapon = Gun(kPrimary, WeaponType::Snipe, chapter, power, 0, true);
        WeaponManager::Instance().WeaponEquiped = weapon;
        return weapon;
    }

    PowerNotEnoughPopPage* Pop(const Options& options) {
        return dynamic_cast<PowerNotEnoughPopPage*>(PageManager::Instance().PopPage("PowerNotEnoughPopPage", options));
    }
    static Options Stage(int mode, int chapter, float fire, std::any flag) {
        // Slots are the mode, the stage's chapter, the stage, the required power and a flag. The
        // flag's type counts: the cases pass true, false or the integer 1, and each brings up a
        // different layout.
        return Options{std::any(mode), std::any(chapter), std::any(&kStage), std::any(fire), std::move(flag)};
    }
    // "Page [options]" of the last page opened, "none" when none was.
    static std::string Opened() {
        std::string last = "none";
        for (const char* name : {"WeaponSystemPage", "Weaponpartinfopage"}) {
            auto& pages = PageManager::Instance()._reusePages;
            auto it = pages.find(name);
            // A page that was never opened, or has been destroyed since, is passed over instead of
            // being dereferenced.
            auto* page = it == pages.end() || !it->second->page ? nullptr
                                                                : dynamic_cast<navtest::TestPage*>(it->second->page.get());
            if (!page || page->inits.empty()) continue;
            std::string text = name;
            const MaybeOptions& o = page->inits.back();
            if (o)
                for (const std::any& v : *o) {
                    // Extraction needs the exact stored type, so a plain integer and a weapon type
                    // give different text. The options 9, Snipe, 0 become "9 type2 0", while the
                    // same type sent as an integer reads "9 2 0". A null weapon pointer gives
                    // "info0" and an empty value "none".
                    if (const int* i = std::any_cast<int>(&v)) text += " " + std::to_string(*i);
                    else if (const auto* t = std::any_cast<WeaponType>(&v)) text += " type" + std::to_string(static_cast<int>(*t));
                    else if (const auto* s = std::any_cast<const Wexlo::StageLevel*>(&v)) text += *s == &kStage ? " stage" : " ?";
                    else if (const auto* w = std::any_cast<const Wexlo::WeaponInfo*>(&v)) text += " info" + std::to_string(*w ? (*w)->id : 0);
                    else if (!v.has_value()) text += " none";
                    else text += " ?";
                }
            last = text;
            // Forgetting the recorded openings keeps this route from being reported again by the
            // next call.
            page->inits.clear();
        }
        PageManager::Instance()._curPageName.clear();  // the next route may open the same page again
        return last;
    }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
    // Compares the text key and not the translated text, so the checks hold in any language; a
    // missing label gives a string that matches no key.
    static std::string Key(const engine::Ref<Label>& l) { return l ? l->Key() : "<none>"; }

    std::shared_ptr<UserRoleInfo> role;
    std::vector<std::unique_ptr<Wexlo::WeaponInfo>> infos_;
    std::vector<std::unique_ptr<Wexlo::PurchaseItem>> goods_;
};

TEST_F(PowerCheckTest, TheStageFormNamesTheRemedyAndItsActionLeadsThere) {
    struct Case {
        const char* name;
        int mode, stageChapter;
        bool ownsStrongAny, ownsStrongSnipe, storeSnipe, flagFalse;
        const char* title;
        const char* content;
        const char* opened;
    };
    // The primary weapon has chapter 1 and power 100 against a required 200. For stage chapter 2
    // it counts as older: an owned shotgun of 300 with goods order 7 leads to "7 5 0", that is its
    // order, its type as an integer and 0. With none owned, the store's rifle of 250 leads to "9
    // type2 0", and with neither the armory opens without options.
    const Case cases[] = {
        {"weapon of the stage's chapter", 3, 1, false, false, true, false, "Equip028", "Recommend2",
         "Weaponpartinfopage 2001 stage"},
        {"older weapon, a stronger one owned", 3, 2, true, false, true, false, "Recommend6", "Recommend1",
         "WeaponSystemPage 7 5 0"},
        {"older weapon, none stronger: the store's rifle", 3, 2, false, false, true, false, "Recommend6",
         "Recommend3", "WeaponSystemPage 9 type2 0"},
        {"older weapon, nothing in the store", 3, 2, false, false, false, false, "Recommend6", "Recommend3",
         "WeaponSystemPage"},
        // The content follows the scoped rifles, the action the shotguns (none owned, none in store).
        {"multi-kill", 10, 2, false, true, true, true, "Recommend6", "Recommend1", "WeaponSystemPage"},
        {"side mode on an owned rifle", 8, 2, false, true, true, true, "Recommend6", "Recommend1",
         "WeaponSystemPage 8 2 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Storage outlives a case, so without this a strong weapon from the previous case would
        // still be found.
        StorageManager::Instance().Clear();
        Primary(1, 100);
        if (c.ownsStrongAny) Gun(kOwnedShotgun, WeaponType::Shotgun, 1, 300, 7, true);
        if (c.ownsStrongSnipe) Gun(kOwnedSnipe, WeaponType::Snipe, 1, 300, 8, true);
        if (c.storeSnipe) Gun(kStoreSnipe, WeaponType::Snipe, 1, 250, 9, false);

        PowerNotEnoughPopPage* pop = Pop(Stage(c.mode, c.stageChapter, 200, std::any(!c.flagFalse)));
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(Key(pop->Title), c.title);
        EXPECT_EQ(Key(pop->Content), c.content);
        // A false flag moves the caption to the other button text, matching the middle button that
        // replaces the right one.
        EXPECT_EQ(Key(c.flagFalse ? pop->BlackCheckBtnText : pop->CheckBtnText), c.title);
        EXPECT_EQ(pop->PowerNum->text(), "100");  // the player's primary weapon
        EXPECT_EQ(Shown(pop->middle_btn), c.flagFalse);
        EXPECT_EQ(Shown(pop->right_btn), !c.flagFalse);
        EXPECT_EQ(pop->IsBlackList, c.flagFalse);
        // The mode is kept only for a false flag and stays 0 otherwise.
        EXPECT_EQ(pop->GameMode, c.flagFalse ? c.mode : 0);

        // Called directly because one action serves both layouts, whichever button is on show.
        pop->LevelUpBtnClick();
        EXPECT_FALSE(PageManager::Instance().HasPopPage());
        EXPECT_EQ(Opened(), c.opened);
    }
}

TEST_F(PowerCheckTest, AnOwnedWeaponWithoutAGoodsRowGivesWayToTheStoresCandidate) {
    Primary(1, 100);
    // Strong enough at 300 but created with order 0. The advice still speaks of an owned weapon
    // (Recommend1), but the action has no goods row to open on and goes to the store's rifle at
    // order 9.
    Gun(kOwnedShotgun, WeaponType::Shotgun, 1, 300, 0, true);
    Gun(kStoreSnipe, WeaponType::Snipe, 1, 250, 9, false);
    PowerNotEnoughPopPage* pop = Pop(Stage(3, 2, 200, std::any(true)));
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(Key(pop->Content), "Recommend1");
    pop->LevelUpBtnClick();
    EXPECT_EQ(Opened(), "WeaponSystemPage 9 type2 0");
}

TEST_F(PowerCheckTest, AWeaponBarredFromTheChapterShowsItsFirstChapterAndOpensTheStoresRifle) {
    struct Case {
        const char* name;
        std::vector<int> chapters;
        int power;
        bool warning, tick;
    };
    const Case cases[] = {
        {"usable from chapter 2, too weak", {2, 3}, 150, true, false},
        {"usable from chapter 2, strong enough", {2, 3}, 250, false, true},
        // Nothing to name: the block stays as laid out.
        {"no usable chapter", {}, 150, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorageManager::Instance().Clear();
        auto primary = Primary(1, c.power);
        // The record was created non-const by Gun(), so writing through the cast is valid; only
        // the weapon's view of it is const.
        const_cast<Wexlo::WeaponInfo*>(primary->weaponInfo)->chapterCanUse = c.chapters;
        Gun(kStoreSnipe, WeaponType::Snipe, 1, 250, 9, false);

        // The integer 1 is used here instead of a bool. The stage is in chapter 1, while the
        // weapon may be used from chapter 2 at the earliest, so its power alone cannot settle the
        // check.
        PowerNotEnoughPopPage* pop = Pop(Stage(8, 1, 200, std::any(1)));
        ASSERT_NE(pop, nullptr);
        EXPECT_TRUE(Shown(pop->Level));
        EXPECT_TRUE(Shown(pop->close));
        EXPECT_TRUE(Shown(pop->weaponsystemBtn));
        EXPECT_FALSE(Shown(pop->left_btn));
        EXPECT_FALSE(Shown(pop->right_btn));
        EXPECT_FALSE(pop->IsBlackList);
        // Warning and tick depend on power alone: 150 is below the required 200 and warns, 250 is
        // above it and ticks, although the weapon is barred in both cases.
        EXPECT_EQ(Shown(pop->gantanhao), c.warning);
        EXPECT_EQ(Shown(pop->duihao), c.tick);
        // From the chapters 2 and 3 the first is named. With an empty list there is no first one,
        // so the number stays at the template's "1" and the label keeps its unformatted key.
        const bool named = !c.chapters.empty();
        EXPECT_EQ(pop->LevelNotDes->gameObject()->activeSelf(), named);
        EXPECT_EQ(Shown(pop->LevelDes), !named);
        EXPECT_EQ(pop->LevelNum->text(), named ? "2" : "1");
        if (named)
            EXPECT_EQ(pop->LevelNotDes->Text(),
                      Assert::Format(Wexlo::Localization::GetText("Recommend7"), {"2"}));
        else
            EXPECT_EQ(pop->LevelNotDes->Key(), "Recommend7");

        // The route carries the store rifle's record, and does so even for the weapon that is
        // strong enough, because the chapter still bars it.
        pop->GoWeaponSystem();
        EXPECT_FALSE(PageManager::Instance().HasPopPage());
        EXPECT_EQ(Opened(), "WeaponSystemPage info2101");
    }
}

TEST_F(PowerCheckTest, TheContractFormsShowThePowerAskedForAndTheirEntrancesButtons) {
    // Its power of 100 differs from the 350 passed in the options, so the check on the number
    // shows which of the two the page displays.
    Primary(1, 100);
    auto weapon = Gun(kOwnedSnipe, WeaponType::Snipe, 1, 300, 8, true);
    const Wexlo::WeaponInfo* info = weapon->weaponInfo;
    struct Case {
        const char* name;
        Options options;
        bool send, levelUp, jump, lobbyArmory, lobbyUpgrade, powerLine, typeLine, warning;
    };
    // The third slot is the power as text and the last one names the entrance, which decides the
    // set of buttons: the map gets the send and upgrade buttons, the contract lobby only its own
    // upgrade button.
    const auto levelUp = [&](const char* entrance) {
        return Options{std::any(13), std::any(std::string("LevelUp")), std::any(std::string("350")), std::any(info),
                       std::any(std::string(entrance))};
    };
    // This form has nine slots. The two bools say whether the type and the power are right, and
    // each wrong one brings up its own line. The weapon sits in slot 6, counted from 0, which the
    // last step below relies on.
    const auto jump = [&](const char* entrance, bool typeRight, bool powerEnough) {
        return Options{std::any(13), std::any(std::string("JumpWeaponSystemPage")), std::any(typeRight),
                       std::any(powerEnough), std::any(std::string("Shotgun")), std::any(std::shared_ptr<engine::Sprite>()),
                       std::any(info), std::any(std::string(entrance)), std::any(std::string("350"))};
    };
    const Case cases[] = {
        {"level up from the map", levelUp("SurvivalModePage"), true, true, false, false, false, true, false, true},
        {"level up from the contract lobby", levelUp("ContractLobbyPage"), false, false, false, false, true, true,
         false, true},
        {"wrong type, too weak", jump("SurvivalModePage", false, false), true, false, true, false, false, true, true,
         true},
        {"right type, strong enough, contract lobby", jump("ContractLobbyPage", true, true), false, false, false,
         true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerNotEnoughPopPage* pop = Pop(c.options);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(Key(pop->Title), "contract1");
        EXPECT_EQ(Key(pop->PowerText), "mp12");
        EXPECT_EQ(Key(pop->Content), "Weapon052");
        EXPECT_EQ(pop->PowerNum->text(), "350");  // never the player's weapon
        EXPECT_FALSE(Shown(pop->left_btn));
        EXPECT_FALSE(Shown(pop->right_btn));
        EXPECT_FALSE(Shown(pop->Level));
        EXPECT_EQ(Shown(pop->SendTaskBtn), c.send);
        EXPECT_EQ(Shown(pop->GVELevelUpBtn), c.levelUp);
        EXPECT_EQ(Shown(pop->GVEJumpWeaponSystemPage), c.jump);
        EXPECT_EQ(Shown(pop->ContractLobbyPageWSbtn), c.lobbyArmory);
        EXPECT_EQ(Shown(pop->ContractLobbyPagesSUbtn), c.lobbyUpgrade);
        EXPECT_EQ(Shown(pop->PowerObj), c.powerLine);
        EXPECT_EQ(Shown(pop->WeaponTypeObj), c.typeLine);
        EXPECT_EQ(Shown(pop->gantanhao), c.warning);
        // Despite its name, this field holds the record's pointer and not a number.
        EXPECT_EQ(pop->weaponID, info);
        pop->CloseBtnClick();
    }

    // The contract's part and armory buttons open on the weapon passed, or the bare armory without one.
    Pop(levelUp("SurvivalModePage"))->GVELevelUpBtnClick();
    // The stage slot is passed but empty here and reads "none"; the stage form fills it with its
    // stage.
    EXPECT_EQ(Opened(), "Weaponpartinfopage 2002 none");
    Pop(jump("SurvivalModePage", false, false))->GVEWeaponSystemBtnClick();
    EXPECT_EQ(Opened(), "WeaponSystemPage info2002");
    Options noWeapon = jump("SurvivalModePage", false, false);
    // A typed null pointer still counts as a value, so the page can extract it and find that there
    // is no weapon. An empty value would be a different input.
    noWeapon[6] = std::any(static_cast<const Wexlo::WeaponInfo*>(nullptr));
    Pop(noWeapon)->GVEWeaponSystemBtnClick();
    EXPECT_EQ(Opened(), "WeaponSystemPage");
    EXPECT_FALSE(PageManager::Instance().HasPopPage());
}

}  // namespace
