/*
 * Passes name, level, icon and colour on to the text and image references bound in Serialize; a
 * setter whose reference is unset leaves that label unchanged.
 */
#include "battle/actors/markers/BotNameAndLevel.h"

#include "core/Util.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_BotNameAndLevel =
    engine::ComponentRegistry::Register<BotNameAndLevel>("BotNameAndLevel");
}

void BotNameAndLevel::Serialize(engine::Fields& f) {
    f.Ref("botName", botName);
    f.Ref("level", level);
    f.Ref("icon", icon);
}

void BotNameAndLevel::SetName(const std::string& text) {
    if (auto* t = botName.get()) t->setText(text);
}

void BotNameAndLevel::SetLevel(const std::string& text) {
    if (auto* t = level.get()) t->setText(text);
}

void BotNameAndLevel::SetIcon(const std::string& name) {
    auto sprite = engine::Resources::Load<engine::Sprite>("Textures/Common/" + name);
    if (!sprite) return;
    if (auto* i = icon.get()) i->setSprite(sprite);
}

void BotNameAndLevel::SetColor(const std::string& colour) {
    // An empty string gives opaque white, and Util::Parse is called just for other strings. The
    // one colour goes to both texts, while the icon keeps its own.
    const engine::Color c = colour.empty() ? engine::Color{1, 1, 1, 1} : Util::Parse(colour);
    if (auto* t = botName.get()) t->setColor(c);
    if (auto* t = level.get()) t->setColor(c);
}
