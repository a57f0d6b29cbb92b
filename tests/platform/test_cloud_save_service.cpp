// The cloud save over the sample player schema and a scripted sign-in bridge: the saved text, the
// comparison pop-up, the restore in one transaction, the refused texts, and the one-shot callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/CloudSaveFixture.h"
#include "data/Localization.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "platform/BillingSDK.h"

namespace {

using Choice = SynchronousDataPopPage::ClickCellBackType;
using Wexlo::Localization;

// Keeps what the game hands the platform; the test answers for the host.
class ScriptedBridge : public SDK::BillingSDK {
public:
    // The three overrides record the request and give no answer, so nothing comes back until a
    // test calls one of the SDK's callbacks itself.
    void Login() override { ++logins; }
    void Download() override { ++downloads; }
    // Texts are kept in order of sending, so saves.size() counts the save requests and
    // saves.back() is the newest copy.
    void Save(const std::string& text) override { saves.push_back(text); }

    int logins = 0;
    int downloads = 0;
    std::vector<std::string> saves;
};

// Puts a ScriptedBridge under the cloud service before each test. Tests drive it from both ends:
// they call the service or press pop-up buttons, then play the host through the bridge's
// callbacks.
class CloudSaveServiceTest : public cloudtest::CloudSaveTest {
protected:
    void SetUp() override {
        CloudSaveTest::SetUp();
        auto owned = std::make_unique<ScriptedBridge>();
        // The raw pointer is taken before the move, because owned is empty afterwards. The SDK
        // owns the bridge, so the pointer must not be deleted here and is good only while that
        // bridge stays installed.
        bridge = owned.get();
        SDK::BillingSDK::Use(std::move(owned));
    }

