// The player-information widgets and the dormant pages: the summary refreshes once after being
// shown again, the statistics follow "UI_MRP_Refresh" with no sender in the game, the avatar's VIP
// badge, the medal's "new" mark, and the co-op page's unbounded index.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "lobby/player/Chatting.h"
#include "lobby/player/CooperationModePage.h"
#include "lobby/player/FriendInfoWidget.h"
#include "lobby/player/MedalHallItem.h"
#include "lobby/player/PlayerIconWidget.h"
#include "lobby/player/RoleInfoWidget.h"
#include "lobby/player/UserInfo.h"
#include "lobby/player/UserInfoWidget.h"
#include "progression/UserRoleInfo.h"
#include "progression/UserRoleManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

// Builds each widget from its registered template, changes the data behind it and checks which
// calls or events make it catch up. The fixture puts one role into the UserRoleManager singleton
// and keeps the same pointer, so a test edits role directly and the widgets read the edit at their
// next refresh. The level table gives the experience that the progress displays divide by. Most
// checks need a frame or an explicit Refresh first, and listeners are removed before the locals
// they capture go away. The last test needs none of this and works on a bare record.
const char* kConfig_PlayerInfo = R"(
CREATE TABLE ActorUpgrade (id INTEGER, exp INTEGER, ep INTEGER, reward INTEGER);
INSERT INTO ActorUpgrade VALUES (1, 100, 0, 0), (2, 200, 0, 0), (3, 400, 0, 0);
)";

class PlayerInfoTest : public armorytest::ArmoryTest {
protected:
    // The base fixture comes first, then the level table, the lobby and the templates, and last
    // the role that the widgets look up.
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kConfig_PlayerInfo, "");
        armorytest::EnterTestLobby();
        armorytest::RegisterContent(
            {"ABPath/Prefabs/UI/Widgets/UserInfoWidget", "ABPath/Prefabs/UI/Widgets/RoleInfoWidget",
             "ABPath/Prefabs/UI/Widgets/FriendInfoWidget", "ABPath/Prefabs/UI/Widgets/MedalHallItem",
             "ABPath/Prefabs/UI/Pages/CooperationModePage"});
        role = std::make_shared<UserRoleInfo>();
        role->srvData.id = 39;
        role->srvData.name = "Ann";
        role->srvData.lv = 2;
        role->srvData.exp = 50;
        // The fraction is there on purpose: the labels must show 1234, cut and not rounded to
        // 1235.
        role->roleAttr->battlePower = 1234.9f;
        UserRoleManager::Instance().userRoleInfo = role;
    }
    // Gives null both when the template yields no object and when the object lacks the component,
    // so callers assert before using it. The scene owns the object; tests that build several
    // destroy each one themselves.
    template <class T>
    static T* Make(const std::string& widget) {
        auto* obj = engine::Instantiate(engine::Templates::Load("ABPath/Prefabs/UI/Widgets/" + widget));
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    // Takes the prefix from the same localized text as the widgets, so the expected labels do not
    // depend on the language.
    static std::string Lv(int lv) {
        return Wexlo::Localization::GetText("info004") + " " + std::to_string(lv);
    }

    std::shared_ptr<UserRoleInfo> role;
};

// Shown again, the summary refreshes on the next late update and then not every frame.
TEST_F(PlayerInfoTest, TheSummaryRefreshesOnceAfterBeingShownAgain) {
    auto* w = Make<UserInfoWidget>("UserInfoWidget");
    ASSERT_NE(w, nullptr);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(w->_nameLabel->text(), "Ann");
    EXPECT_EQ(w->_lvLabel->text(), Lv(2));
    EXPECT_EQ(w->_battlePowerLabel->text(), "1234");
    EXPECT_EQ(w->_fireLabel->text(), "0");            // no primary weapon
    EXPECT_FLOAT_EQ(w->_lvProgress->value(), 0.25f);  // 50 of the 200 level 3 needs

    role->srvData.name = "Bo";
    // Two frames, so a refresh put off to the next frame would show up too.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(w->_nameLabel->text(), "Ann");  // no refresh while it stays shown

    // Hiding and showing the widget arms exactly one refresh. The next frame uses it up, which is
    // why the later change to "Cy" stays unseen and the label keeps "Bo".
    w->gameObject()->SetActive(false);
    w->gameObject()->SetActive(true);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(w->_nameLabel->text(), "Bo");
    role->srvData.name = "Cy";
    engine::Engine::RunFrames(2);
    EXPECT_EQ(w->_nameLabel->text(), "Bo");
}

