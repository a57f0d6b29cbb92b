/*
 * Init stores a value and schedules OpenText, which activates the object and writes the text. Open
 * instead passes the value to an inactive instance of the shared list, whose own Init runs the
 * same path. Descoryobj deactivates the object again, which is what makes it available to a later
 * Open.
 */
#include "ui/widgets/TextPower.h"

#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace {
const bool registered_TextPower = engine::ComponentRegistry::Register<TextPower>("TextPower");
}

TextPower::TextPower() {
    // Init's delayed call uses this string, so both must change together.
    RegisterMethod("OpenText", [this] { OpenText(); });
    RegisterMethod("Descoryobj", [this] { Descoryobj(); });
}

void TextPower::Start() {
    v3 = transform().localPosition();
}

void TextPower::Init(float value) {
    v = value;
    Invoke("OpenText", time);
}

void TextPower::OpenText() {
    gameObject()->SetActive(true);
    if (auto* text = GetComponent<engine::Text>())
        text->setText(Wexlo::Localization::GetText("mp5") + "+" + engine::Format::General(v));
}

void TextPower::Open(float value) {
    v = value;
    OpenText1();
}

void TextPower::OpenText1() {
    for (auto& other : _text) {
        if (!other || other->gameObject()->activeSelf()) continue;
        // Being active marks the instance as taken, so the next Open skips it.
        other->gameObject()->SetActive(true);
        other->Init(v);
        return;
    }
}

void TextPower::Descoryobj() {
    gameObject()->SetActive(false);
    if (auto* text = GetComponent<engine::Text>()) text->setText("");
    transform().setLocalPosition(v3);
    transform().setLocalScale({1, 1, 1});
}

void TextPower::Serialize(engine::Fields& f) {
    f.Field("time", time);
}
