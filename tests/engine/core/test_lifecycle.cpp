// Lifecycle order, activation, deferred destroy, exceptions and the transform hierarchy.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/ExpectNear.h"
#include "engine/Journal.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

using engine_test::journal;
using Recorder = engine_test::FrameRecorder;

// The counter goes up before the throw, so it still records each call although none of them
// returns normally. Two counts after two frames show that a throwing behaviour keeps being called.
struct Thrower : Behaviour {
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The journal is shared by the recorders and the tests, and most checks compare it as a whole
    // list, so lines left from an earlier test would break them.
    void SetUp() override {
        journal.clear();
        Log::SetEcho(false);
    }
};

}  // namespace

TEST_F(LifecycleTest, CallbacksRunInEngineOrder) {
    auto* obj = SceneObject::Create("A");
    obj->AddComponent<Recorder>();
    // On an active object, Awake and OnEnable have already run when AddComponent returns. Start
    // waits for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Engine::Frame();
    // The journal was not cleared in between, so the list repeats the two wake-up lines before
    // those of the frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    auto* parent = SceneObject::Create("P");
    parent->SetActive(false);
    auto* child = SceneObject::Create("C", parent);
    // The child's own active flag is never changed in this test. The inactive parent alone holds
    // Awake back, even across a whole frame.
    child->AddComponent<Recorder>();
    Engine::Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // SetActive delivers the callbacks before it returns, and to descendants too. No frame runs
    // between this call and the check.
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
    // OnDisable stands alone, which shows that the frame run after disabling delivered neither
    // Update nor LateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable"}));
    journal.clear();
    r->setEnabled(true);
    Engine::Frame();
    // Start is missing on purpose: it ran in the first frame and does not come back when the
    // behaviour is enabled again.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRefGoesNull) {
    auto* obj = SceneObject::Create("A");
    auto* child = SceneObject::Create("B", obj);
    auto* r = child->AddComponent<Recorder>();
    Ref<SceneObject> ref(obj);
    // Refs are held both to the object and to a component on its child, so the test sees that
    // destroying the parent also clears references to what hangs below it.
    Ref<Recorder> rref(r);
    Engine::Frame();
    journal.clear();
    SceneObject::Destroy(obj);
    SceneObject::Destroy(obj);  // twice is harmless
    // Destroy only queues the object. Until the frame has run, references to it still hold and
    // lookups by name still return it.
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
    // With a time scale of zero game time stands still, so these 60 frames use up nothing of the
    // half-second delay.
    Time::setTimeScale(0);
    Engine::RunFrames(60);
    EXPECT_TRUE(ref);
    Time::setTimeScale(1);
    // Half a second is about 30 frames at the rate that the fixed-step test below counts on. One
    // more frame carries the clock past the deadline.
    Engine::RunFrames(31);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ExceptionIsLoggedAndFrameGoesOn) {
    auto* obj = SceneObject::Create("A");
    auto* t = obj->AddComponent<Thrower>();
    // The recorder shares its object with the thrower, so two r.Update lines show that the
    // exception costs neither its neighbour's update nor the next frame.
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
    // The object is switched off before it gets its component. The lookups below can therefore
    // tell searches that skip inactive objects from those asked to include them.
    b->SetActive(false);
    auto* rb = b->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rb);
    // The upward search begins at the object itself, so it finds the component on b without
    // climbing, although b is inactive.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), rb);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
    EXPECT_EQ(SceneObject::Find("Root/a/b"), nullptr);  // inactive
    EXPECT_EQ(SceneObject::FindIncludingInactive("Root/a/b"), b);
    // Here the path is relative to the transform, so it leaves out the root's name. Unlike
    // SceneObject::Find, this search reaches inactive children.
    EXPECT_EQ(root->transform().Find("a/b")->gameObject(), b);
    EXPECT_EQ(b->FullPath(), "Root/a/b");
}

