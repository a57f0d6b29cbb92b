// The stand-alone zombie-mode panel on the booted sample game: the chapter-4 zombie stage it
// shows, the start open only while plays are left, and a start that lowers the plays left and
// saves them before the battle scene loads.
#include <gtest/gtest.h>

#include <string>

#include "battle/stage/SectionManager.h"
#include "common/TimeUtil.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/PlayerModuleStatus.h"
#include "engine/core/Time.h"
#include "engine/device/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "modes/holiday/NationalDayActivitiesZombiMode.h"
#include "progression/UserRoleManager.h"
#include "ui/navigation/NavigationFixture.h"

namespace {

class ZombiPanelTest : public navtest::NavigationTest {
protected:
    // The panel on the booted game with record 100005 holding `zombi`; skipped without the
    // sample databases.
    void Open(int zombi) {
        // Ends Open only, so the tests rely on Ready() to stop before they use a panel that was
        // never built.
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        BootToMainPage();
        if (HasFatalFailure()) return;
        PMS_NationalDayLevel day;
        day.Zombi(zombi);
        day.PushTime(static_cast<int>(TimeUtil::GetLocalTS()));
        // The record has to be saved before Init, which sets the panel up from it.
        UserRoleManager::Instance().UpdateSaveData(day, nullptr);
        // The sample has no holiday stage in chapter 4: the stage kept for it stands in.
        engine::Settings::SetInt("ZombiStagelevel4", 700101);
        // The panel is put together from bare parts instead of a prefab, so its widgets are
        // assigned here before Init runs.
        auto* root = Part("ZombiPanel", nullptr);
        engine::SceneObject::DontDestroyOnLoad(root);  // read after the battle scene loads
        panel = root->AddComponent<NationalDayActivitiesZombiMode>();
        panel->LevelName = Part("Name", root)->AddComponent<engine::Text>();
        panel->LevelDes = Part("Des", root)->AddComponent<engine::Text>();
        panel->CurrentLevelNumText = Part("Count", root)->AddComponent<engine::Text>();
        panel->StartBtn = Part("Start", root)->AddComponent<engine::Button>();
        panel->ZombiIsOn = Part("IsOn", root);
        // Starts switched off, so that a test can see entering the mode switch it on.
        panel->ZombiIsOn->SetActive(false);
        panel->Init();
    }
    // Each part gets a RectTransform, as the UI components added to it are laid out with one. A
    // null parent makes a root object.
    static engine::SceneObject* Part(const std::string& name, engine::SceneObject* parent) {
        auto* obj = engine::SceneObject::Create(name, parent);
        engine::RectTransform::Ensure(obj);
        return obj;
    }
    // Gives the position in the whole trace of the first match at or after from, or -1. Positions
    // from two searches can be compared to tell which event came first.
    static long TraceIndex(const std::string& fragment, size_t from) {
        const auto& lines = engine::Trace::Captured();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(fragment) != std::string::npos) return static_cast<long>(i);
        return -1;
    }
    bool Ready() const { return !IsSkipped() && !HasFatalFailure() && panel; }
    NationalDayActivitiesZombiMode* panel = nullptr;
};

TEST_F(ZombiPanelTest, ShowsTheZombieStageOfChapterFour) {
    Open(3);
    if (!Ready()) return;
    ASSERT_NE(panel->ZombiStageLevel, nullptr);
    // Zombie stage ids lie from 700000 up to 799999.
    EXPECT_GE(panel->ZombiStageLevel->id, 700000);
    EXPECT_LT(panel->ZombiStageLevel->id, 800000);
    ASSERT_NE(panel->stage, nullptr);
    // The stage row holds text keys, so the labels are compared with the looked-up text.
    EXPECT_EQ(panel->LevelName->text(), Wexlo::Localization::GetText(panel->stage->name));
    EXPECT_EQ(panel->LevelDes->text(), Wexlo::Localization::GetText(panel->stage->desc));
}

TEST_F(ZombiPanelTest, TheStartIsOpenOnlyWhilePlaysAreLeft) {
    Open(0);
    if (!Ready()) return;
    ASSERT_NE(panel->pms, nullptr);
    // Going from 0 to 2 and back to 0 shows that the button is unlocked and also locked again, not
    // merely left in its first state.
    for (int left : {0, 2, 0}) {
        SCOPED_TRACE(left);
        // Written straight into the panel's own record. The click reads it anew each time, so no
        // Init is needed between the values.
        panel->pms->int1 = left;
        panel->ZombiModeEnterClick();
        EXPECT_TRUE(panel->ZombiIsOn->activeSelf());
        EXPECT_EQ(panel->StartBtn->interactable(), left != 0);
    }
}

TEST_F(ZombiPanelTest, AStartLowersThePlaysLeftAndSavesThemBeforeTheScene) {
    Open(2);
    if (!Ready()) return;
    ASSERT_NE(panel->ZombiStageLevel, nullptr);
    // The stage must be selected before the start, and a refused selection would make the rest of
    // the test meaningless.
    ASSERT_TRUE(SectionManager::Instance().SetSubLevelId(panel->ZombiStageLevel->id));
    // Taken after the set-up, so that only traces of the two presses below are searched.
    const size_t mark = engine::Trace::Captured().size();
    panel->EnterBattle();
    panel->EnterBattle();  // a second press while the start runs does nothing
    const std::string sent = "MultipleStageStartService.stageStart {id=" + std::to_string(panel->ZombiStageLevel->id) + ", mode=2,";
    const long start = TraceIndex(sent, mark);
    // Fatal, because with -1 the next search would begin at 0 and take in traces from before the
    // mark.
    ASSERT_NE(start, -1);
    EXPECT_EQ(TraceIndex("stageStart", start + 1), -1);
    ASSERT_TRUE(engine::Engine::RunUntil([mark] { return TraceIndex("GoScene ", mark) != -1; }, 90));

    const auto saved = UserRoleManager::Instance().GetPlayerModuleStatus<PMS_NationalDayLevel>(100005);
    ASSERT_TRUE(saved.has_value());
    // Here the stored number is the plays left, so one start lowers it from 2 to 1. The panel
    // shows the plays used instead: 3 - 1 = 2, hence "2/3".
    EXPECT_EQ(saved->Zombi(), 1);
    EXPECT_EQ(panel->CurrentLevelNum, 2);
    EXPECT_EQ(panel->CurrentLevelNumText->text(), "2/3");
    const long write = TraceIndex("UpdateModule_State {pid=39, type=100005", mark);
    // Guards the order check below, which a missing write's -1 would otherwise pass.
    EXPECT_NE(write, -1);
    EXPECT_LT(write, TraceIndex("GoScene ", mark));
}

}  // namespace
