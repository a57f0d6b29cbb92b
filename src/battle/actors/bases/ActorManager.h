#pragma once
// The battle's directory of character actors: by side in registration order, by hit collider, and
// the local player; it tells splash damage who fights on the same side. One for the run, emptied
// when the game leaves a battle for the lobby. Entries are weak: destroyed actors are skipped.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "battle/actors/bases/AITypes.h"
#include "core/Options.h"
#include "engine/core/Object.h"

class ActionController;

namespace engine {
class Collider;
}

namespace Wexlo {

class ActorManager {
public:
    using ActorList = std::vector<engine::Ref<ActionController>>;

    static ActorManager& Instance();
    ActorManager();
    ~ActorManager();

    // --- registration ---
    // Appends the actor to the side (no duplicate test); LocalPlayer also makes it the local player.
    // Its hit colliders map to it unless they already map to another.
    void RegisterActor(ActionController* actor, GROUP_ID groupID);
    // Removes its first occurrence from the side; its colliders and the local player stay.
    void UnRegisterActor(ActionController* actor, GROUP_ID groupID);
    void Clear();

    // --- queries ---
    // The side's actors (AllPlayers: Player then LocalPlayer); none for a side never registered, and
    // none rather than an empty list for AllPlayers.
    std::optional<ActorList> GetEnemyBysID(GROUP_ID groupID);
    ActionController* GetActorByCollider(const engine::Collider* collider);
    // LocalPlayer and Lansquenet stand together, enemies with enemies, any other side alone.
    bool IsTeamMate(const ActionController* ac1, const ActionController* ac2) const;
    ActionController* LocalPlayer() const { return localPlayer.get(); }
    const std::map<GROUP_ID, ActorList>& AllActorsDict();

private:
    // --- bus handlers ---
    // [side] -> [count of the side's actors]
    MaybeOptions GetActorCount(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnLeaveGame(bool hasCallBack, const MaybeOptions& options);
    // Drops destroyed actors from every side.
    void Prune();

    std::map<GROUP_ID, ActorList> actorDict;
    // By the collider's instance id, so a new collider at a freed address is never taken for an old one.
    std::map<int, std::pair<engine::Ref<engine::Collider>, engine::Ref<ActionController>>> actorDictByCol;
    engine::Ref<ActionController> localPlayer;
};

}  // namespace Wexlo
