/*
 * Makes AI units vanish in an effect, wait out of sight and reappear at a position taken from
 * their attack points. BlinkTo does this once as a whole task, while MoveToLastAP walks to the
 * last attack point and blinks when a hit is noticed on the way. In both, a coroutine does the
 * timed part and talks to the task through members: Appear sets `flag`, which BlinkTo::OnUpdate
 * polls, and Blink advances `curIndex`, which picks the destination of the next hit. The agent may
 * be gone after a wait, so the coroutines hold it by reference and test it again each time they
 * resume.
 */
#include "battle/scripting/tasks/blinks/BlinkTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "resources/PoolUtils.h"

namespace {
const bool registered_BlinkTasks = engine::TaskRegistry::Register<BlinkTo>("BlinkTo") &&
                                   engine::TaskRegistry::Register<MoveToLastAP>("MoveToLastAP");

using engine::TaskStatus;
constexpr float kHiddenFor = 1;      // seconds out of sight
constexpr float kVanishAfter = 0.2f;  // seconds from a hit to vanishing
constexpr float kEffectFor = 1;

std::string At_BlinkTasks(const engine::Vector3& p) {
    return "(" + engine::Format::General(p.x) + ", " + engine::Format::General(p.y) + ", " +
           engine::Format::General(p.z) + ")";
}

// Does nothing without an agent or a running tree, so callers can pass an expired reference.
void PauseTree(Wexlo::AIBehaviorAgent* agent, bool paused) {
    engine::BehaviorTree* tree = agent ? agent->CurBt() : nullptr;
    if (!tree) return;
    if (paused) tree->DisableBehavior(true);
    else tree->EnableBehavior();
}
}  // namespace

std::vector<engine::Vector3> blink::Candidates(const Wexlo::AIBehaviorAgent& agent) {
    std::vector<engine::Vector3> out;
    std::vector<engine::SceneObject*> points = agent.GetAllAttackPoints();
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. Four points
    // give three positions. A null point still adds an entry, the zero vector, so the indices keep
    // matching the level's points.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        out.push_back(points[i] ? points[i]->transform().position() : engine::Vector3(0));
    return out;
}

void blink::Effect(const Wexlo::AIBehaviorAgent& agent, const engine::Vector3& at) {
    if (agent._BlinkEffect.empty()) return;
    engine::SceneObject* fx =
        PoolUtils::Spawn(agent._BlinkEffect, at, engine::Quaternion(1, 0, 0, 0), EPoolType::Effect);
    if (!fx) return;
    fx->SetActive(true);
    PoolUtils::Despawn(fx, kEffectFor, EPoolType::Effect);
}

// --- BlinkTo ---

void BlinkTo::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("lastPoint", lastPoint);
    f.Field("otherAP", otherAP);
}

void BlinkTo::OnStart() {
    // Both results are cleared here because the same task object can be started again, and an old
    // `flag` would end the new run at once.
    flag = failed_ = false;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return;
    if (!tasks::IsAlive(agent)) {
        agent->StopBT();
        return;
    }
    aps = blink::Candidates(*agent);
    // With only earlier positions to draw from, one is needed besides the last entry.
    if (!lastPoint && otherAP && aps.size() < 2) {
        tasks::Refuse("BlinkTo", agent, "no position to blink to");
        failed_ = true;
        return;
    }
    tasks::Enter(agent, AI_STATE::Invisible);
    engine::Transform* me = agent->cachedTr();
    // Read before the move to kHidden; the vanishing effect has to play where the unit stood.
    engine::Vector3 was = me->position();
    me->setLocalPosition(blink::kHidden);
    // Paused, not stopped: ContinueMove(0) in Appear is the counterpart once the unit is back.
    if (BotMoveAgent* mover = tasks::Mover(agent)) mover->PauseMove();
    blink::Effect(*agent, was);
    StartCoroutine(Appear());
}

