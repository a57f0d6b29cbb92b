/*
 * Wraps the navigation agent and takes over the transform itself for the two motions that agent
 * doesn't do, vehicle drops and link jumps. The walking calls configure the agent, which then
 * moves the unit. Starting a drop sets a landing point, a direction and _onTakeOff, and Update
 * slides the unit there until DropFinish tells the AI agent. LateUpdate runs link jumps with
 * jumpMeshLink as their state; after landing, a delayed ResumeNav hands control back to
 * navigation. Update stops navigation for a unit whose owner is missing or dead.
 */
#include "battle/actors/companions/BotMoveAgent.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/PawnTypes.h"
#include "battle/actors/companions/AniAgent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"

namespace {
const bool registered_BotMoveAgent = engine::ComponentRegistry::Register<BotMoveAgent>("BotMoveAgent");
constexpr float kDropRange = 100;  // metres searched below a unit leaving a helicopter

// The walk just set, corner by corner, once per walk.
void TracePath(const engine::NavMeshAgent& nav, const std::string& unit) {
    // With no corners the line holds just the unit's name.
    std::string line = "path " + unit + ":";
    const auto& corners = nav.pathCorners();
    for (size_t i = 0; i < corners.size(); ++i) {
        const engine::Vector3& c = corners[i];
        line += (i ? " -> (" : " (") + engine::Format::Number(c.x, 2) + ", " + engine::Format::Number(c.y, 2) + ", " +
                engine::Format::Number(c.z, 2) + ")";
    }
    engine::Trace::Line("battle", line);
}
}  // namespace

void BotMoveAgent::Awake() {
    _navAgent = GetComponent<engine::NavMeshAgent>();
    _acOwner = GetComponent<ActionController>();
    _transform = &transform();
    // JumpLink schedules this method by its string name, so the two spellings must match.
    RegisterMethod("ResumeNav", [this] { ResumeNav(); });
}

void BotMoveAgent::Serialize(engine::Fields& f) {
    f.Field("canJump", canJump);
    f.Field("jumpRadian", jumpRadian);
    f.Field("jumpDuration", jumpDuration);
    f.Field("dropGroundTime", dropGroundTime);
    f.Field("defaultSpeed", defaultSpeed);
}

ActionController* BotMoveAgent::Owner() const {
    // Templates may list the pawn after this component.
    if (ActionController* owner = _acOwner.get()) return owner;
    // The method is const and doesn't store the result, so this lookup repeats on each call while
    // _acOwner is empty.
    return GetComponent<ActionController>();
}

// A missing owner counts as dead, so Update stops such a unit too.
bool BotMoveAgent::OwnerAlive() const {
    ActionController* owner = Owner();
    return owner && owner->IsAlived();
}

bool BotMoveAgent::NavRunning() const {
    engine::NavMeshAgent* nav = _navAgent.get();
    return nav && nav->isActiveAndEnabled();
}

// --- walking ---

void BotMoveAgent::MoveTo(const engine::Vector3& destination) {
    // StopMove leaves the agent disabled, so it has to be enabled before the check for standing on
    // the mesh and before a destination is set.
    EnableNavMesh();
    engine::NavMeshAgent* nav = _navAgent.get();
    if (!nav || !nav->isOnNavMesh()) return;
    nav->ResetPath();
    if (nav->SetDestination(destination)) TracePath(*nav, gameObject()->name());
}

void BotMoveAgent::MoveTo(const engine::Vector3& destination, float stoppingDistance) {
    EnableNavMesh();
    // Recorded before the checks, so it holds the requested target even when no walk starts. The
    // stopping distance set below stays on the agent and also applies to later calls of the
    // overload without one.
    MoveToTarget = destination;
    engine::NavMeshAgent* nav = _navAgent.get();
    if (!nav || !nav->isOnNavMesh()) return;
    nav->stoppingDistance = stoppingDistance;
    nav->ResetPath();
    if (nav->SetDestination(destination)) TracePath(*nav, gameObject()->name());
}

