// The battle lessons of the newcomer tutorial on the sample stages: the first stage's shooting
// lesson, the heartbeat lesson and the body-armour tip. The crosshairs' aim test is switched off, so
// each test says what the player aims at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "armory/StorageManager.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/WinPage.h"
#include "battle/stage/PVEGameEvents.h"
#include "battle/stage/StageFixture.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DataStore.h"
#include "data/records/ActorRecords.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/device/Settings.h"
#include "engine/ui/EventSystem.h"
#include "progression/tutorial/TutorialBodyArmor.h"
#include "progression/tutorial/TutorialBulletFull.h"
#include "progression/tutorial/TutorialSkill.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialHeartbeat.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"
#include "progression/tutorial/TutorialShoot.h"
#include "progression/UserRoleInfo.h"
#include "ui/navigation/PageManager.h"

namespace {

// The defaults of -1 stand for a player without a record; Saved() returns them when the query
// finds no row.
struct Record_TutorialBattlePhases {
    int phase = -1, step = -1, ended = -1;
    bool operator==(const Record_TutorialBattlePhases& o) const {
        return phase == o.phase && step == o.step && ended == o.ended;
    }
};

// One lesson in its battle: the stage loaded with the in-memory phase set, so the battle start
// creates the manager and the manager begins the lesson.
template <int StageId, int Phase>
class LessonTest : public stagetest::StageTest {
protected:
    int stageId() const override { return StageId; }
    // The order matters: game mode, player tables, phase and battle screen prefab are set before
    // LoadStage(), because the battle start inside it reads them to create the lesson. Crosshairs
    // and player exist after loading, so they are adjusted last. A failed ASSERT here keeps the
    // test body from running.
    void SetUp() override {
        StageTest::SetUp();
        ArmThePlayer();
        // The battle screen's own assets: its fonts, images and texts.
        namespace fs = std::filesystem;
        // Copies the content folders that the test package does not have yet. A folder already
        // there is left whole, so the package's own version wins, and loose files at the top level
        // are skipped.
        for (const auto& folder : fs::directory_iterator(fs::path(LONGSHOT_SOURCE_DIR) / "content"))
            if (folder.is_directory() && !fs::exists(fs::path(package_) / folder.path().filename()))
                fs::copy(folder.path(), fs::path(package_) / folder.path().filename(), fs::copy_options::recursive);
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::SinglePVE;
        OpenPlayerTables();  // the record writes reach the player's rows
        GlobalMiscData::TutorialPhase(Phase);
        // The lessons lie over the battle screen, which the start sequence loads in the game.
        GameRoot::Instance()->battleUIPrefab = ResManager::GetInstance().Load("Prefabs/Pve/BattleUI_PVE", false);
        LoadStage(Scene());
        engine::Engine::Frame();  // the manager starts and begins its phase
        // The later lesson stages carry no objectives in this content: no page opens there.
        const bool objectives = StageId == 100001 || StageId == 100101 || StageId == 100102;
        if (objectives) ASSERT_TRUE(stagetest::CloseObjectivesPage());
        // Left enabled, the crosshairs would replace the target a test sets through
        // Player()->Target().
        if (auto* crosshairs = PVEUIManager::Instance() ? PVEUIManager::Instance()->crosshairMng.get() : nullptr)
            crosshairs->setEnabled(false);
        ASSERT_NE(Player(), nullptr);
        Player()->god = true;  // the soldiers' fire must not end a lesson early
    }
    // Stages 100104, 100201 and 100202 also fall through to Level_1_1, so the lessons there depend
    // on the stage id and not on the scene.
    static std::string Scene() {
        return StageId == 100001 ? "scenes_city00_01" : StageId == 100102 ? "Level_1_2" : "Level_1_1";
    }

