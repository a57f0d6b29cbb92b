// Renderer materials (shared, per-instance copies, slots from a template) and material state.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/media/LensFlare.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/Projector.h"
#include "engine/media/Renderer.h"

using namespace engine;

namespace {

// Checks that renderers, materials, lines, flares and projectors take their state from JSON
// templates, and that later changes stay with the instance or copy they belong to. Each test
// registers what it needs under a path, builds objects through Templates::Load and Instantiate,
// and compares fields or pointers. Materials have to be registered before the template that names
// them by path is instantiated. The tests use different template paths, so none depends on what
// another one registered.
std::shared_ptr<Material> Registered(const std::string& path, float noise) {
    auto m = std::make_shared<Material>(path);
    m->shader = "Custom/Outline";
    m->SetFloat("_Noise", noise);
    Resources::Register(path, m);
    // Hands back what the loader gives for the path, so the pointer comparisons below are made
    // against the object a template slot resolves to.
    return Resources::Load<Material>(path);
}

}  // namespace

TEST(RendererTest, PerInstanceAccessCopiesEachSlotOnceAndLeavesTheSharedMaterialAlone) {
    Log::SetEcho(false);
    auto body = Registered("Materials/body", 1.0f);
    auto glass = Registered("Materials/glass", 2.0f);
    Templates::Register("Guns/skinned", nlohmann::json::parse(R"({"name": "gun", "components": [
        {"type": "SkinnedMeshRenderer", "fields": {"materials": ["Materials/body", "Materials/glass"],
                                                    "sortingOrder": 3}}]})"));
    // Two instances of one template start out on the same material objects; b shows whether a
    // change made through a leaks out.
    SceneObject* a = Instantiate(Templates::Load("Guns/skinned"));
    SceneObject* b = Instantiate(Templates::Load("Guns/skinned"));
    // The template only has a SkinnedMeshRenderer, so this lookup also shows that a component is
    // found by its base type.
    auto* ra = a->GetComponent<Renderer>();
    auto* rb = b->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(ra && rb);
    EXPECT_EQ(ra->sortingOrder, 3);
    ASSERT_EQ(ra->sharedMaterials().size(), 2u);
    EXPECT_EQ(ra->sharedMaterials()[1], glass);
    EXPECT_EQ(rb->sharedMaterial(), body);

    // A read of the per-instance material already makes the copy; later reads give the same copy.
    auto own = ra->material();
    EXPECT_NE(own, body);
    EXPECT_EQ(ra->material(), own);
    EXPECT_EQ(own->shader, "Custom/Outline");
    EXPECT_EQ(own->path(), "Materials/body");
    own->SetFloat("_Noise", 5.0f);
    EXPECT_FLOAT_EQ(body->GetFloat("_Noise"), 1.0f);
    EXPECT_EQ(rb->sharedMaterial(), body);
    // The private copy replaces the shared material in slot 0, so sharedMaterial() returns the
    // copy from then on.
    EXPECT_EQ(ra->sharedMaterial(), own);
    EXPECT_EQ(ra->sharedMaterials()[1], glass);  // slot 1 untouched until asked for
    // Asking for the whole list copies the remaining slots too, including slot 1, which material()
    // had left on glass.
    EXPECT_NE(ra->materials()[1], glass);

    // The read, clear and assign again of the part models keeps one private copy.
    auto mine = rb->material();
    rb->setMaterial(nullptr);
    // An empty slot reads as null; no material is made up to fill it.
    EXPECT_EQ(rb->material(), nullptr);
    rb->setMaterial(mine);
    EXPECT_EQ(rb->material(), mine);
    rb->setSharedMaterial(body);  // shared again: the next instance access copies anew
    EXPECT_NE(rb->material(), body);

    // A live copy takes the shared materials by path.
    SceneObject* c = Instantiate(b);
    // Slot 0 of b holds a private copy by now, but the copy kept the path "Materials/body", which
    // leads c back to the registered material.
    EXPECT_EQ(c->GetComponent<Renderer>()->sharedMaterials()[0], body);
}

