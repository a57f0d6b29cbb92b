#pragma once
// Adverts over placements of the test's own, the sample player and the host stand-in: the app root
// (and with it every bridge) exists, the player's records are cached, and frames deliver the host's
// callbacks and run the advert manager's step.
#include <chrono>
#include <thread>

#include "app/GameRoot.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Host.h"
#include "engine/device/ProgramSettings.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "services/DGAddService.h"
#include "services/ServiceFixture.h"
#include "services/module_state.h"

namespace adverttest {

// Placement rows: 11 and 12 differ only in their limit (3 and 5), 13 is never counted (viewnum 0);
// interstitial rows 2 and 4 are not of type 1, row 3 is.
inline const char* kConfig = R"(
CREATE TABLE Advertising (id INTEGER, type INTEGER, trigger REAL, cd REAL, cd1 REAL, viewnum INTEGER,
  gem INTEGER, gold INTEGER, random REAL, power INTEGER, admob_Andriod TEXT, admob_IOS TEXT);
INSERT INTO Advertising VALUES
  (2, 0, 0, 60, 30, 0, 0, 0, 0, 0, '', ''), (3, 1, 0, 60.9, 30.5, 0, 0, 0, 0, 0, '', ''),
  (4, 0, 0, 60, 30, 0, 0, 0, 0, 0, '', ''),
  (6, 0, 0, 300, 0, 20, 10, 100, 0, 0, '', ''), (7, 0, 0, 0, 0, 20, 0, 100, 0, 0, '', ''),
  (8, 0, 0, 0, 0, 20, 0, 0, 0, 4, '', ''), (9, 0, 1, 0, 0, 20, 20, 100, 0.5, 0, '', ''),
  (10, 0, 0, 0, 0, 20, 0, 0, 0, 0, '', ''),
  (11, 0, 0, 600, 0, 3, 20, 0, 0, 0, '', ''), (12, 0, 0, 600, 0, 5, 0, 100, 0, 0, '', ''),
  (13, 0, 0, 300, 0, 0, 0, 0, 0, 0, '', ''), (18, 0, 0, 0, 0, 20, 0, 0, 0, 0, '', '');
CREATE TABLE StaticValue (id INTEGER, value REAL);
INSERT INTO StaticValue VALUES (13, 1.5);
CREATE TABLE Chapter (id INTEGER);
INSERT INTO Chapter VALUES (1), (2), (3);
CREATE TABLE StageLevel (id INTEGER, chapter_id INTEGER, req_stage_level_id INTEGER);
INSERT INTO StageLevel VALUES (100201, 2, 100105), (100301, 3, 100205);
CREATE TABLE promotion (id INTEGER, diamond INTEGER, google_play TEXT);
INSERT INTO promotion VALUES (11, 300, 'longshot.noads');
)";

class AdvertTest : public servicetest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices(Config());
        engine::DeviceClock::SetZoneOffset(0);
        engine::DeviceClock::Set(1700000000);
        auto& roles = UserRoleManager::Instance();
        roles.userRoleInfo->Init(*UserRoleSrvData::CreateWithPlayerDB());
        roles.InitPlayerModuleStatus();
        ASSERT_NE(GameRoot::Instance(), nullptr);
        TimeManager::Instance().Init();
        ads.Init();
        GlobalMiscData::TutorialPhase(20);
        StageManager::Instance().Clear();
        OpenChapters(1);
        engine::Host::ClearCalls();
    }
    void TearDown() override {
        engine::Host::Reset();
        for (const char* key : {"ad_video_ready", "ad_video_seconds", "ad_video_outcome", "purchase_result"})
            engine::ProgramSettings::Set(key, nullptr);
        ServiceTest::TearDown();
    }

    // The configuration of the test; a fixture with rows of its own adds them to kConfig.
    virtual std::string Config() const { return kConfig; }
    // Record 310 with today's count, as the new-day refresh or earlier views left it.
    static void SetViews(int count) {
        module_state::UpdateModule_State({{"pid", "39"}, {"type", "310"}, {"Int_1", std::to_string(count)}},
                                         [](const nlohmann::json&) {});
    }
    static int Views() {
        const PlayerModuleStatus* r = UserRoleManager::Instance().GetPlayerModuleStatus(310);
        return r ? r->int1 : -1;
    }
    static void Win(int stageLevelId) {
        StageResult result;
        result.srvData.id = stageLevelId;
        result.srvData.status = 1;
        StageManager::Instance().stageResultDict[stageLevelId] = result;
    }
    // Opens chapters up to `chapter` (their first stages ask for blacklist wins).
    static void OpenChapters(int chapter) {
        auto& stages = StageManager::Instance();
        if (!stages.BlackList) stages.BlackList.emplace();
        stages.BlackList->clear();
        for (int req : {100105, 100205}) {
            if (chapter < (req == 100105 ? 2 : 3)) break;
            T_PlayerGveStage won;
            won.Stage_id(req);
            won.Count(1);
            stages.BlackList->push_back(won);
        }
    }
    // Frames, each after a little real time, until `done` (bounded).
    template <class Done>
    static bool RunUntil(Done done, int frames = 300) {
        for (int i = 0; i < frames && !done(); ++i) engine::Engine::Frame();
        return done();
    }
    static void Frames(int n) { engine::Engine::RunFrames(n); }
    static bool Running(int countdown) {
        auto t = TimeManager::Instance().GetUpdateTime(countdown);
        return t && t->GetOverTime() > 0;
    }
    static int64_t Gold() { return UserRoleManager::Instance().GetMoneyWithType(PriceType::Gold); }

    AdvertisingManager& ads = AdvertisingManager::Instance();
};

}  // namespace adverttest
