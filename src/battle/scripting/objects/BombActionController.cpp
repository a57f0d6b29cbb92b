/*
 * Sets off a bomb that lives as a pawn, from three starts: the life timer, the death of its agent
 * and a hit. The first two come through OnDead, which lets only an active bomb pass, while a hit
 * goes straight to Boom, then kills the agent and reports the kill. Boom clears _isActive first,
 * so an agent death that follows the blast ends at that guard. BombTire replaces the hit: it hands
 * the shot to its car and plays its own delayed boom without a damage sweep.
 */
#include "battle/scripting/objects/BombActionController.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/scripting/objects/BlastHelpers.h"
#include "battle/actors/companions/ClipFields.h"
#include "battle/actors/companions/RagdollAgent.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/UIAgent.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/ambient/SceneSoundEffectManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_BombActionController =
    engine::ComponentRegistry::Register<BombActionController>("BombActionController") &&
    engine::ComponentRegistry::Register<BombTire>("BombTire");

// Unit hit zones, units and the player's body.
constexpr int kBlastMask = 0x20C000;

void PlayCarBoom() {
    if (SceneSoundEffectManager* se = SceneSoundEffectManager::Instance.get())
        se->PlaySceneSEBySoundType(SceneSoundEffect::CarBoomSE);
}
}  // namespace

void BombActionController::Awake() {
    ActionController::Awake();
    _killTeamMember = true;
    _audioSource = GetComponent<engine::AudioSource>();
    _go = gameObject();
    targets.clear();
    _isActive = true;
}

void BombActionController::Spawn() {
    ActionController::Spawn();
    if (auto* agent = dynamic_cast<Wexlo::AIBehaviorAgent*>(AIAgent()))
        agent->onDied.Add(engine::Handler::Of(this, &BombActionController::OnDeadKill));
}

void BombActionController::Update() {
    // A life time of 0 or less at the start switches the timer off, since only a fall through zero
    // in this method calls OnDead. With 0.5 s left and frames of 0.2 s the values run 0.3, 0.1,
    // -0.1, and the third frame blasts.
    if (!IsAlived() || _lifeTime <= 0) return;
    _lifeTime -= engine::Time::deltaTime();
    if (_lifeTime <= 0) OnDead();
}

void BombActionController::OnDeadKill(engine::SceneObject* /*unit*/) { OnDead(); }

void BombActionController::OnDead() {
    if (!_isActive) return;
    if (_skin) _skin->setEnabled(false);
    if (_selfEffect) _selfEffect->SetActive(false);
    if (AIAgent())
        if (auto* ragdoll = GetAgent<RagdollAgent>()) ragdoll->ShowDeadWithoutHit();
    if (UIAgent* bar = SelfUIAgent()) bar->HidePanel(true);
    Boom();
}

void BombActionController::Boom() {
    _isActive = false;
    ShowExplodeEffect();
    gameObject()->SetActive(false);
    TakeDamage();
    EventDispatcher::SendEvent("OnAttackStart");
    if (_audioSource && _boomAudio) _audioSource->PlayOneShot(_boomAudio);
    if (UIAgent* bar = SelfUIAgent()) bar->HidePanel(true);
}

void BombActionController::TakeDamage() {
    Wexlo::AIAgent* own = AIAgent();
    const engine::Vector3 centre = transform().position();
    // The mask has bits 14, 15 and 21 set, so the sweep takes colliders on those three layers
    // only. A unit can own several of them, hence the climb to the root for the Pawn and the
    // once-only list.
    for (engine::Collider* c : engine::Physics::OverlapSphere(centre, _damageRadius, kBlastMask)) {
        Pawn* victim = c->gameObject()->transform().root()->gameObject()->GetComponent<Pawn>();
        if (!victim || !victim->IsAlived() || (own && victim->AIAgent() == own)) continue;
        if (!blast::AddOnce(targets, victim)) continue;
        if (Wexlo::AIAgent* agent = victim->AIAgent()) agent->_hasDeadAni = false;
        const engine::Vector3 at = victim->transform().position();
        // The hit point is the victim's own position and the direction is not normalised: from a
        // bomb at the origin to a victim at (3, 0, 4) it has length 5. The damage passed is the
        // same at any distance.
        victim->OnHit(this, _damage, at, at - centre, Wexlo::BodyType::Chest, c->gameObject(), false);
    }
    blast::Trace(gameObject()->name(), targets);
    // Emptied only after the trace has read it, so a later sweep starts with nobody marked as hit.
    targets.clear();
}

void BombActionController::OnHit(Pawn* attacker, float damage, const engine::Vector3& point,
                                 const engine::Vector3& direction, Wexlo::BodyType zone,
                                 engine::SceneObject* /*part*/, bool /*critical*/) {
    EventDispatcher::SendEvent(UIEventKeyDef::ActionController_GasHit, Options{attacker, damage, point, direction});
    // Boom has to come before killSelf: it clears _isActive, so if OnDie raises onDied, OnDead
    // returns at once instead of blasting again. The sweep also runs while _killTeamMember is
    // still true.
    Boom();
    killSelf();
    PVEGameManager::Instance().OnKilled(attacker ? attacker->AIAgent() : nullptr, this, static_cast<int>(zone), point);
    if (BattleIndicator* indicator = BattleIndicator::Current()) indicator->ShowTaskLabel();
}

void BombActionController::killSelf() {
    _killTeamMember = false;
    if (_skin) _skin->setEnabled(false);
    if (Wexlo::AIAgent* agent = AIAgent()) agent->OnDie(true);
}

void BombActionController::ShowExplodeEffect() {
    if (_explodeEffect.empty()) return;
    blast::SpawnEffect(_explodeEffect, transform().position(), 2.5f);
    PlayCarBoom();
}

void BombActionController::Serialize(engine::Fields& f) {
    ActionController::Serialize(f);
    f.Field("lifeTime", _lifeTime);
    f.Ref("skin", _skin);
    f.Ref("selfEffect", _selfEffect);
    f.Field("skillID", _skillID);
    f.Asset("explodeEffect", _explodeEffect);
    f.Field("damageRadius", _damageRadius);
    actorsound::ClipField(f, "boomAudio", _boomAudio);
    f.Field("damage", _damage);
}

// --- tire bomb ---

void BombTire::Awake() {
    BombActionController::Awake();
    // Invoke finds its target by these names, so they must match the strings used in OnHit and
    // Die.
    RegisterMethod("Die", [this] { Die(); });
    RegisterMethod("DieEnd", [this] { DieEnd(); });
}

void BombTire::OnHit(Pawn* attacker, float /*damage*/, const engine::Vector3& /*point*/,
                     const engine::Vector3& /*direction*/, Wexlo::BodyType /*zone*/, engine::SceneObject* /*part*/,
                     bool /*critical*/) {
    Invoke("Die", 0.1f);
    // Set before SUVOnHit, so the car can already read who fired when it handles the hit.
    Killer = attacker;
    if (VehicleController* car = vc.get()) car->SUVOnHit(this);
}

void BombTire::Die() {
    gameObject()->SetActive(false);
    if (_boom) _boom->SetActive(true);
    PlayCarBoom();
    Invoke("DieEnd", 2);
}

void BombTire::DieEnd() {
    if (_boom) _boom->SetActive(false);
}

void BombTire::Serialize(engine::Fields& f) {
    BombActionController::Serialize(f);
    f.Ref("vc", vc);
    f.Ref("boom", _boom);
}
