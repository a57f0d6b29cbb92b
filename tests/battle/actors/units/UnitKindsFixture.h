/*
 * Builds enemy units from components in code and gives the tests the means to kill one and to look
 * back at the poses it asked for. Unit sets the kind and the AI row before the record goes in. The
 * row is one member shared by the units of a test and held by pointer, so a value changed in
 * config reaches each of them.
 */
#pragma once
// Soldier kinds built in code: a waiting tree per group asked for, an animator whose requests tell
// which poses were played, and the record and AI row the test fills in.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/stage/ActorData.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

namespace unitkinds {

class UnitKindsTest : public battletest::BattleTest {
protected:
    template <class Agent>
    battletest::Character<Agent> Unit(const std::string& name, SPawnType kind, std::initializer_list<int> groups = {0}) {
        auto c = MakeCharacter<Agent>(name, Wexlo::GROUP_ID::Enemy, [&](engine::SceneObject* o) {
            for (int g : groups) {
                auto* tree = o->AddComponent<engine::BehaviorTree>();
                tree->group = g;
                // The tree is present and loaded but is not started by being enabled, and its
                // single long wait would give no orders if it were.
                tree->startWhenEnabled = false;
                tree->Load({{"root", {{"task", "Wait"}, {"fields", {{"waitTime", 1000}}}}}});
            }
            o->AddComponent<engine::Animator>();
            o->AddComponent<AniAgent>();
            o->AddComponent<PVEWeaponManager>();
        });
        c.pawn->Type(kind);
        c.agent->_botAIConfig = &config;
        c.pawn->InitWithData(Record(100));
        return c;
    }

    static bool Played(engine::SceneObject* o, const std::string& state) {
        auto* animator = o->GetComponent<engine::Animator>();
        if (!animator) return false;
        const auto& r = animator->requests();
        // The whole request history is searched by exact name, so a pose counts even if a later
        // one replaced it.
        return std::any_of(r.begin(), r.end(), [&](const engine::AnimatorRequest& q) { return q.name == state; });
    }

    static void Kill(ActionController* pawn) { pawn->HPChange(-1000); }

    Wexlo::BotAIConfig config;
};

}  // namespace unitkinds
