// The redeem-code pop-up against a real broker and the remote service's stand-in: an accepted code
// is granted, shown and remembered; a refused code or reward grants and records nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "data/LocalDataKey.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/ui/Text.h"
#include "platform/BrokerClient.h"
#include "platform/Platform.h"
#include "progression/redeem/CDKExchangePopPage.h"
#include "services/ServiceFixture.h"
#include "support/TestMosquitto.h"
#include "ui/widgets/buttons/ButtonInput.h"

namespace {

using test_support::TestMosquitto;
using test_support::TestResponder;

// Four goods, a weapon for sale (1002), one owned already (1001), and goods 1003 that is no weapon.
const char* kConfig_CdkExchange = R"(
CREATE TABLE PurchaseItem (id INTEGER, store_type INTEGER, shop_type INTEGER, "limit" INTEGER, start INTEGER,
  "end" INTEGER, discount REAL, price_type TEXT, price TEXT, item1_id INTEGER, item1_num INTEGER,
  item1_rev_id INTEGER);
INSERT INTO PurchaseItem VALUES
  (200001, 1, 2, 0, 0, 0, 0, '1', '20', 200001, 1, 0), (200002, 1, 2, 0, 0, 0, 0, '2', '5', 200002, 1, 0),
  (200003, 1, 2, 0, 0, 0, 0, '1', '50', 200003, 1, 0), (200004, 1, 2, 0, 0, 0, 0, '2', '10', 200004, 1, 0),
  (1001, 1, 1, 1, 0, 0, 0, '1', '1000', 1001, 1, 1011), (1002, 1, 1, 1, 0, 0, 0, '2', '100', 1002, 1, 1011),
  (1003, 1, 1, 1, 0, 0, 0, '1', '600', 1003, 1, 1011);
CREATE TABLE Props (id INTEGER, type INTEGER, sub_type INTEGER, color INTEGER);
INSERT INTO Props VALUES (200001, 3, 0, 1), (200002, 3, 0, 1), (200003, 3, 0, 1), (200004, 3, 0, 1),
  (1001, 1, 0, 1), (1002, 1, 0, 2), (1003, 1, 0, 2);
CREATE TABLE PropsRev (id INTEGER, star INTEGER, appraise INTEGER, level INTEGER, widget_level INTEGER);
INSERT INTO PropsRev VALUES (1011, 1, 1, 1, 1);
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER);
INSERT INTO WeaponInfo VALUES (1001, 1), (1002, 1);
)";

// The reward travels as JSON text inside a JSON string, so dump() quotes and escapes it: {"gold":
// 500} arrives as "{\"gold\": 500}". The outer answer therefore stays valid even when the context
// is not JSON, as in the NotJson case.
std::string Reply(const std::string& context) {
    return R"({"Error": "", "Result": {"result": 0, "context": )" + nlohmann::json(context).dump() + "}}";
}

