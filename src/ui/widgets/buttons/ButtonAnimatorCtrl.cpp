/*
 * Start records the resting scale and alpha, then Pulse runs a scale tween and an alpha tween side
 * by side, each out to its peak and back. The end of the alpha's return calls Pulse again, so a
 * button without an Image swells once and then rests.
 */
#include "ui/widgets/buttons/ButtonAnimatorCtrl.h"

#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"

namespace {
const bool registered_ButtonAnimatorCtrl =
    engine::ComponentRegistry::Register<ButtonAnimatorCtrl>("ButtonAnimatorCtrl");
}

void ButtonAnimatorCtrl::Start() {
    // Must be recorded before the first Pulse, which scales from this value and not from the
    // current one. With a start scale of 1 and MaxScalc 1.2, each peak is 1.2 and the size does
    // not creep up to 1.44.
    curscalc = transform().localScale();
    if (auto* image = GetComponent<engine::Image>()) curalpha = image->alpha();
    Pulse();
}

void ButtonAnimatorCtrl::Pulse() {
    engine::Ref<ButtonAnimatorCtrl> self(this);
    engine::Tweens::Scale(transform(), curscalc * MaxScalc, _Time)->OnComplete([self] {
        if (self) engine::Tweens::Scale(self->transform(), self->curscalc, self->_Time);
    });
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) return;
    engine::Ref<engine::Image> img(image);
    // The fade's return leg restarts the cycle, so the two motions stay in step.
    engine::Tweens::Fade(image, Alpha, _Time)->OnComplete([self, img] {
        if (!self || !img) return;
        engine::Tweens::Fade(img.get(), self->curalpha, self->_Time)->OnComplete([self] {
            if (self) self->Pulse();
        });
    });
}

void ButtonAnimatorCtrl::Serialize(engine::Fields& f) {
    f.Field("MaxScalc", MaxScalc);
    f.Field("_Time", _Time);
    f.Field("Alpha", Alpha);
}
