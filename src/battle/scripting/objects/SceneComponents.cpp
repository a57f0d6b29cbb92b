#include "battle/scripting/objects/SceneComponents.h"

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {
using engine::ComponentRegistry;
const bool registered = ComponentRegistry::Register<Rat>("Rat") && ComponentRegistry::Register<Rotate>("Rotate") &&
                        ComponentRegistry::Register<SceneVehicleMono>("SceneVehicleMono") &&
                        ComponentRegistry::Register<AttackUnits>("AttackUnits") &&
                        ComponentRegistry::Register<Gravitationalinduction>("Gravitationalinduction") &&
                        ComponentRegistry::Register<Jet>("Jet");
}  // namespace

// --- rat ---

void Rat::OnEnable() {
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
    if (!flag && engine::Time::time() - lastIdleTime > IdleTime) {
        flag = true;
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
        return;
    }
    if (flag && agent && agent->isActiveAndEnabled() && !agent->pathPending() && agent->remainingDistance() <= 0.1f) {
        flag = false;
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
    if (rotateDirection < 0 || rotateDirection > 2 || !_cacheTransform) return;
    _cacheTransform->Rotate(kAxes[rotateDirection], rotateSpeed * engine::Time::deltaTime());
}

void Rotate::Serialize(engine::Fields& f) {
    f.Field("rotateSpeed", rotateSpeed);
    f.Field("rotateDirection", rotateDirection);
}

// --- scenic vehicles ---

std::string SceneVehicleTypeName(SceneVehicleType type) {
    switch (type) {
        case SceneVehicleType::CableCar: return "CableCar";
    }
    return "";
}

void SceneVehicleMono::Serialize(engine::Fields& f) {
    f.Ref("aiPoint", aiPoint);
    f.Ref("PlayerPoint", PlayerPoint);
}

// --- records and empty hooks ---

int AttackUnits::GetReadDamage(const HAttakcer& attacker, const HDefender& defender) {
    return static_cast<int>(attacker._attackPoint - defender._defensePoint);
}

void AttackUnits::Serialize(engine::Fields& f) { f.Asset("ta", _ta); }

void Gravitationalinduction::Serialize(engine::Fields& f) {
    f.Field("Speed", Speed);
    f.Field("v", v);
}
