// Engine core edge cases: objects that die before they start, hosts that die inside their own
// routines, activation through re-parenting, transform maths and scene switches.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Journal.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/Script.h"

using namespace engine;

namespace {

using engine_test::journal;
using Recorder = engine_test::LifecycleRecorder;

// Spawns an object with a Recorder during Update and destroys it in the same frame, before its Start.
struct ShortLivedSpawner : Behaviour {
    bool immediate = false;
    int frames = 0;
    void Update() override {
        // The post-increment lets only the first Update through, so each spawner makes exactly one
        // object however many frames follow.
        if (frames++ > 0) return;
        auto* obj = SceneObject::Create("Spawned");
        obj->AddComponent<Recorder>()->tag = "spawned";
        if (immediate)
            SceneObject::DestroyImmediate(obj);
        else
            SceneObject::Destroy(obj);
    }
};

struct AddsInAwake : Behaviour {
    void Awake() override {
        journal.push_back("adder.Awake");
        // Runs while the outer AddComponent is still waking this component, so the recorder joins
        // an object in the middle of its own wake-up. Its tag is left alone, hence the "r."
        // journal lines.
        gameObject()->AddComponent<Recorder>();
    }
};

class ReviewCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is shared by the whole test program, and lines left by an earlier test would
        // break the exact comparisons below.
        journal.clear();
        Log::SetEcho(false);
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(ReviewCoreTest, BehaviourDestroyedBeforeItsStartIsNeverTouchedAgain) {
    // The queued and the immediate destroy must leave the same journal, so one expected list
    // serves both passes.
    for (bool immediate : {false, true}) {
        journal.clear();
        auto* host = SceneObject::Create("Spawner");
        host->AddComponent<ShortLivedSpawner>()->immediate = immediate;
        Engine::Frame();  // spawner starts
        Engine::Frame();  // spawns and destroys
        // Memory of the destroyed object is released; later frames must not read its start entry.
        auto* other = SceneObject::Create("Other");
        other->AddComponent<Recorder>()->tag = "other";
        Engine::RunFrames(2);
        // Tags are set after AddComponent returns, so the wake-up lines carry the default tag.
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"r.Awake", "r.OnEnable", "spawned.OnDisable", "spawned.OnDestroy",
                                            "r.Awake", "r.OnEnable", "other.Start"}))
            << "immediate=" << immediate;
        // These calls journal the recorder's own OnDisable and OnDestroy lines; the clear at the
        // top of the loop drops them before the next pass.
        SceneObject::DestroyImmediate(host);
        SceneObject::DestroyImmediate(other);
        Engine::Frame();
    }
}

TEST_F(ReviewCoreTest, SceneSwitchReleasesObjectsThatHadNotStarted) {
    SceneManager::Register("Empty", nlohmann::json::parse(R"({"objects": []})"));
    auto* obj = SceneObject::Create("Fresh");
    obj->AddComponent<Recorder>()->tag = "fresh";
    // A Ref turns false once its object is gone, so the check at the end never goes through the
    // dead raw pointer.
    Ref<SceneObject> ref(obj);
    // This only asks for the switch. The current objects stay until a frame runs, which is why
    // "Late", created before the second switch happens, still gets its Start.
    SceneManager::LoadScene("Empty");
    Engine::Frame();  // Start runs first, so create one more that misses it
    auto* late = SceneObject::Create("Late");
    late->AddComponent<Recorder>()->tag = "late";
    SceneManager::LoadScene("Empty");
    Engine::Frame();
    Engine::Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.Start"),
              1);  // started in its frame, then gone
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.OnDestroy"), 1);
}

TEST_F(ReviewCoreTest, ComponentAddedInAwakeWakesOnceAndStartsNextFrame) {
    auto* obj = SceneObject::Create("A");
    obj->AddComponent<AddsInAwake>();
    // No frame has run yet, so all three lines come from inside the outer AddComponent. The adder
    // notes itself before adding, which puts its line first.
    EXPECT_EQ(journal, (std::vector<std::string>{"adder.Awake", "r.Awake", "r.OnEnable"}));
    Engine::Frame();
    // A single "r.Start" shows that waking inside another component's Awake does not queue the
    // recorder for Start twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"adder.Awake", "r.Awake", "r.OnEnable", "r.Start"}));
}