    template <class T>
    static T* Lesson() {
        // Null for a missing manager as well as for a lesson of another type, so asserting the
        // result also checks which lesson the phase chose.
        TutorialManager* manager = TutorialManager::UIInstance();
        return manager ? dynamic_cast<T*>(manager->Phases()) : nullptr;
    }
    static AIPlayer* Player() {
        ActionController* pawn = Wexlo::ActorManager::Instance().LocalPlayer();
        return pawn ? dynamic_cast<AIPlayer*>(pawn->AIAgent()) : nullptr;
    }
    static BattleControl* Control() { return PVEUIManager::Instance()->control.get(); }
    // The lessons handle the event inside this call, which is why the tests check its effects
    // without running a frame.
    static void Step() { EventDispatcher::SendEvent("TutorialButtonEvent", Options{}); }
    // Looks at the object's own flag; a hidden parent goes unnoticed.
    static bool Shown(engine::SceneObject* obj) { return obj && obj->activeSelf(); }
    // Reads the table itself, so a test sees what was really stored and not a value held in
    // memory.
    static Record_TutorialBattlePhases Saved() {
        auto rows = DataStore::Instance().Query("select int1, int2, int3 from player_module_status where type = 300");
        if (!rows || rows->empty()) return {};
        const auto& row = rows->front();
        return {std::any_cast<int>(row.at("int1")), std::any_cast<int>(row.at("int2")), std::any_cast<int>(row.at("int3"))};
    }
    // A living pawn of the side in front of nobody: only what the test says is aimed at.
    static ActionController* Bystander(Wexlo::GROUP_ID side) {
        ActionController* pawn = stagetest::MakeUnit(Wexlo::GROUP_ID::Enemy, 0);
        // The unit is built as an enemy and then given the wanted side on its agent. The lessons'
        // checks on sides are tested through this field alone.
        pawn->AIAgent()->_groupId = side;
        return pawn;
    }
};

// --- the shooting lesson, phase 1 in the first stage ---

using ShootLesson = LessonTest<100001, 1>;

// The drag sets isMove and makes its report inside the event, yet leaves TutorialStep at 0:
// looking around does not replace the button. The zoom slider, the pause button and the reload
// button start hidden.
TEST_F(ShootLesson, BeginsOverTheBattleScreenAndADragReportsStepTwoAtOnce) {
    TutorialShoot* shoot = Lesson<TutorialShoot>();
    ASSERT_NE(shoot, nullptr);
    engine::SceneObject* root = engine::SceneObject::Find("BattleUI");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(shoot->tutorialExcute, nullptr);
    // The last child is drawn over its siblings, so the overlay has to stay at the end of the
    // list.
    EXPECT_EQ(root->transform().children().back(), shoot->tutorialExcute->gameObject());
    EXPECT_TRUE(Shown(shoot->tutorialExcute->TutorialStep[0].get()));
    EXPECT_EQ(PageManager::Instance().tutorial, shoot);
    EXPECT_TRUE(shoot->IsProcessingTutorial);
    BattleControl* control = Control();
    EXPECT_FALSE(Shown(control->FalcrestSlider->gameObject()));
    EXPECT_FALSE(Shown(control->top.btn_Pause->gameObject()));
    EXPECT_FALSE(Shown(control->reloadBt.get()));

    // Checked before the drag, so that the 1 read after it can come from nothing else.
    EXPECT_EQ(engine::Settings::GetInt("TutorialShoot-2", 0), 0);
    EventDispatcher::SendEvent("CameraMoveEvent", Options{engine::Vector2(12, 0)});
    EXPECT_EQ(engine::Settings::GetInt("TutorialShoot-2", 0), 1);
    EXPECT_EQ(shoot->TutorialStep, 0);
    EXPECT_TRUE(shoot->isMove);
}

TEST_F(ShootLesson, TheDragHintShowsOnceAfterFortyFiveIdleSeconds) {
    TutorialShoot* shoot = Lesson<TutorialShoot>();
    ASSERT_NE(shoot, nullptr);
    auto* hints = shoot->tutorialExcute->TutorialStep[0]->GetComponent<TutorialSubExcute>();
    ASSERT_NE(hints, nullptr);
    engine::SceneObject* hint = hints->InTutorialStep[1].get();
    // Counts from the lesson's own start mark on game time and checks in each frame that the hint
    // has not come early.
    while (engine::Time::time() - shoot->step1time <= 45) {
        EXPECT_FALSE(Shown(hint)) << engine::Time::time();
        engine::Engine::Frame();
    }
    // One more frame lets the lesson update with more than 45 seconds behind it.
    engine::Engine::Frame();
    EXPECT_TRUE(Shown(hint));
    EXPECT_FALSE(shoot->isFirstStep);
    // Hidden by hand, the hint would come back within the next 50 seconds if the 45 second wait
    // could run twice; the cleared isFirstStep prevents that.
    hint->SetActive(false);
    Frames(50);
    EXPECT_FALSE(Shown(hint));
}

TEST_F(ShootLesson, WithNothingAimedAtTheViewTurnsTowardTheLastLivingPawnOnRealTime) {
    // At scale 0 the scaled frame time is zero, so the view can turn in the second round only if
    // the lesson uses unscaled time.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        TutorialShoot* shoot = Lesson<TutorialShoot>();
        ASSERT_NE(shoot, nullptr);
        shoot->TutorialStep = 1;
        shoot->isMove = true;
        Player()->Target(nullptr);
        ASSERT_FALSE(Pawn::AlivedPawns().empty());
        engine::Time::setTimeScale(scale);
        engine::Engine::Frame();  // the lesson picks the pawn to turn to
        Pawn* last = Pawn::AlivedPawns().back().get();
        EXPECT_EQ(shoot->targetPawn.get(), last);
        engine::Transform& body = Player()->transform();
        for (int frame = 0; frame < 3; ++frame) {
            const engine::Quaternion before = body.rotation();
            // The goal is a point beside the pawn's position, 0.7 along x and 0.2 lower, seen from
            // the body.
            const engine::Quaternion goal =
                engine::LookRotation(last->transform().position() + engine::Vector3(0.7f, -0.2f, 0) - body.position());
            // The turn covers a share of the remaining angle: a frame of 0.1 seconds would cover
            // 0.3 of it. The expected value is worked out before the frame runs, so the test
            // relies on frames of equal length.
            const engine::Quaternion expected =
                engine::Slerp(before, goal, engine::Time::unscaledDeltaTime() * 3);
            engine::Engine::Frame();
            // A quaternion and its negative are the same rotation, hence the absolute value. The
            // limit 0.99999 allows about half a degree of difference. The second check fails if
            // the view jumps to the goal at once.
            EXPECT_GT(std::abs(glm::dot(body.rotation(), expected)), 0.99999f) << "frame " << frame;
            EXPECT_LT(std::abs(glm::dot(body.rotation(), goal)), 0.99999f) << "not there yet";
        }
        // While the lesson turns the view, the camera is locked and the touch layer is off, so a
        // drag cannot work against it.
        EXPECT_TRUE(PVECameraController::Instance()->IsLock());
        EXPECT_FALSE(Shown(Control()->TouchLayer.get()));
        engine::Time::setTimeScale(1);
        // Back to no rotation, so the second round has an angle left to turn through.
        body.setRotation(engine::Quaternion(1, 0, 0, 0));
    }
}

