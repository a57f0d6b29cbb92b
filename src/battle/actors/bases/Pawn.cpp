/*
 * Holds a pawn's hit points and strike gauge and turns hits into death. InitWithData stores the
 * battle record, then LoadData fills both gauges from it and gives breakable zones their share. A
 * hit is cut to a whole number, taken off through HPChange, and at 0 OnDead passes the death to
 * the agent and schedules the hiding of the bar. TakeDamage and TakeStrike test one shared
 * invincibility window, while OnHit goes straight to HPChange.
 */
#include "battle/actors/bases/Pawn.h"

#include <algorithm>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/companions/RagdollAgent.h"
#include "battle/interface/UIAgent.h"
#include "core/KeptInstance.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace {
// Damage entering a pawn is a whole number, toward zero.
float Whole_Pawn(float damage) {
    // The cast drops the fraction: 12.9 becomes 12, and 0.6 becomes 0, so such a hit costs
    // nothing.
    return static_cast<float>(static_cast<long long>(damage));
}
}  // namespace

Pawn::Pawn() {
    // OnDead starts this through Invoke by the same string, so both must change together. The bar
    // is looked up when the call runs, as it may be gone by then.
    RegisterMethod("DelayHidePanel", [this] {
        if (auto* bar = _uiAgent.get()) bar->HidePanel(true);
    });
}

std::vector<engine::Ref<Pawn>>& Pawn::AlivedPawns() {
    // Never destroyed: pawns alive at exit may still leave it. Emptied with the managers
    // (ResetSingletons).
    static auto* pawns = new std::vector<engine::Ref<Pawn>>();
    FrameWork::ClearWithManagers<Pawn>([] { pawns->clear(); });
    return *pawns;
}

void Pawn::Awake() {
    HObject::Awake();
    // GetPosByBodyPart returns this pointer, so it yields null until Awake has run.
    cachedTr = &transform();
}

void Pawn::Serialize(engine::Fields& f) {
    f.Field("scoreFactor", _scoreFactor);
    f.Field("goldFactor", _goldFactor);
    f.Field("diamondFactor", _diamondFactor);
    f.Ref("hitTransform", hitTransform);
    f.Field("type", _type);
    f.Field("faction", _faction);
}

// --- readers ---

float Pawn::HpPercent() const {
    return _hitPoint.PercentsValue();
}

bool Pawn::IsAlived() const {
    return _hitPoint.Value() > 0;
}

bool Pawn::IsStricked() const {
    Wexlo::AIAgent* agent = AIAgent();
    return agent && agent->CanStrick() && _strickPoint.Value() <= 0;
}

Wexlo::AIAgent* Pawn::AIAgent() const {
    return _aiAgent.get();
}

// --- hit and strike points ---

float Pawn::TakeDamage(Pawn* /*attacker*/, float offset) {
    // The window lapses lazily, on the first call after its end time; at exactly the end time it
    // still holds. An offset of 0 still goes through HPChange, so the caller gets the current hit
    // points. Positive offsets are blocked too.
    if (engine::Time::time() > _invincibleEndTime)
        _invincible = false;
    else if (_invincible)
        offset = 0;
    return HPChange(offset);
}

float Pawn::TakeStrike(Pawn* /*attacker*/, float offset, StrikeType /*strikeType*/) {
    if (engine::Time::time() > _invincibleEndTime)
        _invincible = false;
    else if (_invincible)
        offset = 0;
    return StrickChange(offset);
}

bool Pawn::IsInvincible() {
    if (!_invincible) return false;
    if (engine::Time::time() > _invincibleEndTime) {
        _invincible = false;
        return false;
    }
    return true;
}

void Pawn::SetInvincible(bool on, float duration) {
    _invincible = on;
    // A new window replaces the running one even if shorter: 5 seconds followed at once by 1
    // second leaves 1.
    if (on) _invincibleEndTime = engine::Time::time() + duration;
}

engine::Transform* Pawn::HoldPoints(int /*hand*/) {
    return nullptr;
}

// --- hits ---

void Pawn::OnHit(Pawn* /*attacker*/, float damage, const engine::Vector3& /*point*/,
                 const engine::Vector3& /*direction*/, Wexlo::BodyType /*zone*/,
                 engine::SceneObject* /*part*/, bool /*critical*/) {
    if (!_configData) return;
    HPChange(-Whole_Pawn(damage));
    // With 30 hit points, damage of 30.7 becomes an offset of -30, leaves 0 and counts as lethal.
    if (!IsAlived()) OnDead();
}

