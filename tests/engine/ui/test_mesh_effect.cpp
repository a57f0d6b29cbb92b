// Mesh effects: the quad an element is drawn with and the effects that rewrite it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Halves the alpha of every vertex.
struct Fade : BaseMeshEffect {
    // PopulateUIVertex fills a local copy, so the change is lost unless SetUIVertex writes it
    // back. The halving is integer division: 255 becomes 127.
    void ModifyMesh(VertexHelper& vh) override {
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            UIVertex v;
            vh.PopulateUIVertex(v, i);
            v.color.a /= 2;
            vh.SetUIVertex(v, i);
        }
    }
};

}  // namespace

TEST(MeshEffectTest, TheQuadFollowsTheRectangleAndActiveEffectsRewriteIt) {
    Log::SetEcho(false);
    auto* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* obj = SceneObject::Create("Icon", canvas);
    auto* rect = RectTransform::Ensure(obj);
    rect->setSizeDelta({100, 40});
    // With the pivot in the corner the rectangle starts at the origin, so vertex 0 is (0, 0) and
    // the opposite vertex 2 is the full size, (100, 40).
    rect->setPivot({0, 0});
    auto* image = obj->AddComponent<Image>();
    image->setColor({1, 0.5f, 0, 1});

    VertexHelper plain = BaseMeshEffect::BuildMesh(*image);
    ASSERT_EQ(plain.currentVertCount(), 4);
    EXPECT_EQ(plain.vertices()[0].position, Vector3(0, 0, 0));
    EXPECT_EQ(plain.vertices()[2].position, Vector3(100, 40, 0));
    // The colour conversion rounds: 0.5 * 255 = 127.5 becomes 128, while the blend further down
    // gives 127.
    EXPECT_EQ(plain.vertices()[1].color, (Color32{255, 128, 0, 255}));

    auto* fade = obj->AddComponent<Fade>();
    EXPECT_EQ(BaseMeshEffect::BuildMesh(*image).vertices()[3].color.a, 127);
    EXPECT_EQ(fade->graphic(), image);
    fade->setEnabled(false);
    // Full alpha again shows that each build starts from a fresh quad and skips a disabled effect.
    EXPECT_EQ(BaseMeshEffect::BuildMesh(*image).vertices()[3].color.a, 255);

    // The 8-bit blend drops fractions and clamps its factor.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), (Color32{127, 127, 127, 127}));
    // A factor of 2 counts as 1 and gives 20; unclamped it would give 30.
    EXPECT_EQ(Color32::Lerp({10, 10, 10, 10}, {20, 20, 20, 20}, 2), (Color32{20, 20, 20, 20}));
}
