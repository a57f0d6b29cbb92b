/*
 * Carries out close-range enemy casts on top of HSkillRoutine. The melee strike leaves the hit to
 * a pooled item, fired in DoCast when there is a target. The slap works the other way: Cast stamps
 * actionStartTime, and Update measures from it, first to show the item and then to hit the owner's
 * current target itself. The guard and the reinforcements act once, in DoCast.
 */
#include "battle/scripting/skills/enemy/MeleeSkills.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/scripting/skills/enemy/EnemySkillSupport.h"
#include "battle/scripting/skills/items/SkillItemBase.h"
#include "battle/scripting/skills/player/PlayerSkillSupport.h"
#include "battle/stage/FieldRecords.h"
#include "battle/stage/TaskLevel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "resources/PoolUtils.h"

namespace {
using engine::ComponentRegistry;
// Runs during static initialisation; the && chain registers in order and stops at the first call
// that returns false.
const bool registered_MeleeSkills = ComponentRegistry::Register<SkillMeleeAtk>("SkillMeleeAtk") &&
                                    ComponentRegistry::Register<ZombieSkill_slap>("ZombieSkill_slap") &&
                                    ComponentRegistry::Register<ShieldDefense>("ShieldDefense") &&
                                    ComponentRegistry::Register<SkillBorn>("SkillBorn");

float Now_MeleeSkills() {
    return engine::Time::time();
}

// Spawns the item from the effect pool and fires it at the target; an object without an item goes
// back to the pool after a while.
void StrikeWithItem(const std::string& prefab, Pawn* caster, Pawn* target, float damage) {
    engine::SceneObject* obj = PoolUtils::Spawn(prefab, EPoolType::Effect);
    if (!obj) return;
    auto* item = obj->GetComponent<SkillItemBase>();
    if (!item) {
        PoolUtils::Despawn(obj, 2, EPoolType::Effect);
        return;
    }
    // The values go in by position, so their order is part of the agreement with the item: caster,
    // target, side, damage. Init must come before Fire, which gets no arguments of its own.
    item->Init(Options{caster, target, SkillMeleeAtk::CalcAtkDirect(), damage});
    item->Fire();
}
}  // namespace

// --- melee strike ---

MeleeAtkDirect SkillMeleeAtk::CalcAtkDirect() {
    return engine::Random::Range(0, 2) == 1 ? MeleeAtkDirect::Right : MeleeAtkDirect::Left;
}

void SkillMeleeAtk::PrepareCast() {
    HSkillRoutine::PrepareCast();
    // The base step can leave the routine in NONE, and then there is no preparation to give a
    // sound to.
    if (_state == State::NONE) return;
    if (BotSndEffect* snd = enemyskills::BotSound(*this)) snd->PlayAttack(-1);
}

void SkillMeleeAtk::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "SkillMeleeAtk");
    if (_skillTarget) PlaySkillEffect();
}

void SkillMeleeAtk::PlaySkillEffect() {
    StrikeWithItem(skillPrefab, playerskills::OwnerPawn(*this), enemyskills::PawnOf(_skillTarget.get()),
                   static_cast<float>(_damage));
}

void SkillMeleeAtk::Serialize(engine::Fields& f) {
    HSkillRoutine::Serialize(f);
    f.Asset("skillPrefab", skillPrefab);
}

// --- slap ---

void ZombieSkill_slap::OnDestroy() { skillSound.reset(); }

void ZombieSkill_slap::InitWithData(Wexlo::AIAgent* owner, const Wexlo::SkillBase* row, float skillPower, int type) {
    _hurted = false;
    _hurtEffect = false;
    HSkillRoutine::InitWithData(owner, row, skillPower, type);
}

// Judges the owner's current target and ignores the argument, which is why CanUse can pass null.
// With the range check off, or without a target or an owner transform, the answer is yes. The
// distance is compared squared and includes height: with _range 2, an offset of (1, 0, 1.5) gives
// 3.25 against 4 and is in range.
bool ZombieSkill_slap::IsInSkillRange(engine::SceneObject* /*target*/) const {
    Wexlo::AIAgent* owner = _owner.get();
    Pawn* target = owner ? owner->Target() : nullptr;
    const engine::Transform* own = owner ? owner->cachedTr() : nullptr;
    if (!_checkSkillRange || !target || !own) return true;
    const engine::Vector3 d = target->gameObject()->transform().position() - own->position();
    return d.x * d.x + d.y * d.y + d.z * d.z <= _range * _range;
}

bool ZombieSkill_slap::CanUse() const { return !_inCD && !IsRunning() && IsInSkillRange(nullptr); }

