// The battle's touch controls: fire by press, hold and release on the fire trigger; the zoom slider
// opening and closing the scope on the stage's zoom curve; the scope blur frozen after the battle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/actors/bases/ActorManager.h"
#include "battle/interface/BattleControl.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/core/Templates.h"
#include "battle/weapons/crosshairs/ReloadIndicator.h"
#include "battle/interface/CoolDownController.h"
#include "battle/interface/SkillUIItem.h"
#include "battle/interface/BtManager.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/HWeaponBase.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/WeaponFixture.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace weapontest;

// The player's agent, noting what the controls ask of it instead of shooting.
class Pilot : public battletest::NotingPlayer {
public:
    void StartFire() override { Note("fire"); }
    void StopFire() override { Note("stop"); }
};

class Gun_BattleControl : public HWeaponBase {
public:
    void Clip(int rounds) { _currAmmo = rounds; }
};

class BattleControlTest : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        engine::Time::setFrameStep(0.0625f);  // exact in binary; the 0.2 s hold falls on frame 4
    }

    // The local player holding the weapon of that configuration row as its master weapon.
    void Arm(int weaponInfoId) {
        pilot = MakeCharacter<Pilot>("Player", Wexlo::GROUP_ID::LocalPlayer, [](engine::SceneObject* o) {
            auto* holder = engine::SceneObject::Create("Weapons");
            holder->transform().SetParent(&o->transform(), false);
            holder->AddComponent<PVEWeaponManager>();
        });
        pilot.pawn->InitWithData(Record(1000));
        Wexlo::ActorManager::Instance().RegisterActor(pilot.pawn, Wexlo::GROUP_ID::LocalPlayer);
        pilot.agent->StateMech().SetNextState(AI_STATE::Std, true);
        PVEWeaponManager* wm = pilot.agent->_weaponManager.get();
        ASSERT_NE(wm, nullptr);
        wm->Init(pilot.pawn, &pilot.obj->transform());
        gun = MakeGun<Gun_BattleControl>(pilot.pawn, weaponInfoId);
        wm->AddWeapon(gun);
        ASSERT_EQ(wm->MasterWeapon(), gun);
        ASSERT_EQ(Wexlo::ActorManager::Instance().LocalPlayer(), pilot.pawn);
        BuildControls();
    }

    // The controls with the objects these tests look at.
    void BuildControls() {
        auto* obj = engine::SceneObject::Create("BattleControl");
        obj->SetActive(false);
        control = obj->AddComponent<BattleControl>();
        auto child = [obj](const std::string& name) {
            auto* c = engine::SceneObject::Create(name);
            c->transform().SetParent(&obj->transform(), false);
            return c;
        };
        engine::SceneObject* fire = child("btn_fire");
        control->bottom.btn_Fire = fire->AddComponent<engine::EventTrigger>();
        control->btn_fire = fire;
        engine::SceneObject* slider = child("FalcrestSlider");
        slider->AddComponent<engine::RectTransform>();
        control->FalcrestSlider = slider->AddComponent<engine::Slider>();
        // The template binds the value change by name; here it is bound by hand.
        control->FalcrestSlider->onValueChanged().AddListener([this](float) { control->OnSliderValueChanged(); });
        control->Multiple = child("Multiple")->AddComponent<engine::Text>();
        control->moveBtn = child("moveBtn");
        control->moveBtn->SetActive(false);
        control->ShadeLayer = child("ShadeLayer");
        engine::SceneObject* reloadButton = child("btn_Reload");
        control->bottom.btn_Reload = reloadButton->AddComponent<engine::Button>();
        control->reload = child("reload")->AddComponent<engine::Text>();
        control->reloadTotal = child("reloadTotal")->AddComponent<engine::Text>();
        control->graphicmat = std::make_shared<engine::Material>("ScopeBlur");
        control->Black = std::make_shared<engine::Texture>("ScopeBlack");
        control->ShaderTexture = std::make_shared<engine::Texture>("ScopeMask");
        obj->SetActive(true);
        control->Init();
        EXPECT_FALSE(fire->activeSelf()) << "the fire button waits for the scope";
        fire->SetActive(true);
        control->InitWeapons(gun);
        control->OnPressFireDown += engine::Handler::Of(this, &BattleControlTest::Down);
        control->OnPressingFire += engine::Handler::Of(this, &BattleControlTest::Holding);
        control->OnPressInit += engine::Handler::Of(this, &BattleControlTest::Init);
        control->OnPressFIreUp += engine::Handler::Of(this, &BattleControlTest::Up);
    }

    void Pointer(engine::EventTriggerType kind) {
        engine::PointerEventData data;
        engine::EventSystem::Execute(control->btn_fire.get(), kind, data);
    }
    void Down() { ++downs; }
    void Holding(float) { ++holds; }
    void Init() { ++inits; }
    void Up() { ++ups; }

    void Slide(float v) {
        control->FalcrestSlider->setValue(v);
    }

    battletest::Character<Pilot> pilot;
    Gun_BattleControl* gun = nullptr;
    BattleControl* control = nullptr;
    int downs = 0, holds = 0, inits = 0, ups = 0;
};