TEST_F(LifecycleTest, TransformHierarchy) {
    auto* p = SceneObject::Create("P");
    p->transform().setPosition({10, 0, 0});
    // A quarter turn about Y carries local +Z to world +X, so the child's world x is 10 + 1 = 11
    // and its z stays 0.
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
    // Q was left at its defaults, so under it the local position equalled the world one, 11. That
    // local value is carried back to P unchanged, and the world position moves instead.
    EXPECT_NEAR(c->transform().localPosition().x, 11, 1e-4);

    auto* d = SceneObject::Create("D", p);
    // C returned to P before D was created, so C holds index 0 and D gets index 1.
    EXPECT_EQ(d->transform().GetSiblingIndex(), 1);
    d->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0)->gameObject(), d);
    d->transform().SetAsLastSibling();
    EXPECT_EQ(p->transform().GetChild(1)->gameObject(), d);
    // An index past the two children gives null, so callers can probe without checking the count
    // first.
    EXPECT_EQ(p->transform().GetChild(5), nullptr);
}

TEST_F(LifecycleTest, EulerReadsBackInRange) {
    auto* o = SceneObject::Create("E");
    o->transform().setEulerAngles({-30, 400, 10});
    auto e = o->transform().eulerAngles();
    // Angles wrap by whole turns: -30 + 360 = 330 for x, and 400 - 360 = 40 for y.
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
    // A zero step is turned down and the earlier value stays in force. The step count below
    // depends on it: 1 s / 0.02 s = 50.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Engine::RunFrames(61);  // one second of game time
    EXPECT_EQ(f->steps, 50);
    Time::setTimeScale(0);
    Engine::RunFrames(60);
    // The count is still 50 after 60 more frames, since fixed steps are driven by scaled time and
    // not by the number of frames.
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
    // Registering the same owner and method again is not merged with the first. One Raise makes
    // two calls.
    ev.Add(Handler::Of(o, &Owner::OnTick));
    ev.Raise();
    EXPECT_EQ(o->calls, 2);
    // Handlers are matched by owner and method, so a newly built one finds its equal. One
    // registration stays, and the next Raise takes the count from 2 to 3.
    ev.Remove(Handler::Of(o, &Owner::OnTick));  // a fresh handler removes one registration
    ev.Raise();
    EXPECT_EQ(o->calls, 3);
    SceneObject::DestroyImmediate(obj);
    // Nobody unregisters the handler when its owner dies. Raise itself notices the dead owner,
    // makes no call and removes the entry, which leaves the event empty.
    ev.Raise();  // a destroyed owner is skipped and dropped
    EXPECT_TRUE(ev.Empty());
}

TEST_F(LifecycleTest, ApplicationNotificationsReachRunningBehavioursAndQuitEndsTheRun) {
    struct App : Behaviour {
        // Each value of the flag gets its own word, so the journal proves which argument arrived
        // as well as that the call was made.
        void OnApplicationPause(bool p) override { journal.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { journal.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { journal.push_back("quit"); }
    };
    SceneObject::Create("A")->AddComponent<App>();
    auto* off = SceneObject::Create("B");
    off->AddComponent<App>();
    // The component was added while its object was still active, so it has been woken. Each word
    // appearing once below shows that being inactive is enough to keep it silent.
    off->SetActive(false);  // inactive objects hear nothing
    Engine::Pause(true);
    Engine::Pause(false);
    Engine::Focus(false);
    Engine::Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume", "blur", "quit"}));
    int before = Time::frameCount();
    // After Quit, a request for five frames runs none, so the frame counter does not move.
    Engine::RunFrames(5);
    EXPECT_EQ(Time::frameCount(), before);
    EXPECT_TRUE(Engine::QuitRequested());
}

// --- objects that die before they start, activation through re-parenting, scene switches and
// transform maths ---

namespace {

using Witness_Lifecycle = engine_test::LifecycleRecorder;  // journals every callback, tagged

// Spawns an object with a Witness during Update and destroys it in the same frame, before its Start.
struct ShortLivedSpawner : Behaviour {
    bool immediate = false;
    int frames = 0;
    void Update() override {
        // The counter is 0 only on the first Update, so the spawn happens once per spawner, and
        // later calls return here.
        if (frames++ > 0) return;
        auto* obj = SceneObject::Create("Spawned");
        obj->AddComponent<Witness_Lifecycle>()->tag = "spawned";
        if (immediate)
            SceneObject::DestroyImmediate(obj);
        else
            SceneObject::Destroy(obj);
    }
};

struct AddsInAwake : Behaviour {
    void Awake() override {
        // This line is written before the component is added, so the journal shows the new
        // component's wake-up nested inside this Awake.
        journal.push_back("adder.Awake");
        gameObject()->AddComponent<Witness_Lifecycle>();
    }
};

using engine_test::ExpectNear;

}  // namespace

TEST_F(LifecycleTest, BehaviourDestroyedBeforeItsStartIsNeverTouchedAgain) {
    // Immediate and deferred destruction take different routes to the same end, so both must leave
    // an identical journal.
    for (bool immediate : {false, true}) {
        journal.clear();
        auto* host = SceneObject::Create("Spawner");
        host->AddComponent<ShortLivedSpawner>()->immediate = immediate;
        Engine::Frame();  // spawner starts
        Engine::Frame();  // spawns and destroys
        // Memory of the destroyed object is released; later frames must not read its start entry.
        auto* other = SceneObject::Create("Other");
        other->AddComponent<Witness_Lifecycle>()->tag = "other";
        // These two frames may add only other.Start. The recorder writes no line for updates, so a
        // stray spawned.Start would stand out as an extra entry.
        Engine::RunFrames(2);
        // Tags are set after AddComponent returns, so the wake-up lines carry the default tag.
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"r.Awake", "r.OnEnable", "spawned.OnDisable", "spawned.OnDestroy",
                                            "r.Awake", "r.OnEnable", "other.Start"}))
            << "immediate=" << immediate;
        SceneObject::DestroyImmediate(host);
        SceneObject::DestroyImmediate(other);
        // A frame between the rounds lets the destruction finish before the next spawner is
        // created.
        Engine::Frame();
    }
}