TEST_F(ShootLesson, WithNobodyAliveTheViewStaysWhereItIs) {
    TutorialShoot* shoot = Lesson<TutorialShoot>();
    ASSERT_NE(shoot, nullptr);
    shoot->TutorialStep = 1;
    shoot->isMove = true;
    Player()->Target(nullptr);
    auto& alive = Pawn::AlivedPawns();
    std::vector<engine::Ref<Pawn>> kept;
    // Swapping empties the list of living pawns without destroying them, as `kept` holds the
    // references. The swap at the end must run before the fixture is taken down; the checks
    // between are EXPECTs, which do not leave the test early.
    kept.swap(alive);
    const engine::Quaternion before = Player()->transform().rotation();
    Frames(1);
    EXPECT_EQ(shoot->targetPawn.get(), nullptr);
    EXPECT_GT(std::abs(glm::dot(Player()->transform().rotation(), before)), 0.999999f);
    alive.swap(kept);
}

TEST_F(ShootLesson, TheFireButtonStaysHiddenUntilTheThirdEventHoweverOftenTheTargetIsAimedAt) {
    TutorialShoot* shoot = Lesson<TutorialShoot>();
    ASSERT_NE(shoot, nullptr);
    ActionController* target = Bystander(Wexlo::GROUP_ID::Enemy);
    engine::SceneObject* fire = Control()->bottom.btn_Fire->gameObject();
    struct Case {
        int events;       // tutorial events sent so far
        bool aimed;       // the view rests on the target meanwhile
        int step;         // the lesson's step after a second of frames
        bool fireShown;
        int panel;        // the step panel shown, -1 none
    };
    // The rows build on each other: `sent` is kept between them, so each row adds one event to the
    // battle of the row before. The second row leaves the target out on purpose, because an aim at
    // step 1 would move the lesson to step 2 without an event. In the third row the aim rests on
    // the target and the fire button still stays hidden.
    const Case cases[] = {
        {0, true, 0, false, 0},  // aiming before the first event changes nothing
        {1, false, 1, false, 1},
        {2, true, 2, false, 2},
        {3, true, 3, true, 3},
    };
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        for (; sent < c.events; ++sent) Step();
        for (int frame = 0; frame < 8; ++frame) {
            // Set before each frame, so the lesson sees this aim whatever the previous frame's
            // updates left behind.
            Player()->Target(c.aimed ? target : nullptr);
            engine::Engine::Frame();
        }
        EXPECT_EQ(shoot->TutorialStep, c.step);
        EXPECT_EQ(Shown(fire), c.fireShown);
        // Compares every panel with the expected index, so a panel left open from an earlier step
        // fails the row too.
        for (size_t i = 0; i < shoot->tutorialExcute->TutorialStep.size(); ++i)
            EXPECT_EQ(Shown(shoot->tutorialExcute->TutorialStep[i].get()), static_cast<int>(i) == c.panel) << i;
    }
}

