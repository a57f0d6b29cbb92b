// The blacklist target page: the enter button's energy rule, a refused start, and where each
// portrait's picture comes from.
#include <gtest/gtest.h>

#include <memory>

#include "data/DAO.h"
#include "engine/core/SceneObject.h"
#include "modes/BlackItem.h"
#include "modes/EnterBackList.h"
#include "ui/popups/HudManager.h"
#include "SidePanelFixture.h"

namespace {

using sidepanels::SidePanelTest;

TEST_F(SidePanelTest, EnteringTakesTwoEnergyAndARefusedStartLeavesThePageUsable) {
    Open();
    if (!Ready()) return;
    const auto* level = Wexlo::DAO<Wexlo::StageLevel>::GetById(200101);
    ASSERT_NE(level, nullptr);
    Pages().GoPage(EnterBackList::PageName, Options{std::any(level)});
    auto* target = dynamic_cast<EnterBackList*>(Pages()._reusePages.at("EnterBlackList")->page.get());
    ASSERT_NE(target, nullptr);
    const int pid = Role().srvData.id;

    // Each case opens the page again; the successful one comes last, since it leaves the lobby.
    const struct {
        const char* name;
        int ep, playerId;
        const char* popUp;  // "" for none
        int starts, epAfter;
        bool buttonShown;
    } cases[] = {
        {"1 energy", 1, pid, "PopTiliPage", 0, 1, true},
        {"an error reply", 2, 987654, "", 1, 2, true},
        {"2 energy", 2, pid, "", 2, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sidepanels::RecordingPop::Opened().clear();
        target->Init(Options{std::any(level)});
        SetEnergy(c.ep);
        Role().srvData.id = c.playerId;
        target->EnterGame();
        Role().srvData.id = pid;
        EXPECT_EQ(PopUps(), c.popUp[0] ? std::vector<std::string>{c.popUp} : std::vector<std::string>{});
        EXPECT_EQ(Starts("SpecialActionStartService"), c.starts);
        EXPECT_EQ(Role().srvData.ep, c.epAfter);
        EXPECT_EQ(target->EnterBtn->gameObject()->activeSelf(), c.buttonShown);
        if (c.buttonShown) EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());
    }
    EXPECT_TRUE(WasTraced("GoScene Level_1_1"));
}

// Up to 200200 the portrait is one of the item's own sprites; above, the chapter's bundle's
// (none while that bundle is not open, even when the item holds a sprite of that name).
TEST_F(SidePanelTest, PortraitsUpTo200200AreBuiltInHigherOnesComeFromTheChapterBundle) {
    engine::SceneObject* object = engine::SceneObject::Create("Portrait");
    auto* item = object->AddComponent<BlackItem>();
    item->BlackIcon = object->AddComponent<engine::Image>();
    item->cha = engine::SceneObject::Create("cha", object);
    for (const char* name : {"200199", "200200", "200201"}) item->sp.push_back(std::make_shared<engine::Sprite>(name));
    auto& stages = StageManager::Instance();
    stages.BlackList.emplace();
    T_PlayerGveStage beaten;
    beaten.Stage_id(200199);
    beaten.Count(1);
    stages.BlackList->push_back(beaten);

    const struct {
        int id;
        const char* sprite;  // "" for none
        bool beaten;
    } cases[] = {{200199, "200199", true}, {200200, "200200", false}, {200201, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Wexlo::StageLevel level;
        level.id = c.id;
        level.chapter_id = 1;
        item->refashui(&level);
        const auto sprite = item->BlackIcon->sprite();
        EXPECT_EQ(sprite ? sprite->name() : std::string(), c.sprite);
        EXPECT_EQ(item->cha->activeSelf(), c.beaten);
    }
    stages.BlackList->clear();
    engine::SceneObject::Destroy(object);
}

}  // namespace