TEST_F(ReviewCoreTest, SetParentFollowsActiveInHierarchy) {
    auto* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    auto* obj = SceneObject::Create("Obj");
    obj->AddComponent<Recorder>();
    // Drops the wake-up lines, so that the comparisons start with the effect of the first
    // SetParent.
    journal.clear();
    obj->transform().SetParent(&hidden->transform());
    // The object's own active flag is never changed here; the inactive parent alone is enough to
    // disable its components.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable"}));
    obj->transform().SetParent(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));

    // Never woken while under an inactive parent; woken when moved out.
    auto* sleeper = SceneObject::Create("Sleeper", hidden);
    sleeper->AddComponent<Recorder>()->tag = "s";
    // Still the two earlier lines: adding a component under an inactive parent journals nothing.
    EXPECT_EQ(journal.size(), 2u);
    sleeper->transform().SetParent(nullptr);
    // The first activation gives Awake and then OnEnable. The earlier object got only OnEnable on
    // its return, because it had already been woken.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "s.Awake", "s.OnEnable"}));
}

TEST_F(ReviewCoreTest, ParentAndSeparatelyQueuedChildDieOnce) {
    for (bool childFirst : {false, true}) {
        journal.clear();
        auto* parent = SceneObject::Create("P");
        auto* child = SceneObject::Create("C", parent);
        child->AddComponent<Recorder>()->tag = "c";
        Ref<SceneObject> refChild(child);
        if (childFirst) SceneObject::Destroy(child);
        SceneObject::Destroy(parent);
        // The child pointer is still good after the parent was destroyed, because Destroy only
        // queues the object and the release waits for the frame.
        if (!childFirst) SceneObject::Destroy(child);
        Engine::Frame();
        EXPECT_FALSE(refChild);
        // The child is reached twice, through its parent and through its own request, yet each
        // callback must run once in either order.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.OnDestroy"), 1) << childFirst;
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.OnDisable"), 1) << childFirst;
    }
}

