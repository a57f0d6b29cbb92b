/*
 * Drives a boss that fights on its default tree until Escape() moves it once to tree group 1.
 * OnBorn looks up the escape point and path named in the boss's data row, and Escape() later hands
 * them to that tree. When the boss reaches the end of a path, the waypoint callback reports it to
 * the shared move-end handling. The first completed death takes the other enemies along, except in
 * challenge mode.
 */
#include "battle/actors/units/bosses/AIBoss_MrJ.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/units/bosses/BossAgent.h"
#include "battle/actors/units/bosses/BossSceneLookup.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "battle/stage/ActorData.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_AIBoss_MrJ = engine::ComponentRegistry::Register<AIBoss_MrJ>("AIBoss_MrJ");
}  // namespace

void AIBoss_MrJ::OnBorn() {
    BotAgent::OnBorn();
    ActionController* owner = AcOwner();
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    if (const auto* row = data ? Wexlo::DAO<Wexlo::BotBase>::GetById(data->dbid) : nullptr) {
        _escapeWayPoint = bosses::FindNamed(row->szActionAttackPos);
        _escapePath = bosses::FindNamed(row->szRoute);
    }
    _currentGroupType = BehaviorTreeGroup::Default;
}

void AIBoss_MrJ::Escape() {
    ActionController* owner = AcOwner();
    // The group type doubles as the once-only guard: it is set before the tree is looked up and
    // goes back to Default in OnBorn.
    if (_currentGroupType == BehaviorTreeGroup::Escape || !owner || !owner->IsAlived()) return;
    OnChangeBehavior();
    DisableAIBtree();
    _currentGroupType = BehaviorTreeGroup::Escape;
    engine::Trace::Line("battle", "boss " + gameObject()->name() + " escapes");
    engine::BehaviorTree* tree = TreeOfGroup(1);
    if (!tree) return;
    CurBt(tree);
    engine::BehaviorManager::RestartBehavior(tree);
    tree->setEnabled(true);
    tree->EnableBehavior();
    bosses::SetObjectIfPresent(tree, "EscapePosition", _escapeWayPoint.get());
    // The variable is tested here, not through SetObjectIfPresent, because the move-start flag
    // must be raised just for a tree that takes a path.
    if (tree->variables().Has("EscapePath")) {
        tree->SetVariable("EscapePath", engine::Ref<engine::SceneObject>(_escapePath.get()));
        _isEnterMoveStart = true;
    }
}

void AIBoss_MrJ::OnWayPointTrigger(WayPointTriggerType type, WayPoint* wayPoint, const Options& /*options*/) {
    if (type != WayPointTriggerType::MovePathEnd) return;
    // A waypoint of another kind casts to null, and OnMoveEnd still runs, so the end of the move
    // is reported either way.
    AIAttackPosition* pos = wayPoint ? dynamic_cast<AIAttackPosition*>(wayPoint) : nullptr;
    OnMoveEnd(pos);
}

void AIBoss_MrJ::OnDie(bool isSuicide) {
    const bool first = !DeathDone();
    BotAgent::OnDie(isSuicide);
    if (first) MakeAllBotsDie();
}

void AIBoss_MrJ::MakeAllBotsDie() {
    BossAgent::KillEveryOtherEnemyOutsideChallenge();
}
