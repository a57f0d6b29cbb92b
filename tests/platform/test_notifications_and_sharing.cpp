// The notification and sharing bridges as the host activity receives them, a host that refuses
// them, and the friend-invitation records and lists.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Host.h"
#include "platform/FaceBookAndroidSDK.h"
#include "platform/FriendNotifyData.h"
#include "platform/NotifyMsgManager.h"
#include "platform/OneSignalAndroidSDK.h"

namespace {

using engine::Host;
using Args = std::vector<std::string>;

// Host and Trace are reached through static calls, so their state is shared by the tests of the
// process. SetUp has no step that empties the captured trace, so a test should count error lines
// from a baseline it takes itself.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Trace::Capture(true);
        Host::Reset();
    }
    void TearDown() override { Host::Reset(); }

    // The error lines traced so far.
    static std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        // The spaces around the word matter: a line counts when "error" stands as a separate word
        // inside it, wherever that is.
        for (const auto& line : engine::Trace::Captured())
            if (line.find(" error ") != std::string::npos) errors.push_back(line);
        return errors;
    }
};

// One row of the table. The call is a std::function so that a row can also hold a lambda with
// captures, as the long delay needs, and the arguments are text because the host receives numbers
// as text too.
struct BridgeCase {
    const char* name;
    std::function<void()> call;
    const char* method;  // the host method expected, or "" for none
    Args arguments;
};

