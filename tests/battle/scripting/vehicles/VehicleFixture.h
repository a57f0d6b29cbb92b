#pragma once
// The vehicle tests: the sample vehicle rows (plus a few edge rows), vehicles built in code with
// their agent, pawn and route mover, and routes of way points laid out along x.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/scripting/vehicles/Vehicle.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/scripting/vehicles/VehicleMoveAgent.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "battle/stage/StageFixture.h"
#include "data/DAO.h"
#include "data/DBListManager.h"
#include "data/records/ActorRecords.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"

namespace vehicletest {

// A vehicle agent that notes its fire orders instead of firing a weapon.
template <class Base = Vehicle>
class NotingVehicle : public Base {
public:
    void StartFire() override {
        ++starts;
        this->IsFiring = true;
    }
    void StopFire() override {
        ++stops;
        this->IsFiring = false;
    }
    int starts = 0, stops = 0;
};

template <class Agent, class Pawn, class Mover = VehicleMoveAgent>
struct Built {
    engine::SceneObject* obj = nullptr;
    Agent* agent = nullptr;
    Pawn* pawn = nullptr;
    Mover* mover = nullptr;
};

class VehicleTest : public battletest::BattleTest {
protected:
    // Rows 90 and 91 have level offsets -5 and 3; VehicleBase 2 is a flat 100 hit points.
    virtual std::string extraConfig() const {
        return "INSERT INTO VehicleBase VALUES (2, 0, 0, 100, 0, 5, 0, 0, 0, 50);"
               "INSERT INTO VehicleInfo (id, iLevel, szPrefabPath, iAttrType, fMoveSpeed, fHealthFactor, speedUp)"
               " VALUES (90, -5, 'V90', 1, 4, 1.5, 2), (91, 3, 'V91', 1, 4, 1.5, 2), (92, 0, 'V92', 2, 4, 1, 3);";
    }
    void SetUp() override {
        BattleTest::SetUp();
        engine::Time::setFrameStep(0.1f);
        Start("CREATE TABLE BotBase (id INTEGER PRIMARY KEY, szPrefabPath TEXT, iAttrType INTEGER DEFAULT 1);" +
                  stagetest::ReadText(std::string(LONGSHOT_SOURCE_DIR) + "/content/config/vehicle.sql") +
                  extraConfig(),
              "");
        DBListManager::Instance().Init();
    }

    // Agent, pawn and mover on one object named `name`, at the origin; `extra` adds more first.
    template <class Agent = Vehicle, class PawnT = VehicleController, class Mover = VehicleMoveAgent, class Extra>
    static Built<Agent, PawnT, Mover> Make(const std::string& name, Extra extra) {
        Built<Agent, PawnT, Mover> b;
        b.obj = engine::SceneObject::Create(name);
        b.obj->SetActive(false);
        b.obj->template AddComponent<engine::NavMeshAgent>();
        b.agent = b.obj->template AddComponent<Agent>();
        extra(b.obj);
        b.mover = b.obj->template AddComponent<Mover>();
        b.pawn = b.obj->template AddComponent<PawnT>();
        b.obj->SetActive(true);
        return b;
    }
    template <class Agent = Vehicle, class PawnT = VehicleController, class Mover = VehicleMoveAgent>
    static Built<Agent, PawnT, Mover> Make(const std::string& name) {
        return Make<Agent, PawnT, Mover>(name, [](engine::SceneObject*) {});
    }
    // Set up from a VehicleInfo row at a level increment.
    template <class B>
    static void Init(B& b, int infoId, int incLevel = 0) {
        const auto* info = Wexlo::DAO<Wexlo::VehicleInfo>::GetById(infoId);
        ASSERT_NE(info, nullptr);
        b.pawn->InitWithData(std::make_shared<ActorData>(), *info, incLevel);
    }

    // A route through points at x = step, 2·step, ... on the ground.
    static Route* MakeRoute(int points, float step = 4) {
        auto* routeObj = engine::SceneObject::Create("Route");
        routeObj->SetActive(false);
        auto* route = routeObj->AddComponent<Route>();
        for (int i = 0; i < points; ++i) {
            auto* p = engine::SceneObject::Create("P" + std::to_string(i));
            p->transform().setPosition({step * (i + 1), 0, 0});
            p->AddComponent<WayPoint>();
            route->wayPoints.emplace_back(p);
        }
        routeObj->SetActive(true);
        return route;
    }
    static engine::SceneObject* Point(Route* route, int i) { return route->wayPoints[i].get(); }
    static void Run(float seconds) { engine::Engine::RunFrames(static_cast<int>(seconds / 0.1f + 0.5f)); }
};

}  // namespace vehicletest
