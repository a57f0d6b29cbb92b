/*
 * Chooses a target from a number whose decimal digits each name a kind of pawn, in order of
 * preference. OnStart walks the digits and hands the first suitable pawn to the agent; for a kind
 * not present it starts a coroutine that looks again every second. OnUpdate holds the result back
 * until the delay is over. The coroutine handles are kept in _waiting, which is emptied at the
 * next start and at the end.
 */
#include "battle/scripting/tasks/SetAttackTarget.h"

#include <cstdlib>
#include <string>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/interface/AIState.h"
#include "battle/interface/PVEUIManager.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_SetAttackTarget = engine::TaskRegistry::Register<SetAttackTarget>("SetAttackTarget");

using engine::TaskStatus;

void ShowBanner_SetAttackTarget(Wexlo::AIState state) {
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowAIState(static_cast<int>(state));
}

// Either side without a faction, or two different ones; the unit's faction is its pawn's.
bool IsOtherFaction(const Pawn* candidate, const Pawn* self) {
    return candidate->faction() == 0 || !self || self->faction() == 0 || candidate->faction() != self->faction();
}
}  // namespace

void SetAttackTarget::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("attackPriority", attackPriority);
    f.Field("delay", delay);
}

// Digits 3 and 4 show their banner before the search, so it appears even if nobody is found, and
// again on each retry from WaitForDigit.
Pawn* SetAttackTarget::FindByDigit(int digit) const {
    const Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return nullptr;
    switch (digit) {
        case 1: return Wexlo::ActorManager::Instance().LocalPlayer();
        case 2: return agent->GetNearnestPawnByType(SPawnType::FriendlyForces);
        case 3:
            ShowBanner_SetAttackTarget(Wexlo::AIState::ProtectPeople);
            return agent->GetNearnestPawnByType(SPawnType::People);
        case 4:
            ShowBanner_SetAttackTarget(Wexlo::AIState::ProtectHostage);
            return agent->GetNearnestPawnByType(SPawnType::Hostage);
        case 5: return agent->GetNearnestPawnByType(SPawnType::Informer);
        case 6: return agent->GetNearnestPawnByType(SPawnType::Car_FriendlyForces);
        case 7: return agent->GetNearnestPawnByType(SPawnType::Enemy);
        default: return nullptr;
    }
}

void SetAttackTarget::MoveMachineGunSight() {
    // The mounted gun's sight is drawn with the battle screen, not with the unit.
    engine::Transform& tr = transform();
    PVEUIManager* ui = PVEUIManager::Instance();
    // The count test protects GetChild(1), which is the second child.
    if (gameObject()->name() != "machine_gun(Clone)" || !ui || tr.childCount() < 2) return;
    tr.GetChild(1)->SetParent(&ui->transform());
}

void SetAttackTarget::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // Ends the waits of an earlier run before new ones are added.
    StopWaiting();
    _badPriority = false;
    _startTime = engine::Time::time();
    if (!agent) return;
    if (const Wexlo::BotAIConfig* config = agent->_botAIConfig) {
        delay = config->fSeekEnemyTime;
        attackPriority = config->fAttackPriority;
    }
    MoveMachineGunSight();
    const Pawn* self = agent->AcOwner();
    // Read from the left: 413 tries the hostage, then the player, then people. The absolute value
    // keeps a minus sign out of the digits.
    for (char c : std::to_string(std::abs(attackPriority))) {
        int digit = c - '0';
        if (!IsPriorityDigit(digit)) {
            _badPriority = true;
            return;
        }
        Pawn* candidate = FindByDigit(digit);
        if (!candidate) {
            // A missing kind does not stop the walk. With 51 and no informer, a wait starts for 5
            // and the player is tried next. A pawn that is found but shares the unit's faction is
            // passed over without a wait.
            _waiting.push_back(StartCoroutine(WaitForDigit(digit)));
            continue;
        }
        if (IsOtherFaction(candidate, self)) {
            _target = candidate;
            agent->SetTarget(candidate);
            isFindTarget = true;
            return;
        }
    }
}

// Sets no target itself; when the kind turns up it enables the unit's behaviour tree, for a
// BotAgent only, and ends.
engine::Routine SetAttackTarget::WaitForDigit(int digit) {
    for (;;) {
        co_await engine::WaitSeconds(1);
        // Fetched again after each wait, because the agent may have gone in the meantime.
        Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
        ActionController* owner = agent ? agent->AcOwner() : nullptr;
        // A dead unit has nothing left to wake.
        if (!owner || !owner->IsAlived()) co_return;
        if (!FindByDigit(digit)) continue;
        if (dynamic_cast<BotAgent*>(agent)) engine::BehaviorManager::EnableBehavior(agent->CurBt());
        co_return;
    }
}

TaskStatus SetAttackTarget::OnUpdate() {
    // An invalid digit fails at once, without waiting for the delay.
    if (_badPriority) return TaskStatus::Failure;
    if (engine::Time::time() - _startTime < delay) return TaskStatus::Running;
    return isFindTarget ? TaskStatus::Success : TaskStatus::Failure;
}

void SetAttackTarget::StopWaiting() {
    for (const auto& handle : _waiting)
        if (Owner()) StopCoroutine(handle);
    _waiting.clear();
}

void SetAttackTarget::OnEnd() { StopWaiting(); }

// Finished coroutines stay in _waiting until StopWaiting, so the size of the list would count too
// many.
int SetAttackTarget::WaitingCount() const {
    int n = 0;
    for (const auto& handle : _waiting) n += !handle.IsDone();
    return n;
}