TEST_F(LifecycleTest, SceneSwitchReleasesObjectsThatHadNotStarted) {
    SceneManager::Register("Empty", nlohmann::json::parse(R"({"objects": []})"));
    auto* obj = SceneObject::Create("Fresh");
    obj->AddComponent<Witness_Lifecycle>()->tag = "fresh";
    Ref<SceneObject> ref(obj);
    // LoadScene only asks for the switch, which is carried out inside the next frame after the
    // Start calls. That is why the object still starts before it goes.
    SceneManager::LoadScene("Empty");
    Engine::Frame();  // Start runs first, so create one more that misses it
    auto* late = SceneObject::Create("Late");
    late->AddComponent<Witness_Lifecycle>()->tag = "late";
    // Loading the scene that is already active is still a full switch, and it takes the late
    // object away.
    SceneManager::LoadScene("Empty");
    Engine::Frame();
    Engine::Frame();
    EXPECT_FALSE(ref);
    // Counts are used because the journal also holds the lines of the first object, which this
    // check does not care about.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.Start"),
              1);  // started in its frame, then gone
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.OnDestroy"), 1);
}

TEST_F(LifecycleTest, ComponentAddedInAwakeWakesOnceAndStartsNextFrame) {
    auto* obj = SceneObject::Create("A");
    obj->AddComponent<AddsInAwake>();
    // The inner component is woken at once, while the outer Awake is still running. Its lines
    // appear once each, so the wake-up of the outer component must not reach it a second time.
    EXPECT_EQ(journal, (std::vector<std::string>{"adder.Awake", "r.Awake", "r.OnEnable"}));
    Engine::Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"adder.Awake", "r.Awake", "r.OnEnable", "r.Start"}));
}

TEST_F(LifecycleTest, SetParentFollowsActiveInHierarchy) {
    auto* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    auto* obj = SceneObject::Create("Obj");
    obj->AddComponent<Witness_Lifecycle>();
    journal.clear();
    // The object's own active flag stays on. Moving under an inactive parent is what changes its
    // state in the hierarchy, and OnDisable follows before SetParent returns.
    obj->transform().SetParent(&hidden->transform());
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable"}));
    obj->transform().SetParent(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));

    // Never woken while under an inactive parent; woken when moved out.
    auto* sleeper = SceneObject::Create("Sleeper", hidden);
    // This component has not been woken when the tag is set, so its later Awake line carries the
    // tag, unlike those of components added to active objects.
    sleeper->AddComponent<Witness_Lifecycle>()->tag = "s";
    EXPECT_EQ(journal.size(), 2u);
    sleeper->transform().SetParent(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "s.Awake", "s.OnEnable"}));
}

