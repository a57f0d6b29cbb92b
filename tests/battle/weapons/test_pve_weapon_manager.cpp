// The weapon holder: a bot's gun from its configuration row, the three slots, a weapon switch
// timed on real time, and the skill routines it builds and casts.
#include <gtest/gtest.h>

#include "app/GameRoot.h"
#include "armory/WeaponData.h"
#include "battle/scripting/skills/EquipSkill.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/WeaponFixture.h"
#include "core/Assert.h"
#include "data/records/ActorRecords.h"
#include "engine/core/Time.h"

namespace {

using namespace weapontest;

// Turns the two switch callbacks into notes that a test can count. The ammo flag is part of the
// text, so counting "switch end, ammo" checks the call and its argument together.
class SwitchingAgent : public battletest::NotingAgent {
public:
    void OnSwitchWeaponStart() override { Note("switch start"); }
    void OnSwitchWeaponEnd(bool hasAmmo) override { Note(hasAmmo ? "switch end, ammo" : "switch end"); }
};

class WeaponManagerTest : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        ASSERT_NE(GameRoot::Instance(), nullptr);  // loads run on the app root
    }
    // Makes a character whose weapon holder and hand are child objects, added in the set-up
    // callback so that they exist when the agent looks for its holder; nothing here assigns
    // _weaponManager. The pawn gets its record before the holder's Init, which ties the holder to
    // that pawn and to the hand where drawn weapons go.
    template <class Agent = battletest::NotingAgent>
    static std::pair<battletest::Character<Agent>, PVEWeaponManager*> Armed(Wexlo::GROUP_ID side) {
        auto c = MakeCharacter<Agent>("Bot", side, [](engine::SceneObject* o) {
            auto* holder = engine::SceneObject::Create("Weapons");
            holder->transform().SetParent(&o->transform(), false);
            holder->AddComponent<PVEWeaponManager>();
            auto* hand = engine::SceneObject::Create("Hand");
            hand->transform().SetParent(&o->transform(), false);
        });
        c.pawn->InitWithData(Record(100));
        auto* wm = c.agent->_weaponManager.get();
        wm->Init(c.pawn, c.obj->transform().Find("Hand"));
        return {c, wm};
    }
    // A bare weapon without a row or record, enough for tests about slots and parents. It starts
    // active and without a parent.
    static HWeapon* Gun(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<HWeapon>();
    }
};

TEST_F(WeaponManagerTest, ABotBuildsItsGunFromItsBotWeaponRow) {
    auto [bot, wm] = Armed(Wexlo::GROUP_ID::Enemy);
    const auto* row = Wexlo::DAO<Wexlo::BotWeapon>::GetById(1);
    ASSERT_NE(row, nullptr);
    HWeapon* told = nullptr;
    // The callback and the slot are both checked straight after the call, with no frame between,
    // which works only while the template loads synchronously.
    wm->CreateWeapon(row->weaponid, [&](HWeapon* w) { told = w; });
    HWeapon* gun = wm->MasterWeapon();
    ASSERT_NE(gun, nullptr) << "a built-in template loads inside the call";
    EXPECT_EQ(told, gun);
    EXPECT_EQ(gun->gameObject()->name(), "weapon_AK47(Clone)");
    ASSERT_NE(gun->WeaponInfo(), nullptr);
    EXPECT_EQ(gun->WeaponInfo()->id, 2001);
    EXPECT_EQ(gun->CurrAmmo(), 30);
    EXPECT_EQ(gun->CurrAmmoTotal(), 90);
    EXPECT_NE(gun->_port.get(), nullptr);
    EXPECT_FLOAT_EQ(gun->_attackInfo.head, 2.0f);  // from bullet row 200101
    EXPECT_EQ(gun->Layermask(), (1 << 8) | (1 << 9) | (1 << 10) | (1 << 16) | (1 << 21));
    // A new gun waits inactive under the holder; EnableMaster is what switches it on and moves it
    // to the hand.
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    EXPECT_EQ(gun->transform().parent(), &wm->transform());

    wm->EnableMaster();
    EXPECT_TRUE(gun->gameObject()->activeSelf());
    EXPECT_EQ(gun->transform().parent(), wm->HandPoint());
    EXPECT_EQ(wm->CurrentWeapon(), gun);
    // No weapon has this id, and the failed lookup must throw instead of leaving an empty gun in a
    // slot.
    EXPECT_THROW(wm->CreateWeapon(999), AssertException);
}