TEST(RendererTest, MaterialKeywordsAndTypedPropertiesAreRecorded) {
    Log::SetEcho(false);
    auto texture = std::make_shared<Texture>("noise");
    Resources::Register("Textures/noise", texture);
    Material m("rim");
    m.properties =
        nlohmann::json::parse(R"({"_CuOff": 0.5, "_Color": [1, 0, 0], "_MainTex": "Textures/noise"})");
    EXPECT_FLOAT_EQ(m.GetFloat("_CuOff"), 0.5f);
    // Three numbers are enough for a colour; alpha is then 1.
    EXPECT_EQ(m.GetColor("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(m.GetTexture("_MainTex"), texture);  // a name the file gives loads on request
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
    // A property of another kind reads like a missing one: _CuOff is a number, so it gives a zero
    // colour and a null texture.
    EXPECT_EQ(m.GetColor("_CuOff"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(m.GetTexture("_CuOff"), nullptr);

    m.EnableKeyword("_EMISSION");
    m.EnableKeyword("_EMISSION");
    EXPECT_EQ(m.shaderKeywords.size(), 1u);
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    auto code = std::make_shared<Texture>("made");
    m.SetTexture("_NoiseTex", code);
    m.SetColor("_Xray", Color{0, 1, 0, 0.5f});
    m.SetFloat("_Sentive", 2.0f);
    // Names are listed in the order they were set from code. Values that came with properties, and
    // keywords, are not in the list.
    EXPECT_EQ(m.writes, (std::vector<std::string>{"_NoiseTex", "_Xray", "_Sentive"}));

    // Cloned before the keyword goes off, so the checks below can tell the two keyword lists
    // apart.
    auto copy = m.Clone();
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(copy->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(copy->GetTexture("_NoiseTex"), code);
    EXPECT_EQ(copy->GetColor("_Xray"), (Color{0, 1, 0, 0.5f}));
    // The clone takes over the values but starts with an empty record of writes.
    EXPECT_TRUE(copy->writes.empty());
}

TEST(RendererTest, TextureOffsetsKeepTheirTiling) {
    Material m("belt");
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0, 0));
    // The four numbers are tiling x and y, then offset x and y: tiling (2, 3), offset (0.25, 0.5).
    m.properties = nlohmann::json::parse(R"({"_MainTex_ST": [2, 3, 0.25, 0.5]})");
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.25f, 0.5f));
    m.SetTextureOffset("_MainTex", {-1, 0.5f});
    EXPECT_EQ(m.properties["_MainTex_ST"], nlohmann::json::parse("[2, 3, -1, 0.5]"));
    m.SetTextureOffset("_NoiseTex", {0.1f, 0});
    EXPECT_EQ(m.GetTextureOffset("_NoiseTex"), Vector2(0.1f, 0));
    // The record holds the _ST property that was changed, not the texture name passed in.
    EXPECT_EQ(m.writes, (std::vector<std::string>{"_MainTex_ST", "_NoiseTex_ST"}));
}

TEST(LineRendererTest, PointsWidthsAndColoursComeFromTheTemplateAndAPointOutsideTheLineIsAMiss) {
    Log::SetEcho(false);
    Templates::Register("Effects/line", nlohmann::json::parse(R"({"name": "tracer", "components": [
        {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [0, 0, 5]], "useWorldSpace": false,
                                             "startWidth": 0.1, "endWidth": 0.02,
                                             "endColor": [1, 0.5, 0, 0]}}]})"));
    auto* line = Instantiate(Templates::Load("Effects/line"))->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 0, 5));
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_FLOAT_EQ(line->startWidth, 0.1f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.02f);
    // The template gives no startColor, so this is the default, opaque white.
    EXPECT_EQ(line->startColor, (Color{1, 1, 1, 1}));
    EXPECT_EQ(line->endColor, (Color{1, 0.5f, 0, 0}));

    line->setPositionCount(3);  // the new point starts at the origin
    EXPECT_EQ(line->GetPosition(2), Vector3(0, 0, 0));
    line->SetPosition(2, Vector3(1, 2, 3));
    EXPECT_EQ(line->GetPosition(2), Vector3(1, 2, 3));

    Log::ClearLines();
    // With three points the valid indices are 0 to 2. Index 3 adds no point and leaves one log
    // line, counted from the clear above.
    line->SetPosition(3, Vector3(9, 9, 9));
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(Log::Lines().size(), 1u);
    // Shrinking drops points from the end and keeps the first.
    line->setPositionCount(1);
    EXPECT_EQ(line->GetPositions(), std::vector<Vector3>{Vector3(0, 0, 0)});
}

// A scope's glint comes from its template switched off and dimmed, and copies keep both.
TEST(RendererTest, LensFlareBrightnessAndStateFromTheTemplate) {
    Templates::Register("Guns/glint", nlohmann::json::parse(R"({"name": "glint", "components": [
        {"type": "LensFlare", "enabled": false, "fields": {"brightness": 0.25}}]})"));
    auto* flare = Instantiate(Templates::Load("Guns/glint"))->GetComponent<LensFlare>();
    ASSERT_TRUE(flare);
    EXPECT_FLOAT_EQ(flare->brightness, 0.25f);
    EXPECT_FALSE(flare->enabled());
    // Both values now differ from the template's 0.25 and false, so the copy can only have them
    // from the live object.
    flare->brightness = 3;
    flare->setEnabled(true);
    auto* copy = Instantiate(flare->gameObject())->GetComponent<LensFlare>();
    EXPECT_FLOAT_EQ(copy->brightness, 3);
    EXPECT_TRUE(copy->enabled());
}

// A blast marker's projector takes its size from the template; the game resizes it and copies keep it.
TEST(RendererTest, ProjectorSizeFromTheTemplateAndKeptByCopies) {
    Templates::Register("Effect/marker", nlohmann::json::parse(R"({"name": "marker", "components": [
        {"type": "Projector", "fields": {"orthographic": true, "orthographicSize": 2.5}}]})"));
    auto* projector = Instantiate(Templates::Load("Effect/marker"))->GetComponent<Projector>();
    ASSERT_TRUE(projector);
    EXPECT_TRUE(projector->orthographic);
    EXPECT_FLOAT_EQ(projector->orthographicSize, 2.5f);
    // 6 instead of the template's 2.5 shows that the copy reads the live projector.
    projector->orthographicSize = 6;
    auto* copy = Instantiate(projector->gameObject())->GetComponent<Projector>();
    EXPECT_TRUE(copy->orthographic);
    EXPECT_FLOAT_EQ(copy->orthographicSize, 6);
}
