/*
 * Gives the game's tasks their link to the unit and their event tests, and implements two
 * composites that run a single child. The bases look up the behaviour agent once in OnAwake and
 * keep it in a Ref, which later code tests for null. Both composites pick an index in OnStart and
 * set it back to -1 once the child has run, which makes CanExecute false and so prevents a second
 * child in the same run.
 */
#include "battle/scripting/tasks/HTaskBases.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/units/bosses/BossAgent.h"
#include "battle/scripting/vehicles/Helicopter.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_HTaskBases =
    engine::TaskRegistry::Register<HAction>("HAction") &&
    engine::TaskRegistry::Register<HCanInterruptAction>("HCanInterruptAction") &&
    engine::TaskRegistry::Register<HCanInterruptAction_Boss>("HCanInterruptAction_Boss") &&
    engine::TaskRegistry::Register<Wexlo::HConditional>("Wexlo.HConditional") &&
    engine::TaskRegistry::Register<HSetAIEntryBehavior>("HSetAIEntryBehavior") &&
    engine::TaskRegistry::Register<RandomSingleSelector>("RandomSingleSelector");

// The object itself first, then its children depth first, inactive ones included.
Wexlo::AIBehaviorAgent* FindAgent_HTaskBases(engine::SceneObject* o) {
    return o ? o->GetComponentInChildren<Wexlo::AIBehaviorAgent>(true) : nullptr;
}

// Passes an enum list through Field as ints. The ints start as the current values, and whatever
// Field leaves in them becomes the new list. They are cast back without a range check, so an
// unknown number is kept as it is.
template <class E>
void EnumList(engine::Fields& f, const std::string& name, std::vector<E>& out) {
    std::vector<int> raw;
    for (E e : out) raw.push_back(static_cast<int>(e));
    f.Field(name, raw);
    out.clear();
    for (int v : raw) out.push_back(static_cast<E>(v));
}
}  // namespace

void HAction::Serialize(engine::Fields& f) {
    f.Field("name", name);
}

// Either reference may end up null: the node may have no object, or the object no such component.
void HAction::OnAwake() {
    _aiAgent = FindAgent_HTaskBases(gameObject());
    engine::SceneObject* o = gameObject();
    _uavAgent = o ? o->GetComponentInChildren<Helicopter>(true) : nullptr;
}

void HCanInterruptAction::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    EnumList(f, "evtFlags", evtFlags);
}

// False without an agent and also for an empty evtFlags, so a task with no flags is never
// interrupted this way.
bool HCanInterruptAction::CheckEventCondition() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return false;
    for (HAIEventFlag flag : evtFlags)
        if (agent->CheckEventIsTrigger(flag)) return true;
    return false;
}

void HCanInterruptAction_Boss::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    EnumList(f, "bossFlags", bossFlags);
}

bool HCanInterruptAction_Boss::CheckBossEventCondition() {
    auto* boss = dynamic_cast<BossAgent*>(_aiAgent.get());
    if (!boss) return false;
    // Stored only after the cast succeeds; for a unit that is no boss, _aiBoss is not touched.
    _aiBoss = boss;
    for (HAIEventFlag_Boss flag : bossFlags)
        if (boss->CheckBossEventIsTrigger(flag)) return true;
    return false;
}

namespace Wexlo {

void HConditional::Serialize(engine::Fields& f) {
    f.Field("_name", _name);
}

void HConditional::OnAwake() {
    _aiAgent = FindAgent_HTaskBases(gameObject());
}

}  // namespace Wexlo

void HSetAIEntryBehavior::OnAwake() {
    _aiAgent = FindAgent_HTaskBases(gameObject());
}

void HSetAIEntryBehavior::OnStart() {
    Composite::OnStart();
    const Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // Without an agent or a configuration the index is -1 and no child runs.
    curRunIndex = agent && agent->_botAIConfig ? agent->_botAIConfig->fEntryBehavior : -1;
}

// With two children, entry behaviours 0 and 1 run and 2 does not.
bool HSetAIEntryBehavior::CanExecute() const {
    // An entry behaviour the node has no child for runs nothing.
    return curRunIndex >= 0 && curRunIndex < static_cast<int>(children().size());
}

void HSetAIEntryBehavior::OnChildExecuted(engine::TaskStatus status) {
    last_ = status;
    curRunIndex = -1;
}

void RandomSingleSelector::Serialize(engine::Fields& f) {
    f.Field("weights", weights);
}

int RandomSingleSelector::WeightOf(int child) const {
    return child < static_cast<int>(weights.size()) ? weights[child] : 1;
}

// The total is taken once, at awake. Weights or children changed afterwards would no longer agree
// with the range OnStart draws from.
void RandomSingleSelector::OnAwake() {
    childCount = static_cast<int>(children().size());
    totalWeight = 0;
    for (int i = 0; i < childCount; ++i) totalWeight += WeightOf(i);
}

// Walks the running sum until it passes r. Weights {3, 1} with three children count as 3, 1, 1:
// draws 0 to 2 pick child 0, 3 picks child 1 and 4 picks child 2. The strict comparison keeps a
// child of weight 0 from being picked.
int RandomSingleSelector::Choose(int r) const {
    int sum = 0;
    for (int i = 0; i < childCount; ++i) {
        sum += WeightOf(i);
        if (sum > r) return i;
    }
    return -1;
}

void RandomSingleSelector::OnStart() {
    Composite::OnStart();
    // The upper bound is exclusive, so r stays below the total. With a total of 0 the draw is
    // skipped, and if all weights are 0 Choose returns -1 and nothing runs.
    int r = totalWeight > 0 ? engine::Random::Range(0, totalWeight) : 0;
    curRunIndex = Choose(r);
}

void RandomSingleSelector::OnChildExecuted(engine::TaskStatus status) {
    last_ = status;
    curRunIndex = -1;
}