// Retargets the agent as it is: unlike MoveTo it neither enables it, checks the mesh, resets the
// path nor traces.
void BotMoveAgent::SetDestination(const engine::Vector3& position) {
    if (engine::NavMeshAgent* nav = _navAgent.get()) nav->SetDestination(position);
}

void BotMoveAgent::StopMove() {
    engine::NavMeshAgent* nav = _navAgent.get();
    if (!nav) return;
    // Stop is called only on an active agent that stands on the mesh. Disabling it afterwards
    // makes NavRunning false, so a pending ResumeNav won't resume the walk.
    if (nav->isActiveAndEnabled() && nav->isOnNavMesh()) nav->Stop();
    nav->setEnabled(false);
}

void BotMoveAgent::PauseMove() {
    // defaultSpeed is left untouched, which is what lets ContinueMove(0) restore the pace.
    if (engine::NavMeshAgent* nav = _navAgent.get()) nav->speed = 0;
}

void BotMoveAgent::ContinueMove(float speed) {
    // With defaultSpeed 3.5, passing 0 gives 3.5 and passing 2 gives 2; the default itself changes
    // only through SetMoveSpeed.
    if (engine::NavMeshAgent* nav = _navAgent.get()) nav->speed = speed != 0 ? speed : defaultSpeed;
}

void BotMoveAgent::SetMoveSpeed(float speed) {
    defaultSpeed = speed;
    if (engine::NavMeshAgent* nav = _navAgent.get()) nav->speed = speed;
}

void BotMoveAgent::SetAngleSpeed(float degreesPerSecond) {
    if (engine::NavMeshAgent* nav = _navAgent.get()) nav->angularSpeed = degreesPerSecond;
}

void BotMoveAgent::EnableNavMesh() {
    if (engine::NavMeshAgent* nav = _navAgent.get()) nav->setEnabled(true);
}

void BotMoveAgent::DisableNavMesh() {
    if (engine::NavMeshAgent* nav = _navAgent.get()) nav->setEnabled(false);
}

bool BotMoveAgent::IsNavAgentMoveEnd() const {
    engine::NavMeshAgent* nav = _navAgent.get();
    // While a path is still being computed the remaining distance can't be relied on, so a pending
    // path is never an arrival. The comparison is strict: with a stopping distance of 0, a
    // remaining distance of 0 doesn't count.
    return nav && !nav->pathPending() && nav->remainingDistance() < nav->stoppingDistance &&
           nav->isActiveAndEnabled() && OwnerAlive() && nav->isOnNavMesh();
}

// --- properties ---

float BotMoveAgent::CurrentMoveSpeed() const {
    engine::NavMeshAgent* nav = _navAgent.get();
    return nav ? nav->speed : 0;
}

float BotMoveAgent::CurrentAngularSpeed() const {
    engine::NavMeshAgent* nav = _navAgent.get();
    return nav ? nav->angularSpeed : 0;
}

float BotMoveAgent::RemainingDistance() const {
    engine::NavMeshAgent* nav = _navAgent.get();
    // The 0 for a missing agent isn't an arrival; IsNavAgentMoveEnd returns false in that case.
    return nav ? nav->remainingDistance() : 0;
}

float BotMoveAgent::NavmeshStoppingDistance() const {
    engine::NavMeshAgent* nav = _navAgent.get();
    return nav ? nav->stoppingDistance : 0;
}

void BotMoveAgent::NavmeshStoppingDistance(float d) {
    if (engine::NavMeshAgent* nav = _navAgent.get()) nav->stoppingDistance = d;
}

// --- drops ---

void BotMoveAgent::TranslateToSpawnPos(engine::Transform* target) {
    if (!target) return;
    // Copied once, so the drop doesn't follow a target that moves afterwards.
    _projectPosition = target->position();
    // Each drop from the same lift is slower than the last, as the lifts were tuned.
    _dropSpeed *= 0.3f;
    dirVector = engine::Normalize(_projectPosition - _transform->position());
    _onTakeOff = true;
}