TEST_F(LifecycleTest, ParentAndSeparatelyQueuedChildDieOnce) {
    // Destroying the parent takes the child along, so the child's own queue entry may come before
    // or after that. In either order each callback must run once.
    for (bool childFirst : {false, true}) {
        journal.clear();
        auto* parent = SceneObject::Create("P");
        auto* child = SceneObject::Create("C", parent);
        child->AddComponent<Witness_Lifecycle>()->tag = "c";
        Ref<SceneObject> refChild(child);
        if (childFirst) SceneObject::Destroy(child);
        SceneObject::Destroy(parent);
        if (!childFirst) SceneObject::Destroy(child);
        Engine::Frame();
        EXPECT_FALSE(refChild);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.OnDestroy"), 1) << childFirst;
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.OnDisable"), 1) << childFirst;
    }
}

TEST_F(LifecycleTest, MessageReceiversMayAddOrRemoveComponents) {
    auto* obj = SceneObject::Create("Target");
    auto* first = obj->AddComponent<Witness_Lifecycle>();
    auto* second = obj->AddComponent<Witness_Lifecycle>();
    int calls = 0;
    first->RegisterMethod("Hit", [&] {
        ++calls;
        // Adding eight components while the message is being handed out can move the list's
        // storage. The second receiver must be reached all the same.
        for (int i = 0; i < 8; ++i) obj->AddComponent<Witness_Lifecycle>();  // grows the component list
    });
    second->RegisterMethod("Hit", [&] {
        ++calls;
        // The component removes itself while its own handler is running, so nothing after this
        // call in the handler may use it.
        SceneObject::DestroyImmediate(second);
    });
    obj->SendMessage("Hit");
    // The eight new components registered no "Hit" handler, so only the two original receivers
    // count.
    EXPECT_EQ(calls, 2);
    // Two components at the start, eight added and one destroyed leave 2 + 8 - 1 = 9.
    EXPECT_EQ(obj->GetComponents<Witness_Lifecycle>().size(), 9u);
}

TEST_F(LifecycleTest, ComponentAddedToADyingObjectDiesWithIt) {
    struct AddsOnDestroy : Behaviour {
        // The pointer leads to a Ref owned by the test, so the result can still be read when this
        // behaviour is gone.
        Ref<Behaviour>* added = nullptr;
        // The owner is already dying here. The new component must be released with it and never
        // woken, or it would outlive its object.
        void OnDestroy() override { *added = gameObject()->AddComponent<Witness_Lifecycle>(); }
    };
    Ref<Behaviour> added;
    auto* obj = SceneObject::Create("Dying");
    obj->AddComponent<AddsOnDestroy>()->added = &added;
    SceneObject::Destroy(obj);
    Engine::Frame();
    EXPECT_FALSE(added);
    Engine::RunFrames(2);  // the update pass must not reach the released component
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Awake"), 0);

    // A child's OnDestroy puts a new object under the dying parent.
    struct SpawnsUnderParent : Behaviour {
        Ref<SceneObject>* spawned = nullptr;
        void OnDestroy() override {
            // The parent has to be reachable still while its child's OnDestroy runs, and whatever
            // is created under it shares its fate.
            auto* fx = SceneObject::Create("fx", transform().parent()->gameObject());
            fx->AddComponent<Witness_Lifecycle>();
            *spawned = fx;
        }
    };
    Ref<SceneObject> spawned;
    auto* parent = SceneObject::Create("Parent");
    SceneObject::Create("Kid", parent)->AddComponent<SpawnsUnderParent>()->spawned = &spawned;
    // The parent is destroyed, not the kid, so the kid's OnDestroy runs in the middle of the
    // parent's own destruction.
    SceneObject::Destroy(parent);
    Engine::RunFrames(3);
    EXPECT_FALSE(spawned);
    // The journal was not cleared between the two halves, so zero covers the component from the
    // first half as well.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Awake"), 0);
}

