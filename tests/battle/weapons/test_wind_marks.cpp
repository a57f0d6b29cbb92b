// The scope's wind scale: the labels by zoom band, one side's marks and labels scaled by the
// interpolated band table, and the aim mark pushed by the stage's wind on its own side only.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleFixture.h"
#include "battle/stage/SectionManager.h"
#include "battle/weapons/WindCtrl.h"
#include "battle/weapons/WindMarkCtrl.h"
#include "data/records/StageRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Names matter here: the tests look up "WindValue" and "WindValue/TextValue" by path from the
// root.
engine::SceneObject* Child_WindMarks(engine::SceneObject* parent, const std::string& name) {
    auto* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(&parent->transform(), false);
    return obj;
}

// One side: "Marks" 300 units wide, four labels, six marks and the aim mark at rest at x 10.
struct Side {
    engine::SceneObject* root = nullptr;
    WindMarkCtrl* ctrl = nullptr;
    Side(const std::string& name, bool left) {
        root = engine::SceneObject::Create(name);
        // The root stays inactive while it is put together; each test activates it once the marks,
        // labels and aim mark are assigned and the stage's wind is set.
        root->SetActive(false);
        ctrl = root->AddComponent<WindMarkCtrl>();
        ctrl->isNegative = left;
        engine::SceneObject* marks = Child_WindMarks(root, "Marks");
        // The width of 300 is the divisor in the expected scale, and also the limit past which a
        // mark is hidden.
        engine::RectTransform::Ensure(marks)->setSizeDelta({300, 20});
        engine::SceneObject* panel = Child_WindMarks(root, "WindValue");
        Child_WindMarks(panel, "TextValue")->AddComponent<engine::Text>();
        for (int i = 0; i < 4; ++i)
            ctrl->mMarkValue.emplace_back(Child_WindMarks(marks, "Label")->AddComponent<engine::Text>());
        for (int i = 0; i < 6; ++i)
            ctrl->mMark.emplace_back(engine::RectTransform::Ensure(Child_WindMarks(marks, "Mark")));
        auto* aim = engine::RectTransform::Ensure(Child_WindMarks(root, "Aim"));
        // The rest position is the base for the wind's push: the expected aim is 10 plus the shift
        // on the wind's side, and plain 10 on the other.
        aim->setAnchoredPosition({10, 5});
        ctrl->mAimMark = aim;
    }
    std::string Label(int i) const { return ctrl->mMarkValue[i]->text(); }
    engine::RectTransform* Mark(int i) const { return ctrl->mMark[i].get(); }
};

// Puts a stage with a wind of 50 behind the section manager, which is where the controls find it.
class WindMarksTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        battletest::BattleTest::SetUp();
        level.wind_direction = 50;
        // The manager gets a pointer to this fixture's own member, so TearDown must clear it
        // before the fixture is destroyed, or the singleton would keep a dangling pointer.
        SectionManager::Instance().stageLevel = &level;
    }
    void TearDown() override {
        SectionManager::Instance().stageLevel = nullptr;
        battletest::BattleTest::TearDown();
    }
    Wexlo::StageLevel level;
};

TEST_F(WindMarksTest, TheBandTableInterpolatesTheStepAndTheLabelsStepByZoom) {
    Side right("WindRight", false);
    right.root->SetActive(true);
    struct Case {
        float zoom, perStep;
        int labelStep;
    };
    // The expected scale is units per step times 3.5 over the panel width. Zoom 1 lies a third of
    // the way from 200 to 100, giving 166.67 and a scale of 1.944; zoom 4 gives 90 and 1.05. The
    // label step is not interpolated: it stays 100 at zoom 4, and is 0 at 21 and 40 while the
    // scale holds at 20.
    for (const Case& c : {Case{1, 200 + (1.0f / 3) * -100, 200}, Case{3, 100, 100}, Case{4, 90, 100},
                          Case{16, 20, 20}, Case{21, 20, 0}, Case{40, 20, 0}}) {
        SCOPED_TRACE(c.zoom);
        EXPECT_NEAR(right.ctrl->UnitsPerCanvasUnit(c.zoom), c.perStep * 3.5f / 300, 1e-4f);
        EXPECT_EQ(WindCtrl::WindStep(c.zoom), c.labelStep);
    }
}

// Both sides see the same wind of 50, which is positive and so belongs to the right side; the left
// side must still draw its scale, negated.
TEST_F(WindMarksTest, EachSideLabelsAndSpacesItsMarksAndOnlyTheWindsSidePushesItsAimMark) {
    Side right("WindRight", false), left("WindLeft", true);
    right.root->SetActive(true);
    left.root->SetActive(true);
    // One frame after activation lets the controls lay out their marks and labels before they are
    // read.
    engine::Engine::Frame();
    // Zoom 1: 200 a label, the scale at 166.67 units a step; a mark every 100 units.
    const float u = (200 - 100.0f / 3) * 3.5f / 300;
    // Label i shows (i + 1) times the step of 200, so index 3 reads 800, and the left side's index
    // 1 reads -400.
    EXPECT_EQ(right.Label(0), "200");
    EXPECT_EQ(right.Label(3), "800");
    EXPECT_EQ(left.Label(1), "-400");
    // The first mark stands for 100 units: 100 / 1.944 is 51.43 canvas units, to the right on one
    // side and to the left on the other.
    EXPECT_NEAR(right.Mark(0)->anchoredPosition().x, 100 / u, 1e-3f);
    EXPECT_NEAR(left.Mark(0)->anchoredPosition().x, -100 / u, 1e-3f);
    EXPECT_TRUE(right.Mark(4)->gameObject()->activeSelf());  // 500 units: 257 canvas units
    EXPECT_FALSE(right.Mark(5)->gameObject()->activeSelf());  // 600 units: past the 300 of the panel
    // A wind of 50 is 50 / 1.944 or 25.71 canvas units, which moves the aim mark from 10 to 35.71.
    EXPECT_NEAR(right.ctrl->GetWindAffectAimX(), 10 + 50 / u, 1e-3f);
    EXPECT_FLOAT_EQ(left.ctrl->GetWindAffectAimX(), 10);
    EXPECT_TRUE(right.root->transform().Find("WindValue")->gameObject()->activeSelf());
    EXPECT_FALSE(left.root->transform().Find("WindValue")->gameObject()->activeSelf());
    EXPECT_EQ(right.root->transform().Find("WindValue/TextValue")->gameObject()->GetComponent<engine::Text>()->text(), "50");
}

TEST_F(WindMarksTest, NoWindHidesBothSides) {
    // Must be set before the side is activated, since the check follows activation with no frame
    // in between.
    level.wind_direction = 0;
    Side right("WindRight", false);
    right.root->SetActive(true);
    // The control switches off its own root, the same object the test has just switched on.
    EXPECT_FALSE(right.root->activeSelf());
}

}  // namespace