// Nothing in the game sends "UI_MRP_Refresh"; the statistics follow it when it comes.
TEST_F(PlayerInfoTest, TheStatisticsFollowTheRefreshEvent) {
    auto* w = Make<RoleInfoWidget>("RoleInfoWidget");
    ASSERT_NE(w, nullptr);
    // Two distinct sprites let the checks tell the lit button from the other by pointer. They are
    // assigned before the first frame, after which the base tab must already be lit.
    auto light = std::make_shared<engine::Sprite>("light"),
         normal = std::make_shared<engine::Sprite>("normal");
    w->_baseInfoBtnLight = w->_detailInfoBtnLight = light;
    w->_baseInfoBtnNormal = w->_detailInfoBtnNormal = normal;
    engine::Engine::RunFrames(1);
    EXPECT_EQ(w->_battlePowerLabel->text(),
              Wexlo::Localization::GetText("info001") + "  <color=red>1234</color>");
    // The second number comes from the row of the next level: at level 2 it is the 200 of level 3.
    // After the event below the role is at level 3, and the row of level 4 would be missing, so
    // the expected 400 is that of level 3's own row.
    EXPECT_EQ(w->_lvExpLabel->text(), "50 / 200");
    EXPECT_TRUE(w->_baseInfo->activeSelf());
    EXPECT_FALSE(w->_detailInfo->activeSelf());
    EXPECT_EQ(w->_baseInfoBtn->sprite(), light);
    EXPECT_EQ(w->_detailInfoBtn->sprite(), normal);

    role->srvData.lv = 3;
    role->srvData.exp = 100;
    role->roleAttr->maxHp = 950;
    role->roleAttr->critRate = 0.1234f;
    role->roleAttr->reloadSpeedFactor = 0.5f;
    // Zero must still be printed with two decimals, as "0.00%", and not left blank.
    role->roleAttr->propCdFactor = 0;
    role->roleAttr->moveSpeedFactor = 0.2f;
    role->roleAttr->propStrength = 7;
    // The event is handled inside this call, so the labels are checked without running a frame.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_MRP_Refresh, std::nullopt);
    EXPECT_EQ(w->_lvLabel->text(), Lv(3));
    EXPECT_EQ(w->_lvExpLabel->text(), "100 / 400");
    EXPECT_EQ(w->_hpLabel->text(), "950");
    EXPECT_EQ(w->_critLabel->text(), "12.34%");
    EXPECT_EQ(w->_reloadSpeedLabel->text(), "50.00%");
    EXPECT_EQ(w->_porpCDLabel->text(), "0.00%");
    // Unlike its neighbours this is no percentage: a factor of 0.2 reads "6.00", where the percent
    // format would give "20.00%".
    EXPECT_EQ(w->_moveSpeedLabel->text(), "6.00");
    EXPECT_EQ(w->_gearPowerLabel->text(), "7");

    // A tab press has to swap four things together: both panels and both button sprites.
    w->DetailInfoBtnClicked();
    EXPECT_FALSE(w->_baseInfo->activeSelf());
    EXPECT_TRUE(w->_detailInfo->activeSelf());
    EXPECT_EQ(w->_baseInfoBtn->sprite(), normal);
    EXPECT_EQ(w->_detailInfoBtn->sprite(), light);
}

// One avatar refresh: the level passed in and the badge's state before and after it.
struct VipCase {
    int vip;
    bool badgeBefore;
    bool badgeAfter;
};

TEST_F(PlayerInfoTest, TheAvatarBadgeFollowsTheVipLevel) {
    // A positive level shows the badge and 0 hides it. -1 means leave it as it is, which takes two
    // rows to prove, one from each starting state.
    const VipCase cases[] = {{3, false, true}, {0, true, false}, {-1, true, true}, {-1, false, false}};
    for (const auto& c : cases) {
        auto* friendWidget = Make<FriendInfoWidget>("FriendInfoWidget");
        ASSERT_NE(friendWidget, nullptr);
        PlayerIconWidget* icon = friendWidget->_playerIcon.get();
        icon->_vipBgImg->gameObject()->SetActive(c.badgeBefore);
        // Switched off first, so that finding it on afterwards proves that Refresh did it.
        icon->_loading->SetActive(false);
        icon->Refresh("https://example.com/face.png", c.vip);
        EXPECT_EQ(icon->_vipBgImg->gameObject()->activeSelf(), c.badgeAfter) << c.vip;
        EXPECT_TRUE(icon->_loading->activeSelf()) << c.vip;
        if (c.vip > 0) {
            EXPECT_EQ(icon->_vip->text(), PlayerIconWidget::VipText(c.vip));
            EXPECT_EQ(icon->_vipLab->text(), icon->_vip->text());
        }
        // The friend's own badge: shown from VIP 1; the avatar's is left alone (-1).
        icon->_vipBgImg->gameObject()->SetActive(c.badgeBefore);
        friendWidget->Refresh("face", c.vip);
        EXPECT_EQ(friendWidget->_vipBg->activeSelf(), c.vip >= 1) << c.vip;
        EXPECT_EQ(icon->_vipBgImg->gameObject()->activeSelf(), c.badgeBefore) << c.vip;
        // The next row builds its own widget, so this one is removed with all its children.
        engine::SceneObject::DestroyImmediate(friendWidget->gameObject());
    }
}

