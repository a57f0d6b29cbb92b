/*
 * Drives one skill of an actor as a state machine stepped by Update. NONE waits out the cooldowns,
 * PREPARE and CAST lead to DoCast, POST lasts for the skill's duration, and DONE or CANCEL leads
 * back to NONE. InitWithData supplies the owner, damage and timings these states work with. Cast
 * is the way in, and PrepareCast turns it down during a cooldown unless the owner is a client
 * player. The owner's _onSkill flag goes up on prepare and down on finish or cancel.
 */
#include "battle/scripting/skills/HSkillRoutine.h"

#include <cmath>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/PVECameraController.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/records/ActorRecords.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "progression/tasks/SystemTaskEvent.h"

namespace {
const bool registered_HSkillRoutine = engine::ComponentRegistry::Register<HSkillRoutine>("HSkillRoutine");

float Now_HSkillRoutine() {
    return engine::Time::time();
}
}  // namespace

void HSkillRoutine::InitWithData(Wexlo::AIAgent* owner, const Wexlo::SkillBase* row, float skillPower, int type) {
    // Stored before the damage is worked out, since CalcSkillDamage reads the owner's group.
    _owner = owner;
    _skillBaseData = row;
    _state = State::NONE;
    // Without a row the state is still reset, but the earlier numbers stay.
    if (!row) return;
    _damageratio = row->effect;
    _damage = CalcSkillDamage(row, skillPower);
    fPlayerSkillFactor = row->fPlayerSkillFactor;
    fPlayerSkillFactor2 = row->fPlayerSkillFactor2;
    _id = row->id;
    _initCDTime = row->fInitCoolDown;
    _cdTime = row->fCoolDown;
    _itemResId = row->iItemResId;
    _duration = row->fDuration;
    _range = row->fSkillRange;
    _damageRange = row->fSkillDamageRange;
    _skillType = type;
    _skillAtrribute = row->skill_attribute;
    _multiAttack = row->multiAttack;
}

int HSkillRoutine::CalcSkillDamage(const Wexlo::SkillBase* row, float skillPower) const {
    using Wexlo::GROUP_ID;
    const Wexlo::AIAgent* owner = _owner.get();
    if (!row || !owner) return 100;
    // Only enemies scale with skillPower. With power 2, factor 50 and base 10 an enemy deals 2 *
    // 50 + 10 = 110, a Player 60 and the LocalPlayer 500.
    const float p = owner->_groupId == GROUP_ID::Enemy ? skillPower : 1.0f;
    float damage = 0;
    switch (owner->_groupId) {
        case GROUP_ID::Player:
        case GROUP_ID::OfflinePlayer:
            damage = p * row->fPlayerSkillFactor + static_cast<float>(row->iPlayerBaseDamage);
            break;
        case GROUP_ID::LocalPlayer:
            // A product, not a sum: the local player's table numbers are tuned for it.
            damage = p * (row->fPlayerSkillFactor * static_cast<float>(row->iPlayerBaseDamage));
            break;
        case GROUP_ID::Enemy:
            damage = p * row->fEnemySkillFactor + static_cast<float>(row->iEnemyBaseDamage);
            break;
        case GROUP_ID::Lansquenet:
            damage = p * row->fLansquenetSkillFactor + static_cast<float>(row->iLansquenetBaseDamage);
            break;
        default:
            return 100;
    }
    // Fractions are cut, not rounded: 110.9 becomes 110.
    return static_cast<int>(std::trunc(damage));
}

void HSkillRoutine::OnDestroy() { _owner.reset(); }

// A new skill starts on cooldown; Update lifts it once _initCDTime has passed since this moment.
void HSkillRoutine::Awake() {
    _firstInitTime = Now_HSkillRoutine();
    _inFirstCD = true;
    _inCD = true;
}

void HSkillRoutine::OnFinish() {
    if (Wexlo::AIAgent* owner = _owner.get()) owner->_onSkill = false;
    _state = State::NONE;
}

void HSkillRoutine::OnCancel() {
    if (Wexlo::AIAgent* owner = _owner.get()) owner->_onSkill = false;
    _state = State::NONE;
}

void HSkillRoutine::DoCast() {
    EventDispatcher::SendEvent("SkillDoCast", Options{_id});
    // The cooldown counts from the cast, not from the finish: with _cdTime 5 and _duration 2 the
    // skill is ready 5 seconds after the cast, not 7.
    _lastCastTime = Now_HSkillRoutine();
    _inCD = true;
    Wexlo::AIAgent* owner = _owner.get();
    const bool local = owner && owner->IsLocalPlayer();
    if (local) {
        if (auto* player = dynamic_cast<AIPlayerBase*>(owner)) {
            player->ShowCoolDown(_id, _cdTime);
            player->HideUseLimit();
            // Skill 2 is not an item: it spends no charge.
            if (_id != 2) player->OnSkillUsed(_id);
        }
        PVEGameManager::Instance().DataManager().OnUseSkill();
    }
    if (local || (owner && owner->IsOfflinePlayer())) {
        TaskEventSkillData record;
        record.skillType = static_cast<int>(SType());
        record.victim = Wexlo::ActorManager::Instance().LocalPlayer();
        // The record lives on the stack, so its address is good only during this call.
        TaskManager::Instance().OnUseSkill(&record);
        const int taskType = GlobalMiscData::Instance().isPVPGame() ? 31 : 35;
        EventDispatcher::SendEvent(RefreshTaskEventName, Options{SystemTaskEvent(TaskMode::Daily, taskType)});
    }
    // A zero duration skips POST, so OnPost is not called; the next Update finishes the skill and
    // frees the owner.
    _state = _duration == 0 ? State::DONE : State::POST;
}

