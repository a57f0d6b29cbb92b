// The battle manager's kill report to the in-battle daily tasks: the "refreshTask" events of a kill.
#include <any>
#include <string>
#include <vector>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/StageFixture.h"
#include "core/EventDispatcher.h"
#include "progression/tasks/SystemTaskEvent.h"

namespace {

// Reports one kill by the local player and returns, in order of sending, the task events it
// caused.
class KillTaskEventsTest : public stagetest::StageTest {
protected:
    // "type" or "type:param1" for each event sent.
    std::vector<std::string> KillAndListen(bool headshot) {
        std::vector<std::string> sent;
        // The listener holds sent by reference, so it has to be unregistered before this method
        // returns.
        EventDispatcher::OnEvent note([&sent](bool, const MaybeOptions& o) {
            const auto& e = std::any_cast<const SystemTaskEvent&>(o->front());
            std::string text = std::to_string(e.taskTypeID);
            // The pointer form of any_cast gives null instead of throwing when param1 holds no
            // int. Such an event is written as its type alone, as in "34", and one with an int as
            // "33:1".
            if (const int* p = std::any_cast<int>(&e.param1)) text += ":" + std::to_string(*p);
            if (e.mode != TaskMode::Daily) text += " not daily";
            sent.push_back(text);
            return MaybeOptions();
        });
        EventDispatcher::RegEvent(RefreshTaskEventName, note);
        auto* pawn = stagetest::MakeUnit(Wexlo::GROUP_ID::Enemy, 0);
        pawn->_headshot = headshot;
        auto* player = Wexlo::ActorManager::Instance().LocalPlayer();
        PVEGameManager::Instance().OnKilled(player->AIAgent(), pawn, 0, engine::Vector3());
        EventDispatcher::UnRegEvent(RefreshTaskEventName, note);
        return sent;
    }
};

TEST_F(KillTaskEventsTest, AHeadShotAddsItsOwnEventBeforeTheComboAndChestEvents) {
    LoadStage();
    // KillAndListen uses the local player without a test, so the case stops here if the stage
    // brought none.
    ASSERT_NE(Wexlo::ActorManager::Instance().LocalPlayer(), nullptr);
    // The second kill follows in the same battle, so the number after 33 goes from 1 to 2, and
    // without a head shot the 34 is absent.
    EXPECT_EQ(KillAndListen(true), (std::vector<std::string>{"34", "33:1", "38"}));
    EXPECT_EQ(KillAndListen(false), (std::vector<std::string>{"33:2", "38"}));  // the combo goes on
}

}  // namespace
