/*
 * While firing, each update shows the lightning, interrupts the local player's reload and casts a
 * ray, and what the ray meets selects the move. The owner's AIAgent plays the move and calls back
 * at the blow and at the end; those callbacks hold engine::Ref handles and test them, because the
 * weapon or the victim may be gone by then. ISuse is the lock between moves: a hit on a pawn takes
 * it, and a refused victim or a finished move releases it. RecoveyReload gives the reload back at
 * a different moment in each move, so a new path through this code has to account for both.
 */
#include "battle/weapons/melee/Hweapon_grab.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/companions/AutoPhysical.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/ActorData.h"
#include "battle/weapons/Aimer.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/utilities/LineUtilities.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "resources/PoolUtils.h"
#include "resources/ResManager.h"

namespace {
const bool registered_Hweapon_grab = engine::ComponentRegistry::Register<Hweapon_grab>("Hweapon_grab");

constexpr float kReach_Hweapon_grab = 1000;  // metres of the grab's ray
constexpr float kFarStrike = 10;    // above: the far strike
constexpr float kHeadStrike = 1.5f;  // below: the head strike; between: the pull
constexpr float kOverkill_Hweapon_grab = 10000;  // added to the victim's health by a finishing blow

void HideAttackControls(bool hide) {
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->HideAttackControl(hide);
}

// The configured health plus 10000: a victim configured with 500 takes 10500, and one without
// configuration data takes 10000.
float FinishingDamage(const Pawn& victim) {
    const auto& data = victim.ConfigData();
    return static_cast<float>(data ? data->hp() : 0) + kOverkill_Hweapon_grab;
}

// A hit kept for a later moment of a move: its collider may be gone by then.
struct KeptHit {
    // The copied hit is handed on whole only after `collider` tests as alive. Its point is a plain
    // value and is used without that test.
    engine::RaycastHit hit;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::SceneObject> part;
    explicit KeptHit(const engine::RaycastHit& h) : hit(h), collider(h.collider), part(h.gameObject()) {}
};
}  // namespace

void SpawnAtLeftHand(Pawn* owner, const engine::TemplatePtr& effect) {
    // Hold point 1 is the left hand; an owner without it gets no effect.
    engine::Transform* hand = owner ? owner->HoldPoints(1) : nullptr;
    if (!hand || !effect) return;
    PoolUtils::Spawn(effect, hand->position(), engine::Quaternion(1, 0, 0, 0), EPoolType::Effect);
}

// --- set-up ---

Hweapon_grab* Hweapon_grab::GiveTo(PVEWeaponManager& holder, Pawn* owner) {
    if (holder.ThirdWeapon()) return nullptr;
    auto tpl = engine::AsTemplate(ResManager::GetInstance().Load(kTemplate, true));
    engine::SceneObject* obj = tpl ? engine::Instantiate(tpl) : nullptr;
    auto* grab = obj ? obj->GetComponent<Hweapon_grab>() : nullptr;
    if (!grab) {
        // An instance without the grab component is removed again, so a failed call leaves no
        // stray object in the scene.
        if (obj) engine::SceneObject::Destroy(obj);
        return nullptr;
    }
    engine::Transform& t = obj->transform();
    t.SetParent(&holder.transform(), false);
    t.setLocalPosition(engine::Vector3(0));
    t.setLocalRotation(engine::Quaternion(1, 0, 0, 0));
    obj->SetActive(false);
    grab->Init(owner, &holder);
    grab->InitWeaponData(nullptr, 0, nullptr);
    // The slot is written only once the grab is fully set up, so each failure above leaves the map
    // untouched.
    holder._weaponMap[static_cast<int>(PVEWeaponManager::HandType::Third)] = grab;
    return grab;
}

