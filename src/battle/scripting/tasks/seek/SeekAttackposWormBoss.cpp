/*
 * Sends the worm boss from one attack position to another while the player is in cover. OnUpdate
 * cancels the earlier claim, lets ChoosePosition draw a place, then records it as the current
 * point, claims it and targets the player, all in one tick. The recorded point is what the next
 * draw avoids.
 */
#include "battle/scripting/tasks/seek/SeekAttackposWormBoss.h"

#include <algorithm>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/units/bosses/AIBoss_Worm.h"
#include "battle/scripting/waypoints/SpawnPoint.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_SeekAttackposWormBoss =
    engine::TaskRegistry::Register<SeekAttackposWormBoss>("SeekAttackposWormBoss");
constexpr float kSamePlace = 0.00001f;

AIAttackPosition* PositionOf_SeekAttackposWormBoss(const engine::Ref<engine::SceneObject>& obj) {
    return obj ? obj->GetComponent<AIAttackPosition>() : nullptr;
}

bool LiesAt(const engine::Ref<engine::SceneObject>& obj, const AIAttackPosition* point) {
    // Compares places and not objects, so two positions at the same spot count as one.
    return obj && engine::Distance(obj->transform().position(), point->transform().position()) <= kSamePlace;
}
}  // namespace

void SeekAttackposWormBoss::OnAwake() {
    HAction::OnAwake();
    bossAI = dynamic_cast<AIBoss_Worm*>(_aiAgent.get());
}

AIAttackPosition* SeekAttackposWormBoss::ChoosePosition(const SpawnPoint* spawn, const AIAttackPosition* current) {
    if (!spawn || spawn->attackPositionSets.empty()) return nullptr;
    const auto& level = spawn->attackPositionSets[0].attackPositions;
    if (level.empty()) return nullptr;
    // Drawing again until another place comes up would never end when all lie at the current one.
    if (current && std::all_of(level.begin(), level.end(), [current](const auto& o) { return !o || LiesAt(o, current); }))
        return nullptr;
    // The upper bound is left out, so four entries give 0 to 3. Without a current point this first
    // draw stands, even on an empty entry, which then yields null below.
    int i = engine::Random::Range(0, static_cast<int>(level.size()));
    while (current && (!level[i] || LiesAt(level[i], current))) i = engine::Random::Range(0, static_cast<int>(level.size()));
    AIAttackPosition* pos = PositionOf_SeekAttackposWormBoss(level[i]);
    // A reserved place is not drawn again. The seek fails, and another run makes a new draw.
    return pos && !pos->WillBeUsed() ? pos : nullptr;
}

engine::TaskStatus SeekAttackposWormBoss::OnUpdate() {
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    if (!local) return engine::TaskStatus::Failure;
    AIBoss_Worm* boss = bossAI.get();
    // Done before the remaining checks, so the claim is also cancelled when the player has no
    // cover.
    if (boss) boss->OnCancleWillOccupyBunker();
    Wexlo::AIAgent* player = local->AIAgent();
    if (!boss || !player || !player->CurrentBunker()) return engine::TaskStatus::Failure;
    AIAttackPosition* pos = ChoosePosition(boss->spawnPos.get(), boss->CurrBossAttackPoint());
    if (!pos) return engine::TaskStatus::Failure;
    boss->CurrBossAttackPoint(pos);
    boss->OnWillOccupyBunker(pos);
    boss->SetTarget(local);
    return engine::TaskStatus::Success;
}
