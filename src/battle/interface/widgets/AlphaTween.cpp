/*
 * Starts the same cross-fade on up to two images and keeps its own clock beside it. The images
 * carry out the fade; Update only counts game time and clears isInTween once the duration has
 * passed.
 */
#include "battle/interface/widgets/AlphaTween.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace {
const bool registered_AlphaTween = engine::ComponentRegistry::Register<AlphaTween>("AlphaTween");

void Fade_AlphaTween(engine::Image* img, float src, float dst, float dur) {
    if (!img) return;
    // The start alpha goes in first, because the cross-fade runs from the alpha the image has at
    // that moment.
    img->setCanvasRendererAlpha(src);
    img->CrossFadeAlpha(dst, dur, false);
}
}  // namespace

void AlphaTween::FadeTo(float src, float dst, float dur) {
    isInTween = true;
    dstAlpha = dst;
    duration = dur;
    // Back to zero, so a fade that replaces a running one is counted over its full length.
    currDuration = 0;
    Fade_AlphaTween(image.get(), src, dst, dur);
    Fade_AlphaTween(image2.get(), src, dst, dur);
}

void AlphaTween::SetAlpha(float alpha) {
    // An immediate cross-fade also ends a running one, so the value holds.
    if (auto* img = image.get()) img->CrossFadeAlpha(alpha, 0, false), img->setCanvasRendererAlpha(alpha);
    if (auto* img = image2.get()) img->CrossFadeAlpha(alpha, 0, false), img->setCanvasRendererAlpha(alpha);
}

float AlphaTween::Alpha() const {
    auto* img = image.get();
    return img ? img->canvasRendererAlpha() : 0;
}

void AlphaTween::Update() {
    if (!isInTween) return;
    currDuration += engine::Time::deltaTime();
    // A duration of 0 therefore ends at the next Update, not inside FadeTo.
    if (currDuration >= duration) isInTween = false;
}

void AlphaTween::Serialize(engine::Fields& fields) {
    fields.Ref("image", image);
    fields.Ref("image2", image2);
    fields.Field("duration", duration);
}
