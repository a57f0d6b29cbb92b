/*
 * Opens the gift's pop-up on a tap and fades the widget by a coroutine that moves the group's
 * opacity a little each frame. FadeIn and FadeOut differ only in the starting opacity and the
 * direction they hand to StartFade.
 */
#include "store/topup/TopupGiftWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_TopupGiftWidget =
    engine::ComponentRegistry::Register<TopupGiftWidget>("TopupGiftWidget");
}  // namespace

TopupGiftWidget::TopupGiftWidget() {
    RegisterMethod("OnClickGo", [this] { OnClickGo(); });
    RegisterMethod("FadeIn", [this] { FadeIn(); });
    RegisterMethod("FadeOut", [this] { FadeOut(); });
}

void TopupGiftWidget::OnClickGo() {
    PageManager::Instance().PopPage("TopupGiftPopPage", Options{});
}

void TopupGiftWidget::FadeIn() {
    if (group) group->setAlpha(0);
    StartFade(1);
}

void TopupGiftWidget::FadeOut() {
    StartFade(-1);
}

void TopupGiftWidget::StartFade(float direction) {
    // One fade at a time: a new one takes over from where the opacity stands.
    StopCoroutine(fade_);
    fade_ = StartCoroutine(Fade(direction));
}

engine::Routine TopupGiftWidget::Fade(float direction) {
    // The group is tested again after each frame's wait. With _time at 0.4 and frames of 0.02
    // seconds a step is 0.05, so a full fade takes about 20 frames.
    while (group && (direction > 0 ? group->alpha() < 1 : group->alpha() > 0)) {
        group->setAlpha(group->alpha() + direction * engine::Time::deltaTime() / _time);
        co_await engine::NextFrame();
    }
}

void TopupGiftWidget::Serialize(engine::Fields& fields) {
    fields.Ref("imgBg", imgBg);
    fields.Ref("lbText", lbText);
    fields.Ref("group", group);
    fields.Field("_time", _time);
}
