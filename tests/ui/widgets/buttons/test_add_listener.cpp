// The drag area: each drag step goes out on the bus under its event name with the pointer's movement.
#include <gtest/gtest.h>

#include <vector>

#include "core/EventDispatcher.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "ui/widgets/buttons/AddListener.h"

// Feeds two drag steps through the event system to a plain object, with no widget fixture, and
// collects what the bus handler receives. The object stays inactive until the event name is set,
// so the name is in place before the component goes live.
TEST(AddListener, EveryDragStepSendsItsMovementUnderTheEventName) {
    auto* obj = engine::SceneObject::Create("TouchLayer");
    obj->SetActive(false);
    obj->AddComponent<engine::EventTrigger>();
    obj->AddComponent<AddListener>()->_contend = "CameraMoveEvent";
    obj->SetActive(true);
    std::vector<engine::Vector2> moves;
    int bare = 0;
    EventDispatcher::OnEvent seen([&](bool, const MaybeOptions& o) {
        if (o && !o->empty()) moves.push_back(std::any_cast<engine::Vector2>(o->front()));
        else ++bare;
        return MaybeOptions{};
    });
    EventDispatcher::RegEvent("CameraMoveEvent", seen);
    ASSERT_TRUE(engine::EventSystem::Drag(obj, {{0, -100}, {5, 2}}));
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], engine::Vector2(0, -100));
    EXPECT_EQ(moves[1], engine::Vector2(5, 2));
    // A direct click uses the same event name but carries no movement, so it lands in the bare
    // count.
    obj->GetComponent<AddListener>()->OnClick();
    EXPECT_EQ(bare, 1);
    // The handler captures locals by reference, so it must leave the bus before they go out of
    // scope.
    EventDispatcher::UnRegEvent("CameraMoveEvent", seen);
}
