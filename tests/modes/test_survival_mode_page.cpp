// The mission map's entries: the saved or given stage choice, the new-chapter hint shown once, the
// black mask cleared for the map, and the map's tutorial phases.
#include <gtest/gtest.h>

#include "MapFixture.h"

#include "armory/StorageManager.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/StageResult.h"
#include "engine/core/Log.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/LocalDataManager.h"
#include "engine/device/Settings.h"
#include "modes/SurvivalModePage.h"
#include "data/DAO.h"
#include "progression/SubTutorialManager.h"
#include "progression/UserRoleManager.h"
#include "progression/tutorial/TutorialManager.h"

namespace {

using SurvivalModePageTest = maptest::MapTest;

TEST_F(SurvivalModePageTest, AFirstEntryShowsTheSavedChoiceWithoutHintAndClearsTheMask) {
    Open();
    if (IsSkipped()) return;
    EXPECT_EQ(page->_stageSelected, StageSelect::Default());
    ASSERT_NE(page->_stageLevel, nullptr);
    EXPECT_EQ(page->_stageLevel->id, 100101);
    EXPECT_FALSE(page->jiaoxue->activeSelf());
    EXPECT_EQ(GlobalMiscData::Instance()._gameMode, GlobalMiscData::GameMode::SinglePVE);
    ASSERT_NE(Pages().blackMask(), nullptr);
    EXPECT_FALSE(Pages().blackMask()->gameObject()->activeSelf());
    EXPECT_EQ(StageManager::Instance().CurrentChapter()->ChapterID, 1);
    EXPECT_EQ(page->infowidget->CurrentLevelId, 100101);

    // An entry with a choice keeps it for the next entry; one without reloads the saved choice.
    page->Init(Options{std::any(StageSelect(1, 1, 3, 0))});
    EXPECT_EQ(page->_stageSelected.lIndex, 3);
    EXPECT_EQ(page->_stageLevel->id, 100101);  // still the choice the preparation used
    page->Init(std::nullopt);
    EXPECT_EQ(page->_stageSelected.lIndex, 3);
    EXPECT_EQ(page->_stageLevel->id, 100103);
    page->Init(std::nullopt);
    EXPECT_EQ(page->_stageSelected, StageSelect::Default());
}

TEST_F(SurvivalModePageTest, ANewChapterIsHintedOnceAndMarkedForItsStory) {
    Open();
    if (IsSkipped()) return;
    // Chapter 2 opens with blacklist stage 100105; its first stage is not won yet.
    auto& stages = StageManager::Instance();
    T_PlayerGveStage won;
    won.Stage_id(100105);
    won.Count(1);
    if (!stages.BlackList) stages.BlackList.emplace();  // none after a login without blacklist rows
    stages.BlackList->push_back(won);
    ASSERT_EQ(stages.GetNewestChapterUnLocked(), 2);
    ASSERT_TRUE(stages.IsNewChapterUnLocked());

    page->Init(std::nullopt);
    EXPECT_TRUE(page->jiaoxue->activeSelf());
    EXPECT_NE(page->jiaoxueText->Text().find('2'), std::string::npos);
    EXPECT_EQ(engine::Settings::GetInt("jiaoxue2", 0), 1);
    EXPECT_TRUE(LocalDataManager::Instance().GetStoryAutoNewChapterSign(2));
    page->Init(std::nullopt);
    EXPECT_FALSE(page->jiaoxue->activeSelf());
}

TEST_F(SurvivalModePageTest, TheMapStartsItsOwnTutorialPhasesAndTheirSwipeSwitch) {
    Open();
    if (IsSkipped()) return;
    struct Case {
        int phase;  // in the tutorial record and in memory
        bool created;
    };
    PlayerModuleStatus* record = UserRoleManager::Instance().GetPlayerModuleStatus(300);
    ASSERT_NE(record, nullptr);
    for (const Case& c : {Case{2, false}, Case{8, false}, Case{6, true}, Case{9, true}, Case{10, true}}) {
        SCOPED_TRACE(c.phase);
        record->int1 = c.phase;
        GlobalMiscData::TutorialPhase(c.phase);
        page->Init(std::nullopt);
        TutorialManager* manager = TutorialManager::UIInstance();
        EXPECT_EQ(manager != nullptr, c.created);
        if (manager) engine::SceneObject::DestroyImmediate(manager->gameObject());
    }

    ASSERT_TRUE(page->Sac);
    EventDispatcher::SendEvent("UI_SurvivalModePage_OpenOrCloseEnable", Options{std::any(false)});
    EXPECT_FALSE(page->Sac->enabled());
    EventDispatcher::SendEvent("UI_SurvivalModePage_OpenOrCloseEnable", Options{std::any(true)});
    EXPECT_TRUE(page->Sac->enabled());
}

// The side guides of the map: the raid-reward guide when the primary weapon falls short of the
// stage, else the blacklist guide once the weapon is strong enough for it.
TEST_F(SurvivalModePageTest, TheMapStartsTheRewardGuideBeforeTheBlacklistGuide) {
    Open();
    if (IsSkipped()) return;
    auto& guides = SubTutorialManager::Instance();
    auto& stages = StageManager::Instance();
    auto& role = UserRoleManager::Instance().userRoleInfo->srvData;
    role.gold = 0, role.diamond = 0;  // nothing left to improve the weapon with
    auto* selected = const_cast<Wexlo::StageLevel*>(page->_stageLevel);
    auto* blackList = const_cast<Wexlo::StageLevel*>(stages.GetLastBlackListStage(stages.GetNewestChapterUnLocked()));
    auto* twoStar = const_cast<Wexlo::StageLevel*>(Wexlo::DAO<Wexlo::StageLevel>::GetById(200102));
    ASSERT_TRUE(selected && blackList && twoStar);
    const float fires[] = {selected->fire, blackList->fire, twoStar->fire};
    selected->fire = blackList->fire = 1e9f;
    twoStar->fire = 0;
    const auto& storage = StorageManager::Instance();
    ASSERT_TRUE(storage.FirstNoCoinReward(page->_stageLevel));
    ASSERT_TRUE(storage.FirstEnter2LevelBlackList());

    struct Case {
        int phase;
        float stageFire;
        bool reward, blackList;
    };
    for (const Case& c : {Case{8, 1e9f, false, false}, Case{11, 1e9f, true, false}, Case{11, 0, false, true}}) {
        SCOPED_TRACE(c.phase);
        guides.Reset();
        GlobalMiscData::TutorialPhase(c.phase);
        selected->fire = c.stageFire;
        page->Init(std::nullopt);
        EXPECT_EQ(guides.Running(1) != nullptr, c.reward);
        EXPECT_EQ(guides.Running(2) != nullptr, c.blackList);
    }
    guides.Reset();
    selected->fire = fires[0], blackList->fire = fires[1], twoStar->fire = fires[2];
}

// An entry that owes both a side guide and the first rating pop-up starts the guide first, so the
// pop-up opens over it.
TEST_F(SurvivalModePageTest, ASideGuideStartsBeforeTheRatingPopUpOpens) {
    Open();
    if (IsSkipped()) return;
    auto& guides = SubTutorialManager::Instance();
    auto& stages = StageManager::Instance();
    auto& role = UserRoleManager::Instance().userRoleInfo->srvData;
    role.gold = 0, role.diamond = 0;
    auto* selected = const_cast<Wexlo::StageLevel*>(page->_stageLevel);
    auto* blackList = const_cast<Wexlo::StageLevel*>(stages.GetLastBlackListStage(stages.GetNewestChapterUnLocked()));
    ASSERT_TRUE(selected && blackList);
    const float fires[] = {selected->fire, blackList->fire};
    selected->fire = blackList->fire = 1e9f;
    StageResult won;
    won.srvData.id = 100106;
    won.srvData.status = 1;
    stages.stageResultDict[100106] = won;
    stages.stageResultDict.erase(100107);
    engine::Settings::DeleteKey("FistWin100106");
    guides.Reset();
    GlobalMiscData::TutorialPhase(11);
    engine::Trace::Capture(true);
    const size_t from = engine::Trace::Captured().size();
    page->Init(std::nullopt);
    const auto& lines = engine::Trace::Captured();
    auto at = [&](const std::string& fragment) {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(fragment) != std::string::npos) return i;
        return lines.size();
    };
    const size_t guide = at("side guide 1 shown"), rating = at("open EvaluatePopPage");
    EXPECT_LT(guide, lines.size());
    EXPECT_LT(rating, lines.size());
    EXPECT_LT(guide, rating);
    engine::Trace::Capture(false);
    guides.Reset();
    stages.stageResultDict.erase(100106);
    selected->fire = fires[0], blackList->fire = fires[1];
}

}  // namespace