TEST_F(WeaponManagerTest, AFourthWeaponIsRefusedAndTheSlotsStay) {
    auto [bot, wm] = Armed(Wexlo::GROUP_ID::Enemy);
    HWeapon* guns[] = {Gun("A"), Gun("B"), Gun("C")};
    // Slots fill in the order of the calls: master, second, third.
    for (HWeapon* g : guns) wm->AddWeapon(g);
    HWeapon* fourth = Gun("D");
    // Written out instead of EXPECT_THROW because the message is compared too.
    try {
        wm->AddWeapon(fourth);
        FAIL() << "a fourth weapon was taken";
    } catch (const AssertException& e) {
        EXPECT_STREQ(e.what(), "weaponManager's gun is full, can't add more gun");
    }
    EXPECT_EQ(wm->MasterWeapon(), guns[0]);
    EXPECT_EQ(wm->SecondWeapon(), guns[1]);
    EXPECT_EQ(wm->ThirdWeapon(), guns[2]);
    // Still without a parent, so the refusal comes before the holder touches the weapon.
    EXPECT_EQ(fourth->transform().parent(), nullptr);
}

TEST_F(WeaponManagerTest, ASwitchAtTimeScaleZeroEndsOnRealTime) {
    auto [bot, wm] = Armed<SwitchingAgent>(Wexlo::GROUP_ID::Enemy);
    HWeapon* master = Gun("Master");
    HWeapon* second = Gun("Second");
    // Only the master gets rounds by hand, so the "ammo" in the final note can be traced to its
    // magazine.
    master->_currAmmo = 3;
    wm->AddWeapon(master);
    wm->AddWeapon(second);
    wm->EnableMaster();
    engine::Time::setTimeScale(0);
    wm->WeaponChangeState(2);
    ASSERT_TRUE(wm->SwitchWeapon());
    // Phases end on whole frames, so each 0.2 s takes two: 1 + 2 + 2 + 4 = 9 frames, or 1.125 s.
    // The loop's limit of 5 s keeps a switch that never ends from hanging the run.
    const float start = engine::Time::realtimeSinceStartup();
    while (wm->IsSwitchingWeapon() && engine::Time::realtimeSinceStartup() - start < 5) engine::Engine::Frame();
    // One frame to begin, 0.2 s down, 0.2 s up, 0.5 s more with the second weapon; 0.125 s frames.
    EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup() - start, 1.125f);
    EXPECT_EQ(wm->Phase(), PVEWeaponManager::SwitchPhase::None);
    EXPECT_EQ(second->transform().parent(), wm->HandPoint());
    EXPECT_EQ(master->transform().parent(), &wm->transform());
    EXPECT_EQ(bot.agent->Count("switch start"), 1);
    EXPECT_EQ(bot.agent->Count("switch end, ammo"), 1);  // the master's magazine, whatever is in hand
    EXPECT_EQ(wm->CurrentWeapon(), second);
}

