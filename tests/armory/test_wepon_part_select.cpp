// The part highlighter over hand-built part objects: which materials glow, the pulse and its page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "armory/WeponPartSelect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Math.h"
#include "engine/media/Renderer.h"
#include "ui/navigation/PageManager.h"

namespace {

using engine::Color;
using engine::Material;
using engine::SceneObject;
using Materials = std::vector<std::shared_ptr<Material>>;

// Black emission adds no light. The alpha of 1 is part of the value, since whole colours are
// compared.
const Color kBlack{0, 0, 0, 1};

// Builds a weapon root with the highlighter on it and opens the part page, because Pulse lights a
// part only while that page is current. Tests add parts, record them with InitPartGameObj, choose
// one with a Show method and then call Pulse by hand.
class WeponPartSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = SceneObject::Create("weapon_M24_UI");
        select = root->AddComponent<WeponPartSelect>();
        select->ShowColor = {1, 1, 1, 1};
        OnPage(WeponPartSelect::PartPageName);
    }
    // The page manager is a singleton that outlives the test, so the page name set here must not
    // reach the next one.
    void TearDown() override { OnPage(""); }
    static void OnPage(const std::string& name) { PageManager::Instance()._curPageName = name; }

    SceneObject* Child(SceneObject* parent, const std::string& name) {
        auto* obj = SceneObject::Create(name);
        obj->transform().SetParent(&parent->transform(), false);
        return obj;
    }
    // A child of `parent` drawing `slots` materials with a mesh (or a skinned mesh).
    template <class R = engine::MeshRenderer>
    R* Drawn(SceneObject* parent, const std::string& name, int slots = 1) {
        auto* renderer = Child(parent, name)->AddComponent<R>();
        Materials shared;
        // Each slot gets its own material, named after the mesh and the slot, such as body0 and
        // body1, so comparing pointers tells exactly which slots were picked.
        for (int i = 0; i < slots; ++i) shared.push_back(std::make_shared<Material>(name + std::to_string(i)));
        renderer->setSharedMaterials(shared);
        return renderer;
    }
    SceneObject* Part(const std::string& name) { return Child(root, name); }
    // Reads the colour from the renderer's materials(), the same list that the tests compare with
    // ShowMaterials.
    static Color Emission(engine::Renderer* renderer, size_t slot = 0) {
        return renderer->materials()[slot]->GetColor("_EmissionColor");
    }
    static bool Glows(engine::Renderer* renderer, size_t slot = 0) {
        return renderer->materials()[slot]->IsKeywordEnabled("_EMISSION");
    }

    SceneObject* root = nullptr;
    WeponPartSelect* select = nullptr;
};

// The colour climbs from ShowColor to TopColor in 1.75 seconds and falls back in the next 1.75. So
// 0.875 is halfway up, and 5.25 = 3.5 + 1.75 is at the top again.
TEST_F(WeponPartSelectTest, ThePulseReturnsToTheShowColourEveryThreeAndAHalfSeconds) {
    SceneObject* clip = Part("clip");
    auto* mesh = Drawn(clip, "mesh");
    select->InitPartGameObj(3, clip);
    select->ShowClip();
    ASSERT_TRUE(select->SClip);
    const Color top = select->TopColor;
    struct Case {
        float seconds;
        Color expected;
    };
    for (const Case& c : {Case{0, select->ShowColor}, Case{1.75f, top}, Case{3.5f, select->ShowColor},
                          Case{0.875f, engine::Lerp(select->ShowColor, top, 0.5f)}, Case{5.25f, top}}) {
        // Pulse takes a point in time, not a step: the cases go back from 3.5 to 0.875 and still
        // expect the colour of that moment.
        select->Pulse(c.seconds);
        const Color shown = Emission(mesh);
        EXPECT_NEAR(shown.r, c.expected.r, 1e-5f) << c.seconds;
        EXPECT_NEAR(shown.g, c.expected.g, 1e-5f) << c.seconds;
        EXPECT_NEAR(shown.b, c.expected.b, 1e-5f) << c.seconds;
    }
}