    ScriptedBridge* bridge = nullptr;
};

// Walks the whole manual restore: save, change the tables, compare, choose the cloud side,
// confirm, and end at the request to quit.
TEST_F(CloudSaveServiceTest, TheSavedCopyIsComparedAndTakenBackOverTheDevice) {
    Cloud().ManualSaveDate();
    ASSERT_EQ(bridge->saves.size(), 1u);
    const std::string saved = bridge->saves.back();
    // Taken before the tables are changed, so equality after the restore proves that the copy
    // alone rebuilds this state.
    const auto before = Snapshot();
    // The row order of the copy is kept because the table events are later checked against it one
    // by one.
    const auto items = nlohmann::json::parse(saved)["update"];
    // rfind with position 0 is a prefix test: the copy must open with the player row of player 39,
    // whose fields are joined by '|'.
    EXPECT_EQ(saved.rfind(R"({"update":[{"tbl":"player","data":"39|1|)", 0), 0u) << saved;

    // The device moves on: other gold and a consumable the copy does not have.
    ASSERT_TRUE(Run("UPDATE player_money SET gold = 5 WHERE player_id = 39"));
    ASSERT_TRUE(Run("INSERT INTO player_consumable VALUES (39, 3001, 4, 0, 0)"));
    // An earlier player's leftovers go too: the copy is the whole state.
    ASSERT_TRUE(Run("INSERT INTO player_weapon (id, player_id, weapon_id) VALUES (9, 40, 1001)"));

    // The copy is handed in as the host's answer with no Download request before it; the callback
    // alone is enough to open the comparison.
    bridge->DownloadRecordFileSuccessCallBack(saved);
    SynchronousDataPopPage* page = Comparison();
    ASSERT_NE(page, nullptr);
    // A label is the localized caption followed directly by the value. The ASSERT inside the
    // lambda leaves just the lambda, so the other labels are still checked.
    const auto shows = [](const engine::Ref<Label>& label, const char* key, const std::string& value) {
        ASSERT_TRUE(label);
        EXPECT_EQ(label->Text(), Localization::GetText(key) + value) << key;
    };
    shows(page->LocalLevel, "number4", "3");
    // The device column does not come from the player_money row: gold was set to 5 there a moment
    // ago, yet 1500 is expected.
    shows(page->LocalGole, "number5", "1500");  // below seven digits: the digits alone
    shows(page->LocalDem, "number6", "9");
    shows(page->LocalWeapon, "number7", "1");
    shows(page->ServerLevel, "number4", "12");
    // The copy holds 2345678 gold. Divided by 1000 that is 2345.678, and the label cuts it to one
    // decimal: 2345.6K, where rounding would give 2345.7K.
    shows(page->ServerGole, "number5", "2345.6K");
    shows(page->ServerDem, "number6", "77");
    shows(page->ServerWeapon, "number7", "2");

    // Drops earlier events so that the count below covers the restore alone.
    events_.clear();
    // The click restores nothing yet. It puts up a question, and the write runs from that pop-up's
    // right button.
    page->ServerClick();
    EXPECT_EQ(Hud().lastSimplePop.content, Localization::GetText("number12"));
    Hud().lastSimplePop.actionRBtn();  // confirmed

    // The gold is back at the copy's value, and the weapon row of player 40 is gone although the
    // copy never names that player.
    EXPECT_EQ(Snapshot(), before);
    // The copy has no row for this table, so replacing just the rows it names would leave the
    // consumable behind. The restore has to empty the table.
    EXPECT_TRUE(Rows<T_PlayerConsumable>("player_consumable").empty());
    // One event is sent for each copied row, in the copy's order. The size is asserted first
    // because the loop indexes events_ by the same i.
    ASSERT_EQ(events_.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(events_[i].table, items[i]["tbl"]) << i;
    // Taking the cloud copy also switches automatic saving on.
    EXPECT_TRUE(Cloud()._IsAutoSave());
    EXPECT_EQ(Hud().lastSimplePop.content, Localization::GetText("set034"));
    // Showing the pop-up must not quit by itself; the request comes from its middle button.
    EXPECT_FALSE(engine::Device::QuitRequested());
    Hud().lastSimplePop.actionMBtn();
    EXPECT_TRUE(engine::Device::QuitRequested());
}

// Checks two barriers: a bad text is turned away before any table is touched, and a write that
// breaks off halfway is undone as a whole.
TEST_F(CloudSaveServiceTest, ARefusedCopyOrAFailedWriteLeavesEveryTableAsItWas) {
    Cloud().ManualSaveDate();
    // Rows of a valid copy, reused so that the wrapper cases fail for their wrapper and not for
    // their rows.
    const auto good = nlohmann::json::parse(bridge->saves.back())["update"];
    // A valid row of five fields. The case with a field too many appends "|0" to it, so the sixth
    // field is its one defect.
    const std::string money = "39|1|2|0|0";
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text has one defect. An additional "delete" key is refused even with an empty list and
    // valid rows beside it.
    const std::vector<Case> cases = {
        {"not JSON", "update: player"},
        {"no update", nlohmann::json{{"rows", good}}.dump()},
        {"a delete list beside it",
         nlohmann::json{{"update", good}, {"delete", nlohmann::json::array()}}.dump()},
        {"another player's row", Saved({{{"tbl", "player_money"}, {"data", "40|1|2|0|0"}}})},
        {"a table outside the twelve", Saved({{{"tbl", "player_team"}, {"data", "39|0|0|0|0|0|0|0|0|0"}}})},
        {"a field too many", Saved({{{"tbl", "player_money"}, {"data", money + "|0"}}})},
        {"a text where a number stands", Saved({{{"tbl", "player_money"}, {"data", "39|lots|2|0|0"}}})},
    };
    const auto before = Snapshot();
    for (const Case& c : cases) {
        // Reset for each case, or the refusal shown for the previous text would satisfy the check
        // for this one.
        Hud().lastSimplePop = {};
        Cloud().CheckDif(c.text);
        EXPECT_EQ(Comparison(), nullptr) << c.name;
        EXPECT_EQ(Hud().lastSimplePop.content, Localization::GetText("set029")) << c.name;
        // Calling GetData with the manual load type goes past the comparison, so the restore
        // itself has to refuse the text as well.
        Cloud().loadtype = CloudSaveService::LoadType::ManualLoad;
        Cloud().GetData(c.text);
        EXPECT_EQ(Snapshot(), before) << c.name;
    }
    // The right button of the refusal fetches again.
    const int downloads = bridge->downloads;
    Hud().lastSimplePop.actionRBtn();
    EXPECT_EQ(bridge->downloads, downloads + 1);

    // A write that fails after the deletions and some rows: the deletions come back too.
    ASSERT_TRUE(
        Run("CREATE TEMP TRIGGER refuse BEFORE INSERT ON player_consumable BEGIN SELECT RAISE(ABORT, "
            "'full'); END"));
    // RAISE(ABORT) in SQLite undoes just the failing statement, so the deletions and rows before
    // it return only if the whole transaction is rolled back. The valid copy has no consumable
    // row, so one is appended last to fire the trigger.
    auto withConsumable = good;
    withConsumable.push_back({{"tbl", "player_consumable"}, {"data", "39|3001|4|0|0"}});
    events_.clear();
    Cloud().DeletePlayerData(Saved(withConsumable));
    EXPECT_EQ(Snapshot(), before);
    // Rows written before the failure must not have been announced, so events may go out only once
    // the whole copy is in.
    EXPECT_TRUE(events_.empty());
    EXPECT_NE(Hud().lastSimplePop.content, Localization::GetText("set034"));
}

TEST_F(CloudSaveServiceTest, AutomaticSavingDecidesOnlyTheAutomaticSave) {
    // With automatic saving off this call sends nothing, while the manual save below goes out
    // regardless of the switch.
    Cloud().GetSaveDate();
    EXPECT_TRUE(bridge->saves.empty());
    std::vector<bool> results;
    Cloud().ManualSaveDate([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(bridge->saves.size(), 1u);
    // A successful save switches automatic saving on and answers the manual save once.
    bridge->SaveFileSuccessCallBack("ok");
    // The repeated answer finds no callback waiting, so results keeps a single true.
    bridge->SaveFileSuccessCallBack("ok");
    EXPECT_EQ(results, std::vector<bool>{true});
    // The switch is stored in the device settings as the integer 1.
    EXPECT_EQ(engine::Settings::GetInt("IsAutoSave"), 1);
    Cloud().GetSaveDate();
    EXPECT_EQ(bridge->saves.size(), 2u);
    // Two saves hold the same rows, each once.
    EXPECT_EQ(bridge->saves[0], bridge->saves[1]);
}

TEST_F(CloudSaveServiceTest, AFailedSaveOffersARetryOnlyWhileAutomaticSavingIsOff) {
    std::vector<bool> results;
    Cloud().ManualSaveDate([&](bool ok) { results.push_back(ok); });
    bridge->SaveFileFauilCallBack("");
    // The second failure must not call the callback again, so results keeps a single false.
    bridge->SaveFileFauilCallBack("");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Hud().lastSimplePop.content, Localization::GetText("set030"));
    // The retry is a complete new save request, which takes the count from 1 to 2.
    Hud().lastSimplePop.actionRBtn();
    EXPECT_EQ(bridge->saves.size(), 2u);

    Cloud()._IsAutoSave(true);
    // The number of pop-ups is compared because lastSimplePop would still hold the earlier failure
    // text and could not show that nothing new appeared.
    const size_t shown = Hud().Shown().size();
    bridge->SaveFileFauilCallBack("");
    EXPECT_EQ(Hud().Shown().size(), shown);
}

// A second tap shows the wait view a second time; the host's one answer still ends it, and the
// count starts again from nothing.
TEST_F(CloudSaveServiceTest, EveryHostAnswerHidesTheWaitViewWhateverItsCount) {
    armorytest::RegisterContent({"ABPath/Prefabs/UI/Widgets/SimpleAlertWidget1"});
    using Answer = void (SDK::BillingSDK::*)(const std::string&);
    // The answers are pointers to members of BillingSDK, so one loop can play every callback.
    // ScriptedBridge overrides just the requests, and the callbacks run the SDK's own code.
    const struct {
        const char* name;
        Answer answer;
        std::string text;
    } cases[] = {{"signed in", &SDK::BillingSDK::LoginSuccessCallBack, ""},
                 {"saved", &SDK::BillingSDK::SaveFileSuccessCallBack, "ok"},
                 {"not saved", &SDK::BillingSDK::SaveFileFauilCallBack, ""},
                 {"fetched", &SDK::BillingSDK::DownloadRecordFileSuccessCallBack, ""},
                 {"not fetched", &SDK::BillingSDK::DownloadRecordFileFauilCallBack, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hud().PopWaitView();
        Hud().PopWaitView();
        ASSERT_TRUE(Hud().WaitViewIsShow());
        (bridge->*c.answer)(c.text);
        EXPECT_FALSE(Hud().WaitViewIsShow());
        // Shows that the count went back to zero. Had the answer merely taken one off the two,
        // this pair would go from 1 to 2 and back to 1, and the view would stay up.
        Hud().PopWaitView();
        Hud().HideWaitView();
        EXPECT_FALSE(Hud().WaitViewIsShow());
    }
}

TEST_F(CloudSaveServiceTest, AnEmptyCloudSwitchesAutomaticSavingOnAndLetsTheStartGoOn) {
    int started = 0;
    // The returned operation is already done before the host has answered, so its end says nothing
    // about the sign-in; the callback does.
    EXPECT_TRUE(Cloud().AutoLogin([&] { ++started; })->IsDone());
    EXPECT_EQ(bridge->logins, 1);
    bridge->LoginSuccessCallBack("");
    EXPECT_EQ(bridge->downloads, 1);  // an automatic sign-in fetches
    const size_t shown = Hud().Shown().size();
    // An empty text means that no copy is stored yet. It releases the waiting start once, and the
    // second answer finds nothing left to call.
    bridge->DownloadRecordFileSuccessCallBack("");
    bridge->DownloadRecordFileSuccessCallBack("");
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(Cloud()._IsAutoSave());
    // Neither a refusal nor a comparison may appear, although the same empty text is no valid
    // JSON.
    EXPECT_EQ(Hud().Shown().size(), shown);
    EXPECT_EQ(Comparison(), nullptr);
}

TEST_F(CloudSaveServiceTest, TheStartUpCheckComparesNothing) {
    Cloud().ManualSaveDate();
    Cloud().CheckServerData();
    EXPECT_EQ(bridge->downloads, 1);
    // The same kind of answer opens the comparison in the first test; here the start-up check
    // keeps it closed.
    bridge->DownloadRecordFileSuccessCallBack(bridge->saves.back());
    EXPECT_EQ(Comparison(), nullptr);
    // The answer takes the flag down again, so it covers one check.
    EXPECT_FALSE(Cloud().AutoCheck);
    // Once automatic saving is on it fetches nothing.
    Cloud()._IsAutoSave(true);
    Cloud().CheckServerData();
    EXPECT_EQ(bridge->downloads, 1);
}

TEST_F(CloudSaveServiceTest, EachOpeningOfTheComparisonReportsOneChoice) {
    Cloud().ManualSaveDate();
    const std::string saved = bridge->saves.back();
    std::vector<Choice> choices;
    // Opens the comparison and puts a recorder in front of the service's own OnClose. The service
    // handler is copied first and still called, so each choice is both noted and carried out.
    const auto open = [&] {
        Cloud().CheckDif(saved);
        SynchronousDataPopPage* page = Comparison();
        auto service = page->OnClose;
        page->OnClose = [&choices, service](Choice c) {
            choices.push_back(c);
            service(c);
        };
        return page;
    };

    // The back key closes the top pop-up.
    SynchronousDataPopPage* page = open();
    PageManager::Instance().GetTopStackPopPage()->Close();
    // The page was already closed through the page stack, so this second Close must not report
    // another choice.
    page->Close();
    EXPECT_EQ(choices, std::vector<Choice>{Choice::close});

    choices.clear();
    page = open();
    // Like the cloud side, this choice takes effect only after its question is confirmed.
    page->LocalClick();
    EXPECT_EQ(Hud().lastSimplePop.content, Localization::GetText("number10"));
    // The button's function is copied because confirming may put another pop-up into
    // lastSimplePop, and the same button has to be pressed twice.
    auto confirm = Hud().lastSimplePop.actionRBtn;
    confirm();
    confirm();
    EXPECT_EQ(choices, std::vector<Choice>{Choice::local});
    EXPECT_EQ(Comparison(), nullptr);
    // Keeping the device's state overwrites the cloud, then asks to quit.
    EXPECT_EQ(bridge->saves.size(), 2u);
    bridge->SaveFileSuccessCallBack("");
    EXPECT_EQ(Hud().lastSimplePop.content, Localization::GetText("set034"));
}

TEST_F(CloudSaveServiceTest, AfterAnAutomaticSignInAPlayedDeviceKeepsItsState) {
    Cloud().ManualSaveDate();
    const std::string saved = bridge->saves.back();
    // Gold now differs from the copy, which makes it visible which side won: 5 for the device,
    // 2345678 for the cloud.
    ASSERT_TRUE(Run("UPDATE player_money SET gold = 5 WHERE player_id = 39"));
    int started = 0;
    // Puts the service into its automatic sign-in state. The copy is then given to GetData
    // directly, without playing the host's sign-in answer.
    Cloud().AutoLogin([&] { ++started; });
    Cloud().GetData(saved);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money").front(), "39|5|77|0|0");

    // A device without a stage played takes the copy, without table events.
    ASSERT_TRUE(Run("DELETE FROM player_stage_level"));
    // The first callback was used up by the first load, so a new automatic sign-in is needed to
    // see the start go on again.
    Cloud().AutoLogin([&] { ++started; });
    events_.clear();
    Cloud().GetData(saved);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money").front(), "39|2345678|77|0|0");
    // The stage row deleted above is back, so the copy was written and not just read.
    EXPECT_EQ(Rows<T_PlayerStageLevel>("player_stage_level").size(), 1u);
    // A confirmed restore sends one event per row, while this load at the start sends none.
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(Cloud()._IsAutoSave());
}

}  // namespace