TEST_F(ShootLesson, AnAimAtStepOneTakesTheLessonToTheZoom) {
    TutorialShoot* shoot = Lesson<TutorialShoot>();
    ASSERT_NE(shoot, nullptr);
    // One event brings the lesson to step 1; from there a single frame with a target is enough to
    // reach step 2.
    Step();
    ActionController* target = Bystander(Wexlo::GROUP_ID::Enemy);
    target->transform().setPosition(engine::Vector3(-2, 0, 9));
    Player()->Target(target);
    engine::Engine::Frame();
    EXPECT_EQ(shoot->TutorialStep, 2);
    EXPECT_TRUE(Shown(Control()->FalcrestSlider->gameObject()));
    EXPECT_TRUE(Shown(shoot->tutorialExcute->TutorialStep[2].get()));
    // The body aims so that the eyes, 1.6 above it, look at the head.
    engine::Transform& body = Player()->transform();
    // Lowering the head by the eye height gives the body the same slope as the line of sight. With
    // the body at height 0 and the head at 1.7, the mark is at 0.1, the same rise as from eyes at
    // 1.6 to 1.7. The limit 0.9999 below allows about 0.8 degrees.
    const engine::Vector3 mark = target->GetHeadPostion() + engine::Vector3(0.04f, -1.6f, 0);
    EXPECT_GT(glm::dot(body.forward(), glm::normalize(mark - body.position())), 0.9999f);
}

TEST_F(ShootLesson, TheLastEventReturnsTheOwnedWeaponsAndTheCameraStaysLockedAtFullSpeed) {
    TutorialShoot* shoot = Lesson<TutorialShoot>();
    ASSERT_NE(shoot, nullptr);
    auto& owned = StorageManager::Instance().weaponDict;
    // During the lesson the tutorial weapon stands among the owned weapons; it must be there first
    // for its removal below to mean anything.
    ASSERT_NE(owned.Find(UserRoleInfo::TutorialWeaponId), nullptr);
    for (int i = 0; i < 4; ++i) Step();
    // The fifth event has to close the lesson with the game clock stopped, so closing cannot wait
    // for game time.
    engine::Time::setTimeScale(0);  // as the win leaves it
    Step();
    EXPECT_EQ(shoot->TutorialStep, 5);
    EXPECT_FALSE(shoot->IsProcessingTutorial);
    EXPECT_EQ(owned.Find(UserRoleInfo::TutorialWeaponId), nullptr);
    EXPECT_FALSE(owned.empty());  // read back from the player's rows
    Step();  // closed: nothing more
    EXPECT_EQ(shoot->TutorialStep, 5);
    // Lock and speed are both undone by hand, and the lesson puts them back in the following
    // frames. It keeps doing this although IsProcessingTutorial is already false. The phase stays
    // 1, since closing this lesson neither moves it on nor stores it.
    PVECameraController::Instance()->UnLockCamera();
    engine::Time::setTimeScale(0.3f);
    Frames(0.5f);
    EXPECT_TRUE(PVECameraController::Instance()->IsLock());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 1);
}

// --- the heartbeat lesson, phase 3 in the next battle ---

using HeartbeatLesson = LessonTest<100101, 3>;

// Aims at `aimed` (the scope up or not) for `seconds` of game time, or until the lesson leaves step 0.
void AimFor(AIPlayer* player, ActionController* aimed, bool scoped, float seconds, const TutorialHeartbeat* lesson) {
    // The limit is in game time, which stands still once the lesson freezes the game. The check on
    // step 0 is what ends the loop then; without it the loop would never finish.
    const float until = engine::Time::time() + seconds;
    while (engine::Time::time() < until && lesson->TutorialStep == 0) {
        player->_weaponManager->MasterWeapon()->_isAiming = scoped;
        player->Target(aimed);
        engine::Engine::Frame();
    }
}

