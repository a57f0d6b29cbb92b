// The contract lobby on the booted sample game with chapter 2 open: the day's five contracts, kept
// through the day, won ones marked, the come-back view after five wins and the next day's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "data/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Settings.h"
#include "modes/ContractCallbacks.h"
#include "modes/ContractFixture.h"
#include "modes/ContractLobbyMissionCell.h"
#include "modes/ContractLobbyPage.h"

namespace {

using engine::Settings;

class ContractLobbyPageTest : public contracttest::ContractTest {
protected:
    void Open() {
        Boot();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::DeviceClock::Set(1'800'000'000);  // 2027-01-15 08:00 UTC
        Show();
    }
    // Shows the lobby anew (hiding it first when it is up).
    void Show() {
        if (page) {
            Pages().Back();
            engine::Engine::RunFrames(40);
        }
        Pages().GoPage("ContractLobbyPage", std::nullopt);
        engine::Engine::RunFrames(40);
        page = dynamic_cast<ContractLobbyPage*>(Pages()._reusePages.at("ContractLobbyPage")->page.get());
        ASSERT_NE(page, nullptr);
    }
    // The page as a scene change leaves it: made anew, holding no contracts.
    void Anew() {
        page->cellList = std::make_shared<ContractLobbyPage::ContractList>();
        page->SeveCellList = std::make_shared<ContractLobbyPage::ContractList>();
    }
    // The shown cells' contracts, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        auto* content = page->ContractLobbyMissionContent.get();
        for (int i = 1; i < content->transform().childCount(); ++i) {
            auto* object = content->transform().GetChild(i)->gameObject();
            if (!object->activeSelf()) continue;
            texts.push_back(ContractCallbacks::Join(object->GetComponent<ContractLobbyMissionCell>()->levelContract));
        }
        return texts;
    }
    static std::vector<std::string> Saved() {
        std::vector<std::string> pieces;
        std::string text = Settings::GetString("SeveContractLobbyCell");
        for (size_t at = 0;;) {
            const size_t bar = text.find('|', at);
            pieces.push_back(text.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
            if (bar == std::string::npos) return pieces;
            at = bar + 1;
        }
    }
    static int Writes() {
        int n = 0;
        for (const auto& line : navtest::Traced("service")) n += line.find("UpdateModule_State") != std::string::npos;
        return n;
    }
    // A win from the lobby as the battle's end writes it; the way back through the battle's scene
    // makes the page anew, without the contracts it held.
    void Win(const std::string& text) {
        Anew();
        Settings::SetString("GVELobby", text);
        const int left = Settings::GetInt("GVEofDaily");
        if (left >= 0) Settings::SetInt("GVEofDaily", left - 1 == 0 ? -1 : left - 1);
    }

    ContractLobbyPage* page = nullptr;
};

// The first visit draws and saves five contracts and dates the five records; a second visit the
// same day shows the same five and writes nothing.
TEST_F(ContractLobbyPageTest, TheDaysListIsDrawnOnceAndKeptThroughTheDay) {
    Open();
    if (IsSkipped() || HasFatalFailure()) return;
    EXPECT_EQ(Settings::GetInt("GVEofDaily"), 5);
    EXPECT_EQ(page->TakeNum->text(), "5/5");
    EXPECT_EQ(StageManager::Instance().GVEEntranceName, "ContractLobbyPage");
    const auto first = Saved();
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(Shown(), first);
    const int now = static_cast<int>(TimeUtil::GetLocalTS());
    for (int type = 1007; type <= 1011; ++type) {
        SCOPED_TRACE(type);
        const auto* record = UserRoleManager::Instance().GetPlayerModuleStatus(type);
        ASSERT_NE(record, nullptr);
        EXPECT_NEAR(record->int6, now, 2);
        EXPECT_EQ(record->int1 + record->int2 + record->int3 + record->int4 + record->int5, 0);
    }

    const int writes = Writes();
    engine::DeviceClock::Jump(3600);
    Show();
    EXPECT_EQ(Saved(), first);
    EXPECT_EQ(Shown(), first);
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(page->TakeNum->text(), "5/5");
}

// A won contract is marked "enter" and no longer shown; after five wins the come-back view stays
// until the next UTC day, which brings five new contracts.
TEST_F(ContractLobbyPageTest, WinsAreMarkedUntilTheNextDay) {
    Open();
    if (IsSkipped() || HasFatalFailure()) return;
    // Distinct texts, so each win names one piece.
    const std::vector<std::string> list = {"0,10,1,1,1,100", "1,20,2,2,2,150", "2,30,3,3,3,200", "5,40,4,4,4,250",
                                           "6,50,1,5,5,300"};
    std::string joined;
    for (const auto& text : list) joined += (joined.empty() ? "" : "|") + text;
    Settings::SetString("SeveContractLobbyCell", joined);
    Anew();
    Show();
    ASSERT_EQ(Shown(), list);

    Win(list[1]);
    Show();
    EXPECT_EQ(Saved(), (std::vector<std::string>{list[0], "enter", list[2], list[3], list[4]}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{list[0], list[2], list[3], list[4]}));
    EXPECT_EQ(page->TakeNum->text(), "4/5");

    for (int i : {0, 2, 3, 4}) {
        Win(list[i]);
        Show();
    }
    EXPECT_EQ(Saved(), std::vector<std::string>(5, "enter"));
    EXPECT_EQ(page->TakeNum->text(), "0/5");
    EXPECT_TRUE(page->ComeBackBG->activeSelf());
    EXPECT_FALSE(page->UIParent->activeSelf());
    EXPECT_FALSE(page->RefreshBtn->gameObject()->activeSelf());

    // Still the same day just before midnight UTC; the next day resets.
    const int now = static_cast<int>(TimeUtil::GetLocalTS());
    engine::DeviceClock::Jump((now / 86400 + 1) * 86400 - 10 - TimeUtil::GetLocalTS());
    Show();
    EXPECT_EQ(page->TakeNum->text(), "0/5");
    engine::DeviceClock::Jump(20);
    Show();
    EXPECT_EQ(Settings::GetInt("GVEofDaily"), 5);
    EXPECT_EQ(page->TakeNum->text(), "5/5");
    EXPECT_FALSE(page->ComeBackBG->activeSelf());
    EXPECT_TRUE(page->UIParent->activeSelf());
    const auto fresh = Saved();
    ASSERT_EQ(fresh.size(), 5u);
    EXPECT_EQ(Shown(), fresh);
    const auto* record = UserRoleManager::Instance().GetPlayerModuleStatus(1011);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(TimeUtil::GetServerTS(record->int6).Date(), TimeUtil::GetLocalTimeNow(true).Date());
}

// A saved list with an empty or unreadable piece is not used: five contracts are drawn and saved.
TEST_F(ContractLobbyPageTest, AnUnusableSavedListIsDrawnAgain) {
    Open();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* saved : {"0,1,1,1,1,10||0,1,1,1,1,10|0,1,1,1,1,10|0,1,1,1,1,10", "abc|0,1,1,1,1,10"}) {
        SCOPED_TRACE(saved);
        Settings::SetString("SeveContractLobbyCell", saved);
        Anew();
        Show();
        const auto drawn = Saved();
        ASSERT_EQ(drawn.size(), 5u);
        for (const auto& piece : drawn) EXPECT_TRUE(ContractCallbacks::Parse(piece)) << piece;
        EXPECT_EQ(Shown(), drawn);
    }
}

// A cell keeps its contract as the one played and starts its stage once, at 0 energy too: a
// contract checks no energy and the start charges none when none is left.
TEST_F(ContractLobbyPageTest, ACellStartsItsContract) {
    Open();
    if (IsSkipped() || HasFatalFailure()) return;
    Settings::SetString("SeveContractLobbyCell", "0,0,1,3,1,75|0,0,1,3,1,75|0,0,1,3,1,75|0,0,1,3,1,75|0,0,1,3,1,75");
    Anew();
    Show();
    auto* cell = page->ContractLobbyMissionContent->transform().GetChild(1)->gameObject()->GetComponent<ContractLobbyMissionCell>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Reward->text(), "37");
    EXPECT_EQ(cell->TaskName->text(), Wexlo::Localization::GetText("contract29"));
    ASSERT_NE(cell->sl, nullptr);
    EXPECT_TRUE(cell->sl->id == 800101 || cell->sl->id == 800201) << cell->sl->id;
    SetEnergy(0);
    const int starts = StageStarts();
    auto* start = cell->gameObject()->transform().Find("StartBtn");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(engine::EventSystem::Tap(start->gameObject()));
    cell->StartBtnClick();  // a second press while the first start runs
    EXPECT_EQ(StageStarts(), starts + 1);
    EXPECT_EQ(Settings::GetString("CurGVELevelData"), "0,0,1,3,1,75");
    EXPECT_EQ(GlobalMiscData::Instance()._gameMode, GlobalMiscData::GameMode::GVE);
    EXPECT_EQ(Role().srvData.ep, 0);
}

}  // namespace