// Runs the pop-up over a real connection: page, BrokerClient, TestMosquitto, TestResponder and
// back. Answers arrive in real time, so tests wait through Redeem and Pump and read the outcome
// from the trace, the settings and the player tables.
class CDKExchangeTest : public servicetest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        ASSERT_NE(GameRoot::Instance(), nullptr);
        GameRoot::Instance()->setEnabled(false);
        engine::Trace::Capture(true);
        // Marks where this test's trace begins. Lines() cuts at this point, so outcomes left by
        // earlier tests are not counted.
        from_ = engine::Trace::Captured().size();
        // The version and the device id come back in the request payload that the first test
        // compares as text.
        engine::Device::SetAppVersion("1.4.0");
        engine::Device::SetDeviceId("dev-42");
        StartServices(kConfig_CdkExchange, servicetest::kWithoutSampleProps);
        // Clears the list of used codes, since a code remembered from another test would be
        // refused without a request.
        engine::Settings::SetString(LocalDataKey::CDK_UsedBefore, "");
        SDK::Platform::Instance = std::make_unique<SDK::Platform>();
        SDK::Platform::Instance->Init();
        SDK::Platform::Instance->Server_Ip = "127.0.0.1";
        // One client serves the process: an earlier test's would talk to its own, stopped broker.
        if (BrokerClient::Instance) engine::SceneObject::DestroyImmediate(BrokerClient::Instance->gameObject());
        client = engine::SceneObject::Create("BrokerClient")->AddComponent<BrokerClient>();
        // The broker has to exist first because the responder and the client both need its port.
        // TearDown goes the other way.
        broker = std::make_unique<TestMosquitto>();
        responder = std::make_unique<TestResponder>(broker->Port());
        client->brokerPort = broker->Port();
        armorytest::EnterTestLobby();
        // The second prefab is the award page that an accepted code opens.
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/CDKExchangePopPage",
                                     "ABPath/Prefabs/UI/PopPages/NewAchievementsPopPage"});
        // Starts from a different value, so the change to cdkExchange after a grant can be seen.
        PageManager::Instance()._weaponGetWay = WeaponGetWay::buy;
    }
    void TearDown() override {
        // The client goes first, while its broker may still be running, then the responder, then
        // the broker. In the NoBroker case the broker is already gone, and resetting an empty
        // pointer does nothing.
        engine::SceneObject::DestroyImmediate(client->gameObject());
        responder.reset();
        broker.reset();
        ServiceTest::TearDown();
    }

    // Runs one frame after opening, before the test touches the page. The result is null if the
    // pop-up did not open as this type, so tests check it or go on to use it at once.
    CDKExchangePopPage* Open() {
        engine::Trace::Capture(true);
        auto* page = dynamic_cast<CDKExchangePopPage*>(PageManager::Instance().PopPage("CDKExchangePopPage", std::nullopt));
        engine::Engine::RunFrames(1);
        return page;
    }
    // Types the code, presses the exchange button and waits for the outcome.
    bool Redeem(CDKExchangePopPage* page, const std::string& code) {
        page->mInputButton->SetText(code);
        // Taken before the click, so an outcome traced during the click itself still counts as
        // new. Redeem returns false if none appears before Pump gives up.
        const int before = Outcomes();
        page->OnExchangeClicked();
        return Pump([&] { return Outcomes() > before; });
    }
    // The three ways a sent code can end: granted, refused by the service, or accepted with a
    // reward the game turns down.
    static int Outcomes() {
        return Count("code redeemed") + Count("code refused") + Count("reward refused");
    }
    // The trace of this test only.
    static std::vector<std::string> Lines() {
        const auto& all = engine::Trace::Captured();
        // The clamp covers a trace shorter than the mark. With a mark of 40 and 10 lines captured
        // the range starts at 10 and is empty, where an unclamped start would lie past the end.
        return {all.begin() + static_cast<long>(std::min(from_, all.size())), all.end()};
    }
    static int Count(const std::string& fragment) {
        int n = 0;
        for (const auto& l : Lines()) n += l.find(fragment) != std::string::npos;
        return n;
    }
    // Returns the last award line, cut from "award" on, because later matches overwrite earlier
    // ones. It stays empty when no award page was shown, which the refusal cases rely on.
    static std::string Award() {
        std::string award;
        for (const auto& l : Lines())
            if (l.find("NewAchievementsPopPage award") != std::string::npos) award = l.substr(l.find("award"));
        return award;
    }
    // Runs frames until the condition holds or 8 seconds of real time pass. The limit is on the
    // steady clock because the network answer does not follow game time. The condition is tested
    // after a frame, so at least one frame runs.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (std::chrono::steady_clock::now() < deadline) {
            engine::Engine::Frame();
            if (done()) return true;
            // A short pause between frames leaves the broker and the responder time to work.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return false;
    }
    // A hidden notice counts as no notice, so text left in the label from an earlier refusal is
    // not mistaken for a new one.
    static std::string Tips(CDKExchangePopPage* page) {
        return page->tips && page->tips->gameObject()->activeSelf() ? page->tips->text() : "";
    }
    static std::string Used() { return engine::Settings::GetString(LocalDataKey::CDK_UsedBefore, ""); }
    // The tables are read as lists of row texts, so a snapshot taken before and one taken after
    // compare whole rows and not just their number.
    std::vector<std::string> Money() { return Rows<T_PlayerMoney>("player_money"); }
    std::vector<std::string> Goods() { return Rows<T_PlayerConsumable>("player_consumable"); }
    std::vector<std::string> Weapons() { return Rows<T_PlayerWeapon>("player_weapon"); }

    // Static because the static helpers Lines, Count and Award depend on it.
    static inline size_t from_ = 0;
    // Not owned here: the component belongs to its scene object, which TearDown destroys.
    BrokerClient* client = nullptr;
    std::unique_ptr<TestMosquitto> broker;
    std::unique_ptr<TestResponder> responder;
};