TEST_F(ReviewCoreTest, RoutineWhoseHostDiesInsideItEndsThere) {
    struct Suicidal : Behaviour {
        // Points at a counter in the test body, which outlives the component, so it can be read
        // and raised after the host is gone.
        int* steps = nullptr;
        void Start() override {
            // The host and the counter are passed as parameters because a coroutine copies those
            // into its frame. Captures would live in the temporary lambda, which is gone by the
            // time the routine resumes.
            StartCoroutine([](Suicidal* self, int* steps) -> Routine {
                co_await NextFrame();
                ++*steps;
                // The host dies while its routine is still running, so the frame must last until
                // the next wait, and self must not be used after this call.
                SceneObject::DestroyImmediate(self->gameObject());
                co_await NextFrame();
                ++*steps;  // must not run
            }(this, steps));
        }
    };
    int steps = 0;
    auto* obj = SceneObject::Create("Host");
    obj->AddComponent<Suicidal>()->steps = &steps;
    // One frame for Start, one for the resume, and two to spare in which a wrong second step would
    // show.
    Engine::RunFrames(4);
    EXPECT_EQ(steps, 1);
    // The ended routine must also leave the scheduler, not just stay suspended there.
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(ReviewCoreTest, DelayedCallOfDestroyedHostNeverRuns) {
    auto* obj = SceneObject::Create("Host");
    auto* b = obj->AddComponent<Recorder>();
    int calls = 0;
    b->RegisterMethod("Ping", [&] { ++calls; });
    b->Invoke("Ping", 0.05f);
    // At 60 frames a second, ten frames cover about 0.167 s, so the single call and the repeats at
    // 0.05, 0.10 and 0.15 s would all have come due.
    b->InvokeRepeating("Ping", 0.05f, 0.05f);
    SceneObject::Destroy(obj);
    Engine::RunFrames(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(ReviewCoreTest, TransformUnderRotatedScaledParent) {
    auto* parent = SceneObject::Create("P");
    parent->transform().setPosition(Vector3(1, 2, 3));
    parent->transform().setEulerAngles(Vector3(0, 90, 0));
    parent->transform().setLocalScale(Vector3(2, 2, 2));
    auto* child = SceneObject::Create("C", parent);
    child->transform().setLocalPosition(Vector3(0, 0, 1));
    // +Z of a parent turned 90 degrees about Y is world +X; scale 2 doubles the offset.
    ExpectNear(child->transform().position(), Vector3(3, 2, 3));
    // Directions ignore scale: the result has length 1, not 2.
    ExpectNear(child->transform().forward(), Vector3(1, 0, 0));
    // The inverse must undo the steps in reverse order. Here (4, -1, 2) scales to (8, -2, 4),
    // turns to (4, -2, -8) and moves to (5, 0, -5), then has to come back.
    ExpectNear(
        parent->transform().InverseTransformPoint(parent->transform().TransformPoint(Vector3(4, -1, 2))),
        Vector3(4, -1, 2));

    auto* loose = SceneObject::Create("Loose");
    loose->transform().setPosition(Vector3(5, 0, 0));
    loose->transform().setEulerAngles(Vector3(10, 20, 30));
    loose->transform().setLocalScale(Vector3(4, 4, 4));
    // Passing true keeps the world placement by recomputing the local values. Under a parent of
    // scale 2, a world scale of 4 becomes a local scale of 2.
    loose->transform().SetParent(&parent->transform(), true);
    ExpectNear(loose->transform().position(), Vector3(5, 0, 0));
    ExpectNear(loose->transform().eulerAngles(), Vector3(10, 20, 30));
    ExpectNear(loose->transform().lossyScale(), Vector3(4, 4, 4));
    loose->transform().SetParent(nullptr, false);  // keeps the local values
    // Keeping the world scale instead would give 4 here, so the 2 proves that the local values
    // were left alone.
    ExpectNear(loose->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(ReviewCoreTest, EulerAnglesReadBackInRange) {
    struct Case {
        Vector3 in, out;
    };
    // Inputs outside the range wrap, so -10 reads as 350 and 720 as 0. At X = 90 or 270, Y and Z
    // turn about the same axis, and the expected split leaves Z at 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{-10, 0, 0}, {350, 0, 0}},   {{0, -90, 0}, {0, 270, 0}},
        {{30, 45, 60}, {30, 45, 60}}, {{0, 0, 720}, {0, 0, 0}},     {{80, 190, 200}, {80, 190, 200}},
        {{90, 30, 0}, {90, 30, 0}},   {{270, 10, 0}, {270, 10, 0}},
    };
    for (auto& c : cases) {
        auto* obj = SceneObject::Create("E");
        obj->transform().setLocalEulerAngles(c.in);
        Vector3 got = obj->transform().localEulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(got[i], 0.0f);
            // The upper bound is exclusive: a full turn must read as 0, not 360.
            EXPECT_LT(got[i], 360.0f);
        }
        // Angles are compared as plain numbers without wrapping, so 359.99 would fail against an
        // expected 0.
        ExpectNear(got, c.out, 0.05f);
        SceneObject::DestroyImmediate(obj);
    }
}

TEST_F(ReviewCoreTest, InactiveCopyWakesOnActivationWithItsFields) {
    Templates::Register("Prefabs/rec",
                        nlohmann::json::parse(R"({"name": "rec", "children": [{"name": "Kid"}]})"));
    auto* copy = InstantiateInactive(Templates::Load("Prefabs/rec"));
    // The copy is inactive, so the recorder is attached but not woken, and the journal stays empty
    // until SetActive.
    copy->AddComponent<Recorder>();
    EXPECT_EQ(copy->name(), "rec(Clone)");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(copy->transform().Find("Kid"));
    copy->SetActive(true);
    // Both callbacks run inside SetActive; no frame is needed.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(ReviewCoreTest, AsyncLoadHoldsAtNinetyPercentAndKeepsPersistentObjects) {
    SceneManager::Register("Next", nlohmann::json::parse(R"({"objects": [{"name": "Fresh"}]})"));
    auto* keeper = SceneObject::Create("Keeper");
    SceneObject::DontDestroyOnLoad(keeper);
    Ref<SceneObject> old(SceneObject::Create("Old"));
    auto op = SceneManager::LoadSceneAsync("Next");
    // Set before any frame runs, so the load cannot activate the scene before it is held.
    op->allowSceneActivation = false;
    Engine::RunFrames(5);
    EXPECT_NEAR(op->progress(), 0.9f, 1e-5f);
    // While activation is held, isDone stays false and the old objects stay alive, so code waiting
    // for isDone must allow activation first.
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(old);
    op->allowSceneActivation = true;
    Engine::Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_FALSE(old);
    EXPECT_TRUE(SceneObject::Find("Keeper"));
    EXPECT_TRUE(SceneObject::Find("Fresh"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
}

TEST_F(ReviewCoreTest, CopyOfChildKeepsWorldPlacementWhenAskedUnderAParent) {
    auto* holder = SceneObject::Create("Holder");
    holder->transform().setPosition(Vector3(10, 0, 0));
    holder->transform().setEulerAngles(Vector3(0, 90, 0));
    auto* original = SceneObject::Create("Part", holder);
    // The holder's 90 degree yaw turns local +Z into world +X, which puts the part at (10, 0, 0) +
    // (1, 0, 0) = (11, 0, 0).
    original->transform().setLocalPosition(Vector3(0, 0, 1));
    auto* other = SceneObject::Create("Other");
    other->transform().setPosition(Vector3(0, 5, 0));

    // Keeping the world placement under a parent at (0, 5, 0) means a local position of (11, -5,
    // 0).
    auto* kept = Instantiate(original, other, true);
    ExpectNear(kept->transform().position(), Vector3(11, 0, 0));
    ExpectNear(kept->transform().eulerAngles(), Vector3(0, 90, 0));
    auto* local = Instantiate(original, other, false);  // local layout under the new parent
    ExpectNear(local->transform().localPosition(), Vector3(0, 0, 1));
    auto* top = Instantiate(original);
    // Without a parent the copy takes the original's world position, not its local (0, 0, 1).
    ExpectNear(top->transform().position(), Vector3(11, 0, 0));
    EXPECT_EQ(top->name(), "Part(Clone)");
}

TEST_F(ReviewCoreTest, MessageReceiversMayAddOrRemoveComponents) {
    auto* obj = SceneObject::Create("Target");
    auto* first = obj->AddComponent<Recorder>();
    auto* second = obj->AddComponent<Recorder>();
    int calls = 0;
    first->RegisterMethod("Hit", [&] {
        ++calls;
        for (int i = 0; i < 8; ++i) obj->AddComponent<Recorder>();  // grows the component list
    });
    second->RegisterMethod("Hit", [&] {
        ++calls;
        // Removes the component whose own handler is running, so nothing may follow that uses it.
        SceneObject::DestroyImmediate(second);
    });
    obj->SendMessage("Hit");
    EXPECT_EQ(calls, 2);
    // Two at the start, eight added by the first handler, one removed by the second: 2 + 8 - 1 =
    // 9.
    EXPECT_EQ(obj->GetComponents<Recorder>().size(), 9u);
}

TEST_F(ReviewCoreTest, ScriptRefusesTimesThatAreNotNumbers) {
    std::string error;
    // Common number parsers such as strtod accept both words, so a successful parse alone does not
    // prove that a time is usable.
    for (const char* text : {"at nan key u\n", "at inf key u\n"}) {
        EXPECT_FALSE(Script::Load(text, error)) << text;
        EXPECT_NE(error.find("line 1"), std::string::npos);
    }
}

TEST_F(ReviewCoreTest, LookAtAndRotateUnderATurnedParent) {
    auto* parent = SceneObject::Create("P");
    parent->transform().setEulerAngles(Vector3(0, 90, 0));
    auto* obj = SceneObject::Create("O", parent);
    obj->transform().LookAt(Vector3(0, 0, 10));  // world +Z from the origin
    ExpectNear(obj->transform().forward(), Vector3(0, 0, 1));
    ExpectNear(obj->transform().eulerAngles(), Vector3(0, 0, 0));
    // The parent already turns by 90, so a world yaw of 0 needs a local yaw of -90, which reads
    // back as 270.
    ExpectNear(obj->transform().localEulerAngles(), Vector3(0, 270, 0));
    obj->transform().Rotate(Vector3(0, 1, 0), 90, true);  // world yaw
    ExpectNear(obj->transform().forward(), Vector3(1, 0, 0));
    // A positive turn about X tips forward downwards, so looking up takes a negative angle.
    obj->transform().Rotate(Vector3(1, 0, 0), -90, false);  // local pitch up
    ExpectNear(obj->transform().forward(), Vector3(0, 1, 0));
    ExpectNear(obj->transform().TransformDirection(Vector3(0, 0, 1)), Vector3(0, 1, 0));
    ExpectNear(obj->transform().InverseTransformDirection(Vector3(0, 1, 0)), Vector3(0, 0, 1));
}

TEST_F(ReviewCoreTest, ComponentAddedToADyingObjectDiesWithIt) {
    struct AddsOnDestroy : Behaviour {
        Ref<Behaviour>* added = nullptr;
        void OnDestroy() override { *added = gameObject()->AddComponent<Recorder>(); }
    };
    Ref<Behaviour> added;
    auto* obj = SceneObject::Create("Dying");
    obj->AddComponent<AddsOnDestroy>()->added = &added;
    SceneObject::Destroy(obj);
    Engine::Frame();
    // A component added during OnDestroy is released along with its object, though it joined after
    // the destruction had begun.
    EXPECT_FALSE(added);
    Engine::RunFrames(2);  // the update pass must not reach the released component
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Awake"), 0);

    // A child's OnDestroy puts a new object under the dying parent.
    struct SpawnsUnderParent : Behaviour {
        Ref<SceneObject>* spawned = nullptr;
        void OnDestroy() override {
            // Relies on the parent still being there while its child's OnDestroy runs.
            auto* fx = SceneObject::Create("fx", transform().parent()->gameObject());
            fx->AddComponent<Recorder>();
            *spawned = fx;
        }
    };
    Ref<SceneObject> spawned;
    auto* parent = SceneObject::Create("Parent");
    SceneObject::Create("Kid", parent)->AddComponent<SpawnsUnderParent>()->spawned = &spawned;
    SceneObject::Destroy(parent);
    Engine::RunFrames(3);
    EXPECT_FALSE(spawned);
    // The journal is not cleared between the two halves, so this count covers both recorders:
    // neither may ever wake.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Awake"), 0);
}

TEST_F(ReviewCoreTest, EulerReadBackGivesTheSameRotationAtTheGimbalPoles) {
    // Several angle triples can describe one rotation: (123, 234, 345) equals (57, 54, 165), and
    // at the poles only a combination of Y and Z matters. The test therefore compares axes, and
    // forward with up fixes the whole orientation.
    for (Vector3 in :
         {Vector3(90, 30, 40), Vector3(-90, 10, 70), Vector3(89.99f, 5, 5), Vector3(123, 234, 345)}) {
        auto* a = SceneObject::Create("A");
        a->transform().setEulerAngles(in);
        auto* b = SceneObject::Create("B");
        b->transform().setEulerAngles(a->transform().eulerAngles());
        ExpectNear(b->transform().forward(), a->transform().forward());
        ExpectNear(b->transform().up(), a->transform().up());
    }
}

TEST_F(ReviewCoreTest, ObjectDestroyedFromItsOwnOnDisableStillDisablesChildrenFirst) {
    struct DiesOnDisable : Behaviour {
        void OnDisable() override { SceneObject::DestroyImmediate(gameObject()); }
    };
    auto* parent = SceneObject::Create("P");
    parent->AddComponent<DiesOnDisable>();
    auto* child = SceneObject::Create("C", parent);
    child->AddComponent<Recorder>()->tag = "c";
    journal.clear();
    // The parent is destroyed inside this call, so its pointer must not be used afterwards.
    parent->SetActive(false);
    // Deactivation and destruction both reach the child, yet it is disabled once, and before its
    // OnDestroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    Engine::Frame();
}
