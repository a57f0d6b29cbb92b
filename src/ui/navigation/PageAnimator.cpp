/*
 * Runs a two-stage fade over a panel's images and texts. Play hides them, starts the background
 * fades together, and hangs the icon and text fades on the completion of the first one. Start
 * gives the first run, and the flag b lets OnEnable repeat it later.
 */
#include "ui/navigation/PageAnimator.h"

#include <algorithm>

#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_PageAnimator = engine::ComponentRegistry::Register<PageAnimator>("PageAnimator");

constexpr float kBackgroundAlpha = 0.95f;

// Frames that stay visible while the backgrounds come in.
bool KeepsVisible(const engine::Image& image) {
    const std::string& name = image.gameObject()->name();
    return name == "dikuang1" || name == "dikuang2";
}
}  // namespace

std::vector<engine::Ref<engine::Image>> PageAnimator::getimage(
    const std::vector<engine::Ref<engine::Image>>& images,
    const std::vector<engine::Ref<engine::Image>>& excluded) {
    std::vector<engine::Ref<engine::Image>> out;
    for (const auto& image : images)
        if (std::find(excluded.begin(), excluded.end(), image) == excluded.end()) out.push_back(image);
    return out;
}

void PageAnimator::Start() {
    Play();
}

void PageAnimator::OnEnable() {
    // On the first enable b is still false, so the entrance is left to Start and does not run
    // twice.
    if (b) Play();
}

void PageAnimator::Play() {
    for (auto& image : bg)
        if (image) image->setAlpha(0);

    // Both lists are rebuilt from the children on each run, replacing whatever the template or the
    // last run put there.
    infoicon.clear();
    infotext.clear();
    for (auto* image : gameObject()->GetComponentsInChildren<engine::Image>(false))
        infoicon.emplace_back(image);
    for (auto* text : gameObject()->GetComponentsInChildren<engine::Text>(false)) infotext.emplace_back(text);
    for (auto& image : infoicon)
        if (!KeepsVisible(*image)) image->setAlpha(0);
    for (auto& text : infotext) text->setAlpha(0);

    bool first = true;
    engine::Ref<PageAnimator> self = this;
    for (auto& image : bg) {
        if (!image) continue;
        engine::TweenPtr fade = engine::Tweens::Fade(image.get(), kBackgroundAlpha, time);
        // Every live background gets its fade, but only the first carries the completion. The
        // icons and texts therefore need at least one live image in bg to appear.
        if (!first) continue;
        first = false;
        // The second stage waits for the first background only.
        fade->OnComplete([self] {
            if (!self) return;
            // The child search also picked up backgrounds inside the panel. Taking them out keeps
            // them at 0.95; otherwise this stage would fade them on to 1.
            self->infoicon = getimage(self->infoicon, self->bg);
            for (auto& icon : self->infoicon)
                if (icon) engine::Tweens::Fade(icon.get(), 1, self->time);
            for (auto& text : self->infotext)
                if (text) engine::Tweens::Fade(text.get(), 1, self->time);
        });
    }
    b = true;
}

void PageAnimator::Serialize(engine::Fields& fields) {
    fields.RefList("bg", bg);
    fields.RefList("infoicon", infoicon);
    fields.RefList("infotext", infotext);
    fields.Field("time", time);
}
