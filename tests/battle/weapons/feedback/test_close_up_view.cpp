// The close-up view's registration for the stage driver's verdict: once per view however often it
// wakes, removed with its own view only, and a verdict without its value schedules nothing.
#include <gtest/gtest.h>

#include "battle/weapons/feedback/CloseUpView.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

TEST(CloseUpViewTest, EachViewHearsTheVerdictOnceAndLeavesWithItsObject) {
    engine::Log::SetEcho(false);
    auto* a = engine::SceneObject::Create("ViewA")->AddComponent<CloseUpView>();
    auto* b = engine::SceneObject::Create("ViewB")->AddComponent<CloseUpView>();
    a->Awake();  // woken again: still one registration, so one removal takes it off
    EventDispatcher::UnRegEvent("Battle_Win_Event", engine::Handler::Of(a, &CloseUpView::SendWinEvent));
    EventDispatcher::SendEvent("Battle_Win_Event", Options{false});
    EXPECT_FALSE(a->IsInvoking("NotifyGameEnd"));
    EXPECT_TRUE(b->IsInvoking("NotifyGameEnd"));
    EXPECT_FALSE(b->_isWin);
    b->CancelInvoke();

    a->Awake();
    engine::SceneObject::Destroy(b->gameObject());
    engine::Engine::Frame();
    EventDispatcher::SendEvent("Battle_Win_Event", Options{true});
    EXPECT_TRUE(a->_isWin);
    EXPECT_TRUE(a->IsInvoking("NotifyGameEnd"));
    a->CancelInvoke();

    engine::Log::ClearLines();
    a->SendWinEvent(false, Options{});
    a->SendWinEvent(false, Options{1});
    EXPECT_FALSE(a->IsInvoking("NotifyGameEnd"));
    EXPECT_TRUE(a->_isWin);
    EXPECT_EQ(engine::Log::Lines().size(), 2u);
}

}  // namespace
