/*
 * Spawns pooled cars one after another and drives each along the route's points. StartRun launches
 * a producer coroutine that calls CreateCar and then waits a random interval; CreateCar picks a
 * type, dresses and places the car and hands it to its own RouteRoutine, which returns it to the
 * pool. Init has to store the birth position before the first car appears, which Start takes care
 * of.
 */
#include "battle/stage/ambient/SceneCarRun.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "resources/PoolUtils.h"

namespace {
const bool registered_SceneCarRun = engine::ComponentRegistry::Register<SceneCarRun>("SceneCarRun");

engine::TemplatePtr CarTemplate(const std::string& path) {
    auto it = SceneCarRun::mCarResources.find(path);
    if (it == SceneCarRun::mCarResources.end())
        it = SceneCarRun::mCarResources.emplace(path, engine::Templates::Load(path)).first;
    return it->second;
}

// A navigation agent is not listed because CreateCar picks it out before asking here.
bool KeepsRunning(const engine::Behaviour* b) {
    return dynamic_cast<const engine::Animator*>(b) || dynamic_cast<const engine::Renderer*>(b) ||
           dynamic_cast<const engine::Collider*>(b) || dynamic_cast<const engine::Rigidbody*>(b) ||
           dynamic_cast<const engine::ParticleSystem*>(b);
}

std::shared_ptr<engine::Material> CarMaterial(const std::string& path) {
    auto it = SceneCarRun::mCarMaterial.find(path);
    if (it == SceneCarRun::mCarMaterial.end())
        it = SceneCarRun::mCarMaterial.emplace(path, engine::Resources::Load<engine::Material>(path)).first;
    return it->second;
}
}  // namespace

std::map<std::string, engine::TemplatePtr> SceneCarRun::mCarResources;
std::map<std::string, std::shared_ptr<engine::Material>> SceneCarRun::mCarMaterial;

// Row order must match the numbers of E_CarType, since CreateCar uses the type as an index: Suv is
// 2 and picks the third row, with three materials to draw from.
const std::vector<SceneCarRun::CarResPaths>& SceneCarRun::CarResPathsAll() {
    static const std::vector<CarResPaths> all = {
        {"SceneCar/jiaoche_friend",
         {"Materials/Car/Car_1", "Materials/Car/Car_2", "Materials/Car/Car_3", "Materials/Car/Car_4"}},
        {"SceneCar/police_car", {}},
        {"SceneCar/SUV", {"Materials/SUV/SUV_2D_View", "Materials/SUV/SUV_2D_View02", "Materials/SUV/SUV_2D_View03"}},
        {"SceneCar/ArmoredCar", {}},
    };
    return all;
}

void SceneCarRun::ClearCaches() {
    mCarResources.clear();
    mCarMaterial.clear();
}

void SceneCarRun::Serialize(engine::Fields& f) {
    f.Field("mIsDebug", mIsDebug);
    f.Ref("mBornPoint", mBornPoint);
    f.RefList("mPaths", mPaths);
    f.Field("mSpeedMin", mSpeedMin);
    f.Field("mSpeedMax", mSpeedMax);
    f.Field("mBornIntervalMin", mBornIntervalMin);
    f.Field("mBornIntervalMax", mBornIntervalMax);
    f.Field("mRotateSpeed", mRotateSpeed);
    // The types travel as plain ints: the list is filled from mCarTypes first, and on reading the
    // loaded list replaces them. Values are not range-checked here; CreateCar skips those without
    // a row.
    std::vector<int> types;
    for (E_CarType t : mCarTypes) types.push_back(static_cast<int>(t));
    f.Field("mCarTypes", types);
    if (f.reading()) {
        mCarTypes.clear();
        for (int t : types) mCarTypes.push_back(static_cast<E_CarType>(t));
    }
    f.Field("mCheckEndTime", mCheckEndTime);
}

void SceneCarRun::Start() {
    Init();
    if (mIsDebug) StartRun();
}

void SceneCarRun::Init() {
    // Taken once, so moving the birth point later does not move the spawn position until Init runs
    // again; without a birth point the stored value stays as it was.
    if (mBornPoint) mBornPos = mBornPoint->transform().position();
}

void SceneCarRun::Pause(bool /*IsPause*/) { mIsPause = true; }

void SceneCarRun::StartRun() {
    if (!mIsStop || mCarTypes.empty()) return;
    mIsPause = false;
    mIsStop = false;
    engine::Trace::Line("battle", "traffic " + gameObject()->name() + " starts");
    StartCoroutine(Producer());
}

