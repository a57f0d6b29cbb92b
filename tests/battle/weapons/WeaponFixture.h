#pragma once
// The weapon tests: guns built in code on the sample rows, a shooter whose brain notes the weapon's
// hooks, target pawns whose zones lie on the actors' layer and that record every hit handed over,
// and a ray the test gives in place of the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/weapons/Aimer.h"
#include "battle/weapons/HWeaponBase.h"
#include "data/DAO.h"
#include "data/StaticValueManager.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace weapontest {

// The ray the test gives; counts the aimer's hit and miss reports.
class FixedAimer : public Aimer {
public:
    FixedAimer(engine::Vector3 o, engine::Vector3 d) : from(o), dir(d) {}
    void GetShootOriginAndDirection(engine::Vector3& o, engine::Vector3& d, int) override { o = from, d = dir; }
    void OnHitTarget() override { ++hits; }
    void OnMissTarget() override { ++misses; }
    engine::Vector3 from, dir;
    int hits = 0, misses = 0;
};

template <class Base = HWeaponBase>
class TestGun : public Base {
public:
    FixedAimer* Aim(engine::Vector3 from, engine::Vector3 dir) {
        auto aimer = std::make_unique<FixedAimer>(from, dir);
        FixedAimer* raw = aimer.get();
        this->_aimer = std::move(aimer);
        return raw;
    }
};

// What a pawn was handed.
struct Hit {
    float damage;
    Wexlo::BodyType zone;
    std::string part;
    bool crit;
};

class ProbePawn : public ActionController {
public:
    using ActionController::OnHit;
    void OnHit(Pawn*, float damage, const engine::Vector3&, const engine::Vector3&, Wexlo::BodyType zone,
               engine::SceneObject* part, bool critical) override {
        hits.push_back({damage, zone, part ? part->name() : "", critical});
    }
    std::vector<Hit> hits;
};

class Victim : public battletest::NotingAgent {
public:
    void collectEnergy(Pawn*, float energy) override { energies.push_back(energy); }
    std::vector<float> energies;
};

class Shooter : public battletest::NotingPlayer {
public:
    void OnReloadStart(HWeapon*) override { Note("reload start"); }
    void OnReloadOver(HWeapon*) override { Note("reload over"); }
    void OnBoltStart(HWeapon*) override { Note("bolt"); }
};

struct Zone {
    std::string name;
    Wexlo::BodyType type;
    engine::Vector3 at;  // relative to the pawn
    float radius;
};

class WeaponTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        OpenSample();
        StaticValueManager::Instance().Init();
    }

    // The local player's character, alive and standing.
    battletest::Character<Shooter> MakeShooter() {
        auto c = MakeCharacter<Shooter>("Player", Wexlo::GROUP_ID::LocalPlayer);
        c.pawn->InitWithData(Record(1000));
        c.agent->StateMech().SetNextState(AI_STATE::Std, true);
        c.agent->_isStanded = true;  // stood up long enough to shoot
        return c;
    }

    // A pawn at `at` whose zones lie on layer 14, with a brain of kind Brain.
    template <class Brain = Victim>
    static ProbePawn* MakeTarget(const std::string& name, engine::Vector3 at, const std::vector<Zone>& zones,
                                 Brain** brain = nullptr) {
        auto* obj = engine::SceneObject::Create(name);
        obj->transform().setPosition(at);
        obj->setLayer(14);
        obj->SetActive(false);
        auto* agent = obj->AddComponent<Brain>();
        agent->_groupId = Wexlo::GROUP_ID::Enemy;
        auto* pawn = obj->AddComponent<ProbePawn>();
        for (const auto& z : zones) {
            auto* part = engine::SceneObject::Create(z.name);
            part->transform().SetParent(&obj->transform(), false);
            part->transform().setLocalPosition(z.at);
            part->setLayer(14);
            part->AddComponent<engine::SphereCollider>()->radius = z.radius;
            auto* zone = part->AddComponent<Wexlo::HitTriggerAgent>();
            zone->bodyType = z.type;
            zone->ownerPawn = pawn;
        }
        obj->SetActive(true);
        pawn->InitWithData(Record(1000));
        if (brain) *brain = agent;
        return pawn;
    }

    template <class Gun = TestGun<>>
    static Gun* MakeGun(Pawn* owner, int weaponInfoId) {
        auto* gun = engine::SceneObject::Create("Gun")->AddComponent<Gun>();
        gun->Init(owner, nullptr);
        gun->InitWeaponData(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(weaponInfoId), 0, nullptr);
        return gun;
    }
};

}  // namespace weapontest