void Hweapon_grab::InitWeaponData(const Wexlo::WeaponInfo* info, int level, std::shared_ptr<WeaponData> detail) {
    HWeaponBase::InitWeaponData(info, level, std::move(detail));
    // The base class runs first, then the lightning is created and kept hidden until a shot shows
    // it. Without an effect object `_lightning` stays unset.
    ThirdWeaponEffect = _weaponEffect.InitGrabEffect(this);
    if (engine::SceneObject* effect = ThirdWeaponEffect.get()) {
        effect->SetActive(false);
        _lightning = effect->GetComponent<DrawLightning>();
    }
}

// Enabling the weapon also releases the lock, however the previous move ended.
void Hweapon_grab::OnEnable() { ISuse = true; }

void Hweapon_grab::InitThridWeaponEffect(const engine::TemplatePtr& effect) { SpawnAtLeftHand(_owner.get(), effect); }

// --- the grab ---

void Hweapon_grab::OnUpdateWeapon() {
    Pawn* owner = _owner.get();
    if (!owner) return;
    // A dead owner's grab is stopped whether the fire is running or only wanted; a living owner's
    // grab shoots on each update for as long as `_isFiring` holds.
    if (!owner->IsAlived()) {
        if (_isWantFire || _isFiring) StopFire(false);
        return;
    }
    if (_isFiring) TryToShotTheTarget();
}

void Hweapon_grab::TryToShotTheTarget() {
    ShowLightning(true);
    if (IsLocalPlayer()) {
        PVEWeaponManager* wm = _weaponManager.get();
        // State 1 means the master weapon is in hand, any other state the second one. Only a
        // reload in progress is interrupted, and its indicator is hidden with it.
        HWeapon* hand = wm ? (wm->WeaponChangeState() == 1 ? wm->MasterWeapon() : wm->SecondWeapon()) : nullptr;
        if (hand && hand->CurrReloadTime() > 0) {
            hand->_ReloadInterrupt = true;
            if (PVEUIManager* ui = PVEUIManager::Instance())
                if (CrosshairManager* crosshairs = ui->crosshairMng.get()) crosshairs->HideReloadIndicator();
        }
    }
    PlayShootSound();
    OnChecktHit(true);  // a grab always counts as critical
}

void Hweapon_grab::OnChecktHit(bool isCrit) {
    // Without an aimer nothing is cast, so neither a hit nor a miss follows.
    if (!_aimer) return;
    engine::Vector3 o(0), d(0, 0, 1);
    _aimer->GetShootOriginAndDirection(o, d, _layermask);
    origin = o;
    direction = d;
    OnRayCastHit(o, d, isCrit);
}

void Hweapon_grab::OnRayCastHit(const engine::Vector3& o, const engine::Vector3& d, bool isCrit) {
    engine::RaycastHit hit;
    // The ray starts half a metre ahead of the aim origin, and the distance that later picks the
    // move counts from that shifted start: a surface 1.8 m from the origin is 1.3 m away for the
    // ray and gets the head strike.
    if (engine::Physics::Raycast(o + 0.5f * engine::Normalize(d), d, hit, kReach_Hweapon_grab, _layermask))
        OnHit(hit, o, d, isCrit);
    else
        Miss();
}

void Hweapon_grab::OnHit(const engine::RaycastHit& rst, const engine::Vector3& /*origin*/,
                         const engine::Vector3& d, bool isCrit) {
    const int layer = rst.gameObject() ? rst.gameObject()->layer() : 0;
    // Three layers lead to a pawn hit and the obstacle layer to cover; a surface on any other
    // layer is played as a miss.
    if (layer == Wexlo::Layers::player || layer == Wexlo::Layers::enemy || layer == 16) {
        OnHitPawn(rst, d, isCrit);
    } else if (layer == Wexlo::Layers::obstacle) {
        // Cover stops the lightning: no move, the line stays shown.
        setEnabled(false);
        Trace("meets cover");
        OnHitBunker(rst, isCrit);
        RecoveyReload();  // no move follows
    } else {
        Miss();
    }
}