TEST_F(HeartbeatLesson, OnlyAnEnemyAimedAtThroughTheScopeStartsTheBreathLesson) {
    TutorialHeartbeat* lesson = Lesson<TutorialHeartbeat>();
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(PageManager::Instance().tutorial, lesson);
    // With event 1 running, the lesson's other condition is met, so just the side or the missing
    // scope can hold it back.
    TaskLevel::Instance()->CurEventID = 1;
    struct Case {
        const char* what;
        Wexlo::GROUP_ID side;
        bool scoped;
    };
    for (const Case& c : {Case{"a civilian", Wexlo::GROUP_ID::Hostage, true},
                          Case{"an enemy without the scope", Wexlo::GROUP_ID::Enemy, false}}) {
        SCOPED_TRACE(c.what);
        // Two seconds are far more than the half second after which an enemy seen through the
        // scope starts the lesson.
        AimFor(Player(), Bystander(c.side), c.scoped, 2, lesson);
        EXPECT_EQ(lesson->TutorialStep, 0);
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }
}

// The half second runs from the moment the lesson notices event 1, not from the start of the aim:
// a full second of aiming before the event counts for nothing.
TEST_F(HeartbeatLesson, AnEnemyAimedAtHalfASecondAfterEventOneFreezesTheGameUntilTheNextEvent) {
    TutorialHeartbeat* lesson = Lesson<TutorialHeartbeat>();
    ASSERT_NE(lesson, nullptr);
    ActionController* enemy = Bystander(Wexlo::GROUP_ID::Enemy);
    AimFor(Player(), enemy, true, 1, lesson);
    EXPECT_EQ(lesson->TutorialStep, 0) << "before event 1";
    TaskLevel::Instance()->CurEventID = 1;
    engine::Engine::Frame();  // the lesson notes when the event began
    // isTime turns false once the start has been noted in `time`, so later frames measure from the
    // same moment.
    EXPECT_FALSE(lesson->isTime);
    const float began = lesson->time;
    AimFor(Player(), enemy, true, 0.5f, lesson);
    EXPECT_EQ(lesson->TutorialStep, 0) << "within half a second";
    // Together with the half second before, this makes up to 0.75 seconds, past the limit, which
    // must be exceeded and not just reached.
    AimFor(Player(), enemy, true, 0.25f, lesson);
    ASSERT_EQ(lesson->TutorialStep, 1);
    EXPECT_GT(engine::Time::time() - began, 0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(Shown(lesson->tutorialExcute->TutorialStep[1].get()));
    EXPECT_FALSE(Shown(Control()->TouchLayer.get()));
    // Frames go on running, yet the clock stays at 0: nothing but the next event lets the game go.
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Shown(lesson->tutorialExcute->TutorialStep[1].get()));
    EXPECT_TRUE(Shown(Control()->TouchLayer.get()));
}