// The ride takes the rifle; a gun on the handed vehicle object becomes the weapon in hand with the
// rifle's strength, and stays on its mount. Without one the slot stays empty.
TEST_F(WeaponManagerTest, TheChaseRideSwapsTheRifleForTheVehiclesGun) {
    // The gun is added through the mount, which is null without a vehicle, so gun may be true only
    // where vehicle is.
    struct Case {
        const char* what;
        bool vehicle, gun;
    };
    for (const Case& c : {Case{"a vehicle gun", true, true}, Case{"a vehicle without a gun", true, false},
                          Case{"no vehicle", false, false}}) {
        SCOPED_TRACE(c.what);
        auto [player, wm] = Armed(Wexlo::GROUP_ID::LocalPlayer);
        // Ammo 7 and a delay of 0.25 s are set here so that the checks below can tell that the
        // vehicle's gun took over this record.
        auto record = std::make_shared<WeaponData>();
        record->power.SetBaseValue(300);
        record->Realdamage.SetBaseValue(150);
        record->ammo.SetBaseValue(7);
        record->shotsPerSec.SetBaseValue(0.25f);
        HWeapon* rifle = Gun("Rifle");
        rifle->Init(player.pawn, wm);
        rifle->InitWeaponData(nullptr, 0, record);
        wm->AddWeapon(rifle);
        wm->AddWeapon(Gun("Pistol"));
        wm->EnableMaster();
        wm->WeaponChangeState(2);  // the second weapon in hand when the ride comes
        // The ride destroys the rifle, so its end is watched through a Ref, and its damage and
        // mask are read now for the comparison afterwards.
        engine::Ref<HWeapon> gone = rifle;
        const float damage = rifle->WeaponManagerDamage();
        const int mask = rifle->Layermask();

        engine::SceneObject* mount = c.vehicle ? engine::SceneObject::Create("weapon") : nullptr;
        HWeapon* gun = c.gun ? mount->AddComponent<HWeapon>() : nullptr;
        // Switched off first, so that finding it active later proves the ride turned it on.
        if (gun) mount->SetActive(false);
        wm->ChangeToChaseWeapon(mount);
        // The frame lets the rifle's destruction take effect before the Ref is asked.
        engine::Engine::Frame();
        EXPECT_FALSE(gone) << "the rifle is destroyed";
        // In the two cases without a gun this expects null: the rifle is gone and the pistol does
        // not move up into the master slot.
        EXPECT_EQ(wm->MasterWeapon(), gun);
        if (!gun) continue;
        EXPECT_EQ(wm->CurrentWeapon(), gun);
        EXPECT_TRUE(mount->activeSelf());
        EXPECT_EQ(mount->transform().parent(), nullptr) << "left on its mount";
        EXPECT_EQ(gun->Owner(), player.pawn);
        EXPECT_EQ(gun->Detail(), record);
        // Null because the rifle was given no row either; the shared record alone carries the
        // strength over.
        EXPECT_EQ(gun->WeaponInfo(), nullptr);
        EXPECT_EQ(gun->CurrAmmo(), 7);
        EXPECT_FLOAT_EQ(gun->FireDelay(), 0.25f);
        EXPECT_FLOAT_EQ(gun->WeaponManagerDamage(), damage);
        EXPECT_EQ(gun->Layermask(), mask) << "it shoots at the player's enemies";
    }
}

// --- skills ---

const Wexlo::SkillBase* SkillRow(int id) { return Wexlo::DAO<Wexlo::SkillBase>::GetById(id); }

TEST_F(WeaponManagerTest, ThePlayersSkillsHangUnderTheHolderWithTheirCoolDownsCut) {
    auto [player, wm] = Armed(Wexlo::GROUP_ID::LocalPlayer);
    wm->InitPlayerSkill({SkillRow(1), SkillRow(3)}, 5, 0.2f);
    ASSERT_EQ(wm->SkillList().size(), 2u);
    HSkillRoutine* focus = wm->SkillList()[0].get();
    HSkillRoutine* medkit = wm->SkillList()[1].get();
    EXPECT_EQ(focus->transform().parent(), &wm->transform());
    EXPECT_EQ(focus->Owner(), player.agent);
    EXPECT_FLOAT_EQ(focus->GetCoolDownTime(), 8);  // 10 s less a fifth
    EXPECT_EQ(focus->_skillType, 0);
    EXPECT_EQ(medkit->_id, 3);
    EXPECT_EQ(medkit->_skillIndex, 1);
    // The index of an added skill is its place at the end of the list, here 2 after 0 and 1.
    wm->AddPlayerSkill(SkillRow(4), 5, 0);
    EXPECT_EQ(wm->SkillList()[2]->_skillIndex, 2);
    EXPECT_EQ(wm->GetSkillRangeByIndex(0), 200);
    // With three skills the valid indexes are 0 to 2; one step outside on either side answers 0
    // instead of reading past the list.
    EXPECT_EQ(wm->GetSkillRangeByIndex(-1), 0);
    EXPECT_EQ(wm->GetSkillRangeByIndex(3), 0);
}