void Hweapon_grab::Miss() {
    HideAttackControls(true);
    Trace("meets nothing: empty head strike");
    engine::Ref<Hweapon_grab> self(this);
    if (Wexlo::AIAgent* agent = OwnerAgent())
        agent->RiotAttckHead(nullptr, [self] {
            if (!self) return;
            self->MoveOver();
            self->RecoveyReload();
        }, 0);
    setEnabled(false);
}

void Hweapon_grab::OnHitPawn(const engine::RaycastHit& hit, const engine::Vector3& d, bool isCrit) {
    // The hit zone names both the body part and the pawn it belongs to. A hit without a zone, or
    // one that arrives while the lock is taken, changes nothing.
    auto* zone = hit.gameObject() ? hit.gameObject()->GetComponent<Wexlo::HitTriggerAgent>() : nullptr;
    if (!zone || !ISuse) return;
    ISuse = false;
    auto* victim = dynamic_cast<ActionController*>(zone->GetOwnerPawn());
    if (!victim) return;
    // No move will run for a dead victim, so no MoveOver would release the lock; this branch has
    // to do it itself, as does the next one.
    if (!victim->IsAlived()) {
        // Left firing, the grab would pause the reload again on its next frame and never be ready.
        ISuse = true;
        Trace("meets the dead " + victim->gameObject()->name());
        setEnabled(false);
        RecoveyReload();  // no move follows
        return;
    }
    // AutoPhysical is what flies the victim in a pull, but its absence rules out the far strike
    // and the head strike too.
    if (!victim->gameObject()->GetComponent<AutoPhysical>()) {
        ISuse = true;
        Trace("meets " + victim->gameObject()->name() + ", who cannot be pulled");
        setEnabled(false);
        RecoveyReload();  // no move follows
        return;
    }
    // This first hit carries no damage. In the far and head strikes the finishing damage follows
    // from a callback; a pull sends none.
    victim->OnHit(_owner.get(), 0, hit.point, d, zone->ShootWhichBodytype(), hit.gameObject(), isCrit);
    HideAttackControls(true);
    // Both limits are strict, so exactly 10 m and exactly 1.5 m still pull: 12 m is a far strike,
    // 6 m a pull, 1.2 m a head strike.
    if (hit.distance > kFarStrike) FarStrike(victim, hit, d, isCrit);
    else if (hit.distance < kHeadStrike) HeadStrike(victim);
    else Pull(victim, hit);
}

void Hweapon_grab::FarStrike(ActionController* victim, const engine::RaycastHit& hit, const engine::Vector3& d,
                             bool isCrit) {
    setEnabled(false);
    Trace("far strike on " + victim->gameObject()->name());
    engine::Ref<Hweapon_grab> self(this);
    engine::Ref<ActionController> target(victim);
    // The callbacks run after this method has returned, when the `hit` reference may no longer be
    // valid, so they capture this copy.
    KeptHit kept(hit);
    Wexlo::AIAgent* agent = OwnerAgent();
    if (!agent) return;
    agent->StartFloat(
        [self, target, kept, d, isCrit] {
            if (!self) return;
            // Given back at the blow: a victim without a hurt reaction never calls back.
            self->RecoveyReload();
            if (!target) return;
            self->TargetPawn = target.get();
            if (kept.collider) self->PlayEffectWhenHit(kept.hit);
            Wexlo::AIAgent* brain = target->AIAgent();
            if (!brain) return;
            // The killing damage waits for the victim's hurt state to call back. If the weapon or
            // the victim is gone by then, no damage is dealt.
            brain->EnterHurtState([self, target, kept, d, isCrit] {
                if (!self || !target) return;
                // The animation flags are set before the damage, so they are already in place when
                // the victim reacts to the blow.
                if (auto* behaviour = dynamic_cast<Wexlo::AIBehaviorAgent*>(target->AIAgent())) {
                    behaviour->_hasHeadshotAni = false;
                    behaviour->_hasDeadAni = true;
                }
                target->OnHit(self->_owner.get(), FinishingDamage(*target), kept.hit.point, d,
                              static_cast<Wexlo::BodyType>(0), kept.part.get(), isCrit);
            });
        },
        [self] {
            // The end of the move resets the target and the controls only; the reload was already
            // returned at the blow.
            if (!self) return;
            self->TargetPawn = nullptr;
            self->MoveOver();
        });
}

