/*
 * Counts a text up inside a coroutine that writes one value per frame.
 */
#include "ui/widgets/TextValueCtrl.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_TextValueCtrl = engine::ComponentRegistry::Register<TextValueCtrl>("TextValueCtrl");
}

engine::Routine TextValueCtrl::StartChange(int32_t a) {
    // 1055 moves by 10 a frame, and the last step is cut to end on 1055 exactly; 40 moves by 1 and
    // takes 40 frames.
    const int32_t step = a < 100 ? 1 : a / 100;
    int32_t b = 0;
    while (b < a) {
        b = std::min(a, b + step);
        if (_text) _text->setText(info + std::to_string(b));
        co_await engine::WaitEndOfFrame();
    }
}

void TextValueCtrl::Serialize(engine::Fields& f) {
    f.Ref("_text", _text);
    f.Field("info", info);
}