void BotMoveAgent::DropToSurface() {
    engine::RaycastHit hit;
    const engine::Vector3 from = _transform->position();
    // Only the building layer is hit. If nothing lies below within range, no drop starts and
    // DropFinish isn't reached, so the AI agent gets no notice.
    if (!engine::Physics::Raycast(from, engine::Vector3(0, -1, 0), hit, kDropRange, 1 << Wexlo::Layers::building))
        return;
    _projectPosition = hit.point;
    dirVector = engine::Normalize(_projectPosition - from);
    _onTakeOff = true;
}

void BotMoveAgent::DropFinish() {
    // Cleared before the agent is told, so a drop started from OnTakeOffFinish isn't cancelled on
    // return.
    _onTakeOff = false;
    ActionController* owner = Owner();
    if (Wexlo::AIAgent* agent = owner ? owner->AIAgent() : nullptr) agent->OnTakeOffFinish();
}

void BotMoveAgent::ResumeNav() {
    ActionController* owner = Owner();
    if (Wexlo::AIAgent* agent = owner ? owner->AIAgent() : nullptr)
        agent->StateMech().SetNextState(AI_STATE::Move, false);
    if (NavRunning()) _navAgent->Resume();
}

// --- frame ---

void BotMoveAgent::Update() {
    // Comes before the drop code, so a unit that dies in the air stops where it is and DropFinish
    // isn't called.
    if (!OwnerAlive()) {
        StopMove();
        return;
    }
    if (!_onTakeOff) return;
    // The limit is a squared distance, so the unit snaps to the landing point within about 0.32 m.
    // One frame's step has to stay shorter than the zone around that point: 6 m/s at 60 frames per
    // second moves 0.1 m.
    if (engine::SqrMagnitude(_projectPosition - _transform->position()) < 0.1f) {
        _transform->setPosition(_projectPosition);
        DropFinish();
    } else {
        _transform->setPosition(_transform->position() + dirVector * (engine::Time::deltaTime() * _dropSpeed));
    }
}

void BotMoveAgent::LateUpdate() {
    if (canJump) JumpLink();
}

void BotMoveAgent::JumpLink() {
    engine::NavMeshAgent* nav = _navAgent.get();
    // The first frame on a link only records its ends and stops navigation, so the agent doesn't
    // compete with the positions written here; the arc starts on the next frame.
    if (!jumpMeshLink) {
        if (!nav || !nav->isOnOffMeshLink()) return;
        jumpMeshLink = true;
        elapse = 0;
        linkStart = nav->currentOffMeshLinkData().startPos;
        linkEnd = nav->currentOffMeshLinkData().endPos;
        ActionController* owner = Owner();
        Wexlo::AIAgent* agent = owner ? owner->AIAgent() : nullptr;
        if (::AniAgent* ani = agent ? agent->AniAgent() : nullptr) ani->ResetChestRotation();
        nav->Stop();
        return;
    }
    elapse += engine::Time::deltaTime();
    // Both divisions need jumpDuration above 0. With the defaults, an elapse of 0.3 of 0.6 s gives
    // t = 0.5 and sin(pi / 2) = 1, so the unit is halfway along and 1 m above the line.
    const float t = std::clamp(elapse / jumpDuration, 0.0f, 1.0f);
    const float raise = jumpRadian * std::sin(elapse * std::numbers::pi_v<float> / jumpDuration);
    _transform->setPosition(engine::Lerp(linkStart, linkEnd, t) + engine::Vector3(0, raise, 0));
    if (elapse <= jumpDuration) return;
    elapse = 0;
    // Reset before the life check, so a unit that died in the air isn't left in the jumping state.
    // That check also guarantees that the owner dereferenced below exists.
    jumpMeshLink = false;
    if (!OwnerAlive()) return;
    if (nav) nav->CompleteOffMeshLink();
    ActionController* owner = Owner();
    if (Wexlo::AIAgent* agent = owner->AIAgent()) agent->StateMech().SetNextState(AI_STATE::Jump, false);
    // Navigation has been stopped since take-off; the Jump state set above lasts until ResumeNav
    // switches to Move, 0.3 s later by default.
    Invoke("ResumeNav", dropGroundTime);
}
