// Template variants: a base template with the variant's values, merged fields, added and removed
// components and children, variants of variants, and bad bases refused.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/device/Paths.h"

using namespace engine;

namespace {

// Its defaults differ from what ai/Soldier sets (speed 1 against 2, kind 0 against 1), so a value
// lost in a merge shows up as a default instead of passing for an inherited one.
struct Brain : Behaviour {
    int kind = 0;
    float speed = 1;
    std::string tree;
    // The names given here are the keys looked up under "fields" in the JSON of the tests;
    // renaming one means changing both.
    void Serialize(Fields& f) override {
        f.Field("kind", kind);
        f.Field("speed", speed);
        f.Field("tree", tree);
    }
};
// Mark and Extra carry no data: the tests ask just whether an object has them.
struct Mark : Behaviour {};
struct Extra : Behaviour {};

// Runs during static initialization, before any test. The && chain stops at the first registration
// that returns false, and SetUp asserts the combined result.
const bool registered_TemplateVariants = ComponentRegistry::Register<Brain>("Variant.Brain") &&
                                         ComponentRegistry::Register<Mark>("Variant.Mark") &&
                                         ComponentRegistry::Register<Extra>("Variant.Extra");

// Gives each test a package folder of its own holding the base ai/Soldier; the tests write their
// variants next to it.
class TemplateVariantTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(registered_TemplateVariants);
        Log::SetEcho(false);
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/longshot_variants_XXXXXX";
        package = mkdtemp(pattern);
        Paths::SetPackageFolder(package);
        std::filesystem::create_directories(package + "/ai");
        // Mark sits on the root and on the child Weapons, so that removing it from the root can be
        // told from removing it throughout the tree.
        Write("ai/Soldier", R"({"name": "Soldier", "position": [1, 0, 0],
            "components": [{"type": "Variant.Brain", "fields": {"kind": 1, "speed": 2, "tree": "ai/trees/Soldier_0"}},
                           {"type": "Variant.Mark"}],
            "children": [{"name": "Weapons", "components": [{"type": "Variant.Mark"}]}, {"name": "Shadow"}]})");
    }
    void TearDown() override {
        // The tests write different contents under the same name ai/Patrol, so the names are given
        // up along with the folder. A test that writes a new name has to add it here.
        for (const char* p : {"ai/Soldier", "ai/Patrol", "ai/Patrol_Fast", "ai/Loop_A", "ai/Loop_B", "ai/Orphan"})
            Templates::Unregister(p);
        std::filesystem::remove_all(package);
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // following Load reads it. The folder must exist already, since ofstream makes none.
    void Write(const std::string& path, const std::string& text) { std::ofstream(package + "/" + path + ".json") << text; }

    std::string package;
};

// Components are matched to the base's by type and children by name: a match is merged, anything
// else is added, and removal has to be asked for.
TEST_F(TemplateVariantTest, AVariantIsItsBaseWithItsChanges) {
    Write("ai/Patrol", R"({"base": "ai/Soldier", "name": "Soldier_Patrol",
        "components": [{"type": "Variant.Brain", "fields": {"kind": 20, "tree": "ai/trees/Soldier_Patrol_0"}},
                       {"type": "Variant.Extra"}],
        "removeComponents": ["Variant.Mark"],
        "children": [{"name": "Weapons", "position": [0, 1, 0]}, {"name": "Shadow", "remove": true}, {"name": "Hat"}]})");
    auto* obj = Instantiate(Templates::Load("ai/Patrol"));
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->name(), "Soldier_Patrol(Clone)");
    EXPECT_FLOAT_EQ(obj->transform().position().x, 1);  // kept from the base
    auto* brain = obj->GetComponent<Brain>();
    ASSERT_TRUE(brain);
    EXPECT_EQ(brain->kind, 20);
    EXPECT_FLOAT_EQ(brain->speed, 2);  // a field the variant leaves alone
    EXPECT_EQ(brain->tree, "ai/trees/Soldier_Patrol_0");
    EXPECT_TRUE(obj->GetComponent<Extra>());
    EXPECT_FALSE(obj->GetComponent<Mark>());
    auto* weapons = obj->transform().Find("Weapons");
    ASSERT_TRUE(weapons);
    EXPECT_TRUE(weapons->gameObject()->GetComponent<Mark>());  // the child's own components stay
    EXPECT_FLOAT_EQ(weapons->localPosition().y, 1);
    EXPECT_FALSE(obj->transform().Find("Shadow"));
    EXPECT_TRUE(obj->transform().Find("Hat"));

    // The base itself is untouched.
    auto* base = Instantiate(Templates::Load("ai/Soldier"));
    // Made after the variant was built: a merge that wrote into the base's own data would give
    // kind 20 here and no Shadow.
    EXPECT_EQ(base->GetComponent<Brain>()->kind, 1);
    EXPECT_TRUE(base->transform().Find("Shadow"));
}

// A second component of a type the base has, as a second behaviour tree: the base's own keeps its
// fields.
TEST_F(TemplateVariantTest, AVariantAddsASecondComponentOfAType) {
    // Without "add" this entry would be merged into the base's Brain, as in the test above, and
    // leave one component.
    Write("ai/Patrol", R"({"base": "ai/Soldier",
        "components": [{"type": "Variant.Brain", "add": true, "fields": {"kind": 30, "tree": "ai/trees/Soldier_1"}}]})");
    auto* obj = Instantiate(Templates::Load("ai/Patrol"));
    ASSERT_TRUE(obj);
    auto brains = obj->GetComponents<Brain>();
    ASSERT_EQ(brains.size(), 2u);
    // The base's component comes first and the added one after it.
    EXPECT_EQ(brains[0]->kind, 1);
    EXPECT_EQ(brains[0]->tree, "ai/trees/Soldier_0");
    EXPECT_EQ(brains[1]->kind, 30);
    EXPECT_FLOAT_EQ(brains[1]->speed, 1);  // nothing of the base's merged into the added one
}

TEST_F(TemplateVariantTest, VariantsOfVariantsAndBadBases) {
    Write("ai/Patrol", R"({"base": "ai/Soldier", "components": [{"type": "Variant.Brain", "fields": {"kind": 20}}]})");
    Write("ai/Patrol_Fast", R"({"base": "ai/Patrol", "components": [{"type": "Variant.Brain", "fields": {"speed": 5}}]})");
    auto* fast = Instantiate(Templates::Load("ai/Patrol_Fast"));
    ASSERT_TRUE(fast);
    // Each level supplies one value: kind 20 comes from ai/Patrol over the base's 1, speed 5 from
    // ai/Patrol_Fast over the 2 of ai/Soldier.
    EXPECT_EQ(fast->GetComponent<Brain>()->kind, 20);
    EXPECT_FLOAT_EQ(fast->GetComponent<Brain>()->speed, 5);

    // Each of the two names the other as its base, so following bases has no natural end; the load
    // has to notice and return null.
    Write("ai/Loop_A", R"({"base": "ai/Loop_B"})");
    Write("ai/Loop_B", R"({"base": "ai/Loop_A"})");
    Write("ai/Orphan", R"({"base": "ai/Nowhere"})");
    EXPECT_EQ(Templates::Load("ai/Loop_A"), nullptr);
    // The name is cut short so that a report about either member of the loop will do.
    EXPECT_TRUE(Log::Contains("template ai/Loop_"));
    EXPECT_EQ(Templates::Load("ai/Orphan"), nullptr);
    // The report names the base that was not found, ai/Nowhere.
    EXPECT_TRUE(Log::Contains("no template ai/Nowhere"));
}

}  // namespace