engine::Routine BlinkTo::Appear() {
    engine::Ref<Wexlo::AIBehaviorAgent> ref = _aiAgent;
    co_await engine::WaitSeconds(kHiddenFor);
    Wexlo::AIBehaviorAgent* agent = ref.get();
    if (!agent) co_return;
    // A unit killed while hidden is not brought back: its tree is stopped and it stays at kHidden.
    if (!tasks::IsAlive(agent)) {
        agent->StopBT();
        co_return;
    }
    engine::Vector3 to;
    // `lastPoint` wins over `otherAP`, and with neither set the unit goes to its current move
    // bunker. The last fallback is its own position, which at this moment is the hidden one. For
    // the random draw OnStart has made sure of two entries, so the smallest call is Range(0, 1).
    if (lastPoint) to = agent->GetLastAttackPoint();
    else if (otherAP) to = aps[engine::Random::Range(0, static_cast<int>(aps.size()) - 1)];
    else if (AIAttackPosition* pos = agent->CurMovBunker()) to = pos->GetPosition();
    else to = agent->cachedTr()->position();
    // Hits taken before or during the blink are dropped, so they do not trigger a reaction after
    // it.
    agent->BeHit = false;
    agent->cachedTr()->setPosition(to);
    if (BotMoveAgent* mover = tasks::Mover(agent)) mover->ContinueMove(0);
    blink::Effect(*agent, to);
    // Set last, so OnUpdate reports success only when the unit is placed and its mover resumed.
    flag = true;
    engine::Trace::Line("battle", "blink " + tasks::UnitName(agent) + " to " + At_BlinkTasks(to));
}

TaskStatus BlinkTo::OnUpdate() {
    if (failed_) return TaskStatus::Failure;
    return flag ? TaskStatus::Success : TaskStatus::Running;
}

// --- MoveToLastAP ---

void MoveToLastAP::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return;
    tasks::SetSpeed(agent, tasks::WalkSpeed(agent, true));
    tasks::Enter(agent, AI_STATE::Move);
    if (BotMoveAgent* mover = tasks::Mover(agent)) mover->MoveTo(agent->GetLastAttackPoint());
}

TaskStatus MoveToLastAP::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return TaskStatus::Failure;
    // Arrival is tested before death, so a unit that dies at the goal still counts as arrived.
    if (tasks::Arrived(agent)) return TaskStatus::Success;
    if (!tasks::IsAlive(agent)) return TaskStatus::Failure;
    if (agent->BeHit) {
        // Consumed at once, otherwise the same hit would start another Blink on the next update.
        agent->BeHit = false;
        // Past the last blink point the unit would stay hidden for good: it walks on instead.
        if (curIndex < static_cast<int>(blink::Candidates(*agent).size())) StartCoroutine(Blink());
    }
    return TaskStatus::Running;
}

engine::Routine MoveToLastAP::Blink() {
    engine::Ref<Wexlo::AIBehaviorAgent> ref = _aiAgent;
    PauseTree(ref.get(), true);
    tasks::Enter(ref.get(), AI_STATE::Invisible);
    aps = blink::Candidates(*ref);
    co_await engine::WaitSeconds(kVanishAfter);
    if (!ref) co_return;
    engine::Vector3 was = ref->cachedTr()->position();
    ref->cachedTr()->setLocalPosition(blink::kHidden);
    PauseTree(ref.get(), true);
    blink::Effect(*ref, was);
    co_await engine::WaitSeconds(kHiddenFor);
    Wexlo::AIBehaviorAgent* agent = ref.get();
    // The list was taken when this blink began, so the index is checked against that copy before
    // it is used.
    if (!agent || curIndex >= static_cast<int>(aps.size())) co_return;
    if (!tasks::IsAlive(agent)) {
        // Dead while hidden: not shown again.
        agent->StopBT();
        co_return;
    }
    agent->BeHit = false;
    engine::Vector3 to = aps[curIndex];
    agent->cachedTr()->setPosition(to);
    PauseTree(agent, false);
    tasks::Enter(agent, AI_STATE::Move);
    if (BotMoveAgent* mover = tasks::Mover(agent)) mover->ContinueMove(0);
    blink::Effect(*agent, to);
    engine::Trace::Line("battle", "blink " + tasks::UnitName(agent) + " to position " +
                                      std::to_string(curIndex) + " " + At_BlinkTasks(to));
    // Advanced only after a completed blink, so one that ends early does not use up its position.
    // With four attack points, completed blinks go to entries 0, 1 and 2, and the next hit finds
    // index 3 out of range and starts none.
    ++curIndex;
}
