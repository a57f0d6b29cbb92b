/*
 * Keeps actors in three indexes that RegisterActor fills together: lists by side, a map by
 * collider instance id, and the local player. Every query that reads the side lists prunes
 * destroyed actors first, so a list handed out holds living ones at that moment. Collider lookups
 * test their weak references instead of pruning. The constructor puts two handlers on the event
 * bus, one answering head counts and one clearing all three indexes on leaving a game, and the
 * destructor takes both off.
 */
#include "battle/actors/bases/ActorManager.h"

#include <algorithm>
#include <any>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "core/EventDispatcher.h"
#include "core/Singleton.h"
#include "engine/physics/Collider.h"

namespace Wexlo {

// Made and released like the other managers, so its handlers on the bus are made again with it.
ActorManager& ActorManager::Instance() {
    return FrameWork::Singleton<ActorManager>::Instance();
}

ActorManager::ActorManager() {
    EventDispatcher::RegEvent("ActorCount", engine::Handler::Of(this, &ActorManager::GetActorCount));
    EventDispatcher::RegEvent("OnLeaveGame", engine::Handler::Of(this, &ActorManager::OnLeaveGame));
}

ActorManager::~ActorManager() {
    EventDispatcher::UnRegEvent("ActorCount", engine::Handler::Of(this, &ActorManager::GetActorCount));
    EventDispatcher::UnRegEvent("OnLeaveGame", engine::Handler::Of(this, &ActorManager::OnLeaveGame));
}

void ActorManager::RegisterActor(ActionController* actor, GROUP_ID groupID) {
    if (!actor) return;
    actorDict[groupID].push_back(actor);
    if (groupID == GROUP_ID::LocalPlayer) localPlayer = actor;
    // Colliders are read once, at registration, so the actor's list must be filled before this
    // call. The first owner of a collider keeps it, and registering the same actor again adds no
    // second collider entry.
    for (auto& ref : actor->_colliders) {
        engine::Collider* c = ref.get();
        if (!c || actorDictByCol.contains(c->GetInstanceID())) continue;
        actorDictByCol[c->GetInstanceID()] = {c, actor};
    }
}

void ActorManager::UnRegisterActor(ActionController* actor, GROUP_ID groupID) {
    auto it = actorDict.find(groupID);
    if (it == actorDict.end()) return;
    auto& list = it->second;
    // An actor registered twice on a side needs two calls to leave it, as one entry is erased per
    // call.
    auto at = std::find_if(list.begin(), list.end(),
                           [actor](const engine::Ref<ActionController>& r) { return r == actor; });
    if (at != list.end()) list.erase(at);
}

void ActorManager::Clear() {
    localPlayer.reset();
    actorDictByCol.clear();
    actorDict.clear();
}

void ActorManager::Prune() {
    for (auto& [side, list] : actorDict)
        std::erase_if(list, [](const engine::Ref<ActionController>& r) { return !r; });
}

// Hands out the live map, not a copy: registering or clearing actors while walking it can
// invalidate the walk.
const std::map<GROUP_ID, ActorManager::ActorList>& ActorManager::AllActorsDict() {
    Prune();
    return actorDict;
}

std::optional<ActorManager::ActorList> ActorManager::GetEnemyBysID(GROUP_ID groupID) {
    Prune();
    if (groupID != GROUP_ID::AllPlayers) {
        auto it = actorDict.find(groupID);
        if (it == actorDict.end()) return std::nullopt;
        // A registered side whose actors are all gone gives an empty list here, not nullopt.
        return it->second;
    }
    ActorList all;
    for (GROUP_ID side : {GROUP_ID::Player, GROUP_ID::LocalPlayer})
        if (auto it = actorDict.find(side); it != actorDict.end())
            all.insert(all.end(), it->second.begin(), it->second.end());
    if (all.empty()) return std::nullopt;
    return all;
}

ActionController* ActorManager::GetActorByCollider(const engine::Collider* collider) {
    if (!collider) return nullptr;
    auto it = actorDictByCol.find(collider->GetInstanceID());
    // The id can outlive its collider, so a dead collider reference counts as no match. A
    // destroyed actor also comes out as null.
    if (it == actorDictByCol.end() || !it->second.first) return nullptr;
    return it->second.second.get();
}

bool ActorManager::IsTeamMate(const ActionController* ac1, const ActionController* ac2) const {
    AIAgent* a1 = ac1 ? ac1->AIAgent() : nullptr;
    AIAgent* a2 = ac2 ? ac2->AIAgent() : nullptr;
    if (!a1 || !a2) return false;
    auto playerSide = [](GROUP_ID g) { return g == GROUP_ID::LocalPlayer || g == GROUP_ID::Lansquenet; };
    // LocalPlayer with Lansquenet gives true and Enemy with Enemy gives true, but two actors both
    // on Player give false, since that side is in neither test.
    if (playerSide(a1->_groupId)) return playerSide(a2->_groupId);
    if (a1->_groupId == GROUP_ID::Enemy) return a2->_groupId == GROUP_ID::Enemy;
    return false;
}

MaybeOptions ActorManager::GetActorCount(bool, const MaybeOptions& options) {
    Prune();
    // The argument must be held as a plain int, because any_cast throws on another type, the enum
    // included. With no argument, -1 is looked up.
    int side = options && !options->empty() ? std::any_cast<int>(options->at(0)) : -1;
    auto it = actorDict.find(static_cast<GROUP_ID>(side));
    return Options{it == actorDict.end() ? 0 : static_cast<int>(it->second.size())};
}

MaybeOptions ActorManager::OnLeaveGame(bool, const MaybeOptions&) {
    Clear();
    return Options{};
}

}  // namespace Wexlo
