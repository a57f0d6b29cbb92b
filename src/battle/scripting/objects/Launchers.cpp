/*
 * Loads a projectile into a hand-held launcher and later sends it off. Loading creates the object
 * when none is held and hangs it, at rest and kinematic, at the child named "port"; Fire detaches
 * it, gives it a velocity, fills its RocketController and then passes on the target. Loading has
 * to come first, since Fire does nothing while `_rocket` is empty. Both launchers share the
 * helpers for hanging, launching and marking, and differ in what they load and how they work out
 * the velocity.
 */
#include "battle/scripting/objects/Launchers.h"

#include "battle/actors/bases/Pawn.h"
#include "battle/scripting/objects/Explosive.h"
#include "battle/scripting/skills/enemy/EnemySkillSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Projector.h"
#include "engine/physics/Rigidbody.h"

namespace {
using engine::ComponentRegistry;
const bool registered_Launchers = ComponentRegistry::Register<Bazooka>("Bazooka") &&
                                  ComponentRegistry::Register<BallLauncher>("BallLauncher");

constexpr float kRocketSpeed = 15;

struct RocketKind {
    const char* rocket;
    const char* muzzle;
};
// Row order is the attribute order: row 0 belongs to attribute 1.
const RocketKind kKinds[] = {{"Item/fire_rocket", "Arms_Grenade_muzzle"},
                             {"Item/ice_rocket", "Arms_Ice_muzzle"},
                             {"Item/light_rocket", "Arms_D_muzzle"}};

// Attribute 2 gives kKinds[1], the ice rocket; 0, 4 or a negative number gives null, which Loading
// takes as no kind.
const RocketKind* KindOf_Launchers(int attribute) {
    return attribute >= 1 && attribute <= 3 ? &kKinds[attribute - 1] : nullptr;
}

engine::SceneObject* Port(engine::SceneObject* launcher) {
    engine::Transform* port = launcher->transform().Find("port");
    return port ? port->gameObject() : nullptr;
}

// Held at the port, still until fired.
void HangAtPort(engine::SceneObject* obj, engine::SceneObject* port) {
    enemyskills::Hang(obj, port);
    enemyskills::Launch(obj, false, {0, 0, 0});
    // A kinematic body ignores gravity and forces, so the loaded object stays with the port
    // instead of falling out of it.
    if (auto* body = obj->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
}

// Launches the loaded object at the velocity and hands it to its controller.
RocketController* Launch_Launchers(engine::SceneObject* obj, const engine::Vector3& velocity, int skillId,
                                   float damage, float range, Pawn* thrower) {
    // Detached before it gets its velocity, so the moving hand no longer carries it along.
    obj->transform().SetParent(nullptr, true);
    enemyskills::Launch(obj, false, velocity);
    auto* controller = obj->GetComponent<RocketController>();
    // By now the object is already detached and moving; null tells Fire to skip the marker and the
    // controller's own Fire.
    if (!controller) return nullptr;
    controller->_damageRadius = range;
    controller->_damage = damage;
    controller->Init(skillId);
    controller->_acOwner = thrower;
    return controller;
}

engine::SceneObject* Marker(float size) {
    engine::SceneObject* marker = enemyskills::LoadItem("Prefabs/ranger");
    if (!marker) return nullptr;
    if (auto* projector = marker->GetComponentInChildren<engine::Projector>()) projector->orthographicSize = size;
    return marker;
}
}  // namespace

// --- bazooka ---

void Bazooka::Awake() { _port = Port(gameObject()); }

void Bazooka::Loading(int attribute) {
    const RocketKind* kind = KindOf_Launchers(attribute);
    // A rocket still held is hung again rather than loaded anew; an unknown attribute matters here
    // only when there is nothing to hang.
    if (!_rocket) {
        if (!kind) return;
        _rocket = enemyskills::LoadItem(kind->rocket);
        if (!_rocket) return;
    }
    engine::SceneObject* rocket = _rocket.get();
    HangAtPort(rocket, _port.get());
    if (engine::SceneManager::ActiveSceneName() == "City03")
        if (engine::Transform* ball = rocket->transform().Find("cannonball")) ball->Rotate({0, 1, 0}, -180, true);
    if (kind && _port)
        if (engine::Transform* muzzle = _port->transform().Find(kind->muzzle)) portEffet = muzzle->gameObject();
}

void Bazooka::Fire(const engine::Vector3& target, int skillId, float damage, float range) {
    engine::SceneObject* rocket = _rocket.get();
    if (!rocket) return;
    const engine::Vector3 from = _port ? _port->transform().position() : transform().position();
    // Only the direction depends on the target, the speed does not: at 15 a point 30 away takes
    // about 2 seconds.
    RocketController* controller = Launch_Launchers(rocket, engine::Normalize(target - from) * kRocketSpeed,
                                                    skillId, damage, range, _acOwner.get());
    if (!controller) return;
    // The marker takes its size from the radius just stored in the controller, so the ring on the
    // ground matches the blast.
    if (engine::SceneObject* marker = Marker(controller->_damageRadius)) {
        marker->transform().setPosition(target);
        controller->_rangDrawer = marker;
    }
    controller->PortEffect(portEffet.get());
    controller->Fire(target);
}

// --- ball launcher ---

void BallLauncher::Awake() { _port = Port(gameObject()); }

void BallLauncher::Loading() {
    if (!_rocket) {
        _rocket = enemyskills::LoadItem("Item/ball");
        if (!_rocket) return;
    }
    HangAtPort(_rocket.get(), _port.get());
}

void BallLauncher::Fire(const engine::Vector3& target, int skillId, float damage, float range) {
    engine::SceneObject* ball = _rocket.get();
    if (!ball) return;
    const engine::Vector3 from = _port ? _port->transform().position() : transform().position();
    // Covers the distance in one second.
    RocketController* controller =
        Launch_Launchers(ball, target - from, skillId, damage, range, _acOwner.get());
    if (!controller) return;
    if (engine::SceneObject* marker = Marker(controller->_damageRadius)) {
        // Adds the target to the position the marker was loaded with, so an offset set in the
        // prefab is kept: loaded at height 0.5 for a target at height 2, it ends at 2.5.
        marker->transform().setPosition(marker->transform().position() + target);
        controller->_rangDrawer = marker;
    }
    controller->Fire(target);
}
