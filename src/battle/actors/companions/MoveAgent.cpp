/*
 * Moves and turns the owner's pawn, either through the navigation agent or by hand. Init must
 * supply the pawn first, since the turning methods and the manual move work on its transform.
 * MoveTo hands the route to the navigation agent, while Move and RotateTo only store a direction
 * for Update. Update checks for arrival first, then runs a manual move, and turns the pawn
 * gradually only when neither kind of move is active.
 */
#include "battle/actors/companions/MoveAgent.h"

#include <numbers>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "core/Assert.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {
const bool registered_MoveAgent = engine::ComponentRegistry::Register<MoveAgent>("MoveAgent");
constexpr float kAcceleration = 8;
}  // namespace

void MoveAgent::Awake() {
    HObject::Awake();
    _navAgent = GetComponent<engine::NavMeshAgent>();
}

void MoveAgent::Init(HObject* owner) {
    auto* pawn = dynamic_cast<ActionController*>(owner);
    Assert::Be(pawn != nullptr, "MoveAgent needs an ActionController owner");
    _acOwner = pawn;
    _transform = &pawn->transform();
}

float MoveAgent::OwnerSpeed() const {
    ActionController* owner = _acOwner.get();
    return owner ? owner->_speed.Value() : 0;
}

float MoveAgent::Radius() const {
    engine::NavMeshAgent* nav = _navAgent.get();
    return nav ? nav->radius : 0;
}

// --- moving ---

void MoveAgent::MoveTo(const engine::Vector3& point) {
    _navMeshMode = true;
    engine::NavMeshAgent* nav = _navAgent.get();
    if (!nav) return;
    nav->ResetPath();
    // StopMove leaves speed and acceleration at zero, so both must be set again for each new
    // destination.
    nav->acceleration = kAcceleration;
    nav->speed = OwnerSpeed();
    nav->SetDestination(point);
}

void MoveAgent::Move(const engine::Vector3& direction, float duration) {
    // Update steers by this direction, so a later RotateTo also changes the course of a running
    // move.
    _rotateDirection = direction;
    _moveDirection = direction;
    _lastTime = duration;
    if (duration <= -1) _autoMove = true;
}

void MoveAgent::StopMove() {
    engine::NavMeshAgent* nav = _navAgent.get();
    // The navigation agent is touched only while it and this component are active; the move flags
    // below are cleared in either case.
    if (isActiveAndEnabled() && nav && nav->isActiveAndEnabled()) {
        nav->speed = 0;
        nav->acceleration = 0;
        nav->setVelocity(engine::Vector3(0));
        nav->Stop();
    }
    _autoMove = false;
    _lastTime = -1;
    _navMeshMode = false;
}

void MoveAgent::EnableNavMesh(bool on) {
    // Switching either way drops the current destination, so no arrival is reported for it.
    _navMeshMode = false;
    if (engine::NavMeshAgent* nav = _navAgent.get()) nav->setEnabled(on);
}

bool MoveAgent::IsNavAgentMoveEnd() const {
    engine::NavMeshAgent* nav = _navAgent.get();
    // Until the path is worked out, the remaining distance says nothing about the new destination,
    // so a pending path does not count as arrival.
    return _navMeshMode && nav && nav->isActiveAndEnabled() && !nav->pathPending() &&
           nav->remainingDistance() <= nav->stoppingDistance;
}

// --- turning ---

void MoveAgent::SetForward(const engine::Vector3& forward) {
    // A direction shorter than about 1e-6 cannot be normalised and leaves the facing unchanged.
    if (_transform && engine::SqrMagnitude(forward) > 1e-12f)
        _transform->setRotation(engine::LookRotation(engine::Normalize(forward)));
}

void MoveAgent::RotateTo(const engine::Vector3& direction, bool now) {
    _rotateDirection = direction;
    if (now) SetForward(direction);
    else _rotateTime = 0;
}

void MoveAgent::FaceTo(const engine::Vector3& point) {
    if (!_transform) return;
    engine::Vector3 dir = point - _transform->position();
    // Without the height difference the pawn stays upright when the point lies above or below it.
    dir.y = 0;
    if (engine::SqrMagnitude(dir) < 1e-12f) return;
    SetForward(dir);
    // Stored as the desired facing too, or Update would turn the pawn back toward the earlier
    // direction.
    _rotateDirection = dir;
}

void MoveAgent::FaceTo(engine::Transform* target) {
    if (target) FaceTo(target->position());
}

void MoveAgent::FaceToLerp(const engine::Vector3& point) {
    engine::NavMeshAgent* nav = _navAgent.get();
    if (!_transform || !nav) return;
    engine::Vector3 dir = point - _transform->position();
    if (engine::SqrMagnitude(dir) < 1e-12f) return;
    // At 120 degrees per second and a 0.02 second frame, t is about 0.042, so one call covers some
    // 4% of the remaining turn.
    const float t = engine::Time::deltaTime() * nav->angularSpeed * std::numbers::pi_v<float> / 180;
    _transform->setRotation(engine::Slerp(_transform->rotation(), engine::LookRotation(dir), t));
}

// --- frame ---

void MoveAgent::Update() {
    if (IsNavAgentMoveEnd()) {
        // Stopping clears the flag that arrival depends on, so it is reported once. It must come
        // before the callback, or it would cancel a new move that the callback starts.
        StopMove();
        ActionController* owner = _acOwner.get();
        if (Wexlo::AIAgent* agent = owner ? owner->AIAgent() : nullptr) agent->OnMoveToDestination();
        return;
    }
    if (!_transform) return;
    const float dt = engine::Time::deltaTime();
    if (_lastTime > 0 || _autoMove) {
        // The pawn is faced first because the step runs along its own forward axis; at speed 4 and
        // 0.02 seconds it is 0.08 long.
        SetForward(_rotateDirection);
        _transform->Translate(engine::Vector3(0, 0, OwnerSpeed() * dt));
        return;
    }
    const engine::Vector3 forward = _transform->forward();
    if (_navMeshMode || engine::SqrMagnitude(_rotateDirection) < 1e-12f) return;
    const engine::Vector3 desired = engine::Normalize(_rotateDirection);
    if (engine::SqrMagnitude(forward - desired) < 1e-10f) return;
    // A fixed share of the remaining angle each frame: an exponential approach to the new facing.
    if (_rotateTime < 1) _rotateTime = dt * _rotateSpeed;
    SetForward(engine::Lerp(forward, desired, _rotateTime));
}
