/*
 * Turns the current zoom into a ratio of wind units to canvas units and lays out one side's
 * labels, marks and aim mark with it. Awake finds the child widgets, OnEnable shows the stage's
 * wind or hides the whole object when there is none, and Update redoes the layout from the zoom.
 * The sign from isNegative goes into the ratio, so positions on the left come out below zero
 * without separate code.
 */
#include "battle/weapons/WindMarkCtrl.h"

#include <cmath>
#include <string>

#include "battle/interface/BattleControl.h"
#include "battle/stage/SectionManager.h"
#include "data/records/StageRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
const bool registered_WindMarkCtrl = engine::ComponentRegistry::Register<WindMarkCtrl>("WindMarkCtrl");

float StageWind() {
    const Wexlo::StageLevel* level = SectionManager::Instance().stageLevel;
    return level ? level->wind_direction : 0;
}

float Zoom() {
    BattleControl* controls = BattleControl::Instance();
    return controls ? controls->_CurrentBl : 1;
}

void Shown_WindMarkCtrl(engine::SceneObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

void WindMarkCtrl::Serialize(engine::Fields& f) {
    f.RefList("mMark", mMark);
    f.RefList("mMarkValue", mMarkValue);
    f.Field("isNegative", isNegative);
    f.Ref("mAimMark", mAimMark);
}

void WindMarkCtrl::Awake() {
    engine::Transform& t = transform();
    if (engine::Transform* marks = t.Find("Marks")) mMarkPanel = marks->gameObject()->GetComponent<engine::RectTransform>();
    if (engine::Transform* panel = t.Find("WindValue")) {
        mWindPanle = panel->gameObject();
        if (engine::Transform* value = panel->Find("TextValue"))
            mWindValue = value->gameObject()->GetComponent<engine::Text>();
    }
    // The rest position is taken before Update first moves the mark. Each push is added to this x,
    // not to the current one, so pushes don't pile up.
    if (engine::RectTransform* aim = mAimMark.get()) mAimMarkPosOrignal = aim->anchoredPosition();
}

void WindMarkCtrl::OnEnable() {
    const float wind = StageWind();
    if (engine::Text* value = mWindValue.get()) value->setText(engine::Format::General(wind));
    Shown_WindMarkCtrl(mWindPanle.get(), isNegative ? wind < 0 : wind > 0);
    if (wind == 0) gameObject()->SetActive(false);
}

float WindMarkCtrl::MarksWidth() const {
    const engine::RectTransform* panel = mMarkPanel.get();
    return panel ? panel->rect().width : 0;
}

// Blends the wind per label step between the two bands around z. Zoom 4 lies between {3, 100} and
// {5, 80}, so w is 90 while lowerStep gets 100; with 4 labels on a panel 350 wide the result is 90
// * 3.5 / 350 = 0.9, or -0.9 on the left. From zoom 16 up both indexes stay on the last band,
// which skips the blend and its zero span. A panel without width gives 0, so callers test for it
// before they divide.
float WindMarkCtrl::UnitsPerCanvasUnit(float z, float* lowerStep) const {
    size_t upper = config.size() - 1, lower = upper;
    for (size_t i = 0; i < config.size(); ++i) {
        if (config[i][INDEX_SCALE] > z) {
            upper = i;
            lower = i > 0 ? i - 1 : 0;
            break;
        }
    }
    const float low = config[lower][INDEX_WIND];
    float w = low;
    if (lower != upper) {
        const float span = config[upper][INDEX_SCALE] - config[lower][INDEX_SCALE];
        w = low + (z - config[lower][INDEX_SCALE]) / span * (config[upper][INDEX_WIND] - low);
    }
    const float sign = isNegative ? -1.0f : 1.0f;
    if (lowerStep) *lowerStep = low;
    const float width = MarksWidth();
    const float labels = static_cast<float>(mMarkValue.size());
    // The panel spans half a step more than the labels.
    return width != 0 ? sign * w * (labels - 1 + 0.5f) / width : 0;
}

void WindMarkCtrl::Update() {
    float step = 0;
    const float u = UnitsPerCanvasUnit(Zoom(), &step);
    for (size_t i = 0; i < mMarkValue.size(); ++i)
        if (mMarkValue[i])
            mMarkValue[i]->setText(engine::Format::General((isNegative ? -step : step) * static_cast<float>(i + 1)));
    const float width = MarksWidth();
    for (size_t j = 0; j < mMark.size(); ++j) {
        engine::RectTransform* mark = mMark[j].get();
        if (!mark) continue;
        // With step 100 and u 0.9 the first mark sits at 50 / 0.9, about 55.6. When u is 0 for
        // lack of width, x is 0 and the width test below hides the mark.
        const float x = u != 0 ? step * 0.5f * static_cast<float>(j + 1) / u : 0;
        mark->setAnchoredPosition({x, mark->anchoredPosition().y});
        mark->gameObject()->SetActive(std::abs(x) < width);
    }
    const float wind = StageWind();
    engine::RectTransform* aim = mAimMark.get();
    // Wind towards the other side leaves the mark and mWindOffset as they were.
    if (!aim || u == 0 || !(isNegative ? wind < 0 : wind > 0)) return;
    mWindOffset = std::abs(wind) / u;
    aim->setAnchoredPosition({mAimMarkPosOrignal.x + mWindOffset, aim->anchoredPosition().y});
}

float WindMarkCtrl::GetWindAffectAimX() const { return mAimMarkPosOrignal.x + mWindOffset; }