TEST_F(LifecycleTest, ObjectDestroyedFromItsOwnOnDisableStillDisablesChildrenFirst) {
    struct DiesOnDisable : Behaviour {
        // The object destroys itself while SetActive is still passing the change down, so that
        // walk must survive losing the object it started from.
        void OnDisable() override { SceneObject::DestroyImmediate(gameObject()); }
    };
    auto* parent = SceneObject::Create("P");
    parent->AddComponent<DiesOnDisable>();
    auto* child = SceneObject::Create("C", parent);
    child->AddComponent<Witness_Lifecycle>()->tag = "c";
    journal.clear();
    parent->SetActive(false);
    // The child hears OnDisable before OnDestroy, once each, and both arrive before SetActive
    // returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    Engine::Frame();
}

TEST_F(LifecycleTest, AsyncLoadHoldsAtNinetyPercentAndKeepsPersistentObjects) {
    SceneManager::Register("Next", nlohmann::json::parse(R"({"objects": [{"name": "Fresh"}]})"));
    auto* keeper = SceneObject::Create("Keeper");
    SceneObject::DontDestroyOnLoad(keeper);
    Ref<SceneObject> old(SceneObject::Create("Old"));
    auto op = SceneManager::LoadSceneAsync("Next");
    // Activation has to be held back before any frame runs, since one frame is enough to finish
    // the switch, as the second half shows.
    op->allowSceneActivation = false;
    Engine::RunFrames(5);
    // While activation is held, progress stops at 0.9, the operation is not done, and the objects
    // of the old scene live on.
    EXPECT_NEAR(op->progress(), 0.9f, 1e-5f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(old);
    op->allowSceneActivation = true;
    Engine::Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_FALSE(old);
    // The keeper was marked to persist and comes through the same switch that cleared the
    // reference to the old object.
    EXPECT_TRUE(SceneObject::Find("Keeper"));
    EXPECT_TRUE(SceneObject::Find("Fresh"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
}

TEST_F(LifecycleTest, TransformUnderRotatedScaledParent) {
    auto* parent = SceneObject::Create("P");
    parent->transform().setPosition(Vector3(1, 2, 3));
    parent->transform().setEulerAngles(Vector3(0, 90, 0));
    parent->transform().setLocalScale(Vector3(2, 2, 2));
    auto* child = SceneObject::Create("C", parent);
    child->transform().setLocalPosition(Vector3(0, 0, 1));
    // +Z of a parent turned 90 degrees about Y is world +X; scale 2 doubles the offset.
    ExpectNear(child->transform().position(), Vector3(3, 2, 3));
    ExpectNear(child->transform().forward(), Vector3(1, 0, 0));
    // Going to world space and back must undo translation, rotation and scale together. The point
    // has three different coordinates, so swapped axes would show.
    ExpectNear(
        parent->transform().InverseTransformPoint(parent->transform().TransformPoint(Vector3(4, -1, 2))),
        Vector3(4, -1, 2));

    auto* loose = SceneObject::Create("Loose");
    loose->transform().setPosition(Vector3(5, 0, 0));
    loose->transform().setEulerAngles(Vector3(10, 20, 30));
    loose->transform().setLocalScale(Vector3(4, 4, 4));
    // Keeping the world placement under a parent of scale 2 makes the local scale 4 / 2 = 2. The
    // check after the unparenting reads that value back.
    loose->transform().SetParent(&parent->transform(), true);
    ExpectNear(loose->transform().position(), Vector3(5, 0, 0));
    ExpectNear(loose->transform().eulerAngles(), Vector3(10, 20, 30));
    ExpectNear(loose->transform().lossyScale(), Vector3(4, 4, 4));
    loose->transform().SetParent(nullptr, false);  // keeps the local values
    ExpectNear(loose->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(LifecycleTest, EulerAnglesReadBackInRange) {
    struct Case {
        Vector3 in, out;
    };
    // The last two rows sit on the poles, where x is 90 or 270. With z at 0 the same angles are
    // expected back.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{-10, 0, 0}, {350, 0, 0}},   {{0, -90, 0}, {0, 270, 0}},
        {{30, 45, 60}, {30, 45, 60}}, {{0, 0, 720}, {0, 0, 0}},     {{80, 190, 200}, {80, 190, 200}},
        {{90, 30, 0}, {90, 30, 0}},   {{270, 10, 0}, {270, 10, 0}},
    };
    for (auto& c : cases) {
        auto* obj = SceneObject::Create("E");
        obj->transform().setLocalEulerAngles(c.in);
        Vector3 got = obj->transform().localEulerAngles();
        // The range is checked apart from the values, since a tolerance of 0.05 would accept -0.01
        // in place of 0.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(got[i], 0.0f);
            EXPECT_LT(got[i], 360.0f);
        }
        ExpectNear(got, c.out, 0.05f);
        SceneObject::DestroyImmediate(obj);
    }
}

TEST_F(LifecycleTest, LookAtAndRotateUnderATurnedParent) {
    auto* parent = SceneObject::Create("P");
    parent->transform().setEulerAngles(Vector3(0, 90, 0));
    auto* obj = SceneObject::Create("O", parent);
    obj->transform().LookAt(Vector3(0, 0, 10));  // world +Z from the origin
    ExpectNear(obj->transform().forward(), Vector3(0, 0, 1));
    ExpectNear(obj->transform().eulerAngles(), Vector3(0, 0, 0));
    // LookAt works in world space, so the local yaw has to cancel the parent's turn: 0 - 90 = -90,
    // which reads as 270.
    ExpectNear(obj->transform().localEulerAngles(), Vector3(0, 270, 0));
    obj->transform().Rotate(Vector3(0, 1, 0), 90, true);  // world yaw
    ExpectNear(obj->transform().forward(), Vector3(1, 0, 0));
    // After the yaw the object's own X axis points along world -Z, so a pitch about it lifts
    // forward from +X to +Y. About world X the forward vector would not move.
    obj->transform().Rotate(Vector3(1, 0, 0), -90, false);  // local pitch up
    ExpectNear(obj->transform().forward(), Vector3(0, 1, 0));
    ExpectNear(obj->transform().TransformDirection(Vector3(0, 0, 1)), Vector3(0, 1, 0));
    ExpectNear(obj->transform().InverseTransformDirection(Vector3(0, 1, 0)), Vector3(0, 0, 1));
}

TEST_F(LifecycleTest, EulerReadBackGivesTheSameRotationAtTheGimbalPoles) {
    for (Vector3 in :
         {Vector3(90, 30, 40), Vector3(-90, 10, 70), Vector3(89.99f, 5, 5), Vector3(123, 234, 345)}) {
        auto* a = SceneObject::Create("A");
        a->transform().setEulerAngles(in);
        auto* b = SceneObject::Create("B");
        // At x = 90 or -90, yaw and roll turn about the same axis, so different angles can
        // describe one rotation. The angles read back are therefore applied to a second object and
        // the results compared.
        b->transform().setEulerAngles(a->transform().eulerAngles());
        ExpectNear(b->transform().forward(), a->transform().forward());
        // Forward and up together fix the whole rotation. Forward alone would miss an error in
        // roll.
        ExpectNear(b->transform().up(), a->transform().up());
    }
}

// A destroy takes the object off its parent's list (or the top level) at once, however many go in one
// frame; a destroyed object cannot be put under another.
TEST_F(LifecycleTest, DestroyedObjectsLeaveTheirListsAtOnce) {
    auto* parent = SceneObject::Create("P");
    std::vector<SceneObject*> kids;
    for (int i = 0; i < 6; ++i) kids.push_back(SceneObject::Create("K" + std::to_string(i), parent));
    // The list closes up at once to K0, K2, K3, K4, K5, so K2 takes index 1 and K4 moves from 4 to
    // 3.
    SceneObject::DestroyImmediate(kids[1]);
    EXPECT_EQ(parent->transform().childCount(), 5);
    EXPECT_EQ(parent->transform().GetChild(1)->gameObject(), kids[2]);
    EXPECT_EQ(kids[4]->transform().GetSiblingIndex(), 3);

    auto* other = SceneObject::Create("Other");
    // This object is already destroyed, so the move must be ignored. The count of the new parent
    // is checked here and once more after two frames.
    kids[1]->transform().SetParent(&other->transform());
    EXPECT_EQ(other->transform().childCount(), 0);

    SceneObject::Destroy(kids[0]);
    SceneObject::Destroy(kids[5]);
    EXPECT_EQ(parent->transform().childCount(), 5);  // deferred to the end of the frame
    Engine::Frame();
    // Five children less the two queued ones leave K2, K3 and K4. The assert ends the test on a
    // wrong count, before the lookup below is dereferenced.
    ASSERT_EQ(parent->transform().childCount(), 3);
    EXPECT_EQ(parent->transform().Find("K3")->gameObject(), kids[3]);
    Engine::Frame();
    EXPECT_EQ(other->transform().childCount(), 0);

    auto* top = SceneObject::Create("Top");
    // The count is compared with its earlier value because P and Other stand at the top level too.
    size_t roots = SceneObject::RootObjects().size();
    SceneObject::DestroyImmediate(top);
    EXPECT_EQ(SceneObject::RootObjects().size(), roots - 1);
    EXPECT_EQ(SceneObject::Find("Top"), nullptr);
    EXPECT_EQ(parent->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(other->transform().GetSiblingIndex(), 1);
}

// Moving objects out of a list leaves its others in their order, however many moves come before the
// next look; one moved away and back stands last, once. Destroys and moves mixed count alike.
TEST_F(LifecycleTest, MovesOutOfAListKeepTheOthersInOrder) {
    auto* parent = SceneObject::Create("P");
    auto* other = SceneObject::Create("Other");
    std::vector<SceneObject*> kids;
    for (int i = 0; i < 40; ++i) kids.push_back(SceneObject::Create("K" + std::to_string(i), parent));
    // Walks the children in list order and puts a space after each name, so one string comparison
    // checks order, gaps and duplicates.
    auto names = [](Transform& t) {
        std::string s;
        for (auto* ch : t.children()) s += ch->name() + " ";
        return s;
    };
    for (int i = 0; i < 40; i += 2) kids[i]->transform().SetParent(&other->transform());  // past half: compacted
    kids[3]->transform().SetParent(&other->transform());
    // Returning counts as a new arrival: K3 does not get its old place back but goes behind K39.
    kids[3]->transform().SetParent(&parent->transform());  // away and back
    kids[5]->transform().SetParent(nullptr);
    SceneObject::DestroyImmediate(kids[7]);
    std::string expected;
    for (int i = 1; i < 40; i += 2)
        if (i != 3 && i != 5 && i != 7) expected += "K" + std::to_string(i) + " ";
    EXPECT_EQ(names(parent->transform()), expected + "K3 ");
    // K1 keeps index 0. With 3, 5 and 7 gone from their places, K9 is next.
    EXPECT_EQ(kids[9]->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(kids[3]->transform().GetSiblingIndex(), parent->transform().childCount() - 1);
    // The 20 even-numbered kids moved here and K3 left again, so K38 is last at index 19.
    EXPECT_EQ(other->transform().childCount(), 20);
    EXPECT_EQ(other->transform().GetChild(19)->gameObject(), kids[38]);

    // The top level: out and back in many times, listed once, last, and found.
    size_t roots = SceneObject::RootObjects().size();
    // K5 is already at the top level when the size is taken, so after each round trip the size
    // must be the same. A leftover entry per round would add up to 100.
    for (int i = 0; i < 100; ++i) {
        kids[5]->transform().SetParent(&other->transform());
        kids[5]->transform().SetParent(nullptr);
    }
    EXPECT_EQ(SceneObject::RootObjects().size(), roots);
    EXPECT_EQ(SceneObject::RootObjects().back(), kids[5]);
    kids[5]->transform().SetSiblingIndex(0);
    EXPECT_EQ(SceneObject::RootObjects().front(), kids[5]);
    // With K5 put in front, P slides from index 0 to 1. It moves back once K5 leaves the top
    // level.
    EXPECT_EQ(parent->transform().GetSiblingIndex(), 1);
    kids[5]->transform().SetParent(&parent->transform());
    EXPECT_EQ(parent->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(SceneObject::Find("K5"), kids[5]);
}