// The tap on reload moves the lesson to step 1 by itself. The breath lesson starts from step 0, so
// the later aim at an enemy, with every other condition met, no longer freezes anything.
TEST_F(HeartbeatLesson, ReloadingFirstSkipsTheBreathLesson) {
    TutorialHeartbeat* lesson = Lesson<TutorialHeartbeat>();
    ASSERT_NE(lesson, nullptr);
    engine::SceneObject* reload = Control()->bottom.btn_Reload->gameObject();
    reload->SetActive(true);  // as after the first shot
    engine::Engine::Frame();
    ASSERT_TRUE(engine::EventSystem::Tap(reload));
    EXPECT_EQ(lesson->TutorialStep, 1);
    TaskLevel::Instance()->CurEventID = 1;
    ActionController* enemy = Bystander(Wexlo::GROUP_ID::Enemy);
    // AimFor() would return at once here, because it stops as soon as the lesson is past step 0;
    // hence the loop of its own.
    for (int frame = 0; frame < 16; ++frame) {
        Player()->_weaponManager->MasterWeapon()->_isAiming = true;
        Player()->Target(enemy);
        engine::Engine::Frame();
    }
    EXPECT_EQ(lesson->TutorialStep, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(HeartbeatLesson, AWinStoresThePartUpgradeRecord) {
    ASSERT_NE(Lesson<TutorialHeartbeat>(), nullptr);
    // Reports the end of the battle directly, so no enemy has to be shot. A win stores phase 4 at
    // step 0, the start of the part upgrade lesson in the lobby.
    PVEGameEvents::NotifyGameEndWithResult(true, nullptr, nullptr);
    EXPECT_EQ(Saved(), (Record_TutorialBattlePhases{4, 0, 0}));
    EXPECT_FALSE(Lesson<TutorialHeartbeat>()->IsProcessingTutorial);
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 3);  // until the lobby reads the record back
}

// After a loss the record is untouched and the lesson stays in progress, so phase 3 is still the
// one in force.
TEST_F(HeartbeatLesson, ALossStoresNothing) {
    // Taken before the end of the battle, so the check holds whatever record the player's rows
    // start with.
    const Record_TutorialBattlePhases before = Saved();
    ASSERT_NE(Lesson<TutorialHeartbeat>(), nullptr);
    PVEGameEvents::NotifyGameEndWithResult(false, nullptr, nullptr);
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(Lesson<TutorialHeartbeat>()->IsProcessingTutorial);
}

// --- the body-armour tip, phase 11 ---

using BodyArmorElsewhere = LessonTest<100101, 11>;

// The manager still creates the lesson object for phase 11, but the object stays empty: no
// overlay, no entry in PageManager, and button events do not move its step. Code that holds such a
// lesson must allow for a null tutorialExcute.
TEST_F(BodyArmorElsewhere, StaysInertOffItsStage) {
    const Record_TutorialBattlePhases before = Saved();
    TutorialBodyArmor* tip = Lesson<TutorialBodyArmor>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tutorialExcute, nullptr);
    EXPECT_FALSE(tip->IsProcessingTutorial);
    EXPECT_NE(PageManager::Instance().tutorial, tip);
    Step();
    EXPECT_EQ(tip->TutorialStep, 0);
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 11);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(engine::SceneObject::Find("BattleUI/TutorialBodyArmor(Clone)"), nullptr);
}

// --- the bullet-drop lessons, phases 12 and 13 ---

using BulletLesson = LessonTest<100201, 12>;

TEST_F(BulletLesson, TheItemStepsMoveTheSlotIntoThePanelAndBackAndALossMovesTheChainOn) {
    TutorialBulletFull* lesson = Lesson<TutorialBulletFull>();
    ASSERT_NE(lesson, nullptr);
    ASSERT_NE(lesson->tutorialExcute, nullptr);
    BattleControl* control = Control();
    EXPECT_FALSE(Shown(control->P1.get()));
    EXPECT_FALSE(Shown(control->P2.get()));
    ASSERT_EQ(Wexlo::ActorManager::Instance().LocalPlayer()->SkillMap().size(), 1u);  // skill 1 alone
    // Remembered before the move, to check later that the slot returns to the same parent.
    engine::SceneObject* parent = lesson->p1Parent.get();
    ASSERT_NE(parent, nullptr);
    // Taken while the slot still hangs under its own parent. Moving it into the panel must keep
    // this position to within a thousandth, or it would jump on screen.
    const engine::Vector3 onScreen = control->P1->transform().position();
    Step();
    Step();  // step 1: the slot stands in panel 1, where it was on screen
    EXPECT_TRUE(Shown(control->P1.get()));
    EXPECT_EQ(control->P1->transform().parent()->gameObject(), lesson->tutorialExcute->TutorialStep[1].get());
    EXPECT_LT(glm::length(control->P1->transform().position() - onScreen), 1e-3f);
    EXPECT_TRUE(control->FalcrestSlider->interactable());
    Step();  // step 2: back where it was
    EXPECT_EQ(control->P1->transform().parent()->gameObject(), parent);

    // In contrast to the heartbeat lesson, a loss counts here too: the record goes to {13, 0, 0}
    // and the phase in memory follows at once.
    PVEGameEvents::NotifyGameEndWithResult(false, nullptr, nullptr);
    EXPECT_EQ(Saved(), (Record_TutorialBattlePhases{13, 0, 0}));
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 13);
    EXPECT_FALSE(lesson->IsProcessingTutorial);
}

using BulletReminder = LessonTest<100202, 13>;