void ZombieSkill_slap::Cast(const engine::Vector3& destination) {
    destPosition = destination;
    _hurted = false;
    enemyskills::CrossFade(*this, "Base.Attack." + std::to_string(engine::Random::Range(0, 2)), 0.1f);
    if (!CanUse()) return;
    // Update times both the effect and the hit from this stamp, so it is renewed before the base
    // cast.
    actionStartTime = Now_MeleeSkills();
    // The typed null picks the object overload; the slap reads its target from the owner instead.
    HSkillRoutine::Cast(static_cast<engine::SceneObject*>(nullptr));
}

// Replaces the base preparation instead of extending it, so the state, the start time and the
// owner's _onSkill flag are set here. A running cooldown refuses with NONE, except for an owner
// that is a client player, who prepares anyway.
void ZombieSkill_slap::PrepareCast() {
    Wexlo::AIAgent* owner = _owner.get();
    if (_inCD && !(owner && owner->IsClientPlayer())) {
        _state = State::NONE;
        return;
    }
    if (owner) owner->_onSkill = true;
    _startPrepareTime = Now_MeleeSkills();
    SetNextState(State::PREPARE);
    if (BotSndEffect* snd = enemyskills::BotSound(*this)) snd->PlayAttack(-1);
}

void ZombieSkill_slap::Update() {
    HSkillRoutine::Update();
    if (!IsRunning()) return;
    Wexlo::AIAgent* owner = _owner.get();
    Pawn* target = owner ? owner->Target() : nullptr;
    // The target is read again on each update; while there is none, neither flag changes and both
    // steps below wait.
    if (!target) return;
    const float since = Now_MeleeSkills() - actionStartTime;
    // The item appears at two thirds of the preparation and the hit lands at its end: with
    // _prepareDuration 0.9, at 0.6 s and 0.9 s. The flags keep later updates from repeating either
    // step. After a long frame both can fall in one update, the effect first.
    if (!_hurtEffect && since >= _prepareDuration * 2 / 3) {
        _hurtEffect = true;
        PlaySkillEffect();
    }
    if (!_hurted && since >= _prepareDuration) {
        if (target->IsAlived()) {
            if (BotSndEffect* snd = enemyskills::BotSound(*this)) snd->PlayHit();
            engine::Transform& at = target->gameObject()->transform();
            target->OnHit(playerskills::OwnerPawn(*this), static_cast<float>(_damage), at.position(), at.forward(),
                          Wexlo::BodyType::None, nullptr, false);
            engine::Trace::Line("battle", "skill " + std::to_string(_id) + " slaps " + target->gameObject()->name());
        }
        // Reached for a dead target too: only the sound, the damage and the log line depend on it
        // being alive.
        HSkillRoutine::Cast(static_cast<engine::SceneObject*>(nullptr));
        _hurted = true;
    }
}

void ZombieSkill_slap::PlaySkillEffect() {
    Wexlo::AIAgent* owner = _owner.get();
    // The item only shows the strike: the slap itself hits.
    StrikeWithItem(skillPrefab, playerskills::OwnerPawn(*this), owner ? owner->Target() : nullptr, 0.0f);
}

void ZombieSkill_slap::OnFinish() {
    HSkillRoutine::OnFinish();
    // Lets the next slap show its item again; _hurted is cleared in Cast instead.
    _hurtEffect = false;
}

void ZombieSkill_slap::OnCancel() {
    HSkillRoutine::OnCancel();
    _hurtEffect = false;
}

void ZombieSkill_slap::Serialize(engine::Fields& f) {
    HSkillRoutine::Serialize(f);
    f.Asset("skillPrefab", skillPrefab);
}

// --- shield ---

void ShieldDefense::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "ShieldDefense");
    // A fade of 0 puts the pose up at once, without blending.
    enemyskills::CrossFade(*this, "Base.PreCastSkill", 0);
    if (BotSndEffect* snd = enemyskills::BotSound(*this)) snd->PlayHit();
}

// --- reinforcements ---

void SkillBorn::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "SkillBorn");
    SpawnZombie();
}

// Counts the entries the level accepts, so three entries with one refused log 2 units. Without a
// level nothing is spawned and the line reports 0.
void SkillBorn::SpawnZombie() {
    TaskLevel* level = TaskLevel::Instance();
    int spawned = 0;
    for (SpawnItem& item : spawnItems)
        if (level && level->Spawn(item)) ++spawned;
    engine::Trace::Line("battle", "skill " + std::to_string(_id) + " summons " + std::to_string(spawned) + " units");
}

void SkillBorn::Serialize(engine::Fields& f) {
    HSkillRoutine::Serialize(f);
    FieldRecords(f, "spawnItems", spawnItems);
}