TEST_F(PlayerInfoTest, AMedalIsNewOnlyForTheLocalPlayersNewMedals) {
    Wexlo::Achivement medal;
    medal.id = 7;
    medal.title = "achievement007";
    medal.icon = "medal_7";
    role->AddNewMedall(7);
    // The mark needs both conditions: the local player, whose id is 39, and a medal in his new
    // list, which holds only 7. The second row breaks the first condition and the third row the
    // second.
    struct {
        int player;
        int medalId;
        bool isNew;
    } cases[] = {{39, 7, true}, {40, 7, false}, {39, 8, false}};
    for (const auto& c : cases) {
        auto* cell = Make<MedalHallItem>("MedalHallItem");
        ASSERT_NE(cell, nullptr);
        medal.id = c.medalId;
        // std::any matches types exactly, so as_const matters: it stores a pointer to const, which
        // a cast to the plain pointer type would not match. Only the pointer is passed, so medal
        // has to outlive the call.
        cell->Refresh(Options{std::any(c.player), std::any(&std::as_const(medal))});
        EXPECT_EQ(cell->_imgNew->activeSelf(), c.isNew) << c.player << " " << c.medalId;
        EXPECT_EQ(cell->_lbName->text(), Wexlo::Localization::GetText("achievement007"));
        // Options of the wrong type and count must leave the cell untouched, so the player id of
        // the previous refresh remains.
        cell->Refresh(Options{std::any(std::string("not a player"))});  // ignored
        EXPECT_EQ(cell->_playerId, c.player);
        engine::SceneObject::DestroyImmediate(cell->gameObject());
    }
}

// Nothing listens to "UI_BossLevel_Change"; the index goes below 1 or up without bound, each step
// sending the new value.
TEST_F(PlayerInfoTest, TheCoopPageIndexHasNoBounds) {
    std::vector<int> heard;
    const EventDispatcher::OnEvent listen([&](bool, const MaybeOptions& o) -> MaybeOptions {
        // -99 stands for an event without options, a value the index never reaches here, so such
        // an event would break the comparison below.
        heard.push_back(o ? std::any_cast<int>(o->front()) : -99);
        return std::nullopt;
    });
    auto* obj = engine::Instantiate(engine::Templates::Load("ABPath/Prefabs/UI/Pages/CooperationModePage"));
    auto* page = obj->GetComponent<CooperationModePage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->index, 1);
    // Takes the index from 1 to 0 unheard. The next step left is the first one recorded, as -1,
    // and five steps right then give 0, 1, 2, 3 and 4.
    page->OnLeftbtn();  // no listener yet
    EventDispatcher::RegEvent(UIEventKeyDef::UI_BossLevel_Change, listen);
    page->OnLeftbtn();
    for (int i = 0; i < 5; ++i) page->OnRight();
    EXPECT_EQ(heard, (std::vector<int>{-1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(page->index, 4);
    // The listener writes to heard by reference, so it must be gone before the vector is.
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_BossLevel_Change, listen);
}

TEST_F(PlayerInfoTest, TheChatPanelSlidesInOverItsDuration) {
    auto* obj = engine::SceneObject::Create("Chat");
    obj->AddComponent<engine::RectTransform>();
    auto* chat = obj->AddComponent<Chatting>();
    // Both ends and the duration are set before the panel is opened, because the slide starts at
    // OutPsition within the call itself, before any frame.
    chat->OutPsition = {-300, 0};
    chat->InPsition = {300, 0};
    chat->duration = 0.5f;
    chat->OnChatPanel(std::any(std::string("Talk")));
    EXPECT_FLOAT_EQ(chat->rectTrans->anchoredPosition().x, -300);
    engine::Engine::RunFrames(15);  // a quarter second at 60 frames
    // Halfway through, only the bounds are checked, so the test holds for any easing that stays
    // between the two ends.
    EXPECT_GT(chat->rectTrans->anchoredPosition().x, -300);
    EXPECT_LT(chat->rectTrans->anchoredPosition().x, 300);
    // Makes 45 frames in all, or 0.75 seconds, well past the half second, so the panel must have
    // stopped exactly at its end.
    engine::Engine::RunFrames(30);
    EXPECT_FLOAT_EQ(chat->rectTrans->anchoredPosition().x, 300);
}

TEST(UserInfoRecordTest, ReadsItsIdAndTokenOnly) {
    UserInfo info;
    info.headIcon = "old";
    info.InitWithData(nlohmann::json{{"id", 12}, {"token", "t-1"}, {"headIcon", "x"}});
    EXPECT_EQ(info.id, 12);
    EXPECT_EQ(info.token, "t-1");
    // The old icon is cleared and the one in the data is not taken over, so neither "old" nor "x"
    // remains.
    EXPECT_EQ(info.headIcon, "");
    // An id that is not a number is passed over without throwing, and the earlier 12 stays.
    info.InitWithData(nlohmann::json{{"id", "nine"}});
    EXPECT_EQ(info.id, 12);
}

}  // namespace
