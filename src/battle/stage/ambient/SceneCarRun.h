#pragma once
// Traffic along one fixed route of a battle scene: cars of the route's kinds appear at its birth
// point at random intervals, drive the route's points on navigation agents and go back to the pool.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Types.h"

namespace engine {
class Material;
class NavMeshAgent;
class Transform;
}

class SceneCarRun : public engine::Behaviour {
public:
    enum class E_CarType { Car = 0, PoliceCar = 1, Suv = 2, ArmoredCar = 3 };
    struct CarResPaths {
        std::string prefab;
        std::vector<std::string> materials;  // one is picked per car; none keeps the template's
    };
    // By car type.
    static const std::vector<CarResPaths>& CarResPathsAll();

    // --- control ---
    void Init();
    // Starts the producer; nothing on a running route or one without car types.
    void StartRun();
    // Holds new cars back, whatever the argument.
    void Pause(bool IsPause);
    void Stop() { mIsStop = true; }

    void Start() override;
    void Serialize(engine::Fields& f) override;

    // Tests: the caches of the run start empty again.
    static void ClearCaches();

    // --- route ---
    bool mIsDebug = false;  // starts by itself
    engine::Ref<engine::SceneObject> mBornPoint;
    std::vector<engine::Ref<engine::SceneObject>> mPaths;
    float mSpeedMin = 0, mSpeedMax = 0;
    float mBornIntervalMin = 0, mBornIntervalMax = 0;  // seconds between two cars
    float mRotateSpeed = 120;                          // degrees per second
    std::vector<E_CarType> mCarTypes;
    bool mIsPause = false;
    bool mIsStop = true;
    std::vector<engine::Ref<engine::NavMeshAgent>> mCars;
    float mCheckEndTime = 0.01f;  // seconds between checks near a route point
    engine::Vector3 mBornPos{0};

    // Shared by every route for the run; a path that failed stays cached as missing.
    static std::map<std::string, engine::TemplatePtr> mCarResources;
    static std::map<std::string, std::shared_ptr<engine::Material>> mCarMaterial;

private:
    engine::Routine Producer();
    void CreateCar();
    engine::Routine RouteRoutine(engine::Ref<engine::NavMeshAgent> agent, engine::Ref<engine::SceneObject> car);
};