TEST_F(WeaponManagerTest, ABotsSkillsKeepTheirListPositionsAndTypes) {
    auto [bot, wm] = Armed(Wexlo::GROUP_ID::Enemy);
    // The second argument is the skill id. The entry with id 0 gets no routine but still counts as
    // a position, so the two that are built keep indexes 1 and 2 while sitting at 0 and 1 in the
    // list.
    wm->InitBotSkill({std::make_shared<EquipSkill>(0, 0, 99, 0), std::make_shared<EquipSkill>(1, 1, 99, 0),
                      std::make_shared<EquipSkill>(5, 3, 99, 0)},
                     2);
    ASSERT_EQ(wm->SkillList().size(), 2u);
    EXPECT_EQ(wm->SkillList()[0]->_skillIndex, 1);
    EXPECT_EQ(wm->SkillList()[1]->_skillIndex, 2);
    EXPECT_FLOAT_EQ(wm->SkillList()[0]->GetCoolDownTime(), 10);  // no cut for bots
    // An id without a skill row throws, unlike the id 0 above, which is passed over.
    EXPECT_THROW(wm->InitBotSkill({std::make_shared<EquipSkill>(1, 999, 99, 0)}, 2), AssertException);
}

TEST_F(WeaponManagerTest, ACastAnswersTheTotalDurationAlsoWhenTheCoolDownRefusesIt) {
    auto [bot, wm] = Armed(Wexlo::GROUP_ID::Enemy);
    wm->InitBotSkill({std::make_shared<EquipSkill>(1, 8, 99, 0), std::make_shared<EquipSkill>(5, 3, 99, 0)}, 1);
    // Set before any cast, as the duration expected for this type below depends on it.
    wm->ResetSkillParam(SkillType::Poison, 0.5f);
    HSkillRoutine* boost = wm->SkillList()[0].get();
    HSkillRoutine* medkit = wm->SkillList()[1].get();
    // Still in the first cool-down: refused, yet the time the caller waits for comes back.
    EXPECT_FALSE(wm->CanUseSkillById(8));
    EXPECT_FLOAT_EQ(wm->UseSkillById(8, nullptr), 10.1f);
    EXPECT_FALSE(wm->IsInSkillState());
    EXPECT_FLOAT_EQ(wm->UseSkillByType(SkillType::Poison, nullptr), 3.5f);
    // An id or index that is not in the list answers 0, which sets it apart from a skill that is
    // there but refused and still gives its duration.
    EXPECT_EQ(wm->UseSkillById(42, nullptr), 0);
    EXPECT_EQ(wm->UseSkillByIndex(2, nullptr), 0);
    // Without this the first cool-down would refuse the medkit's cast below as it did above.
    wm->ClearAllSkillCD();
    EXPECT_TRUE(wm->CanUseSkillByIndex(1));
    wm->UseSkillByIndex(1, bot.obj);
    EXPECT_TRUE(medkit->IsRunning());
    EXPECT_TRUE(wm->IsInSkillState());
    wm->UseOnReadySkill();  // the running one is cast again: straight out of its preparation
    EXPECT_EQ(medkit->CurrentState(), HSkillRoutine::State::POST);
    wm->StopAllSkill();
    EXPECT_EQ(medkit->CurrentState(), HSkillRoutine::State::CANCEL);
    // Stopping cancels what is running; the boost was refused earlier and never started, so it
    // stays at NONE.
    EXPECT_EQ(boost->CurrentState(), HSkillRoutine::State::NONE);
    // A negative amount takes hit points away, and this one takes all that are left. The boost's
    // cool-down was cleared and it has not been cast since, so the refusal that follows comes from
    // the death.
    bot.pawn->TakeDamage(nullptr, -bot.pawn->HitPoint().Value());
    EXPECT_FALSE(wm->CanUseSkillById(8));
}

}  // namespace
