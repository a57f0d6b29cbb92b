/*
 * Supplies the default behaviour of an actor's brain: a state machine that calls back into its
 * owner on a change, thin forwards to the weapon manager, and simple versions of hooks that
 * derived brains override. Awake finds the weapon and buff holders among the children and Init
 * supplies the owning pawn; while either is missing, the calls that need it return 0, false or
 * null, or do nothing. Ordinary state changes pass through SetNextState, which obeys the lock and
 * runs the quit and enter hooks.
 */
#include "battle/actors/bases/AIAgent.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BuffManager.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/media/Renderer.h"

namespace Wexlo {
namespace {
const bool registered_AIAgent = engine::ComponentRegistry::Register<AIAgent>("Wexlo.AIAgent");
}  // namespace

void AIAgent::STATE::SetNextState(AI_STATE state, bool replace) {
    if (LockState) return;
    if (!replace && state == _state) return;
    // Stored before the quit hook runs, so OnTaskQuit can read through StateNext() where the
    // machine is heading.
    _stateNext = state;
    _aiOwner->OnTaskQuit(_state);
    // The quit hook may have changed either; take them as they now stand.
    _statePre = _state;
    _state = _stateNext;
    // Cleared before the enter hook, so OnTaskEnter finds no pending state and may start a further
    // change itself.
    _stateNext = AI_STATE::None;
    _aiOwner->OnTaskEnter(_state);
}

// The machine exists from construction, so hooks reached before the object wakes find it.
AIAgent::AIAgent() : _stateMech(std::make_unique<STATE>(this)) {}

void AIAgent::Awake() {
    HObject::Awake();
    _weaponManager = gameObject()->GetComponentInChildren<PVEWeaponManager>();
    buffManager = gameObject()->GetComponentInChildren<BuffManager>();
}

void AIAgent::Serialize(engine::Fields& f) {
    f.Field("StandUpTime", StandUpTime);
    f.Field("HideTime", HideTime);
    f.Ref("sndEffect", _sndEffect);
    f.Field("hasDeadAni", _hasDeadAni);
    f.Field("hasHeadshotAni", _hasHeadshotAni);
    f.Field("hasHurtAni", _hasHurtAni);
    f.Asset("BleedEffect", BleedEffect);
    f.RefList("mObjMarks", mObjMarks);
    f.Field("groupId", _groupId);
}

// --- operations ---

void AIAgent::ActiveAI(bool on) {
    // The flag is set first, so OnBorn already sees an active brain. There is no check for being
    // active already: each call with true runs OnBorn again, while false only drops the flag.
    _isActive = on;
    if (on) OnBorn();
}

bool AIAgent::IsFoundBullet(Pawn* unit, const engine::Vector3& impactPoint) const {
    // The limit is inclusive, and a null unit or one without a cached transform counts as not
    // found.
    return unit && unit->cachedTr && engine::Distance(unit->cachedTr->position(), impactPoint) <= 6;
}

bool AIAgent::CanUseSkillByType(SkillType type) const {
    PVEWeaponManager* wm = _weaponManager.get();
    return wm && wm->CanUseSkillByType(type);
}

void AIAgent::StopAllSkill() {
    if (PVEWeaponManager* wm = _weaponManager.get()) wm->StopAllSkill();
}

engine::Transform* AIAgent::cachedTr() const {
    ActionController* owner = _acOwner.get();
    return owner ? owner->cachedTr : nullptr;
}

// --- hooks ---

void AIAgent::Init(HObject* owner) {
    // An owner that is not an ActionController leaves this null; skill calls then return 0 and the
    // base OnHit does nothing.
    _acOwner = dynamic_cast<ActionController*>(owner);
}

void AIAgent::Crouch() {
    if (_stateMech->CurrentState() != AI_STATE::Hiding) _stateMech->SetNextState(AI_STATE::Hiding, false);
}

void AIAgent::Stand() {
    if (_stateMech->CurrentState() != AI_STATE::Std) _stateMech->SetNextState(AI_STATE::Std, false);
}

float AIAgent::UseSkillByIndex(int index, engine::SceneObject* target) {
    ActionController* owner = _acOwner.get();
    PVEWeaponManager* wm = _weaponManager.get();
    // The result comes from the weapon manager; 0 also stands for a missing owner, a dead owner or
    // a missing manager.
    return owner && owner->IsAlived() && wm ? wm->UseSkillByIndex(index, target) : 0;
}

float AIAgent::UseSkillByType(SkillType type, engine::SceneObject* target) {
    ActionController* owner = _acOwner.get();
    PVEWeaponManager* wm = _weaponManager.get();
    return owner && owner->IsAlived() && wm ? wm->UseSkillByType(type, target) : 0;
}

void AIAgent::StopFire() {
    if (PVEWeaponManager* wm = _weaponManager.get())
        if (HWeapon* w = wm->MasterWeapon()) w->StopFire(false);
}

void AIAgent::StartFire() {
    if (PVEWeaponManager* wm = _weaponManager.get())
        if (HWeapon* w = wm->MasterWeapon()) w->StartFire();
}

void AIAgent::StartFireGrab() {
    // Grabbing fires the third weapon, where StartFire uses the master weapon.
    if (PVEWeaponManager* wm = _weaponManager.get())
        if (HWeapon* w = wm->ThirdWeapon()) w->StartFire();
}

void AIAgent::PlayTipSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (CharSndEffect* snd = _sndEffect.get(); snd && clip) snd->PlayTipSound(clip);
}