engine::Routine SceneCarRun::Producer() {
    co_await engine::WaitEndOfFrame();
    while (true) {
        if (mIsPause) {
            co_await engine::NextFrame();
            continue;
        }
        CreateCar();
        co_await engine::WaitSeconds(engine::Random::Range(mBornIntervalMin, mBornIntervalMax));
        // Read only after the interval. Cars already driving still finish their routes, as
        // RouteRoutine does not look at this flag.
        if (mIsStop) co_return;
    }
}

void SceneCarRun::CreateCar() {
    const auto& rows = CarResPathsAll();
    // A type listed twice is drawn twice as often: with Car, Car, Suv, two of three cars are Car
    // on average.
    const E_CarType type = mCarTypes[engine::Random::Range(0, static_cast<int>(mCarTypes.size()))];
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    const CarResPaths& row = rows[index];
    engine::TemplatePtr tpl = CarTemplate(row.prefab);
    engine::SceneObject* car = tpl ? PoolUtils::Spawn(tpl, EPoolType::Default) : nullptr;
    if (!car) return;

    // The material goes on the second child's renderer; a car with fewer children keeps the look
    // it has.
    if (car->transform().childCount() >= 2 && !row.materials.empty()) {
        const std::string& path = row.materials[engine::Random::Range(0, static_cast<int>(row.materials.size()))];
        auto material = CarMaterial(path);
        auto* renderer = car->transform().GetChild(1)->gameObject()->GetComponent<engine::Renderer>();
        if (material && renderer) renderer->setMaterial(material);
    }

    // Only driving and animation move a car of the traffic: its scripts and sources stay off (its
    // look, shape and body are no switchable behaviours).
    engine::NavMeshAgent* agent = nullptr;
    for (const auto& c : car->components()) {
        if (auto* a = dynamic_cast<engine::NavMeshAgent*>(c.get())) agent = a;
        else if (!KeepsRunning(c.get())) c->setEnabled(false);
    }
    if (!agent) {
        agent = car->AddComponent<engine::NavMeshAgent>();
        agent->angularSpeed = 120;
        agent->radius = 0.5f;
    }
    // The agent stays off while the car is parented and placed, and comes on only after its speed,
    // turning and radius are set.
    agent->Stop();
    agent->setEnabled(false);
    car->transform().SetParent(&transform());
    car->transform().setPosition(mBornPos);
    if (mBornPoint) car->transform().setRotation(mBornPoint->transform().rotation());
    mCars.emplace_back(agent);

    agent->speed = engine::Random::Range(mSpeedMin, mSpeedMax);
    agent->angularSpeed = mRotateSpeed;
    agent->radius = 1;
    car->SetActive(true);
    agent->autoRepath = false;
    agent->autoTraverseOffMeshLink = false;
    agent->areaMask = 1;
    agent->setEnabled(true);
    engine::Trace::Line("battle", "car " + row.prefab + " on " + gameObject()->name());
    StartCoroutine(RouteRoutine(engine::Ref<engine::NavMeshAgent>(agent), engine::Ref<engine::SceneObject>(car)));
}

engine::Routine SceneCarRun::RouteRoutine(engine::Ref<engine::NavMeshAgent> agent,
                                          engine::Ref<engine::SceneObject> car) {
    // A copy, because the routine is suspended between points and mPaths may change meanwhile.
    const std::vector<engine::Ref<engine::SceneObject>> points = mPaths;
    for (const auto& point : points) {
        // A missing point ends the route early, and the car leaves through the same steps as after
        // the last point.
        if (!agent || !point) break;
        const engine::Vector3 target = point->transform().position();
        agent->SetDestination(target);
        agent->Resume();
        co_await engine::WaitSeconds(1);
        if (!agent) break;
        agent->setEnabled(true);
        // Within 3 units counts as reached: at 3.5 the loop waits another mCheckEndTime, at 2.9
        // the next point becomes the destination without a stop. The agent is tested on each pass
        // because it may vanish during the wait.
        while (agent && engine::Distance(agent->transform().position(), target) > 3)
            co_await engine::WaitSeconds(mCheckEndTime);
    }
    if (agent) {
        agent->Stop();
        agent->setEnabled(false);
    }
    // Empty references are dropped too, so cars destroyed elsewhere do not pile up in the list.
    std::erase_if(mCars, [&](const auto& a) { return !a || a == agent; });
    if (car) {
        PoolUtils::Despawn(car.get(), EPoolType::Default);
        engine::Trace::Line("battle", "car back to the pool from " + gameObject()->name());
    }
    co_await engine::WaitEndOfFrame();
}
