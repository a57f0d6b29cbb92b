/*
 * Checks that an action finds its operation by name on the target, keeps what it found, accepts a
 * direct callable instead, and does nothing when there is nothing to call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "ui/widgets/ActionUtil.h"

namespace {

struct TabOwner : engine::Behaviour {
    std::vector<std::string> calls;
    void OnTab(int index, std::string label) { calls.push_back(std::to_string(index) + label); }
    void Other(int, std::string) { calls.push_back("other"); }
};

TEST(ActionUtil, BindsTheNamedOperationOnce) {
    using Tab = ActionUtil<int, std::string>;
    Tab::Register("OnTab", &TabOwner::OnTab);
    auto* owner = engine::SceneObject::Create("Tabs")->AddComponent<TabOwner>();

    Tab action;
    action.target = owner;
    action.method = "OnTab";
    // The first call looks the name up and binds it, so "2b" below still comes from OnTab.
    action.Execute(1, "a");
    Tab::Register("OnTab", &TabOwner::Other);  // a later lookup would find this one
    action.Execute(2, "b");
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"1a", "2b"}));

    Tab unknown;
    unknown.target = owner;
    unknown.method = "NoSuchTab";
    unknown.Execute(3, "c");
    Tab none;
    none.Execute(4, "d");
    EXPECT_EQ(owner->calls.size(), 2u);

    std::string direct;
    // The callable works although the method name still matches nothing.
    unknown.InitWithAction([&](int i, std::string l) { direct = std::to_string(i) + l; });
    unknown.Execute(5, "e");
    EXPECT_EQ(direct, "5e");

    // A target destroyed after binding is not called.
    engine::SceneObject::Destroy(owner->gameObject());
    // Destruction takes effect during the frame. After it owner is dangling, so the last call is
    // checked only by returning normally.
    engine::Engine::Frame();
    action.Execute(6, "f");
}

}  // namespace
