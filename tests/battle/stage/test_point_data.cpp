// Level point layout records: a point's placement, collider and scripts as text, and back.
#include <gtest/gtest.h>

#include "battle/stage/PointData.h"
#include "battle/stage/events/AutoDoorTimer.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace {

// 0.125 and -0.125 are exact in binary and so are true ties. They must go to 0.13 and -0.13, where
// rounding half to even would give 0.12 and -0.12.
TEST(PointData, NumbersKeepTwoDecimalsRoundedHalfAwayFromZero) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{1.234f, "1.23"}, {-2, "-2.00"}, {3.146f, "3.15"}, {0.125f, "0.13"}, {-0.125f, "-0.13"}, {0.5f, "0.50"}};
    for (const auto& c : cases) EXPECT_EQ(PointData::Format(c.value), c.text) << c.value;
}

TEST(PointData, APointComesBackWithOnlyItsHeadingItsColliderAndItsScripts) {
    auto* parent = engine::SceneObject::Create("Points");
    auto* point = engine::SceneObject::Create("Door1", parent);
    point->setLayer(9);
    point->transform().setLocalPosition({1.234f, -2, 3.146f});
    // Only the middle angle, the heading of 90, is stored. The other two must come back as 0, and
    // the scale set below must come back as 1.
    point->transform().setLocalRotation(engine::Euler(20, 90, 10));
    point->transform().setLocalScale({2, 2, 2});
    auto* box = point->AddComponent<engine::BoxCollider>();
    box->size = {1, 2.5f, 3};
    box->isTrigger = true;
    point->AddComponent<AutoDoorTimer>();

    PointData data;
    EXPECT_TRUE(data.Encode(point));
    EXPECT_EQ(data.px + " " + data.py + " " + data.pz, "1.23 -2.00 3.15");
    // The collider record exists only if the point had a box, so it is checked before it is read.
    ASSERT_TRUE(data.collData);
    EXPECT_EQ(data.collData->sy, "2.50");
    EXPECT_EQ(data.objData->scriptName, (std::vector<std::string>{"AutoDoorTimer"}));

    // Decode builds a new object beside the original, with the same name and under the same
    // parent. All the checks below read this copy.
    engine::SceneObject* copy = data.Decode(parent);
    EXPECT_EQ(copy->name(), "Door1");
    EXPECT_EQ(copy->layer(), 9);
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    const engine::Vector3 euler = copy->transform().localEulerAngles();
    EXPECT_NEAR(euler.x, 0, 1e-3);
    EXPECT_NEAR(euler.z, 0, 1e-3);
    EXPECT_EQ(copy->transform().localScale(), engine::Vector3(1, 1, 1));
    // The position went through text with two decimals, so 3.146 comes back as 3.15 and not as it
    // was.
    EXPECT_FLOAT_EQ(copy->transform().localPosition().z, 3.15f);
    auto* copiedBox = copy->GetComponent<engine::BoxCollider>();
    ASSERT_NE(copiedBox, nullptr);
    EXPECT_TRUE(copiedBox->isTrigger);
    EXPECT_FLOAT_EQ(copiedBox->size.y, 2.5f);
    EXPECT_NE(copy->GetComponent<AutoDoorTimer>(), nullptr);
}

TEST(PointData, WithoutABoxNoColliderAndUnknownScriptsAddNothing) {
    auto* point = engine::SceneObject::Create("Mark");
    PointData data;
    // A point without components still gets its objData, which the next lines write to, but no
    // collider record.
    data.Encode(point);
    EXPECT_FALSE(data.collData);
    data.objData->scriptName = {"NoSuchScript"};
    engine::SceneObject* copy = data.Decode(nullptr);
    EXPECT_EQ(copy->GetComponent<engine::Collider>(), nullptr);
    // The unknown script name is passed over without stopping the decoding, and the copy is still
    // created.
    EXPECT_TRUE(copy->components().empty());
}

}  // namespace
