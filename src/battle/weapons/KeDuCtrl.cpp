/*
 * Draws a range scale whose labels and spacing follow the zoom slider, and finds where a given
 * range falls on it. Each Update writes the label texts first, because ShowDianPos finds its label
 * by reading those texts back. LineHeight then turns a label's graduation line into a height from
 * the screen centre, and ShowDianPos interpolates between such heights. The short marks use the
 * result directly, while a call with b false stores it in dianpos, which later Updates tween the
 * dot towards.
 */
#include "battle/weapons/KeDuCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/interface/BattleControl.h"
#include "engine/animation/Tweens.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
const bool registered_KeDuCtrl = engine::ComponentRegistry::Register<KeDuCtrl>("KeDuCtrl");

engine::Slider* ZoomSlider() {
    BattleControl* controls = BattleControl::Instance();
    return controls ? controls->FalcrestSlider.get() : nullptr;
}
}  // namespace

void KeDuCtrl::Serialize(engine::Fields& f) {
    f.RefList("KeDus", KeDus);
    f.Field("v", v);
    f.Ref("VLG", VLG);
    f.Field("_Type", _Type);
    f.Field("IsCanChange", IsCanChange);
    f.Ref("Dian", Dian);
    f.Ref("Diantrans", Diantrans);
    f.Ref("Cankao", Cankao);
    f.RefList("hitimage", hitimage);
    f.RefList("DuanKeDu", DuanKeDu);
}

void KeDuCtrl::Start() {
    // Update builds the padding from this starting inset, not from the current one, so the shift
    // does not add up over frames.
    if (VLG) top = VLG->padding().top;
    if (!Diantrans && Dian) Diantrans = Dian->gameObject()->GetComponent<engine::RectTransform>();
}

int KeDuCtrl::ZoomStep() const {
    engine::Slider* slider = ZoomSlider();
    const float q = slider ? slider->maxValue() * 0.25f : 0;
    if (q <= 0) return 0;
    return static_cast<int>(slider->value() / q);
}

int KeDuCtrl::LabelValue(size_t i) const { return 2000 - 400 * ZoomStep() + 400 * static_cast<int>(i); }

void KeDuCtrl::Update() {
    if (!IsCanChange) return;
    engine::Slider* slider = ZoomSlider();
    const float q = slider ? slider->maxValue() * 0.25f : 0;
    const int n = ZoomStep();
    canshu = q > 0 ? std::fmod(slider->value(), q) : 0;
    if (VLG) {
        engine::RectOffset pad = VLG->padding();
        if (_Type == 1) {
            // With canshu 0.125 and v 35 the inset grows by 52 (52.5 cut), while the other type
            // would set a spacing of 17.5.
            pad.top = top + static_cast<int>(canshu * v * 4 * 3);
            VLG->setSpacing(0);
        } else {
            VLG->setSpacing(canshu * v * 4);
            pad.top = top;
        }
        VLG->setPadding(pad);
    }
    for (size_t i = 0; i < KeDus.size(); ++i)
        if (KeDus[i]) KeDus[i]->setText(std::to_string(LabelValue(i)));
    for (size_t i = 0; i < DuanKeDu.size(); ++i) {
        engine::RectTransform* mark = DuanKeDu[i].get();
        if (!mark) continue;
        // Mark 0 stands at half the first label's range, and mark i halfway between labels i - 1
        // and i. At step 1 the labels start 1600, 2000, so marks 0 and 1 stand for 800 and 1800.
        const int range = i == 0 ? (2000 - 400 * n) / 2 : 1800 - 400 * n + 400 * static_cast<int>(i);
        const engine::Vector2 at = ShowDianPos(range, true);
        mark->setAnchoredPosition(at);
        mark->gameObject()->SetActive(at.y >= -370);
    }
    // A target of exactly (0, 0) counts as none.
    if (dianpos != engine::Vector2(0, 0) && Diantrans) {
        engine::Tweens::KillTarget(Diantrans.get());
        engine::Tweens::AnchorPos(Diantrans.get(), dianpos, 0.2f)->SetUpdate(true);
        const int y = static_cast<int>(dianpos.y);
        if (y != tracedDot) {
            engine::Trace::Line("battle", "drop dot " + std::to_string(y) + " (labels " +
                                              std::to_string(LabelValue(0)) + "...)");
            tracedDot = y;
        }
    }
}