void Hweapon_grab::HeadStrike(ActionController* victim) {
    TargetPawn = nullptr;
    setEnabled(false);
    Trace("head strike on " + victim->gameObject()->name());
    engine::Ref<Hweapon_grab> self(this);
    engine::Ref<ActionController> target(victim);
    Wexlo::AIAgent* agent = OwnerAgent();
    if (!agent) return;
    // The first callback is the blow and the second the end of the move. The reload is returned
    // before the head is looked up, so a vanished or headless victim cannot hold it back.
    agent->RiotAttckHead(
        [self, target] {
            if (!self) return;
            self->RecoveyReload();
            engine::Transform* head = target ? target->GetPosByBodyPart(BodyPart::HEAD) : nullptr;
            if (!head) return;
            engine::Transform& body = target->transform();
            // The negated forward vector drives the blow against the victim's facing, from front
            // to back.
            target->OnHit(target.get(), FinishingDamage(*target), body.position(), -body.forward(),
                          static_cast<Wexlo::BodyType>(0), head->gameObject(), true);
        },
        [self] {
            if (self) self->MoveOver();
        },
        0);
}

void Hweapon_grab::Pull(ActionController* victim, const engine::RaycastHit& hit) {
    Trace("pulls " + victim->gameObject()->name());
    // The end callback reads this flag, so it is cleared before the move starts; a value left from
    // an earlier pull would keep the reload from being returned when this victim never takes off.
    _pullFlies = false;
    engine::Ref<Hweapon_grab> self(this);
    engine::Ref<ActionController> target(victim);
    KeptHit kept(hit);
    if (Wexlo::AIAgent* agent = OwnerAgent())
        agent->StartGrab(
            [self, target, kept] {
                if (!self || !target) return;
                self->TargetPawn = target.get();
                if (kept.collider) self->PlayEffectWhenHit(kept.hit);
                Wexlo::AIAgent* brain = target->AIAgent();
                if (!brain) return;
                // The flight begins only from the victim's hurt callback, after its state has been
                // switched to BegGrab.
                brain->EnterHurtState([self, target] {
                    if (!self || !target) return;
                    if (auto* behaviour = dynamic_cast<Wexlo::AIBehaviorAgent*>(target->AIAgent())) {
                        behaviour->_hasDeadAni = true;
                        behaviour->_hasHeadshotAni = true;
                        behaviour->StateMech().SetNextState(AI_STATE::BegGrab, true);
                    }
                    // The lock is released here because a pull never goes through MoveOver.
                    self->ISuse = true;
                    Pawn* owner = self->_owner.get();
                    if (auto* flight = target->gameObject()->GetComponent<AutoPhysical>(); flight && owner) {
                        // Init takes the victim's transform first and the owner's second, then
                        // Bign starts the flight. Without the component or an owner the flag stays
                        // false.
                        flight->Init(&target->transform(), &owner->transform());
                        flight->Bign();
                        self->_pullFlies = true;
                    }
                    self->End();
                });
            },
            [self] {
                if (!self) return;
                self->TargetPawn = nullptr;
                self->ShowLightning(false);
                // The flight's end gives the reload back; a victim that never took off has no such end.
                if (!self->_pullFlies) self->RecoveyReload();
            });
    setEnabled(false);
}

// --- helpers ---

void Hweapon_grab::MoveOver() {
    ShowLightning(false);
    HideAttackControls(false);
    if (Wexlo::AIAgent* agent = OwnerAgent()) agent->StateMech().SetNextState(AI_STATE::Std, false);
    ISuse = true;
}

void Hweapon_grab::ShowLightning(bool on) {
    if (engine::SceneObject* effect = ThirdWeaponEffect.get()) effect->SetActive(on);
}

void Hweapon_grab::Trace(const std::string& what) const { engine::Trace::Line("battle", "grab " + what); }
