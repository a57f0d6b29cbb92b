/*
 * Decides from pawn health whether a unit should become alarmed or a tree branch should run.
 * FoundAnyAbnormal looks for dead or hurt allies inside a view cone and InLowHealthBot looks at
 * the unit itself; both are switched by the bot config in OnStart and raise the agent's
 * WarningTriger, after which either succeeds at once. HasLowHealthBot stands apart: it samples the
 * living pawns in OnStart, warns nobody and gives its answer after a delay.
 */
#include "battle/scripting/tasks/conditions/SightChecks.h"

#include <cmath>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_SightChecks = engine::TaskRegistry::Register<FoundAnyAbnormal>("FoundAnyAbnormal") &&
                                    engine::TaskRegistry::Register<InLowHealthBot>("InLowHealthBot") &&
                                    engine::TaskRegistry::Register<HasLowHealthBot>("HasLowHealthBot");

using engine::TaskStatus;
constexpr float kMaxHeightAbove = 5;  // metres an ally may stand higher and still be seen
constexpr float kAbnormalHealth = 0.95f;

TaskStatus Waiting_SightChecks(bool returnFailure) {
    return returnFailure ? TaskStatus::Failure : TaskStatus::Running;
}
}  // namespace

void FoundAnyAbnormal::Serialize(engine::Fields& f) {
    HConditional::Serialize(f);
    SharedField(f, "fieldOfViewAngle", fieldOfViewAngle);
    SharedField(f, "viewDistance", viewDistance);
    SharedField(f, "offset", offset);
    SharedField(f, "angleOffset2D", angleOffset2D);
    f.Field("heightDif", heightDif);
    f.Field("ReturnFailure", ReturnFailure);
}

void FoundAnyAbnormal::OnStart() {
    self = gameObject()->GetComponent<Pawn>();
    // The list is collected on the first start only, from pawns alive at that time. Collecting it
    // again would lose the allies that have died since, and those are what the check must notice.
    // Pawns that appear later are not added.
    if (!hasInitBotCount) {
        for (const engine::Ref<Pawn>& p : Pawn::AlivedPawns()) {
            Pawn* pawn = p.get();
            if (!pawn || pawn == self.get()) continue;
            Wexlo::AIAgent* agent = pawn->AIAgent();
            // Only agents of the Enemy group are watched; pawns without an AIAgent are left out.
            if (agent && agent->_groupId == Wexlo::GROUP_ID::Enemy) bots.emplace_back(pawn);
        }
        hasInitBotCount = true;
    }
    flag = tasks::HandleEventOn(_aiAgent.get(), Wexlo::BotAIConfig::HandleAbnormal);
}

bool FoundAnyAbnormal::InSight(const engine::Transform& me, const engine::Transform& other) const {
    engine::Vector3 to = other.position() - me.position();
    // Full 3D distance with the limit excluded: at a viewDistance of 20 an ally exactly 20 away is
    // not seen, and the default of 0 sees nobody.
    if (engine::Distance(me.position(), other.position()) >= viewDistance.Get()) return false;
    // Height is removed from both vectors so that the angle is purely horizontal; the height limit
    // is applied separately below.
    engine::Vector3 flatTo(to.x, 0, to.z), flatFwd(me.forward().x, 0, me.forward().z);
    // The field holds the full opening, so 90 allows less than 45 degrees to either side.
    if (engine::Angle(flatFwd, flatTo) >= fieldOfViewAngle.Get() / 2) return false;
    return to.y <= kMaxHeightAbove;  // lower always counts
}

TaskStatus FoundAnyAbnormal::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // With the reaction switched off even a warned unit does not succeed here.
    if (agent && agent->WarningTriger && flag) return TaskStatus::Success;
    if (flag && agent) {
        for (const engine::Ref<Pawn>& p : bots) {
            Pawn* bot = p.get();
            if (!bot) continue;
            if (!InSight(transform(), bot->gameObject()->transform())) continue;
            // Skips allies that are alive and healthy. A dead one passes without a health test, a
            // living one must be low at the 0.95 threshold.
            if (bot->IsAlived() && !bot->IsInLowHealth(kAbnormalHealth)) continue;
            hasTrigerWarning = true;
            // Kept on the agent, so the alarm outlasts this node and answers the other warning
            // checks.
            agent->WarningTriger = true;
            return TaskStatus::Success;
        }
    }
    return Waiting_SightChecks(ReturnFailure);
}

void InLowHealthBot::Serialize(engine::Fields& f) {
    HConditional::Serialize(f);
    f.Field("lowHeathPercent", lowHeathPercent);
    f.Field("ReturnFailure", ReturnFailure);
}

void InLowHealthBot::OnStart() {
    flag = tasks::HandleEventOn(_aiAgent.get(), Wexlo::BotAIConfig::HandleLowHealth);
}

TaskStatus InLowHealthBot::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // The switch comes first: when it is off, neither an earlier warning nor low health gives
    // success.
    if (!agent || !flag) return Waiting_SightChecks(ReturnFailure);
    if (agent->WarningTriger) return TaskStatus::Success;
    if (agent->AcOwner() && agent->AcOwner()->IsInLowHealth(lowHeathPercent)) {
        agent->WarningTriger = true;
        // Halts the walk in progress so the unit can react where it stands.
        if (BotMoveAgent* mover = tasks::Mover(agent)) mover->StopMove();
        return TaskStatus::Success;
    }
    return Waiting_SightChecks(ReturnFailure);
}

void HasLowHealthBot::Serialize(engine::Fields& f) {
    HConditional::Serialize(f);
    f.Field("duration", duration);
    f.Field("lowHeathPercent", lowHeathPercent);
}

void HasLowHealthBot::OnStart() {
    startTime = tasks::Now();
    for (const engine::Ref<Pawn>& p : Pawn::AlivedPawns()) {
        // Health is judged at this moment; a pawn wounded during the wait does not change the
        // answer. One match is enough, so the loop stops there.
        if (p && p->IsInLowHealth(lowHeathPercent)) {
            found = true;
            break;
        }
    }
}

TaskStatus HasLowHealthBot::OnUpdate() {
    // With the default duration of 1, a start at 20 s keeps running until 21 s, whatever was
    // found.
    if (tasks::Now() - startTime < duration) return TaskStatus::Running;
    return found ? TaskStatus::Success : TaskStatus::Failure;
}