TEST_F(BattleControlTest, TheFireTriggerFiresByPressHoldAndRelease) {
    struct Case {
        const char* name;
        int weapon;       // configuration row: 1002 fires on release, 1003 (type 1) while held
        int heldFrames;   // frames between press and release
        int clip;         // rounds in the magazine
        bool cancelled;   // the breath icon ends during the press
        int fires, stops;  // the agent's StartFire and StopFire
        int downs, holds, inits, ups;
    };
    const Case cases[] = {
        // A short tap fires on release without the hold events; the shot ends two frames later.
        {"tap", 1002, 1, 10, false, 1, 1, 1, 0, 0, 1},
        // 0.5 s: the hold events from 0.2 s on (frames 4 to 8), the first-press event once.
        {"hold", 1002, 8, 10, false, 1, 1, 1, 5, 1, 1},
        // Type 1 fires at the press and stops at the release, with no hold-breath events.
        {"automatic", 1003, 8, 10, false, 1, 1, 0, 0, 0, 0},
        {"empty clip", 1002, 1, 0, false, 0, 0, 1, 0, 0, 0},
        {"cancelled", 1002, 2, 10, true, 0, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arm(c.weapon);
        gun->Clip(c.clip);
        Pointer(engine::EventTriggerType::PointerDown);
        for (int i = 0; i < c.heldFrames; ++i) {
            if (c.cancelled && i == 1) control->EndBreathIcon();
            engine::Engine::Frame();
        }
        Pointer(engine::EventTriggerType::PointerUp);
        EXPECT_FALSE(control->isPressing);
        engine::Engine::RunFrames(3);
        EXPECT_EQ(pilot.agent->Count("fire"), c.fires);
        EXPECT_EQ(pilot.agent->Count("stop"), c.stops);
        EXPECT_EQ(downs, c.downs);
        EXPECT_EQ(holds, c.holds);
        EXPECT_EQ(inits, c.inits);
        EXPECT_EQ(ups, c.ups);
        EXPECT_FLOAT_EQ(control->breathProcess, 0);
        downs = holds = inits = ups = 0;
        engine::SceneObject::Destroy(control->gameObject());
        engine::SceneObject::Destroy(pilot.obj);
        engine::SceneObject::Destroy(gun->gameObject());
        engine::Engine::Frame();
    }
}

TEST_F(BattleControlTest, AClearedFireTriggerNoLongerReacts) {
    Arm(1002);
    control->RemoveFireBtnTriger();
    engine::EventSystem::Tap(control->btn_fire.get());
    engine::Engine::RunFrames(3);
    EXPECT_EQ(pilot.agent->Count("fire"), 0);
    EXPECT_EQ(downs, 0);
}

TEST_F(BattleControlTest, TheReloadButtonShowsWhenTheClipDiffersFromItsReference) {
    Arm(1002);
    engine::SceneObject* button = control->Reload()->gameObject();
    button->SetActive(false);
    control->OnEquipWeapon(1002, 5, 5);
    struct Step {
        int cur, total;
        bool shown;
    };
    // A full clip leaves it hidden, the first shot offers it, and a refill does not take it back.
    for (const Step& s : {Step{5, 5, false}, Step{0, 5, true}, Step{5, 5, true}}) {
        control->OnFireAmmo(s.cur, s.total);
        EXPECT_EQ(button->activeSelf(), s.shown) << s.cur;
        EXPECT_EQ(control->ammoInCharge, s.total);
    }
    gun->_WeaponBulletType = WeaponBulletType::ArmorPiercing;  // special bullets: never offered
    control->OnFireAmmo(0, 5);
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(BattleControlTest, TheMoveOnButtonWaitsForTheScopeToClose) {
    Arm(1002);
    Slide(0.5f);
    control->ShowMoveBtn();
    EXPECT_TRUE(control->ShadeLayer->activeSelf());
    EXPECT_FALSE(control->FalcrestSlider->enabled());
    engine::Engine::RunFrames(16);  // one second later the slider runs back and the button shows
    EXPECT_TRUE(control->moveBtn->activeSelf());
    EXPECT_TRUE(control->AutoSetSliderZero);
    engine::Engine::RunFrames(6);
    EXPECT_FALSE(gun->IsAiming());

    gun->SetAimState(true);
    control->OnMoveBtnClick();
    EXPECT_FALSE(TaskManager::Instance().IsPush) << "no move while aiming";
    gun->SetAimState(false);
    control->OnMoveBtnClick();
    EXPECT_TRUE(TaskManager::Instance().IsPush);
    EXPECT_TRUE(control->PlayerChooseMove);
    EXPECT_FALSE(control->moveBtn->activeSelf());
}

TEST_F(BattleControlTest, TheSliderZoomsOnTheStageCurveAndBackToZeroClosesTheScope) {
    Arm(1002);
    ASSERT_FLOAT_EQ(control->MaxBeilv, 8);
    struct Point {
        float v, k, magnification, fov;
    };
    const Point curve[] = {{0.5f, 1, 4.5f, 50 / 4.5f}, {1, 1, 8, 6.25f}, {0.5f, 2, 4.5f, 50 / 20.25f}};
    for (const Point& p : curve) {
        control->K = p.k;
        Slide(p.v);
        EXPECT_FLOAT_EQ(control->_CurrentBl, p.magnification);
        EXPECT_FLOAT_EQ(control->Camerascale, std::pow(p.magnification, p.k));
        EXPECT_FLOAT_EQ(control->CurentFov(), p.fov);
    }
    EXPECT_TRUE(gun->IsAiming());
    EXPECT_TRUE(control->IsOpenJing);
    engine::Engine::Frame();
    EXPECT_EQ(control->Multiple->text(), "4.5");

    // Opened once only: a second opening finds the weapon aiming and changes nothing.
    control->IsOpenJing = false;
    control->OpenScope();
    EXPECT_FALSE(control->IsOpenJing);

    control->btn_fire->SetActive(true);
    Pointer(engine::EventTriggerType::PointerDown);
    Slide(0);
    EXPECT_FALSE(gun->IsAiming());
    EXPECT_FALSE(control->IsOpenJing);
    EXPECT_FALSE(control->btn_fire->activeSelf());
    EXPECT_FALSE(control->isPressing) << "closing the scope ends the held breath";
    engine::Engine::Frame();
    EXPECT_EQ(control->Multiple->text(), "1.0");
}

TEST_F(BattleControlTest, TheZoomStandsStillWhileTheWeaponReloads) {
    Arm(1002);
    gun->Clip(0);
    engine::Engine::RunFrames(16);  // a reload waits out the shot state after the start
    ASSERT_TRUE(gun->Reload());
    ASSERT_TRUE(gun->IsReloading());
    Slide(0.5f);
    EXPECT_FLOAT_EQ(control->_CurrentBl, 1);
    EXPECT_FALSE(gun->IsAiming());
}

TEST_F(BattleControlTest, TheSliderRunsBackToZeroAndKeepsTellingUntilStopped) {
    Arm(1002);
    Slide(0.35f);
    ASSERT_TRUE(gun->IsAiming());
    control->MoveCloseScopr();
    engine::Engine::RunFrames(4);
    EXPECT_FLOAT_EQ(control->FalcrestSlider->value(), 0);
    EXPECT_FALSE(gun->IsAiming());
    // Still running at 0: a scope opened meanwhile is closed again next frame.
    gun->SetAimState(true);
    engine::Engine::Frame();
    EXPECT_FALSE(gun->IsAiming());
    control->AutoSetSliderZero = false;
    gun->SetAimState(true);
    engine::Engine::Frame();
    EXPECT_TRUE(gun->IsAiming());
}

TEST_F(BattleControlTest, TheBlurRunsOnOpeningAndStaysCoveringAfterTheBattle) {
    Arm(1002);
    engine::Material* blur = control->graphicmat.get();
    Slide(0.5f);
    engine::Engine::RunFrames(8);  // 0.5 s: past the 0.45 s wait, the animation has started
    EXPECT_FLOAT_EQ(blur->GetFloat("_CuOff"), 0.5f);
    engine::Engine::RunFrames(8);
    EXPECT_EQ(blur->GetTexture("_MaskTexure"), control->ShaderTexture);
    EXPECT_FLOAT_EQ(blur->GetFloat("_Sentive"), 0.005f);

    // Close and reopen, then the battle ends while the blur's wait is pending.
    Slide(0);
    engine::Engine::Frame();
    Slide(0.5f);
    control->IsCanSetShader = false;
    control->IsGameoverSetShader();
    engine::Engine::RunFrames(24);
    Slide(0);
    Slide(1);
    engine::Engine::RunFrames(24);
    EXPECT_FLOAT_EQ(blur->GetFloat("_CuOff"), 1);
    EXPECT_EQ(blur->GetTexture("_MaskTexure"), control->Black);
}

// --- adrenaline mode, opened by the button's manager ---

TEST_F(BattleControlTest, AdrenalineOpensOnAFullGaugeAndRunsItsCountdownOnRealTime) {
    Arm(1002);
    auto* bt = engine::SceneObject::Create("Adrenaline")->AddComponent<BtManager>();
    gun->BulletSkillID = 2;
    gun->Clip(1);
    engine::Input::PressKey(engine::KeyCode::B);  // an empty gauge: the key does nothing
    engine::Engine::Frame();
    EXPECT_FALSE(BtManager::IsInBt());

    bt->Adrenaline();
    EXPECT_TRUE(BtManager::IsShowbtbtn());
    engine::Input::PressKey(engine::KeyCode::B);
    engine::Engine::Frame();
    ASSERT_TRUE(BtManager::IsInBt());
    const float expected = gun->WeaponInfo() && gun->WeaponInfo()->isbolt != 0 ? 25 : 20;
    EXPECT_FLOAT_EQ(bt->btlastTime, expected);
    EXPECT_EQ(gun->BulletSkillID, 0);
    EXPECT_EQ(gun->CurrAmmo(), gun->_ammoPerCharge);  // the clip refilled
    EXPECT_FALSE(bt->OpenBtState()) << "the gauge is spent";

    engine::Engine::RunSeconds(1.9);
    EXPECT_FALSE(bt->siStartTimerLast);  // the countdown waits for the opening, 2.04 s of game time
    engine::Engine::RunSeconds(0.25);
    EXPECT_TRUE(bt->siStartTimerLast);
    engine::Time::setTimeScale(0.1f);  // slow motion does not slow the countdown
    engine::Engine::RunFrames(static_cast<int>((expected - 0.25f) / 0.0625f));
    EXPECT_TRUE(BtManager::IsInBt());
    engine::Engine::RunFrames(8);
    EXPECT_FALSE(BtManager::IsInBt());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(gun->BulletSkillID, 2);  // the special bullets' skill is back
    EXPECT_FALSE(BtManager::IsShowbtbtn());
}

TEST_F(BattleControlTest, ThreeShotsEndAdrenalineAndAQuitWhileOpeningCancelsTheRest) {
    Arm(1002);
    auto* bt = engine::SceneObject::Create("Adrenaline")->AddComponent<BtManager>();
    bt->Adrenaline();
    ASSERT_TRUE(bt->OpenBtState());
    for (int shot = 1; shot <= 3; ++shot) {
        EXPECT_TRUE(BtManager::IsInBt()) << shot;
        bt->ReduceBtBullet();
        bt->UseBtBullet();
    }
    EXPECT_FALSE(BtManager::IsInBt());
    EXPECT_EQ(bt->btbullet, 3);  // ready for the next time
    bt->ReduceBtBullet();  // outside the mode: nothing
    EXPECT_EQ(bt->btbullet, 3);

    bt->Adrenaline();
    ASSERT_TRUE(bt->OpenBtState());
    bt->QuitBtState();  // before the opening's steps
    engine::Engine::RunSeconds(3);
    EXPECT_FALSE(bt->siStartTimerLast);
    EXPECT_EQ(bt->BtUse(), 0);  // neither opening reached its camera effect
    EXPECT_FALSE(BtManager::IsInBt());
}

TEST(BtManagerBounds, ReduceNumCountsFifthsWithDoubleBounds) {
    const std::vector<std::pair<float, int>> cases{{0, 0}, {0.1f, 5}, {0.2f, 4}, {0.4f, 3}, {0.6f, 2},
                                                   {0.8f, 1}, {1, 1}, {1.1f, 0}, {-0.1f, 0}};
    for (auto [a, n] : cases) EXPECT_EQ(BtManager::CaculeReduceNum(a), n) << a;
}


// --- skill buttons, cool-downs and the reload display ---

// A button as the template makes it: icon, count, ring and cool-down image.
SkillUIItem* MakeSkillButton(const std::string& name, engine::SceneObject* parent = nullptr) {
    auto* obj = engine::SceneObject::Create(name, parent);
    obj->AddComponent<engine::Button>();
    auto* b = obj->AddComponent<SkillUIItem>();
    b->icon = engine::SceneObject::Create("Icon", obj)->AddComponent<engine::Image>();
    b->countText = engine::SceneObject::Create("Count", obj)->AddComponent<engine::Text>();
    b->XZ = engine::SceneObject::Create("Ring", obj)->AddComponent<engine::Image>();
    auto* cd = engine::SceneObject::Create("CD", obj);
    cd->AddComponent<engine::Image>();
    b->cooldownController = cd->AddComponent<CoolDownController>();
    return b;
}

TEST_F(BattleControlTest, TheCountShowsPickedUpItemsInRedAndTheLastOneGreysTheButton) {
    SkillUIItem* b = MakeSkillButton("Medkit");
    EquipSkill kit(0, 1003, 2, 1);
    b->UpdateSkillItem(kit, 1);
    EXPECT_EQ(b->countText->text(), "2 <color='red'>+1</color>");
    kit.Consume();  // the picked-up one goes first
    b->UpdateSkillItem(kit, 2);
    EXPECT_EQ(b->countText->text(), "2");
    EXPECT_FALSE(b->IsGrey());
    kit.Consume();
    kit.Consume();
    b->UpdateSkillItem(kit, 2);
    EXPECT_EQ(b->countText->text(), "0");
    EXPECT_TRUE(b->IsGrey());
    EXPECT_FALSE(b->XZ->gameObject()->activeSelf());
}

TEST_F(BattleControlTest, ACoolDownEmptiesOnGameTimeAndRestartsFull) {
    SkillUIItem* b = MakeSkillButton("Grenade");
    CoolDownController* cd = b->cooldownController.get();
    cd->ShowCoolDown(4);
    engine::Engine::RunSeconds(2);
    EXPECT_NEAR(cd->TimeLeft(), 2, 0.05);
    cd->ShowCoolDown(4);
    engine::Time::setTimeScale(0);  // paused: it stands still
    engine::Engine::RunSeconds(1);
    EXPECT_FLOAT_EQ(cd->TimeLeft(), 4);
    engine::Time::setTimeScale(1);
    engine::Engine::RunSeconds(4.1);
    EXPECT_TRUE(cd->IsCoolDown());
    EXPECT_FLOAT_EQ(cd->_image->fillAmount(), 0);
}

TEST_F(BattleControlTest, TheReloadDisplayCountsDownAndALengthOfZeroEndsAtOnce) {
    auto* obj = engine::SceneObject::Create("Reload");
    engine::SceneObject::Create("Sprite", obj)->AddComponent<engine::Image>();
    engine::SceneObject::Create("Text", obj)->AddComponent<engine::Text>();
    auto* reload = obj->AddComponent<ReloadIndicator>();
    reload->SetReloadTime(2, 0.5f);
    engine::Engine::Frame();
    EXPECT_NEAR(std::stof(reload->progressText->text()), 1.5f, 0.11f);  // one frame of 0.0625 s done
    EXPECT_NEAR(reload->progress->fillAmount(), 0.25f, 0.04f);
    reload->SetReloadTime(0, 0);
    engine::Engine::Frame();
    EXPECT_FALSE(reload->showReloadIndicator);
    EXPECT_EQ(reload->progressText->text(), "0.0");
    EXPECT_FLOAT_EQ(reload->progress->fillAmount(), 0);
}

TEST_F(BattleControlTest, ButtonsFillTheThreeSlotsAndASecondSetUpRefreshesThem) {
    Arm(1002);
    auto* proto = MakeSkillButton("Skill_UI_Item");
    engine::Templates::Register("Prefabs/Pve/Skill_UI_Item", proto->gameObject());
    engine::SceneObject::DestroyImmediate(proto->gameObject());
    for (int i = 0; i < 3; ++i) control->positions.push_back(engine::SceneObject::Create("P" + std::to_string(i)));
    EquipSkillList skills{std::make_shared<EquipSkill>(0, 1003, 4, 0), std::make_shared<EquipSkill>(0, 1001, 2, 0),
                          std::make_shared<EquipSkill>(0, 1002, 1, 0), std::make_shared<EquipSkill>(0, 1004, 1, 0)};
    control->InitItemCount(skills);
    EXPECT_EQ(control->skillMap.size(), 3u);  // the fourth has no slot
    EXPECT_EQ(control->GetFocusFireUIItem(), nullptr);
    ASSERT_NE(control->GetMedcalkitUIItem(), nullptr);
    EXPECT_EQ(control->GetMedcalkitUIItem()->countText->text(), "4");
    skills[0]->OriginCount = 3;
    control->InitItemCount(skills);
    EXPECT_EQ(control->positions[0]->transform().childCount(), 1);
    EXPECT_EQ(control->GetMedcalkitUIItem()->countText->text(), "3");
    control->ShowCoolDownBySkillId(1003, 20);
    EXPECT_FLOAT_EQ(control->GetMedcalkitUIItem()->cooldownController->TimeLeft(), 20);
}

}  // namespace