// Follows one code through a grant and then a second try. The list already holds another code, to
// show that the new one is appended and doesn't replace it.
TEST_F(CDKExchangeTest, AnAcceptedCodeIsGrantedShownRememberedAndThenRefusedLocally) {
    engine::Settings::SetString(LocalDataKey::CDK_UsedBefore, "OLD-1");
    const auto money = Money();
    const auto goods = Goods();
    const auto weapons = Weapons();
    responder->Answer("RedeemCode/HD_Redeem",
                      Reply(R"({"gold": 500, "gem": 20, "item": [{"id": 200001, "amount": 2}, {"id": 200003, "amount": 1},
                                {"id": 200001, "amount": 1}], "weapon": [1002, 1001]})"));
    CDKExchangePopPage* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Redeem(page, "GIFT-1"));
    // Compared as text, so the order of the fields and the absence of spaces matter too.
    EXPECT_EQ(responder->Requests().at(0).payload,
              R"({"code":"GIFT-1","game":100,"channel":3,"version":"1.4.0","user_id":"dev-42"})");
    EXPECT_NE(Money(), money);
    EXPECT_EQ(Goods().size(), goods.size() + 2);  // 200001 twice in one row, 200003
    EXPECT_EQ(Weapons().size(), weapons.size() + 1);  // the owned 1001 is not granted again
    // The two entries for 200001 are summed, 2 + 1 = 3, and 200003 gives the 1.
    EXPECT_EQ(Award(), "award 500 20 0 3 0 1 0 ?");
    EXPECT_EQ(PageManager::Instance()._weaponGetWay, WeaponGetWay::cdkExchange);
    EXPECT_EQ(Used(), "OLD-1|GIFT-1");
    // The page may be gone by now, so its pointer is compared and not dereferenced. HasPopPage is
    // asked first, as the stack can be empty.
    EXPECT_FALSE(PageManager::Instance().HasPopPage() &&
                 PageManager::Instance().GetTopStackPopPage() == page);

    // Opened again, both codes are refused here without a request.
    page = Open();
    for (const char* code : {"GIFT-1", "OLD-1"}) {
        page->mInputButton->SetText(code);
        page->OnExchangeClicked();
        EXPECT_EQ(Tips(page), Wexlo::Localization::GetText("redeemcode004")) << code;
    }
    engine::Engine::RunFrames(1);
    // Still the one request of the first redemption.
    EXPECT_EQ(responder->Requests().size(), 1u);
}

// The code is used up by the time its reward arrives: a weapon the game does not know costs only
// itself (9999, the out-of-range id, and goods 1003 that is no weapon), and each is traced.
TEST_F(CDKExchangeTest, AWeaponWithoutItsRowIsSkippedAndTheRestGranted) {
    // The ids fail in different ways: 9999 is in no table, 1003 has goods rows but no WeaponInfo
    // row, and 4294967296 is 2^32, which cut to 32 bits would read as 0. Just 1002 is granted,
    // hence one more weapon row.
    const auto money = Money(), weapons = Weapons();
    responder->Answer("RedeemCode/HD_Redeem",
                      Reply(R"({"gold": 500, "weapon": [9999, 1002, 1003, 4294967296]})"));
    CDKExchangePopPage* page = Open();
    ASSERT_TRUE(Redeem(page, "GIFT-3"));
    EXPECT_NE(Money(), money);
    EXPECT_EQ(Weapons().size(), weapons.size() + 1);
    EXPECT_EQ(Award(), "award 500 0 0 0 0 0 0 ?");
    EXPECT_EQ(PageManager::Instance()._weaponGetWay, WeaponGetWay::cdkExchange);
    EXPECT_EQ(Used(), "GIFT-3");
    // The large id must appear in full, which shows that it was not cut down before it was traced.
    for (const char* id : {"9999", "1003", "4294967296"})
        EXPECT_EQ(Count("weapon " + std::string(id) + " skipped"), 1) << id;
}

// One way to be refused: the raw answer of the service and the localization key of the notice the
// player should see.
struct Refusal {
    const char* name;
    std::string reply;  // empty: no broker at all
    const char* tip;
};

class CDKRefusalTest : public CDKExchangeTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CDKRefusalTest, NothingIsGrantedOrRecordedAndThePopUpStaysOpen) {
    const auto money = Money(), goods = Goods(), weapons = Weapons();
    // The client was set up for this broker, so its absence shows up as a failed request. Redeem
    // must still see an outcome in time.
    if (GetParam().reply.empty())
        broker.reset();
    else
        responder->Answer("RedeemCode/HD_Redeem", GetParam().reply);
    CDKExchangePopPage* page = Open();
    ASSERT_TRUE(Redeem(page, "GIFT-2"));
    EXPECT_EQ(Tips(page), Wexlo::Localization::GetText(GetParam().tip));
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Goods(), goods);
    EXPECT_EQ(Weapons(), weapons);
    // A refused code is not remembered, so the player can enter it again.
    EXPECT_EQ(Used(), "");
    EXPECT_EQ(Award(), "");
    EXPECT_EQ(PageManager::Instance().GetTopStackPopPage(), page);
    // Two of the answers carry 100,000 characters of padding; a line that copied one whole would
    // break this limit.
    for (const auto& line : Lines()) EXPECT_LT(line.size(), 300u);  // the answer quoted by summary
}