TEST_F(WeponPartSelectTest, OnlyThePartInFocusGlowsAndOnlyOnThePartPage) {
    SceneObject* clip = Part("clip");
    SceneObject* muzzle = Part("muzzle");
    auto* clipMesh = Drawn(clip, "mesh");
    auto* muzzleMesh = Drawn(muzzle, "mesh");
    select->InitPartGameObj(3, clip);
    select->InitPartGameObj(4, muzzle);

    // Choosing a part sets its flag and its material list; the colour is checked after the Pulse
    // that follows.
    select->ShowMuzzle();
    select->Pulse(0.5f);
    EXPECT_TRUE(select->SMuzzle && !select->SClip);
    EXPECT_EQ(Emission(muzzleMesh), select->currentColor);
    // A part that is recorded but not in focus stays black through the pulse.
    EXPECT_EQ(Emission(clipMesh), kBlack);

    select->ShowClip();  // the focus moves: the muzzle turns black, the clip glows
    select->Pulse(0.5f);
    EXPECT_TRUE(select->SClip && !select->SMuzzle);
    EXPECT_EQ(Emission(muzzleMesh), kBlack);
    EXPECT_EQ(Emission(clipMesh), select->currentColor);
    EXPECT_TRUE(Glows(clipMesh));

    OnPage("WeaponSystemPage");  // the model stays visible on another page: black from the next frame
    select->Pulse(0.6f);
    EXPECT_EQ(Emission(clipMesh), kBlack);
    OnPage(WeponPartSelect::PartPageName);
    // Coming back to the page is enough to light the clip again, with no new Show call, so the
    // focus survives the visit to another page.
    select->Pulse(0.6f);
    EXPECT_EQ(Emission(clipMesh), select->currentColor);

    select->HideAll();
    // No Pulse runs in between: HideAll itself must blacken the materials, or the part would keep
    // its last colour.
    EXPECT_EQ(Emission(clipMesh), kBlack);
}

// The slot numbers used are 1 for the scope, 2 for the stock and 5 for the barrel. Recording a
// second object under the same number replaces the first, and the Show call after it rebuilds
// ShowMaterials from the new object.
TEST_F(WeponPartSelectTest, EachPartKindGlowsOnItsOwnMaterials) {
    // A scope of two children glows on the second child's materials only, both of its slots.
    SceneObject* scope = Part("scope");
    auto* lens = Drawn(scope, "lens");
    auto* body = Drawn(scope, "body", 2);
    select->InitPartGameObj(1, scope);
    select->ShowScoper();
    // The comparison covers length and order too, so an extra lens material would fail it.
    EXPECT_EQ(select->ShowMaterials, (Materials{body->materials()[0], body->materials()[1]}));
    EXPECT_FALSE(Glows(lens));

    // A scope of one child takes the first mesh found.
    SceneObject* single = Part("single");
    auto* only = Drawn(single, "only", 2);
    select->InitPartGameObj(1, single);
    select->ShowScoper();
    EXPECT_EQ(select->ShowMaterials, (Materials{only->materials()[0], only->materials()[1]}));

    // A stock without plain meshes glows on its skinned ones, every one of them.
    SceneObject* stock = Part("stock");
    auto* skinA = Drawn<engine::SkinnedMeshRenderer>(stock, "skinA");
    auto* skinB = Drawn<engine::SkinnedMeshRenderer>(stock, "skinB");
    select->InitPartGameObj(2, stock);
    select->ShowStock();
    // The materials come in the order of the children, skinA before skinB.
    EXPECT_EQ(select->ShowMaterials, (Materials{skinA->materials()[0], skinB->materials()[0]}));
    EXPECT_TRUE(Glows(skinA) && Glows(skinB));

    // With a plain mesh beside them, the skinned ones stay out.
    SceneObject* mixed = Part("mixed");
    auto* plain = Drawn(mixed, "plain");
    Drawn<engine::SkinnedMeshRenderer>(mixed, "skin");
    select->InitPartGameObj(2, mixed);
    select->ShowStock();
    EXPECT_EQ(select->ShowMaterials, Materials{plain->materials()[0]});

    // Any other part: the first slot of its first mesh.
    SceneObject* barrel = Part("barrel");
    auto* first = Drawn(barrel, "first", 2);
    Drawn(barrel, "second");
    select->InitPartGameObj(5, barrel);
    select->ShowBarrel();
    // The first mesh's second slot and the whole second mesh stay out.
    EXPECT_EQ(select->ShowMaterials, Materials{first->materials()[0]});
}

TEST_F(WeponPartSelectTest, AnUnknownSlotRecordsNothingButStillRepairsTheShaders) {
    SceneObject* clip = Part("clip");
    auto* mesh = Drawn(clip, "mesh");
    select->InitPartGameObj(3, clip);
    // A foreign shader is put on the recorded clip so that the repair has something visible to
    // change.
    mesh->materials()[0]->shader = "Custom/Outline";
    SceneObject* stray = Part("stray");
    Drawn(stray, "mesh");

    // 0 belongs to no part, so the stray object must not land in any of the five fields, and the
    // clip recorded earlier must stay.
    select->InitPartGameObj(0, stray);
    for (SceneObject* part : {select->Muzzle.get(), select->Scoper.get(), select->Stock.get(), select->Barrel.get()})
        EXPECT_EQ(part, nullptr);
    EXPECT_EQ(select->Clip.get(), clip);
    // The repaired material belongs to the clip, not to the object just passed in, so the repair
    // reaches beyond the part being recorded.
    EXPECT_EQ(mesh->materials()[0]->shader, "Standard");
}

}  // namespace
