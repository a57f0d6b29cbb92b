/*
 * Yes-or-no questions about the unit's configuration, position, weapon and target, used to choose
 * branches of a behaviour tree. Configured values and the unit's type are read once in OnStart and
 * compared in OnUpdate, while things that change in battle, such as reloading or the target's
 * life, are read afresh in each OnUpdate. Nothing here changes the agent. Except for
 * CheckPointAttack, which may wait, the nodes answer at once with success or failure.
 */
#include "battle/scripting/tasks/conditions/StateChecks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/weapons/HWeapon.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_StateChecks =
    engine::TaskRegistry::Register<CheckAIEntryType>("CheckAIEntryType") &&
    engine::TaskRegistry::Register<CheckAIEntryIsFight>("CheckAIEntryIsFight") &&
    engine::TaskRegistry::Register<CheckAIType>("CheckAIType") &&
    engine::TaskRegistry::Register<CheckHideType>("CheckHideType") &&
    engine::TaskRegistry::Register<CheckPointAttack>("CheckPointAttack") &&
    engine::TaskRegistry::Register<CheckIsReloading>("CheckIsReloading") &&
    engine::TaskRegistry::Register<IsSelfAlive>("IsSelfAlive") &&
    engine::TaskRegistry::Register<IsTargetAlive>("IsTargetAlive") &&
    engine::TaskRegistry::Register<Wexlo::HasTarget>("Wexlo.HasTarget");

using engine::TaskStatus;
constexpr int kFightEntry = 3;

// Gives no Running, so a node using it finishes on its first update.
TaskStatus Answer_StateChecks(bool yes) {
    return yes ? TaskStatus::Success : TaskStatus::Failure;
}
}  // namespace

void CheckAIEntryType::Serialize(engine::Fields& f) {
    HConditional::Serialize(f);
    tasks::EnumField(f, "entryType", entryType);
}

void CheckAIEntryType::OnStart() {
    // Without a config `entry` keeps the value it had before this start.
    if (const Wexlo::BotAIConfig* config = tasks::Config(_aiAgent.get())) entry = config->fEntryBehavior;
}

TaskStatus CheckAIEntryType::OnUpdate() {
    // The config stores the entry behaviour as a plain number, hence the cast of the enum.
    return Answer_StateChecks(entry == static_cast<int>(entryType));
}

void CheckAIEntryIsFight::OnStart() {
    const Wexlo::BotAIConfig* config = tasks::Config(_aiAgent.get());
    // A missing config counts as not a fight entry, so the node fails.
    result = config && config->fEntryBehavior == kFightEntry;
}

TaskStatus CheckAIEntryIsFight::OnUpdate() {
    return Answer_StateChecks(result);
}

void CheckAIType::Serialize(engine::Fields& f) {
    HConditional::Serialize(f);
    tasks::EnumField(f, "type", type);
}

void CheckAIType::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // A unit without an owner pawn gets None, which matches only a node whose `type` is None too.
    unitType = agent && agent->AcOwner() ? agent->AcOwner()->Type() : SPawnType::None;
}

TaskStatus CheckAIType::OnUpdate() {
    return Answer_StateChecks(unitType == type);
}

void CheckHideType::Serialize(engine::Fields& f) {
    HConditional::Serialize(f);
    tasks::EnumField(f, "type", type);
}

TaskStatus CheckHideType::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    const AIAttackPosition* pos = agent ? agent->CurAtkBunker() : nullptr;
    // A unit with no attack bunker passes for every hide type; the pose is compared only when
    // there is a bunker to ask.
    return Answer_StateChecks(!pos || pos->hidePoseType == type);
}

void CheckPointAttack::Serialize(engine::Fields& f) {
    HConditional::Serialize(f);
    f.Field("returnFail", returnFail);
}

TaskStatus CheckPointAttack::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // The zero vector stands for no special attack point, so a different value in any coordinate
    // succeeds.
    if (agent && agent->specialAP != engine::Vector3(0)) return TaskStatus::Success;
    return returnFail ? TaskStatus::Failure : TaskStatus::Running;
}

TaskStatus CheckIsReloading::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    HWeapon* weapon = agent ? agent->MasterWeapon() : nullptr;
    // A unit without a master weapon is answered as not reloading.
    return Answer_StateChecks(weapon && weapon->IsReloading());
}

TaskStatus IsSelfAlive::OnUpdate() {
    return Answer_StateChecks(tasks::IsAlive(_aiAgent.get()));
}

TaskStatus IsTargetAlive::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // Needs both a target and a living one; having no target fails just like a dead target.
    return Answer_StateChecks(agent && agent->Target() && agent->Target()->IsAlived());
}

namespace Wexlo {
TaskStatus HasTarget::OnUpdate() {
    AIBehaviorAgent* agent = _aiAgent.get();
    // HasTarget is asked before the pointer is fetched, and a null target fails below.
    Pawn* target = agent && agent->HasTarget() ? agent->Target() : nullptr;
    // Stricter than IsTargetAlive: a living target whose object, or a parent of it, is inactive in
    // the scene does not count.
    return Answer_StateChecks(target && target->IsAlived() && target->gameObject()->activeInHierarchy());
}
}  // namespace Wexlo
