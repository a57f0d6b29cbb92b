// Templates with in-template references, copies of live objects, and scene changes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/ExpectNear.h"
#include "engine/Journal.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/device/Paths.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Gun and Finder append to this one list, so it shows the order of callbacks across objects. It
// outlives a single test, which is why SetUp clears it.
std::vector<std::string> journal_Templates;

// Has one field of each kind the loader must fill: number, asset path, vector, list, and
// references to an object and to a component.
struct Gun : Behaviour {
    float damage = 1;
    std::string clip;
    Vector3 offset{0, 0, 0};
    std::vector<int> levels;
    Ref<SceneObject> muzzle;
    Ref<Gun> self;
    void Serialize(Fields& f) override {
        f.Field("damage", damage);
        f.Asset("clip", clip);
        f.Field("offset", offset);
        f.Field("levels", levels);
        f.Ref("muzzle", muzzle);
        f.Ref("self", self);
    }
    // Records the muzzle as it is at this moment, so the journal tells whether references were
    // resolved before Awake or later.
    void Awake() override {
        journal_Templates.push_back("Gun.Awake muzzle=" + std::string(muzzle ? muzzle->name() : "none"));
    }
};

struct Finder : Behaviour {
    std::string target;
    void Serialize(Fields& f) override { f.Field("target", target); }
    void Awake() override { journal_Templates.push_back("Finder.Awake " + name()); }
    // Looks its target up by name at Start and journals the answer, which shows whether the other
    // objects of the scene exist by then.
    void Start() override {
        journal_Templates.push_back(std::string("Finder.Start found=") +
                                    (SceneObject::Find(target) ? "yes" : "no"));
    }
};

// Evaluated before main; the type names here must match the "type" entries in the templates and
// scenes below.
const bool registered_Templates =
    ComponentRegistry::Register<Gun>("Gun") && ComponentRegistry::Register<Finder>("Finder");

// "Barrel/Muzzle" is a path from the template's root, so it can be resolved anew within each
// clone.
nlohmann::json GunTemplate() {
    return nlohmann::json::parse(R"({
        "name": "machine_gun",
        "components": [{"type": "Gun", "fields": {"damage": 12.5, "clip": "Sound/Fire", "offset": [1, 2, 3],
                        "levels": [1, 2], "muzzle": "Barrel/Muzzle", "self": ""}}],
        "children": [{"name": "Barrel", "children": [{"name": "Muzzle", "position": [0, 0, 2]}]}]
    })");
}

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(registered_Templates);
        journal_Templates.clear();
        Log::SetEcho(false);
    }
};

}  // namespace

