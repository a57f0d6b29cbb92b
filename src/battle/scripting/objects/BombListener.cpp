/*
 * Reacts to a broadcast bunker event: BombListener shows its particle object and hides itself,
 * BunkerListerner hides a list of fragments. Both register in Awake and unregister in OnDestroy,
 * so being inactive does not end the registration.
 */
#include "battle/scripting/objects/BombListener.h"

#include "battle/scripting/objects/BombController.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_BombListener = engine::ComponentRegistry::Register<BombListener>("BombListener") &&
                                     engine::ComponentRegistry::Register<BunkerListerner>("BunkerListerner");
}

void BombListener::Awake() { EventDispatcher::RegEvent(_Event, engine::Handler::Of(this, &BombListener::OnEvent)); }

void BombListener::OnDestroy() {
    // This handler is built anew, so removal relies on the dispatcher matching it by object and
    // method. Without the call the dispatcher would keep a handler to a destroyed listener.
    EventDispatcher::UnRegEvent(_Event, engine::Handler::Of(this, &BombListener::OnEvent));
}

MaybeOptions BombListener::OnEvent(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    if (_particleSystem) _particleSystem->SetActive(true);
    gameObject()->SetActive(false);
    return std::nullopt;
}

// OnEvent does not call this; the fragment burst needs its own call, and repeats do nothing
// because OnTriggerBomb runs once.
void BombListener::boom() {
    if (bombControl) bombControl->OnTriggerBomb();
}

void BombListener::Serialize(engine::Fields& f) {
    f.Field("delayTime", delayTime);
    f.Ref("particleSystem", _particleSystem);
    f.Ref("bombControl", bombControl);
}

// Serialized fields are read before Awake, so the registered name is the template's.
void BunkerListerner::Awake() {
    _registered = _Event;
    EventDispatcher::RegEvent(_registered, engine::Handler::Of(this, &BunkerListerner::OnEvent));
}

void BunkerListerner::OnDestroy() {
    EventDispatcher::UnRegEvent(_registered, engine::Handler::Of(this, &BunkerListerner::OnEvent));
}

MaybeOptions BunkerListerner::OnEvent(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    for (auto& frag : frags)
        if (frag) frag->SetActive(false);
    return std::nullopt;
}

void BunkerListerner::Serialize(engine::Fields& f) {
    f.Field("_Event", _Event);
    f.RefList("frags", frags);
}
