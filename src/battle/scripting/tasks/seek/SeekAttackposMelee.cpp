/*
 * Chooses where a melee unit attacks from, starting from the cover the player is using. The foot
 * version picks a target in OnStart and a place in OnUpdate, and each makes its own draw against
 * hitChance, so the target may be the player while the place is beside a hostage, or the reverse.
 * The vehicle version asks the cover for a chase point and targets the player. Both OnUpdate
 * methods decide within one tick and never return Running.
 */
#include "battle/scripting/tasks/seek/SeekAttackposMelee.h"

#include <vector>

#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/actors/player/Bunker.h"
#include "battle/actors/units/MeleeAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/scripting/waypoints/MeleeAttackPoint.h"
#include "battle/stage/ActorData.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

using engine::TaskStatus;

namespace {
const bool registered_SeekAttackposMelee =
    engine::TaskRegistry::Register<SeekAttackposMelee>("SeekAttackposMelee") &&
    engine::TaskRegistry::Register<SeekAttackposVehicle>("SeekAttackposVehicle");

constexpr int kHostageUnit = 9;
constexpr float kAnyRange = 9999;

// Living pawns of unit type 9, in list order.
std::vector<Pawn*> Hostages() {
    std::vector<Pawn*> out;
    for (const auto& ref : Pawn::AlivedPawns()) {
        // Pawns that are not ActionControllers, or that have no config data, are skipped.
        auto* pawn = dynamic_cast<ActionController*>(ref.get());
        if (pawn && pawn->ConfigData() && pawn->ConfigData()->iUnitype == kHostageUnit) out.push_back(pawn);
    }
    return out;
}

Bunker* PlayerCover() {
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = local ? local->AIAgent() : nullptr;
    // Null when the player, its agent or its bunker is missing. Both tasks answer that with
    // Failure.
    return agent ? agent->CurrentBunker() : nullptr;
}
}  // namespace

void SeekAttackposMelee::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("duraion", duraion);
    f.Field("targetTags", targetTags);
}

void SeekAttackposMelee::OnAwake() {
    HAction::OnAwake();
    // For a unit of another class this stays null, and OnUpdate then fails.
    _meleeAI = dynamic_cast<MeleeAgent*>(_aiAgent.get());
}

void SeekAttackposMelee::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    const ActionController* owner = agent ? agent->AcOwner() : nullptr;
    hitChance = owner && owner->ConfigData() ? owner->ConfigData()->atkLansChance : 0;
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    if (!agent) return;
    // With hitChance 0.3 a draw of 0.25 goes for the hostages and 0.6 for the player.
    if (engine::Random::value() <= hitChance) {
        // If the player's agent is not an AIPlayer, the unit's target is left as it was.
        if (!local || !dynamic_cast<AIPlayer*>(local->AIAgent())) return;
        if (!Pawn::AlivedPawns().empty()) {
            // SetTarget is called for each hostage in turn, the last in the list coming last.
            // Living pawns with no hostage among them leave the target unchanged. With no living
            // pawns the code goes on to the player.
            for (Pawn* hostage : Hostages()) agent->SetTarget(hostage);
            return;
        }
    }
    agent->SetTarget(local);
}

TaskStatus SeekAttackposMelee::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!Wexlo::ActorManager::Instance().LocalPlayer() || !agent) return TaskStatus::Failure;
    // Comes before the search, so an earlier claim is cancelled even if this one fails.
    agent->OnCancleWillOccupyBunker();
    MeleeAgent* melee = _meleeAI.get();
    Bunker* cover = PlayerCover();
    if (!melee || !cover) return TaskStatus::Failure;
    MeleeAttackPoint* candidate = cover->GetUnoccupiedMeleeAttackPoint(agent->cachedTr(), nullptr, kAnyRange);
    const Pawn* holder = nullptr;  // the hostage whose point was taken instead of the cover's
    // Each hostage overwrites the choice, so the last in the list decides. With no hostages the
    // cover's point stays.
    if (engine::Random::value() <= hitChance)
        for (Pawn* hostage : Hostages()) {
            candidate = hostage->gameObject()->GetComponentInChildren<MeleeAttackPoint>();
            holder = hostage;
        }
    if (!candidate) return TaskStatus::Failure;
    const std::string by = (holder ? holder->gameObject() : cover->gameObject())->name();
    engine::Trace::Line("battle", "melee " + tasks::UnitName(agent) + " takes " +
                                      candidate->gameObject()->name() + " by " + by);
    melee->CurrMeleeAttackPoint(candidate);
    agent->OnWillOccupyBunker(candidate);
    return TaskStatus::Success;
}

void SeekAttackposVehicle::OnAwake() {
    HAction::OnAwake();
    _meleeAI = dynamic_cast<MeleeAgent*>(_aiAgent.get());
}

TaskStatus SeekAttackposVehicle::OnUpdate() {
    MeleeAgent* melee = _meleeAI.get();
    Bunker* cover = PlayerCover();
    if (!melee || !cover) return TaskStatus::Failure;
    // No cover means Failure above, so a point is looked for only while the player has a bunker.
    MeleeAttackPoint* point = cover->GetChaseAttackPoint(melee->cachedTr(), nullptr, kAnyRange);
    if (!point) return TaskStatus::Failure;
    melee->CurrMeleeAttackPoint(point);
    // The target is set only once a point has been found. A failed seek leaves it alone.
    melee->SetTarget(Wexlo::ActorManager::Instance().LocalPlayer());
    return TaskStatus::Success;
}