TEST_F(BridgeTest, EachBridgeCallsItsActivityMethodWithItsArgumentsInOrderAndTheBasesCallNothing) {
    // Above 2^32 = 4294967296. Cut to 32 bits it would become 705032704, and the expected text
    // "5000000000" would not match.
    const int64_t past32Bits = 5'000'000'000;
    const BridgeCase cases[] = {
        {"post", [] { OneSignalAndroidSDK().PostNotification("en", "Gift ready!", "Longshot", 600); }, "Post",
         {"en", "Gift ready!", "Longshot", "600"}},
        {"post a delay past 32 bits",
         [&] { OneSignalAndroidSDK().PostNotification("zh_cn", "m", "t", past32Bits); }, "Post",
         {"zh_cn", "m", "t", "5000000000"}},
        {"share", [] { FaceBookAndroidSDK().Share("https://s.example/deeplink.php?code=share"); }, "FacebookShare",
         {"https://s.example/deeplink.php?code=share"}},
        {"base post", [] { SDK::OneSignalSDK().PostNotification("en", "m", "t", 1); }, "", {}},
        {"iOS post", [] { SDK::OneSignalSDKIOS().PostNotification("en", "m", "t", 1); }, "", {}},
        {"base share", [] { SDK::FaceBookSDK().Share("u"); }, "", {}},
        {"iOS share", [] { SDK::FaceBookSDKIOS().Share("u"); }, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the calls of the previous row, so that the count of one and index 0 below speak of
        // this row alone.
        Host::ClearCalls();
        c.call();
        // An empty method name marks a row that must not reach the host. The continue also keeps
        // the index below off an empty list.
        if (!*c.method) {
            EXPECT_TRUE(Host::Calls().empty());
            continue;
        }
        // An ASSERT, because the lines below read element 0. It leaves the whole test, so later
        // rows do not run after a mismatch here.
        ASSERT_EQ(Host::Calls().size(), 1u);
        EXPECT_EQ(Host::Calls()[0].target, Host::kActivity);
        EXPECT_EQ(Host::Calls()[0].method, c.method);
        EXPECT_EQ(Host::Calls()[0].arguments, c.arguments);
    }
}

TEST_F(BridgeTest, AFailingHostMethodIsTracedOnceAndNeverReachesTheCaller) {
    // Each round makes one method fail but calls both bridges, so the single new error line also
    // shows that the other bridge still worked.
    for (const char* method : {"Post", "FacebookShare"}) {
        SCOPED_TRACE(method);
        Host::SetFailing(method);
        // The second round starts with the first round's error line possibly still in the trace,
        // so the count is compared with this baseline and not with 1.
        const size_t before = Errors().size();
        EXPECT_NO_THROW(OneSignalAndroidSDK().PostNotification("en", "m", "t", 10));
        EXPECT_NO_THROW(FaceBookAndroidSDK().Share("u"));
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_NE(errors.back().find(method), std::string::npos) << errors.back();
        // Without this, Post would still fail in the second round and add a second error line
        // there.
        Host::SetFailing(method, false);
    }
}

TEST(FriendNotifyDataTest, RecordsAreReadFromTheirFieldNamesAndABadObjectMakesNone) {
    // The values land in the record as type, room, from_id, gid and stage; the unknown field
    // "extra" is ignored.
    const auto gve = GvEInviteFriendNotifyData::CreateWithJson(
        nlohmann::json::parse(R"({"type": 2, "room": 17, "from_id": 39, "gid": 5, "stage": 700101, "extra": "x"})"));
    ASSERT_TRUE(gve);
    EXPECT_EQ(*gve, (GvEInviteFriendNotifyData{2, 17, 39, 5, 700101}));
    // The negative id is accepted: reading a record checks the kind of number, not its sign.
    const auto add = AddFriendNotifyData::CreateWithJson(nlohmann::json{{"player_id", 39}, {"friend_id", -4}});
    ASSERT_TRUE(add);
    EXPECT_EQ(*add, (AddFriendNotifyData{39, -4}));

    // In turn: no object, a missing gid, a room given as text, a type with a fraction, and a type
    // of 2^32, which would wrap to 0 in 32 bits.
    for (const char* bad : {R"([1, 2])", R"({"type": 1, "room": 2, "from_id": 3})",
                            R"({"type": 1, "room": "2", "from_id": 3, "gid": 4})",
                            R"({"type": 1.5, "room": 2, "from_id": 3, "gid": 4})",
                            R"({"type": 4294967296, "room": 2, "from_id": 3, "gid": 4})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(PvpInviteFriendNotifyData::CreateWithJson(nlohmann::json::parse(bad)));
    }
}

TEST(NotifyMsgManagerTest, TheListsStartEmptyAndEachRemovalTakesOnlyTheFirstMatch) {
    // The manager is a shared instance, so Init comes before the checks that both lists are empty.
    auto& notices = NotifyMsgManager::Instance();
    notices.Init();
    EXPECT_TRUE(notices.InviteFriendNotifyList.empty());
    EXPECT_TRUE(notices.GvEInviteFriendNotifyList.empty());

    // The two differ in room and from_id. With a at both ends of the list, removing it must leave
    // b, a; taking out every match would leave b alone.
    const PvpInviteFriendNotifyData a{1, 10, 39, 1}, b{1, 11, 40, 1};
    notices.InviteFriendNotifyList = {a, b, a};
    notices.RemoveInviteFriendNotify(a);
    EXPECT_EQ(notices.InviteFriendNotifyList, (std::vector<PvpInviteFriendNotifyData>{b, a}));
    notices.RemoveInviteFriendNotify(PvpInviteFriendNotifyData{9, 9, 9, 9});  // absent: nothing
    EXPECT_EQ(notices.InviteFriendNotifyList.size(), 2u);

    // This removal goes by from_id, the third value, not by a whole record. Rooms 1 and 3 both
    // come from 39, so removing 39 once leaves rooms 2 and 3.
    notices.GvEInviteFriendNotifyList = {{2, 1, 39, 1, 1}, {2, 2, 40, 1, 1}, {2, 3, 39, 1, 1}};
    notices.RemoveGvEInviteFriendNotify(39);
    ASSERT_EQ(notices.GvEInviteFriendNotifyList.size(), 2u);
    EXPECT_EQ(notices.GvEInviteFriendNotifyList[0].room, 2);
    EXPECT_EQ(notices.GvEInviteFriendNotifyList[1].room, 3);
    notices.RemoveGvEInviteFriendNotify(7);
    EXPECT_EQ(notices.GvEInviteFriendNotifyList.size(), 2u);
}

}  // namespace
