// Lifecycle order, activation, deferred destroy, exceptions and the transform hierarchy.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Journal.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

using engine_test::journal;
using Recorder = engine_test::FrameRecorder;

struct Thrower : Behaviour {
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        Log::SetEcho(false);
    }
};

}  // namespace

TEST_F(LifecycleTest, CallbacksRunInEngineOrder) {
    auto* obj = SceneObject::Create("A");
    obj->AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Engine::Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    auto* parent = SceneObject::Create("P");
    parent->SetActive(false);
    auto* child = SceneObject::Create("C", parent);
    child->AddComponent<Recorder>();
    Engine::Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable"}));
    journal.clear();
    parent->SetActive(true);  // Awake only once
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoCallbacksAndReenables) {
    auto* obj = SceneObject::Create("A");
    auto* r = obj->AddComponent<Recorder>();
    Engine::Frame();
    journal.clear();
    r->setEnabled(false);
    Engine::Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable"}));
    journal.clear();
    r->setEnabled(true);
    Engine::Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRefGoesNull) {
    auto* obj = SceneObject::Create("A");
    auto* child = SceneObject::Create("B", obj);
    auto* r = child->AddComponent<Recorder>();
    Ref<SceneObject> ref(obj);
    Ref<Recorder> rref(r);
    Engine::Frame();
    journal.clear();
    SceneObject::Destroy(obj);
    SceneObject::Destroy(obj);  // twice is harmless
    EXPECT_TRUE(ref);
    EXPECT_EQ(SceneObject::Find("A"), obj);
    Engine::Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rref);
    EXPECT_EQ(SceneObject::Find("A"), nullptr);
    // It still updated in the frame it was destroyed, then went away.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesGameTime) {
    auto* obj = SceneObject::Create("A");
    Ref<SceneObject> ref(obj);
    SceneObject::Destroy(obj, 0.5f);
    Time::setTimeScale(0);
    Engine::RunFrames(60);
    EXPECT_TRUE(ref);
    Time::setTimeScale(1);
    Engine::RunFrames(31);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ExceptionIsLoggedAndFrameGoesOn) {
    auto* obj = SceneObject::Create("A");
    auto* t = obj->AddComponent<Thrower>();
    obj->AddComponent<Recorder>();
    Engine::RunFrames(2);
    EXPECT_EQ(t->updates, 2);
    EXPECT_TRUE(Log::Contains("boom"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Update"), 2);
}

TEST_F(LifecycleTest, ComponentLookups) {
    auto* root = SceneObject::Create("Root");
    auto* a = SceneObject::Create("a", root);
    auto* b = SceneObject::Create("b", a);
    b->SetActive(false);
    auto* rb = b->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rb);
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), rb);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
    EXPECT_EQ(SceneObject::Find("Root/a/b"), nullptr);  // inactive
    EXPECT_EQ(SceneObject::FindIncludingInactive("Root/a/b"), b);
    EXPECT_EQ(root->transform().Find("a/b")->gameObject(), b);
    EXPECT_EQ(b->FullPath(), "Root/a/b");
}

TEST_F(LifecycleTest, TransformHierarchy) {
    auto* p = SceneObject::Create("P");
    p->transform().setPosition({10, 0, 0});
    p->transform().setLocalEulerAngles({0, 90, 0});
    auto* c = SceneObject::Create("C", p);
    c->transform().setLocalPosition({0, 0, 1});  // one unit along the parent's forward (+X)
    auto w = c->transform().position();
    EXPECT_NEAR(w.x, 11, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);

    auto* q = SceneObject::Create("Q");
    c->transform().SetParent(&q->transform(), true);  // keeps the world placement
    EXPECT_NEAR(c->transform().position().x, 11, 1e-4);
    c->transform().SetParent(&p->transform(), false);  // keeps the local values
    EXPECT_NEAR(c->transform().localPosition().x, 11, 1e-4);

    auto* d = SceneObject::Create("D", p);
    EXPECT_EQ(d->transform().GetSiblingIndex(), 1);
    d->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0)->gameObject(), d);
    d->transform().SetAsLastSibling();
    EXPECT_EQ(p->transform().GetChild(1)->gameObject(), d);
    EXPECT_EQ(p->transform().GetChild(5), nullptr);
}

TEST_F(LifecycleTest, EulerReadsBackInRange) {
    auto* o = SceneObject::Create("E");
    o->transform().setEulerAngles({-30, 400, 10});
    auto e = o->transform().eulerAngles();
    EXPECT_NEAR(e.x, 330, 1e-3);
    EXPECT_NEAR(e.y, 40, 1e-3);
    EXPECT_NEAR(e.z, 10, 1e-3);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    struct Fixed : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* f = SceneObject::Create("F")->AddComponent<Fixed>();
    Time::setFixedDeltaTime(0);  // refused
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Engine::RunFrames(61);  // one second of game time
    EXPECT_EQ(f->steps, 50);
    Time::setTimeScale(0);
    Engine::RunFrames(60);
    EXPECT_EQ(f->steps, 50);
}

TEST_F(LifecycleTest, EventHandlerIdentity) {
    struct Owner : Behaviour {
        int calls = 0;
        void OnTick() { ++calls; }
    };
    auto* obj = SceneObject::Create("O");
    auto* o = obj->AddComponent<Owner>();
    Event<> ev;
    ev.Add(Handler::Of(o, &Owner::OnTick));
    ev.Add(Handler::Of(o, &Owner::OnTick));
    ev.Raise();
    EXPECT_EQ(o->calls, 2);
    ev.Remove(Handler::Of(o, &Owner::OnTick));  // a fresh handler removes one registration
    ev.Raise();
    EXPECT_EQ(o->calls, 3);
    SceneObject::DestroyImmediate(obj);
    ev.Raise();  // a destroyed owner is skipped and dropped
    EXPECT_TRUE(ev.Empty());
}

TEST_F(LifecycleTest, ApplicationNotificationsReachRunningBehavioursAndQuitEndsTheRun) {
    struct App : Behaviour {
        void OnApplicationPause(bool p) override { journal.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { journal.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { journal.push_back("quit"); }
    };
    SceneObject::Create("A")->AddComponent<App>();
    auto* off = SceneObject::Create("B");
    off->AddComponent<App>();
    off->SetActive(false);  // inactive objects hear nothing
    Engine::Pause(true);
    Engine::Pause(false);
    Engine::Focus(false);
    Engine::Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume", "blur", "quit"}));
    int before = Time::frameCount();
    Engine::RunFrames(5);
    EXPECT_EQ(Time::frameCount(), before);
    EXPECT_TRUE(Engine::QuitRequested());
}