void Pawn::OnHit(float damage) {
    HPChange(-Whole_Pawn(damage));
    OnDead();
}

// --- life ---

void Pawn::LoadData() {
    // A record with 0 hit points leaves the gauges, the defaults and the breakable zones as they
    // were.
    if (!_configData || _configData->hp() == 0) return;
    _defaultAttackPoint = static_cast<float>(_configData->attack);
    _defaultHitPoint = static_cast<float>(_configData->hp());
    _hitPoint.Init(0, static_cast<float>(_configData->hp()), 0, static_cast<float>(_configData->defaultHP));
    _strickPoint.Init(0, static_cast<float>(_configData->st()), 0,
                      static_cast<float>(_configData->defaultST));
    InitBodyPartHP();
}

void Pawn::InitBodyPartHP() {
    // Reads the record without a test, so it must be set before this runs; LoadData has checked it
    // by then.
    for (auto* zone : gameObject()->GetComponentsInChildren<Wexlo::HitTriggerAgent>())
        if (zone->CanBreak()) zone->SetHealth(_configData->hp());
}

void Pawn::Despawn() {
    auto& alive = AlivedPawns();
    // Removes every entry for this pawn and keeps the order of the others; an unlisted pawn
    // changes nothing. Erasing invalidates iterators, so don't call this from a loop running
    // directly over AlivedPawns.
    alive.erase(
        std::remove_if(alive.begin(), alive.end(), [this](const engine::Ref<Pawn>& p) { return p == this; }),
        alive.end());
}

void Pawn::InitWithData(std::shared_ptr<ActorData> data) {
    _configData = std::move(data);
    LoadData();
}

engine::Transform* Pawn::GetPosByBodyPart(BodyPart /*part*/) {
    return cachedTr;
}

float Pawn::HPChangePercent(float fraction) {
    // With a maximum of 200, a fraction of 0.25 gives an offset of -50; a negative fraction heals.
    return HPChange(-(_hitPoint.Max() * fraction));
}

float Pawn::HPChange(float offset) {
    return _hitPoint.AddOffset(offset);
}

float Pawn::StrickChange(float offset) {
    return _strickPoint.AddOffset(offset);
}

void Pawn::killSelf() {
    OnDead();
}

void Pawn::OnDead() {
    if (Wexlo::AIAgent* agent = AIAgent()) {
        // An agent without a death animation has its ragdoll show the death, before OnDie runs. If
        // the owner or ragdoll is absent, OnDie still follows.
        if (!agent->_hasDeadAni) {
            ActionController* owner = agent->AcOwner();
            if (RagdollAgent* ragdoll = owner ? owner->_ragdollAgent.get() : nullptr)
                ragdoll->ShowDeadWithoutHit();
        }
        agent->OnDie(false);
    }
    if (_uiAgent) Invoke("DelayHidePanel", 1);
}

void Pawn::ShowHPBar() {
    if (auto* bar = _uiAgent.get()) bar->ShowPanel();
}

void Pawn::HideHPBar() {
    if (auto* bar = _uiAgent.get()) bar->HidePanel(false);
}

int Pawn::GetImmunedDamage(float damage) {
    return static_cast<int>(damage);
}

void Pawn::RecoverStrick() {
    // The maximum itself is replaced, so the factor compounds: from 100 with factor 0.5, the first
    // recovery gives 50 and the next 25. Without a record both value and maximum become 0.
    float x = _strickPoint.Max() * (_configData ? _configData->strick.sValueFactor : 0);
    _strickPoint.Value(x);
    _strickPoint.SetMaxValue(x);
    if (auto* bar = _uiAgent.get()) bar->UpdateBreakProgress(1);
}

bool Pawn::IsInLowHealth(float fraction) const {
    float hp = _configData ? static_cast<float>(_configData->hp()) : 0;
    // Measured against the record, not the gauge's maximum: 30 of 120 is 0.25, so a fraction of
    // 0.25 already counts as low. Without a record the division by 0 gives infinity or NaN, and a
    // finite fraction yields false.
    return fraction >= _hitPoint.Value() / hp;
}

// --- properties ---

void Pawn::SelfUIAgent(UIAgent* bar) {
    _uiAgent = bar;
}

engine::Transform* Pawn::HitTransform() const {
    engine::SceneObject* obj = hitTransform.get();
    return obj ? &obj->transform() : nullptr;
}

void Pawn::HitTransform(engine::Transform* t) {
    // Keeps the scene object, from which the getter reads the transform back; null clears it.
    hitTransform = t ? t->gameObject() : nullptr;
}
