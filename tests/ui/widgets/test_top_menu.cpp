// The top bar built from its sample template over a small player database: what it shows, how it
// follows the role and money rows, and the bus events it answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/UpdateTime.h"
#include "core/EventDispatcher.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "data/DataStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "store/PriceType.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/TopMenu.h"

namespace {

using datatest::DataTest;

const char* kConfig = R"(
CREATE TABLE ActorUpgrade (id INTEGER, exp INTEGER, ep INTEGER, reward INTEGER);
INSERT INTO ActorUpgrade VALUES (1, 100, 0, 5), (2, 200, 0, 5), (3, 0, 0, 5);
)";
// The sample player database, with the role and money this test reads.
std::string PlayerSql() {
    std::ifstream file(std::string(LONGSHOT_SOURCE_DIR) + "/content/player/player.sql");
    std::stringstream sql;
    sql << file.rdbuf();
    sql << "UPDATE player SET level = 2, exp = 50, ep = 25;\n"
           "UPDATE player_money SET gold = 1200, diamond = 35, clg_gold = 7;\n";
    return sql.str();
}

class TopMenuTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path content = fs::path(LONGSHOT_SOURCE_DIR) / "content";
        for (const char* folder : {"ABPath", "Fonts"})
            fs::copy(content / folder, fs::path(package_) / folder, fs::copy_options::recursive);
        Start(kConfig, PlayerSql());
        DBListManager::Instance().Init();
        engine::Time::setFrameStep(1.0f / 60);
        engine::Device::SetScreenSize(1920, 1080);
        engine::Trace::Capture(true);

        auto* root = engine::SceneObject::Create("MainUIRoot");
        root->AddComponent<engine::Canvas>();
        auto* parent = engine::SceneObject::Create("TopMenu", root);
        engine::SceneObject* bar =
            engine::Instantiate(engine::Templates::Load("ABPath/Prefabs/UI/TopMenu"), parent);
        ASSERT_NE(bar, nullptr);
        menu = bar->GetComponent<TopMenu>();
        ASSERT_NE(menu, nullptr);
        // The bar shows the role the role manager holds.
        auto& roles = UserRoleManager::Instance();
        roles.userRoleInfo = std::make_shared<UserRoleInfo>();
        auto record = UserRoleSrvData::CreateWithPlayerDB();
        ASSERT_TRUE(record);
        roles.userRoleInfo->Init(*record);
        roles.InitPlayerModuleStatus();
        PageManager::Instance()._curPageName = "GameMainPage";
        menu->Init();
        menu->Refresh();
    }
    void TearDown() override {
        if (menu) engine::SceneObject::DestroyImmediate(menu->gameObject());
        UserRoleManager::Instance().Clear();
        DataTest::TearDown();
    }
    static std::string Digits(JumpingNumberTextComponent* jump) {
        std::string s;
        for (auto& cell : jump->_numbers) s += cell->text();
        return s;
    }
    static void Sql(const std::string& sql) { ASSERT_TRUE(DataStore::Instance().Query(sql)); }
    // The table event of the money row as the data layer sends it.
    static void MoneyRowChanged() {
        auto rows = DataStore::Instance().Query("select * from player_money");
        ASSERT_TRUE(rows && !rows->empty());
        EventDispatcher::SendEvent("player_money", Options{std::string("player_money"), 0, rows->front()});
    }
    static void Run(double seconds) { engine::Engine::RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

    TopMenu* menu = nullptr;
};

TEST_F(TopMenuTest, ShowsLevelExperienceEnergyAndMoney) {
    EXPECT_EQ(menu->level->text(), "LV.2");
    Run(1);
    EXPECT_FLOAT_EQ(menu->levelProgress->CurProgress(), 0.25f);  // 50 of the 200 level 2 needs
    EXPECT_FALSE(menu->tiliMgr->gameObject()->activeSelf());
    int filled = 0;  // 25 energy fills every cell the counter has
    for (const auto& cell : menu->vipTiliMgr->tiliCell) filled += cell->color() == menu->vipTiliMgr->active;
    EXPECT_EQ(filled, static_cast<int>(menu->vipTiliMgr->tiliCell.size()));
    EXPECT_FALSE(menu->vipTiliMgr->time->gameObject()->activeSelf());
    EXPECT_EQ(Digits(menu->GoldNumJump.get()), "1200");
    EXPECT_EQ(Digits(menu->DiamNumJump.get()), "35");
    EXPECT_EQ(menu->goldBefore, 1200);
    EXPECT_TRUE(menu->config->gameObject()->activeSelf());
    EXPECT_FALSE(menu->back->gameObject()->activeSelf());
    EXPECT_FALSE(menu->mNotEnoughMoney->activeSelf());
    bool traced = false;
    for (const auto& line : engine::Trace::Captured())
        traced |= line.find("TopMenu LV.2 energy 25 gold 1,200 diamonds 35") != std::string::npos;
    EXPECT_TRUE(traced);

    // Another lobby page swaps settings for back; the holiday page shows the certificate.
    PageManager::Instance()._curPageName = "NationalDayActivitiesPage";
    menu->Refresh();
    EXPECT_FALSE(menu->config->gameObject()->activeSelf());
    EXPECT_TRUE(menu->back->gameObject()->activeSelf());
    EXPECT_TRUE(menu->Certificate->activeSelf());
    EXPECT_FALSE(menu->goldBtn->gameObject()->activeSelf());
    EXPECT_EQ(menu->CertificateNum->text(), "7");

    // The last level has nothing to earn: a full bar.
    Sql("UPDATE player SET level = 3, exp = 0");
    EventDispatcher::SendEvent("player", Options{});
    EXPECT_EQ(menu->level->text(), "LV.3");
    Run(3.5);
    EXPECT_FLOAT_EQ(menu->levelProgress->Progress(), 1);
}

