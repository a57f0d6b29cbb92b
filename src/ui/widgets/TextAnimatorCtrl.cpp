/*
 * Enabling looks up the image and starts an endless coroutine that swaps its sprite; disabling
 * stops that coroutine through the stored handle.
 */
#include "ui/widgets/TextAnimatorCtrl.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_TextAnimatorCtrl =
    engine::ComponentRegistry::Register<TextAnimatorCtrl>("TextAnimatorCtrl");
}

void TextAnimatorCtrl::OnEnable() {
    image = GetComponent<engine::Image>();
    _running = StartCoroutine(StartAni());
}

void TextAnimatorCtrl::OnDisable() {
    // Each enabling starts again from the first frame.
    StopCoroutine(_running);
}

engine::Routine TextAnimatorCtrl::StartAni() {
    while (true) {
        for (const auto& sprite : sprites) {
            if (image) image->setSprite(sprite);
            co_await engine::WaitSeconds(Speed);
        }
        // With an empty sprite list this is the loop's one suspension point; without it the
        // coroutine would never hand control back.
        co_await engine::WaitSeconds(WaiteTime);
    }
}

void TextAnimatorCtrl::Serialize(engine::Fields& f) {
    std::vector<std::string> paths;
    // A missing sprite still writes an entry, so the other frames keep their positions.
    for (const auto& s : sprites) paths.push_back(s ? s->path() : "");
    f.Field("sprites", paths);
    if (f.reading()) {
        sprites.clear();
        for (const auto& p : paths) sprites.push_back(engine::Resources::Load<engine::Sprite>(p));
    }
    f.Field("Speed", Speed);
    f.Field("WaiteTime", WaiteTime);
}