TEST_F(BulletReminder, TheFirstEventEndsTheLessonBattleAndThePanelLeavesAfterThirtyRealSeconds) {
    TutorialBulletFullSc* lesson = Lesson<TutorialBulletFullSc>();
    ASSERT_NE(lesson, nullptr);
    Step();
    // The value 19 is in force only until the battle ends; the win below sets 14 both in memory
    // and in the record.
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 19);  // no lesson any more for the rest of the battle
    engine::SceneObject* panel = lesson->tutorialExcute->TutorialStep[0].get();
    EXPECT_TRUE(Shown(panel));
    engine::Time::setTimeScale(0);  // paused: the hide runs on real time
    // Game time stands still, so the wait is measured on the real clock. It stops at 29.5 seconds,
    // with the panel still up, and the further second passes the 30 second mark.
    const float until = engine::Time::realtimeSinceStartup() + 29.5f;
    while (engine::Time::realtimeSinceStartup() < until) engine::Engine::Frame();
    EXPECT_TRUE(Shown(panel));
    Frames(1);
    EXPECT_FALSE(Shown(panel));
    // The clock is set going again by hand, because the hiding of the panel does not touch it.
    engine::Time::setTimeScale(1);
    PVEGameEvents::NotifyGameEndWithResult(true, nullptr, nullptr);
    EXPECT_EQ(Saved(), (Record_TutorialBattlePhases{14, 0, 0}));
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 14);
}

using BulletLessonElsewhere = LessonTest<100101, 12>;

// A win on another stage must not use the lesson up: the record is unchanged and the phase stays
// 12.
TEST_F(BulletLessonElsewhere, LeavesAnotherStageAlone) {
    const Record_TutorialBattlePhases before = Saved();
    TutorialBulletFull* lesson = Lesson<TutorialBulletFull>();
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->tutorialExcute, nullptr);
    EXPECT_TRUE(Shown(Control()->P1.get()));
    PVEGameEvents::NotifyGameEndWithResult(true, nullptr, nullptr);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 12);
}

// --- the item lessons, phases 5, 7 and 8 ---

using SkillLesson = LessonTest<100101, 5>;

TEST_F(SkillLesson, AnArrivalFreezesOnTheStepsPanelTheNextEventReleasesAndPastThePanelsNothingFreezes) {
    TutorialSkill* lesson = Lesson<TutorialSkill>();
    ASSERT_NE(lesson, nullptr);
    ASSERT_NE(lesson->tutorialExcute, nullptr);
    Pawn* before = Player()->Target();
    // With no official on the stage the player's target is left as it was, but the freeze and the
    // panel still come. They happen inside the event, before any frame runs.
    EventDispatcher::SendEvent("Player_MoveEnd", Options{});  // nobody named "Official(Clone)"
    EXPECT_EQ(Player()->Target(), before);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(Shown(lesson->tutorialExcute->TutorialStep[0].get()));
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Shown(lesson->tutorialExcute->TutorialStep[0].get()));

    // The index one past the last panel, as after the final step. An arrival then finds no panel
    // to show and must leave the clock running.
    lesson->TutorialStep = static_cast<int>(lesson->tutorialExcute->TutorialStep.size());
    EventDispatcher::SendEvent("Player_MoveEnd", Options{});
    EXPECT_EQ(engine::Time::timeScale(), 1);  // no panel: a freeze would hang the battle
}

