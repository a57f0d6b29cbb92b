/*
 * Listens on the event bus from Awake to OnDestroy and turns the referenced effect on or off.
 */
#include "battle/weapons/effects/RenderScreen.h"

#include "battle/weapons/effects/DeadEffect.h"
#include "core/EventDispatcher.h"
#include "engine/camera/ImageEffect.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace {
const bool registered_RenderScreen = engine::ComponentRegistry::Register<RenderScreen>("RenderScreen");
}  // namespace

void RenderScreen::Serialize(engine::Fields& f) { f.Ref("_deadEffect", _deadEffect); }

void RenderScreen::Awake() {
    EventDispatcher::RegEvent("ShowDeadEffect", engine::Handler::Of(this, &RenderScreen::OnShowDeadEffect));
}

void RenderScreen::OnDestroy() {
    // The handler must name the same object and method as in Awake for the registration to be
    // found.
    EventDispatcher::UnRegEvent("ShowDeadEffect", engine::Handler::Of(this, &RenderScreen::OnShowDeadEffect));
}

void RenderScreen::Start() {
    if (!engine::SystemInfo::supportsImageEffects()) setEnabled(false);
}

// Only the first option counts, and it must hold exactly a bool: missing options, an empty list or
// an int 1 all mean off.
MaybeOptions RenderScreen::OnShowDeadEffect(bool /*hasCallback*/, const MaybeOptions& options) {
    bool on = false;
    if (options && !options->empty())
        if (const auto* flag = std::any_cast<bool>(&options->front())) on = *flag;
    _showDeadEffect = on;
    if (_deadEffect) _deadEffect->setEnabled(on);
    engine::Trace::Line("battle", std::string("dead effect ") + (on ? "on" : "off"));
    return std::nullopt;
}