void HSkillRoutine::PrepareCast() {
    Wexlo::AIAgent* owner = _owner.get();
    // A client player's cast goes through even when this copy is still cooling down.
    if (!_inCD || (owner && owner->IsClientPlayer())) {
        if (owner) owner->_onSkill = true;
        _startPrepareTime = Now_HSkillRoutine();
        SetNextState(State::PREPARE);
    } else {
        _state = State::NONE;
    }
}

void HSkillRoutine::SetNextState(State state) {
    // The hook runs while _state still holds the old value, and a state set inside it would be
    // overwritten by the next line.
    if (state == State::PREPARE) OnEnterPrepare();
    _state = state;
}

bool HSkillRoutine::IsInSkillRange(engine::SceneObject* target) const {
    // Whatever is missing counts as in range, so a cast without a target object is not held back.
    if (!_checkSkillRange || !target) return true;
    const engine::Transform* own = _owner ? _owner->cachedTr() : nullptr;
    if (!own) return true;
    const engine::Vector3 d = target->transform().position() - own->position();
    // Squared lengths save the root: with range 5 an offset of (3, 0, 4) gives 25 <= 25 and is
    // still in range.
    return d.x * d.x + d.y * d.y + d.z * d.z <= _range * _range;
}

void HSkillRoutine::Update() {
    const float now = Now_HSkillRoutine();
    switch (_state) {
        case State::NONE:
            // The first cooldown hides the normal one until it has run out. Both are lifted only
            // in this state, so a skill still in POST stays on cooldown.
            if (_inFirstCD) {
                if (now - _firstInitTime < _initCDTime) return;
                _inFirstCD = false;
                _inCD = false;
            }
            if (_inCD && now - _lastCastTime >= _cdTime) _inCD = false;
            break;
        case State::PREPARE:
            // Set before the hook, so a state chosen inside OnPrepare, such as a cancel, is kept.
            // The cast itself waits for the next Update.
            _state = State::CAST;
            OnPrepare();
            break;
        case State::CAST:
            DoCast();
            break;
        case State::POST:
            // DONE is set before the hook, so OnPost still runs on the last frame.
            if (now - _lastCastTime >= _duration) _state = State::DONE;
            OnPost();
            break;
        case State::CANCEL:
            OnCancel();
            break;
        case State::DONE:
            OnFinish();
            break;
    }
}

void HSkillRoutine::Cast(engine::SceneObject* target) {
    // The target is replaced even when the cast is then refused or a skill is already running.
    _skillTarget = target;
    // A second call during PREPARE casts at once instead of waiting for Update; in the later
    // states a call starts nothing.
    if (_state == State::NONE)
        PrepareCast();
    else if (_state == State::PREPARE)
        DoCast();
}

void HSkillRoutine::Cast(const engine::Vector3& destination) {
    destPosition = destination;
    // The cast to a type picks the overload, as a bare nullptr would fit both pointer versions. A
    // cast at a place clears the old target.
    Cast(static_cast<engine::SceneObject*>(nullptr));
}

void HSkillRoutine::Cast(engine::Transform* target) {
    if (!target) {
        Cast(static_cast<engine::SceneObject*>(nullptr));
        return;
    }
    destPosition = target->position();
    Cast(target->gameObject());
}

void HSkillRoutine::ClearCD() {
    _inCD = false;
    _lastCastTime = -99;
    // The zero stays, so later casts have no cooldown either until InitWithData sets it again.
    _cdTime = 0;
}

void HSkillRoutine::Cancel() {
    // Only marks the skill; the next Update calls OnCancel, which frees the owner.
    _state = State::CANCEL;
    if (auto* player = dynamic_cast<AIPlayer*>(_owner.get())) player->HideUseLimit();
}

float HSkillRoutine::GetCoolDownRestTime() const {
    const float now = Now_HSkillRoutine();
    // Cast at 10 s with a cooldown of 5, at 12 s this gives 5 - 2 = 3.
    return now < _lastCastTime + _cdTime ? _cdTime - (now - _lastCastTime) : 0;
}

void HSkillRoutine::SetInCooldown() {
    _lastCastTime = Now_HSkillRoutine();
}

void HSkillRoutine::SetInPreCooldown(float seconds) {
    _inCD = true;
    // Dates the last cast back so that exactly the given seconds remain: at 100 s with a cooldown
    // of 10 and seconds 3 it becomes 93, and the skill is ready at 103.
    _lastCastTime = Now_HSkillRoutine() - _cdTime + seconds;
}

engine::Vector3 HSkillRoutine::GetPlayerAimPostion() {
    PVECameraController* rig = PVECameraController::Instance();
    engine::Camera* cam = rig ? rig->Core() : nullptr;
    if (!cam) return {};
    const engine::Ray ray = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    engine::RaycastHit hit;
    // The ray starts 0.1 units along the view through the screen centre, and takes the first hit
    // within 200 units on any layer.
    if (engine::Physics::Raycast(ray.GetPoint(0.1f), ray.direction, hit, 200, engine::Physics::AllLayers))
        return hit.point;
    return ray.direction * 50.0f;
}

// Only the editor settings are stored; the skill's numbers come from its row through InitWithData.
void HSkillRoutine::Serialize(engine::Fields& f) {
    f.Field("_prepareDuration", _prepareDuration);
    f.Field("_checkSkillRange", _checkSkillRange);
    f.Field("_preAction", _preAction);
}