TEST_F(TopMenuTest, MoneyRowChangesRollFromTheLastShownAmount) {
    Sql("UPDATE player_money SET gold = 1500");
    MoneyRowChanged();
    EXPECT_TRUE(menu->GoldNumJump->isJumping());
    EXPECT_FALSE(menu->DiamNumJump->isJumping());
    EXPECT_EQ(menu->goldBefore, 1500);
    Run(3);
    EXPECT_EQ(Digits(menu->GoldNumJump.get()), "1500");

    // An event that leaves the amount as shown starts no roll.
    MoneyRowChanged();
    EXPECT_FALSE(menu->GoldNumJump->isJumping());

    // The win page's roll: only gold and diamonds, from the balance less the amount.
    EventDispatcher::SendEvent("UI_WinPage_GoldJumpAnim", Options{int64_t{300}, PriceType::Clg_Gold});
    EXPECT_FALSE(menu->GoldNumJump->isJumping());
    EventDispatcher::SendEvent("UI_WinPage_GoldJumpAnim", Options{int64_t{300}});
    EXPECT_FALSE(menu->GoldNumJump->isJumping());
    EventDispatcher::SendEvent("UI_WinPage_GoldJumpAnim", Options{int64_t{300}, PriceType::Gold});
    EXPECT_TRUE(menu->GoldNumJump->isJumping());
    EXPECT_EQ(menu->GoldNumJump->curNumber(), 1200 + 141);  // the first step from 1200 towards 1500
    EXPECT_EQ(menu->goldBefore, 1500);

    // A disabled bar lets go of money changes until a new bar is made.
    Run(3);
    menu->gameObject()->SetActive(false);
    menu->gameObject()->SetActive(true);
    Sql("UPDATE player_money SET diamond = 90");
    MoneyRowChanged();
    EXPECT_FALSE(menu->DiamNumJump->isJumping());
    EXPECT_EQ(menu->diamBefore, 35);
}

TEST_F(TopMenuTest, OnlyTheOnlineRewardCountdownDrivesItsTimer) {
    auto countdown = std::make_shared<UpdateTime>();
    countdown->timeState = TimeState::Update;
    menu->OnlineTimeBtn->setInteractable(true);
    EventDispatcher::SendEvent("UI_Online_Time", Options{int32_t{601}, int32_t{61}, countdown});
    EXPECT_TRUE(menu->OnlineTimeBtn->interactable());
    EventDispatcher::SendEvent("UI_Online_Time", Options{int32_t{602}, int32_t{61}, countdown});
    EXPECT_FALSE(menu->OnlineTimeBtn->interactable());
    EXPECT_EQ(menu->OnlineTimeText->Text(), "01 : 01");
    countdown->timeState = TimeState::Complete;
    EventDispatcher::SendEvent("UI_Online_Time", Options{int32_t{602}, int32_t{0}, countdown});
    EXPECT_TRUE(menu->OnlineTimeBtn->interactable());

    menu->ShowMoneyNotEnough("Not enough gold");
    EXPECT_TRUE(menu->mNotEnoughMoney->activeSelf());
    EXPECT_EQ(menu->mTextNotEnoughMoney->text(), "Not enough gold");
    menu->BattleHide();
    EXPECT_FALSE(menu->diamondAdd->gameObject()->activeSelf());
    EXPECT_FALSE(menu->vipTiliMgr->button->interactable());
    EXPECT_FALSE(menu->vipTiliMgr->add->activeSelf());
}

// In battle the store is refused: each tap on the bar's money buttons is one traced line, and no
// exception reaches the button.
TEST_F(TopMenuTest, StoreButtonsOutsideTheLobbyAreRefusedQuietly) {
    ASSERT_FALSE(PageManager::Instance().IsInUIScene());
    engine::Log::ClearLines();
    engine::Trace::Reset();
    engine::Trace::Capture(true);
    for (auto* button : {menu->goldBtn.get(), menu->diamondBtn.get(), menu->diamondAdd.get()})
        button->onClick().Invoke();
    EXPECT_TRUE(engine::Log::Lines().empty()) << engine::Log::Lines().front();
    int refused = 0;
    for (const auto& line : engine::Trace::Captured())
        refused += line.find("page     TopMenu: the store opens only in the lobby") != std::string::npos;
    EXPECT_EQ(refused, 3);
    EXPECT_EQ(engine::Trace::Captured().size(), 3u);
}

}  // namespace