void AIAgent::OnHit(Pawn* /*attacker*/, float /*damage*/, const engine::Vector3& /*point*/,
                    const engine::Vector3& /*direction*/, BodyType /*zone*/, engine::SceneObject* /*part*/,
                    bool /*critical*/, StrikeType /*strikeType*/, float /*strikeAmount*/,
                    bool /*lockBlood*/) {
    // Runs for each further hit on a dead owner too, so an OnDie override must cope with repeated
    // calls.
    ActionController* owner = _acOwner.get();
    if (owner && !owner->IsAlived()) OnDie(false);
}

void AIAgent::RiotAttck(Callback /*attack*/, Callback /*success*/) {
    // Neither callback is kept or called here, and StatePre() keeps its old value because the
    // machine's normal change is bypassed.
    _stateMech->_state = AI_STATE::RiotAttck;
}

void AIAgent::RiotAttckHead(Callback /*attack*/, Callback /*success*/, float /*time*/) {
    _stateMech->_state = AI_STATE::RiotAttckHead;
}

void AIAgent::StartGrab(Callback /*attack*/, Callback /*success*/) {
    _stateMech->_state = AI_STATE::StartGrab;
}

void AIAgent::StartFloat(Callback /*attack*/, Callback /*success*/) {
    _stateMech->_state = AI_STATE::StartFloat;
}

void AIAgent::UnRender() {
    for (auto* r : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        r->setEnabled(false);
}

void AIAgent::Render() {
    for (auto* r : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        r->setEnabled(true);
}

bool AIAgent::IsStand() const {
    AI_STATE s = _stateMech->CurrentState();
    // Firing counts as standing here, whereas IsStanded accepts Std alone.
    return s == AI_STATE::Firing || s == AI_STATE::Std;
}

bool AIAgent::IsStanded() const {
    return _stateMech->CurrentState() == AI_STATE::Std;
}

void AIAgent::InitMark(const std::vector<std::string>& names) {
    if (names.empty() || mObjMarks.empty()) return;
    // All marks go dark before the matches are lit, so marks from an earlier call do not linger.
    // With marks A, B and C and the names {B}, only B stays on; several marks sharing a name all
    // light up.
    for (auto& mark : mObjMarks)
        if (auto* obj = mark.get()) obj->SetActive(false);
    for (auto& mark : mObjMarks) {
        auto* obj = mark.get();
        if (!obj) continue;
        for (auto& n : names)
            if (obj->name() == n) obj->SetActive(true);
    }
}

// --- properties ---

void AIAgent::AniAgent(::AniAgent* agent) {
    _aniAgent = agent;
}

void AIAgent::Target(Pawn* target) {
    _target = target;
}

void AIAgent::DieTarget(Pawn* target) {
    _dietarget = target;
}

}  // namespace Wexlo