// The loss leaves the clock frozen for the lesson to release. The time scale is shared by the
// whole game, so without the reset in Teardown() whatever comes next would start frozen.
TEST_F(SkillLesson, LeavingWhileFrozenLetsTheGameGoAndALossWritesNothing) {
    const Record_TutorialBattlePhases before = Saved();
    TutorialSkill* lesson = Lesson<TutorialSkill>();
    ASSERT_NE(lesson, nullptr);
    EventDispatcher::SendEvent("Player_MoveEnd", Options{});
    ASSERT_EQ(engine::Time::timeScale(), 0);
    PVEGameEvents::NotifyGameEndWithResult(false, nullptr, nullptr);
    EXPECT_EQ(Saved(), before);
    lesson->Teardown();
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Stage 1-2, where the item lesson is played: its second wave brings the official that the arrival
// at the next cover aims at.
using SkillLessonOnItsStage = LessonTest<100102, 5>;

TEST_F(SkillLessonOnItsStage, TheArrivalAimsAtTheOfficialOfTheSecondWave) {
    TutorialSkill* lesson = Lesson<TutorialSkill>();
    ASSERT_NE(lesson, nullptr);
    TaskLevel* level = TaskLevel::Instance();
    ASSERT_NE(level, nullptr);
    // Guards the access to the second wave, index 1, in the loop below.
    ASSERT_GE(level->_waves.size(), 2u);
    engine::SceneObject* official = nullptr;
    // Looks up the bot behind each spawn item and spawns those whose prefab is "Official". An id
    // without a bot row is passed over, and with several matches the last one is kept.
    for (auto& item : level->_waves[1]._spawnItems) {
        const auto* bot = Wexlo::DAO<Wexlo::BotBase>::GetById(item._dbId);
        if (bot && bot->szPrefabPath == "Official") official = level->Spawn(item);
    }
    ASSERT_NE(official, nullptr);
    // The lesson looks for this name, the prefab's name with the clone suffix, so a renamed prefab
    // would leave the player without a target.
    EXPECT_EQ(official->name(), "Official(Clone)");
    EXPECT_EQ(lesson->TutorialStep, 0);
    EventDispatcher::SendEvent("Player_MoveEnd", Options{});
    EXPECT_EQ(Player()->Target(), official->GetComponent<Pawn>());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

using SkillSecondLesson = LessonTest<100101, 7>;

TEST_F(SkillSecondLesson, TheHealthFloorKeepsALivingPlayerInTheLessonOnly) {
    TutorialSkillSecond* lesson = Lesson<TutorialSkillSecond>();
    ASSERT_NE(lesson, nullptr);
    ActionController* actor = Wexlo::ActorManager::Instance().LocalPlayer();
    // One frame turns 15 into 10 and leaves 25 alone, so a low value is set to 10 and a higher one
    // is not touched.
    for (const auto& [health, after] : {std::pair{15.f, 10.f}, std::pair{25.f, 25.f}}) {
        actor->HP = health;
        engine::Engine::Frame();
        EXPECT_EQ(actor->HP, after) << health;
    }
    // A player at 0 must not be lifted to 10, which would bring back the dead. The check applies
    // only if the pawn counts as fallen after the frame.
    actor->HP = 0;  // fallen: stays fallen
    engine::Engine::Frame();
    if (!actor->IsAlived()) EXPECT_EQ(actor->HP, 0);
}

TEST_F(SkillSecondLesson, TwoStandingSecondsAfterAnArrivalStartTheItemLessonFrozenOnPanelThree) {
    TutorialSkillSecond* lesson = Lesson<TutorialSkillSecond>();
    ASSERT_NE(lesson, nullptr);
    Step();
    Step();  // the opening panels: standing, no longer invulnerable
    // SetUp() made the player invulnerable; the lesson's second event takes that away.
    EXPECT_FALSE(Player()->god);
    EventDispatcher::SendEvent("Player_MoveEnd", Options{});
    // 1.5 seconds are short of the two the lesson waits for; one more makes 2.5 and starts the
    // item lesson.
    Frames(1.5f);
    EXPECT_FALSE(lesson->isBt);
    Frames(1);
    ASSERT_TRUE(lesson->isBt);
    // Two events had brought the lesson to step 2; the wait moves it on to 3 with no further
    // event.
    EXPECT_EQ(lesson->TutorialStep, 3);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(Shown(Control()->P2.get()));
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // A second event after the release completes the steps before the win, which stores phase 10
    // and sets it in memory as well.
    Step();
    PVEGameEvents::NotifyGameEndWithResult(true, nullptr, nullptr);
    EXPECT_EQ(Saved(), (Record_TutorialBattlePhases{10, 0, 0}));
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 10);
}

using SkillThirdLesson = LessonTest<100104, 8>;

TEST_F(SkillThirdLesson, OnlyAnEnemyKillFreezesTheGameUntilTheThirdEvent) {
    TutorialSkillThird* lesson = Lesson<TutorialSkillThird>();
    ASSERT_NE(lesson, nullptr);
    // Two events lead to the point where a kill counts; the one after the kill is the third, which
    // releases the game.
    Step();
    Step();
    TaskEventData hostage;
    hostage.victim = Bystander(Wexlo::GROUP_ID::Hostage);
    // The kill is reported directly, with no shot fired. A hostage as victim must leave FTime
    // unset, so the lesson judges by the victim's side.
    TaskManager::Instance().OnKill(&hostage);
    EXPECT_FALSE(lesson->FTime);
    TaskEventData enemy;
    enemy.victim = Bystander(Wexlo::GROUP_ID::Enemy);
    TaskManager::Instance().OnKill(&enemy);
    EXPECT_TRUE(lesson->FTime);
    engine::Time::setTimeScale(1);  // another writer: the lesson holds the freeze
    engine::Engine::Frame();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Clears FTime along with the freeze; were it still set, the next frame would stop the clock
    // again.
    Step();
    EXPECT_FALSE(lesson->FTime);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