TEST_F(TemplateTest, InstantiateResolvesReferencesInsideTheClone) {
    Templates::Register("Prefabs/machine_gun", GunTemplate());
    auto tpl = Templates::Load("Prefabs/machine_gun");
    ASSERT_TRUE(tpl);
    auto* a = Instantiate(tpl);
    // Five units off along x, so that a reference leading into the wrong clone also shows in the
    // muzzle's position.
    auto* b = Instantiate(tpl, Vector3(5, 0, 0), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(a->name(), "machine_gun(Clone)");
    auto* ga = a->GetComponent<Gun>();
    auto* gb = b->GetComponent<Gun>();
    EXPECT_FLOAT_EQ(ga->damage, 12.5f);
    EXPECT_EQ(ga->clip, "Sound/Fire");
    EXPECT_EQ(ga->offset, Vector3(1, 2, 3));
    EXPECT_EQ(ga->levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(ga->self.get(), ga);
    // Pointers are compared, not names: both clones have a Muzzle, and each Gun must hold the one
    // in its own tree.
    EXPECT_EQ(ga->muzzle.get(), a->transform().Find("Barrel/Muzzle")->gameObject());
    EXPECT_EQ(gb->muzzle.get(), b->transform().Find("Barrel/Muzzle")->gameObject());
    // The Muzzle lies at (0, 0, 2) below an unrotated root at x = 5, so its world x stays 5.
    EXPECT_NEAR(gb->muzzle->transform().position().x, 5, 1e-5);
    // Fields were in place before Awake ran.
    EXPECT_EQ(journal_Templates.front(), "Gun.Awake muzzle=Muzzle");
}

// The copy is taken from the object as it stands now: damage is 99 as just set, not the template's
// 12.5.
TEST_F(TemplateTest, CopyOfLiveObjectKeepsFieldsAndOwnReferences) {
    Templates::Register("Prefabs/machine_gun", GunTemplate());
    auto* a = Instantiate(Templates::Load("Prefabs/machine_gun"));
    a->GetComponent<Gun>()->damage = 99;
    auto* copy = Instantiate(a);
    // Each copy appends its own suffix to the name of what it was copied from, hence two of them.
    EXPECT_EQ(copy->name(), "machine_gun(Clone)(Clone)");
    auto* g = copy->GetComponent<Gun>();
    EXPECT_FLOAT_EQ(g->damage, 99);
    // A reference into the copied tree moves to the matching object of the copy; left as it was,
    // it would point at the Muzzle of the original.
    EXPECT_EQ(g->muzzle.get(), copy->transform().Find("Barrel/Muzzle")->gameObject());
}

TEST_F(TemplateTest, InactiveCopyAndMissingTemplate) {
    Templates::Register("Prefabs/machine_gun", GunTemplate());
    auto* c = InstantiateInactive(Templates::Load("Prefabs/machine_gun"));
    // Awake is held back while the clone is inactive, and SetActive(true) below sets off the
    // single entry.
    EXPECT_TRUE(journal_Templates.empty());
    c->SetActive(true);
    EXPECT_EQ(journal_Templates.size(), 1u);
    EXPECT_EQ(Templates::Load("Prefabs/none"), nullptr);
    // A failed Load can be passed straight on: a null template gives a null object.
    EXPECT_EQ(Instantiate(TemplatePtr()), nullptr);
    EXPECT_TRUE(Log::Contains("no template Prefabs/none"));
}

TEST_F(TemplateTest, SceneStartsAfterEveryObjectExistsAndSurvivorStays) {
    // First looks for Second, which is listed after it, so its search succeeds only if the whole
    // scene is built before Start runs.
    SceneManager::Register("Battle", nlohmann::json::parse(R"({"objects": [
        {"name": "First", "components": [{"type": "Finder", "fields": {"target": "Second"}}]},
        {"name": "Second", "components": [{"type": "Finder", "fields": {"target": "First"}}]}
    ]})"));
    SceneManager::Register("Lobby", nlohmann::json::parse(R"({"objects": [{"name": "LobbyRoot"}]})"));
    auto* keeper = SceneObject::Create("GameRoot");
    SceneObject::DontDestroyOnLoad(keeper);
    auto* loose = SceneObject::Create("Loose");
    // Reads as false once its object is destroyed, so the test can ask about Loose without
    // touching a pointer that may dangle.
    Ref<SceneObject> looseRef(loose);

    SceneManager::LoadScene("Battle");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");  // replaced at the end of the frame
    Engine::Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Battle");
    EXPECT_FALSE(looseRef);
    Engine::Frame();
    // Both Awakes come before either Start, in the order the scene lists the objects.
    EXPECT_EQ(journal_Templates,
              (std::vector<std::string>{"Finder.Awake First", "Finder.Awake Second", "Finder.Start found=yes",
                                        "Finder.Start found=yes"}));

    auto op = SceneManager::LoadSceneAsync("Lobby");
    // Set before a frame has run, so that the load cannot finish first. While it is false,
    // progress stands at 0.9 and Battle remains active, however many frames pass.
    op->allowSceneActivation = false;
    Engine::RunFrames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Battle");
    op->allowSceneActivation = true;
    Engine::Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Lobby");
    // GameRoot has now outlived two scene changes, while First, an ordinary object of Battle, went
    // with its scene.
    EXPECT_NE(SceneObject::Find("GameRoot"), nullptr);
    EXPECT_EQ(SceneObject::Find("First"), nullptr);
    EXPECT_NE(SceneObject::Find("LobbyRoot"), nullptr);
}

// The operation has to reach isDone even though nothing can be loaded, or code waiting for it
// would wait for ever.
TEST_F(TemplateTest, MissingSceneCompletesItsLoad) {
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    Engine::RunFrames(3);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(Log::Contains("no scene Nowhere"));
}

// --- copies: inactive copies and world placement under a new parent ---

namespace {

using Witness_Templates = engine_test::LifecycleRecorder;  // journals every callback, tagged

using engine_test::ExpectNear;

}  // namespace

TEST_F(TemplateTest, InactiveCopyWakesOnActivationWithItsFields) {
    Templates::Register("Prefabs/rec",
                        nlohmann::json::parse(R"({"name": "rec", "children": [{"name": "Kid"}]})"));
    // The recorder writes to a journal of its own, which the fixture's SetUp does not clear.
    engine_test::journal.clear();
    auto* copy = InstantiateInactive(Templates::Load("Prefabs/rec"));
    // Adding a component to an inactive object wakes nothing either; the journal is still empty
    // below.
    copy->AddComponent<Witness_Templates>();
    EXPECT_EQ(copy->name(), "rec(Clone)");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(engine_test::journal.empty());
    EXPECT_TRUE(copy->transform().Find("Kid"));
    copy->SetActive(true);
    // No Start here, since no frame has run since the activation.
    EXPECT_EQ(engine_test::journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

// The quarter turn about y carries the part's local (0, 0, 1) onto the x axis, so with its holder
// at x = 10 it stands at (11, 0, 0) in the world.
TEST_F(TemplateTest, CopyOfChildKeepsWorldPlacementWhenAskedUnderAParent) {
    auto* holder = SceneObject::Create("Holder");
    holder->transform().setPosition(Vector3(10, 0, 0));
    holder->transform().setEulerAngles(Vector3(0, 90, 0));
    auto* original = SceneObject::Create("Part", holder);
    original->transform().setLocalPosition(Vector3(0, 0, 1));
    auto* other = SceneObject::Create("Other");
    other->transform().setPosition(Vector3(0, 5, 0));

    // With true the world placement is kept and the local one recomputed: under Other at (0, 5, 0)
    // it becomes (11, -5, 0).
    auto* kept = Instantiate(original, other, true);
    ExpectNear(kept->transform().position(), Vector3(11, 0, 0));
    ExpectNear(kept->transform().eulerAngles(), Vector3(0, 90, 0));
    auto* local = Instantiate(original, other, false);  // local layout under the new parent
    ExpectNear(local->transform().localPosition(), Vector3(0, 0, 1));
    // Without a parent the copy takes the world placement; keeping the local numbers would put it
    // at (0, 0, 1).
    auto* top = Instantiate(original);
    ExpectNear(top->transform().position(), Vector3(11, 0, 0));
    EXPECT_EQ(top->name(), "Part(Clone)");
}

// --- damaged content: trees nested too deep, integers out of range ---

namespace {

// A chain of `levels` objects named "n", the deepest one "leaf".
std::string Nested(int levels) {
    // Opens levels - 1 wrappers and closes as many, in loops, so depth costs no stack here.
    // Nested(1) is the leaf alone; Nested(3) has two objects "n" around it.
    std::string text;
    for (int i = 1; i < levels; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "leaf"})";
    for (int i = 1; i < levels; ++i) text += "]}";
    return text;
}

}  // namespace

TEST_F(TemplateTest, TreesNestedTooDeepAreRefusedByName) {
    char pattern[] = "/tmp/longshot_templates_XXXXXX";
    const std::string package = mkdtemp(pattern);
    Paths::SetPackageFolder(package);
    std::filesystem::create_directories(package + "/Prefabs");
    std::filesystem::create_directories(package + "/scenes");
    // Far past the limit of 100, so code that descended the tree by recursion before checking its
    // depth would risk running out of stack.
    std::ofstream(package + "/Prefabs/deep.json") << Nested(50000);
    std::ofstream(package + "/scenes/Deep.json") << R"({"objects": [)" + Nested(50000) + "]}";

    EXPECT_EQ(Templates::Load("Prefabs/deep"), nullptr);
    EXPECT_TRUE(Log::Contains("template Prefabs/deep is nested more than 100 levels deep"));
    // Here the JSON is already parsed when it is handed over, so Register needs the depth check as
    // well as the loading of files.
    Templates::Register("Prefabs/deep_built", nlohmann::json::parse(Nested(50000)));
    EXPECT_FALSE(Templates::Exists("Prefabs/deep_built"));
    EXPECT_TRUE(Log::Contains("template Prefabs/deep_built is nested more than 100"));
    SceneManager::LoadScene("Deep");
    // LoadScene takes effect at the end of a frame, so the refusal is looked for after one has
    // run.
    Engine::Frame();
    EXPECT_TRUE(Log::Contains("scene Deep is nested more than 100"));

    // The limit itself builds whole.
    Templates::Register("Prefabs/hundred", nlohmann::json::parse(Nested(100)));
    auto* obj = Instantiate(Templates::Load("Prefabs/hundred"));
    ASSERT_TRUE(obj);
    std::string path;
    // Nested(100) is 99 objects "n" and the leaf. Find starts below the root, which is the first
    // "n", so the path has 98 of them: i runs from 2 to 99.
    for (int i = 2; i < 100; ++i) path += "n/";
    EXPECT_TRUE(obj->transform().Find(path + "leaf"));
    std::filesystem::remove_all(package);
}

TEST_F(TemplateTest, IntegersOutOfRangeAreLoadErrorsOfTheirFieldNamingTheTemplate) {
    struct Case {
        // Kept as text and pasted into the JSON, so the parser sees each number exactly as
        // written, be it a float, a signed or an unsigned integer.
        const char* number;
        bool fits;
    };
    // 2147483648 and -2147483649 lie one step outside a 32-bit int. 18446744073709551615 is the
    // largest unsigned 64-bit value and would turn into -1 if merely cut to 32 bits. 12.0 is a
    // float with a whole value, which is accepted.
    const Case cases[] = {{"1e30", false}, {"-1e30", false}, {"2147483648", false},
                          {"-2147483649", false}, {"18446744073709551615", false}, {"12.0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // The lines of an earlier case would otherwise satisfy the Contains checks of a later one.
        Log::ClearLines();
        const std::string n = c.number;
        // Registers the same path in each round, replacing the template of the case before.
        Templates::Register("Prefabs/label", nlohmann::json::parse(
            R"({"name": "Label", "layer": )" + n + R"(, "components": [
                {"type": "Text", "fields": {"fontSize": )" + n + R"(, "text": "kept"}},
                {"type": "Gun", "fields": {"levels": [1, )" + n + R"(], "damage": 3}}]})"));
        auto* obj = Instantiate(Templates::Load("Prefabs/label"));
        ASSERT_TRUE(obj);
        auto* text = obj->GetComponent<Text>();
        auto* gun = obj->GetComponent<Gun>();
        ASSERT_TRUE(text && gun);
        EXPECT_EQ(text->text(), "kept");  // the other fields still load
        EXPECT_FLOAT_EQ(gun->damage, 3);
        if (c.fits) {
            EXPECT_EQ(obj->layer(), 12);
            EXPECT_EQ(text->fontSize(), 12);
            EXPECT_EQ(gun->levels, (std::vector<int>{1, 12}));
            continue;
        }
        // A refused number is not clamped or wrapped: the layer stays 0 and the font size 14, as
        // if the template had not given them.
        EXPECT_EQ(obj->layer(), 0);
        EXPECT_EQ(text->fontSize(), 14);
        // The list is refused as a whole; the valid 1 ahead of the bad number is not kept.
        EXPECT_TRUE(gun->levels.empty());
        // The layer belongs to the object and not to a component, so its report names the object,
        // already with its clone suffix, where the next two name a field.
        EXPECT_TRUE(Log::Contains("template Prefabs/label: layer of Label(Clone): "));
        EXPECT_TRUE(Log::Contains("template Prefabs/label: field fontSize: "));
        EXPECT_TRUE(Log::Contains("template Prefabs/label: field levels: "));
        EXPECT_TRUE(Log::Contains("is out of range"));
    }
}