// A reward is taken whole or not at all, apart from unknown weapons. UnknownGoods loses its valid
// 10 gold as well. SummedAboveTheCap has two amounts of 600000 that pass alone, but they add up to
// 1200000 for one id. HugeReward puts its negative gem count behind the padding, so the end of a
// long text has to be read too. The number 104 gets the general notice, while the name
// CheckOutDate has its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, CDKRefusalTest,
    ::testing::Values(
        Refusal{"NoBroker", "", "download007"},
        Refusal{"UsedBySelf", R"({"Error": "CheckUseBySelf"})", "redeemcode004"},
        Refusal{"OutOfDate", R"({"Error": "CheckOutDate"})", "redeemcode005"},
        Refusal{"NumericOutOfDate", R"({"Error": "", "Result": {"result": 104}})", "redeemcode003"},
        Refusal{"UnknownName", R"({"Error": "CheckChanel"})", "redeemcode003"},
        Refusal{"HugeName", R"({"Error": ")" + std::string(100'000, 'E') + R"("})", "redeemcode003"},
        Refusal{"NegativeGold", Reply(R"({"gold": -5, "gem": 3})"), "redeemcode003"},
        Refusal{"AboveTheCap", Reply(R"({"gem": 1000001})"), "redeemcode003"},
        Refusal{"SummedAboveTheCap",
                Reply(R"({"item": [{"id": 200002, "amount": 600000}, {"id": 200002, "amount": 600000}]})"),
                "redeemcode003"},
        Refusal{"UnknownGoods", Reply(R"({"gold": 10, "item": [{"id": 200005, "amount": 1}]})"), "redeemcode003"},
        Refusal{"TextAmount", Reply(R"({"gold": "500"})"), "redeemcode003"},
        Refusal{"FractionAmount", Reply(R"({"item": [{"id": 200001, "amount": 1.5}]})"), "redeemcode003"},
        Refusal{"NotJson", Reply("gold=500"), "redeemcode003"},
        Refusal{"HugeReward", Reply(R"({"gold": 1, "pad": ")" + std::string(100'000, 'P') + R"(", "gem": -1})"),
                "redeemcode003"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CDKExchangeTest, ACodeWithTheListSeparatorOrNoCodeSendsNothing) {
    CDKExchangePopPage* page = Open();
    page->mInputButton->SetText("");
    page->OnExchangeClicked();
    // An empty code is ignored without a notice and without a "refused here" line.
    EXPECT_EQ(Tips(page), "");
    // The separator, a code of a megabyte, a line break or a blank: refused here, quoted by summary.
    for (const std::string& code : {std::string("A|B"), std::string(1 << 20, 'C'), std::string("GIFT-1\nforged"),
                                    std::string("GIFT 1"), std::string(65, 'D')}) {
        // Names the code in a failure message by its first 20 characters, since one of them is a
        // megabyte long.
        SCOPED_TRACE(code.substr(0, 20));
        page->mInputButton->SetText(code);
        page->OnExchangeClicked();
        EXPECT_EQ(Tips(page), Wexlo::Localization::GetText("redeemcode003"));
        // Hides the notice again, so each code has to bring up its own.
        page->tips->gameObject()->SetActive(false);
    }
    // One line for each of the five codes in the loop. "A|B" would read as two codes once stored
    // in the list, which is joined with that character.
    EXPECT_EQ(Count("refused here"), 5);
    for (const auto& line : Lines()) EXPECT_LT(line.size(), 200u);
    EXPECT_EQ(Used(), "");
    page->mInputButton->SetText("A|B");
    page->OnExchangeClicked();
    // The notice goes after three seconds of game time, counted from the last time it was shown.
    engine::Engine::RunSeconds(2);
    // The second press comes at 2 seconds and starts the three seconds afresh. At 3.5 seconds the
    // notice is still up, where the first press alone would have let it go at 3; at 5.1 it is 3.1
    // seconds old and gone.
    page->OnExchangeClicked();
    engine::Engine::RunSeconds(1.5);
    EXPECT_EQ(Tips(page), Wexlo::Localization::GetText("redeemcode003"));
    engine::Engine::RunSeconds(1.6);
    EXPECT_EQ(Tips(page), "");
    EXPECT_TRUE(responder->Requests().empty());
}

TEST_F(CDKExchangeTest, TheKeyboardLiftsTheBodyAndPutsItBack) {
    CDKExchangePopPage* page = Open();
    page->mInputButton->OnInputShowChange(true);
    // The flag is false while the keyboard is up and true once it has gone.
    EXPECT_FALSE(page->isStartInput);
    EXPECT_GT(page->page->transform().localPosition().y, 0.0f);
    page->mInputButton->OnInputShowChange(false);
    EXPECT_TRUE(page->isStartInput);
    // The body returns to exactly 0, so repeated openings of the keyboard don't add up.
    EXPECT_EQ(page->page->transform().localPosition().y, 0.0f);
}

}  // namespace
