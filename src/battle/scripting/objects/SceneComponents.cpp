/*
 * Moves the small scenery of a battle scene and reads its settings from the scene data. The rat is
 * a two-state machine, resting or walking, driven by `flag` and stepped once per Update; the
 * spinner turns a little each frame. A scenic vehicle needs no update of its own: once created
 * from its record, an endless path tween moves it. The Serialize methods bind the fields to the
 * names used in the data, so renaming a key there cuts a field off from its stored value.
 */
#include "battle/scripting/objects/SceneComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PathTween.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"
#include "resources/ResManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {
using engine::ComponentRegistry;
const bool registered_SceneComponents =
    ComponentRegistry::Register<Rat>("Rat") && ComponentRegistry::Register<Rotate>("Rotate") &&
    ComponentRegistry::Register<SceneVehicleMono>("SceneVehicleMono") &&
    ComponentRegistry::Register<AttackUnits>("AttackUnits") &&
    ComponentRegistry::Register<Gravitationalinduction>("Gravitationalinduction") &&
    ComponentRegistry::Register<Jet>("Jet");
}  // namespace

// --- rat ---

void Rat::OnEnable() {
    // OnEnable can run again after a disable; the guard keeps the rest timer and the agent's
    // settings from being reset then.
    if (_enabledOnce) return;
    _enabledOnce = true;
    lastIdleTime = engine::Time::time();
    animator = gameObject()->GetComponentInChildren<engine::Animator>();
    naveMesh = gameObject()->GetComponentInChildren<engine::NavMeshAgent>();
    if (naveMesh) {
        naveMesh->speed = speed;
        naveMesh->stoppingDistance = 0.1f;
    }
}

void Rat::Update() {
    // Under two points there is nowhere to walk to: it stays put.
    const int count = static_cast<int>(points.size());
    if (count < 2) return;
    engine::NavMeshAgent* agent = naveMesh.get();
    // Resting: a leg starts once more than IdleTime seconds have passed since the last arrival, or
    // since the first enable for the first leg.
    if (!flag && engine::Time::time() - lastIdleTime > IdleTime) {
        flag = true;
        // The direction changes only at the ends and holds in between. With three points the index
        // runs 0, 1, 2, 1, 0, so it stays within the list; with two it alternates between 0 and 1.
        if (currentIndex == 0) up = true, down = false;
        else if (currentIndex == count - 1) down = true, up = false;
        currentIndex += up ? 1 : -1;
        if (animator) {
            animator->SetBool("Walk", true);
            animator->SetBool("Idle", false);
        }
        if (engine::SceneObject* point = points[currentIndex].get()) {
            transform().LookAt(point->transform().position());
            if (agent) {
                agent->SetDestination(point->transform().position());
                agent->speed = speed;
            }
        }
        // Arrival is first tested on a later frame, after the agent has had the new destination.
        return;
    }
    // While a path is still being computed the remaining distance says nothing about the new leg,
    // hence the pathPending test. The 0.1 equals the stoppingDistance set in OnEnable, so the
    // agent's own halt counts as arrival.
    if (flag && agent && agent->isActiveAndEnabled() && !agent->pathPending() && agent->remainingDistance() <= 0.1f) {
        flag = false;
        // Zero holds the agent still during the rest; the next leg sets the speed again.
        agent->speed = 0;
        if (animator) {
            animator->SetBool("Idle", true);
            animator->SetBool("Walk", false);
        }
        lastIdleTime = engine::Time::time();
    }
}

void Rat::Serialize(engine::Fields& f) {
    f.RefList("points", points);
    f.Field("speed", speed);
    f.Field("IdleTime", IdleTime);
}

// --- spinner ---

void Rotate::Awake() { _cacheTransform = &transform(); }

void Rotate::Update() {
    static const engine::Vector3 kAxes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The range test also guards the index into kAxes.
    if (rotateDirection < 0 || rotateDirection > 2 || !_cacheTransform) return;
    // Scaled by the frame time, so the rate doesn't depend on the frame rate: 90 degrees per
    // second over a 0.02 second frame turns 1.8 degrees.
    _cacheTransform->Rotate(kAxes[rotateDirection], rotateSpeed * engine::Time::deltaTime());
}

void Rotate::Serialize(engine::Fields& f) {
    f.Field("rotateSpeed", rotateSpeed);
    f.Field("rotateDirection", rotateDirection);
}

// --- scenic vehicles ---

std::string SceneVehicleTypeName(SceneVehicleType type) {
    // A new vehicle type needs its case here, or its name comes out empty and Create asks for a
    // template named just "ai/".
    switch (type) {
        case SceneVehicleType::CableCar: return "CableCar";
    }
    return "";
}

engine::SceneObject* SceneVehicle::Create() {
    engine::SceneObject* at = CreatePosition.get();
    if (!at) return nullptr;
    auto tpl = engine::AsTemplate(ResManager::GetInstance().Load("ai/" + SceneVehicleTypeName(VehicleType), false));
    if (!tpl) return nullptr;
    engine::SceneObject* obj =
        engine::Instantiate(tpl, at->transform().position(), engine::LookRotation(at->transform().forward()));
    if (!obj) return nullptr;
    sceneVehicleMono = obj->GetComponent<SceneVehicleMono>();
    std::vector<engine::Vector3> points;
    // Route entries that are no longer set are skipped, so the path joins the remaining points
    // directly.
    for (const auto& p : Route)
        if (p) points.push_back(p->transform().position());
    // moveSpeed is the seconds of one pass; the car shuttles back and forth for ever.
    auto path = engine::PathTween::Path(obj->transform(), std::move(points), moveSpeed);
    // Linear easing keeps the pace even through a pass instead of slowing towards its ends.
    path->SetEase(engine::Ease::Linear);
    path->SetLoops(-1, engine::LoopType::Yoyo);
    tweener = path;
    return obj;
}

void SceneVehicle::Serialize(engine::Fields& f) {
    f.Field("ID", ID);
    f.Field("VehicleType", VehicleType);
    f.Field("moveSpeed", moveSpeed);
    f.Ref("CreatePosition", CreatePosition);
    f.RefList("Route", Route);
}

void SceneVehicleMono::Serialize(engine::Fields& f) {
    f.Ref("aiPoint", aiPoint);
    f.Ref("PlayerPoint", PlayerPoint);
}

// --- records and empty hooks ---

int AttackUnits::GetReadDamage(const HAttakcer& attacker, const HDefender& defender) {
    // Not clamped at zero: attack 30 against defence 50 gives -20.
    return static_cast<int>(attacker._attackPoint - defender._defensePoint);
}

void AttackUnits::Serialize(engine::Fields& f) { f.Asset("ta", _ta); }

void Gravitationalinduction::Serialize(engine::Fields& f) {
    f.Field("Speed", Speed);
    f.Field("v", v);
}
