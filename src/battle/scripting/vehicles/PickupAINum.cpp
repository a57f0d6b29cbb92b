/*
 * Listens for "AI_OnHit", matches the name it carries against the child characters, and counts
 * each dead match once until the count reaches the crew size. Wreck then passes the death to the
 * parent's VehicleController and turns the last counted body into a physics object, whose capsule
 * OnGameEnd later switches off. Awake and OnDestroy must stay paired, so that neither event source
 * keeps a handler to a destroyed component.
 */
#include "battle/scripting/vehicles/PickupAINum.h"

#include <string>

#include "battle/actors/bases/ActionController.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/stage/ambient/SceneSoundEffectManager.h"
#include "core/EventDispatcher.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {
const bool registered_PickupAINum = engine::ComponentRegistry::Register<PickupAINum>("PickupAINum");
}

void PickupAINum::Serialize(engine::Fields& f) {
    f.Ref("DieAnim", DieAnim);
    f.Ref("DiePraticle", DiePraticle);
}

void PickupAINum::Awake() {
    EventDispatcher::RegEvent("AI_OnHit", engine::Handler::Of(this, &PickupAINum::OnAIHit));
    PVEGameEvents::Instance().OnGameEnd += engine::Handler::Of(this, &PickupAINum::OnGameEnd);
}

void PickupAINum::OnDestroy() {
    EventDispatcher::UnRegEvent("AI_OnHit", engine::Handler::Of(this, &PickupAINum::OnAIHit));
    PVEGameEvents::Instance().OnGameEnd -= engine::Handler::Of(this, &PickupAINum::OnGameEnd);
}

MaybeOptions PickupAINum::OnAIHit(bool /*hasCallBack*/, const MaybeOptions& options) {
    if (!options || options->empty() || _wrecked) return std::nullopt;
    const auto* name = std::any_cast<std::string>(&options->front());
    if (!name) return std::nullopt;
    // The crew list is rebuilt on each matching event, inactive children included, so the number
    // to reach follows the children present now.
    AIs.clear();
    for (ActionController* ac : gameObject()->GetComponentsInChildren<ActionController>(true)) AIs.emplace_back(ac);
    for (auto& ref : AIs) {
        ActionController* member = ref.get();
        if (!member || member->gameObject()->name() != *name || member->IsAlived()) continue;
        // Members may share a name, so the set tells them apart by pointer. With a crew of three,
        // two dead give AINum 2 and nothing happens; the third makes 3 == 3 and wrecks the pickup.
        if (!_counted.insert(member).second) continue;
        ++AINum;
        if (AINum == static_cast<int>(AIs.size())) {
            Wreck(member);
            break;
        }
    }
    return std::nullopt;
}

void PickupAINum::Wreck(ActionController* last) {
    _wrecked = true;
    engine::Transform* parent = transform().parent();
    if (auto* vehicle = parent ? parent->gameObject()->GetComponent<VehicleController>() : nullptr) vehicle->OnDead();
    if (engine::Animator* anim = DieAnim.get()) anim->Play("Dead");
    if (SceneSoundEffectManager* se = SceneSoundEffectManager::Instance.get())
        se->PlaySceneSEBySoundType(SceneSoundEffect::CarBoomSE);
    if (engine::ParticleSystem* fx = DiePraticle.get()) fx->Play();
    engine::SceneObject* body = last->gameObject();
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    // Centre 0.98 with height 2.21 spans -0.125 to 2.085 in the body's local space.
    capsule->center = {0, 0.98f, 0};
    capsule->radius = 0.32f;
    capsule->height = 2.21f;
    cc = capsule;
    auto* rb = body->AddComponent<engine::Rigidbody>();
    // VelocityChange ignores mass, so the upward push of 10 does not depend on the body's weight.
    rb->AddForceAtPosition({0, 10, 0}, {0, -5, 0}, engine::ForceMode::VelocityChange);
    engine::Trace::Line("battle", "pickup " + gameObject()->name() + " wrecked, crew " + std::to_string(AINum));
}

void PickupAINum::OnGameEnd(PVEGameEvents::GameEventSender* /*sender*/, PVEGameEvents::GameEventArgs* /*args*/) {
    if (engine::CapsuleCollider* c = cc.get()) c->setEnabled(false);
}