int KeDuCtrl::GetNextKeDu(int distance) const {
    const int n = ZoomStep();
    for (size_t i = 0; i < KeDus.size(); ++i) {
        const int value = 2000 - 400 * n + 400 * static_cast<int>(i);
        if (value >= distance) return value;
    }
    // Past the last label the fourth label's value is used, 3200 at step 0. With four labels,
    // ShowDianPos then extends the last interval: 3400 lies at 1.5 times it.
    return 3200 - 400 * n;
}

engine::Vector2 KeDuCtrl::ThroughMainCamera(engine::Canvas* canvas, engine::Vector2 pixel) {
    // A screen element's position is its pixel; a camera-space screen puts it into the world, and
    // the main camera brings it back to a pixel.
    canvas = canvas ? canvas->rootCanvas() : nullptr;
    engine::Camera* main = engine::Camera::main();
    if (!canvas || !main || canvas->renderMode() != engine::RenderMode::ScreenSpaceCamera || !canvas->worldCamera())
        return pixel;
    return engine::Vector2(main->WorldToScreenPoint(canvas->ScreenToWorldPoint(pixel)));
}

int KeDuCtrl::LineHeight(size_t label, float k) const {
    engine::Transform* parent = KeDus[label] ? KeDus[label]->gameObject()->transform().parent() : nullptr;
    engine::Transform* line = parent && !parent->children().empty() ? &parent->children().front()->transform() : nullptr;
    if (!line || k == 0) return 0;
    const engine::Vector3 at = line->position();
    auto* canvas = line->gameObject()->GetComponentInParent<engine::Canvas>();
    const float lineY = ThroughMainCamera(canvas, {at.x, at.y}).y / k;
    // A line at or behind the camera has no screen height.
    if (!std::isfinite(lineY)) return 0;
    // The clamp comes first because casting a float outside int's range is undefined. With k 1.5
    // and Cankao at 360, a line at pixel 300 gives 200 - 360 = -160, below the centre.
    return static_cast<int>(std::clamp(lineY, -1e6f, 1e6f)) -
           std::abs(static_cast<int>(Cankao ? Cankao->anchoredPosition().y : 0));
}

engine::Vector2 KeDuCtrl::ShowDianPos(int distance, bool b) {
    const int a = GetNextKeDu(distance);
    const float cankao = Cankao ? Cankao->anchoredPosition().y : 0;
    // Screen pixels per canvas unit; a content test keeps Cankao's height above 0.
    const float k = std::abs(static_cast<float>(engine::Device::ScreenHeight() / 2) / cankao);
    int y = 0;
    for (size_t i = 0; i < KeDus.size(); ++i) {
        if (!KeDus[i] || std::atoi(KeDus[i]->text().c_str()) != a) continue;
        const int h = LineHeight(i, k);
        if (i == 0) {
            y = static_cast<int>(static_cast<float>(distance) / a * h);
        } else {
            const int prev = LineHeight(i - 1, k);
            // For 2100 between labels 2000 at -200 and 2400 at -280, the share is 100 / 400, so y
            // is -220.
            y = prev + static_cast<int>((distance - a + 400) / 400.0f * (h - prev));
        }
        break;
    }
    if (b) {
        const float x = !DuanKeDu.empty() && DuanKeDu[0] ? DuanKeDu[0]->anchoredPosition().x : 0;
        return {x, static_cast<float>(y)};
    }
    const float x = Diantrans ? Diantrans->anchoredPosition().x : 0;
    // The dot's target never rises above the centre, but the returned height is not capped.
    dianpos = {x, static_cast<float>(std::min(y, 0))};
    return {x, static_cast<float>(y)};
}

void KeDuCtrl::ChangeColor(bool value) {
    if (!Dian) return;
    engine::Color c = Dian->color();
    if (value) Dian->setColor({0, 1, 0, c.a});
    else if (c.r != 1 || c.g != 0 || c.b != 0) Dian->setColor({1, 0, 0, c.a});
}

void KeDuCtrl::OnDisable() {
    for (auto& image : hitimage) {
        engine::SceneObject* obj = image.get();
        if (!obj) continue;
        // The tween goes first, or it could move the object again after the reset.
        engine::Tweens::KillTarget(obj);
        obj->transform().setLocalPosition({0, 0, 0});
    }
}
