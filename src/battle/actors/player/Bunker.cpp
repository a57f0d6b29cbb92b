/*
 * Holds what a cover knows about its place in the stage and answers queries about it: where to
 * stand, which melee point to take, and what comes next. The links and settings are read through
 * Serialize, Awake then ties in the attack position and adjusts the yaw, and melee points are
 * added one by one through AddMeleeAttackPoint. The searches share that list and only read it;
 * they do not reserve the point they return.
 */
#include "battle/actors/player/Bunker.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/scripting/waypoints/AIAttackPosition.h"
#include "battle/scripting/waypoints/MeleeAttackPoint.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_Bunker = engine::ComponentRegistry::Register<Bunker>("Bunker");

// A point is free only if it is neither reserved nor in use; a null entry counts as not free,
// which lets the searches skip it.
bool IsFree(const MeleeAttackPoint* p) { return p && !p->WillBeUsed() && !p->Used(); }
}  // namespace

void Bunker::Awake() {
    HObject::Awake();
    _atkPos = gameObject()->GetComponent<AIAttackPosition>();
    if (AIAttackPosition* pos = _atkPos.get()) {
        // Both fields are set together, so that the flag and the link agree.
        pos->bunker = this;
        pos->hasBunker = true;
    }
    // Adds to the loaded value without wrapping: 30 becomes 210 and 270 becomes 450. Running Awake
    // twice would add the half turn twice.
    if (_sideIndex == 1) CameraYaw += 180;
}

void Bunker::OnDestroy() {
    // clear() alone keeps the vector's capacity; the next call asks for that memory to be released
    // as well.
    _meleeAttackPoints.clear();
    _meleeAttackPoints.shrink_to_fit();
}

void Bunker::Serialize(engine::Fields& f) {
    _cameraProperty.SerializeAs(f, "_cameraProperty");
    f.Ref("_leftBunker", _leftBunker);
    f.Ref("_leftBunkerRoute", _leftBunkerRoute);
    f.Ref("_rightBunkerRoute", _rightBunkerRoute);
    f.Field("IsInitPoint", IsInitPoint);
    f.Ref("_rightBunker", _rightBunker);
    f.Field("CameraYaw", CameraYaw);
    f.Field("CameraPitch", CameraPitch);
    f.Field("PlayerYaw", PlayerYaw);
    f.Ref("TargetBornPoint", TargetBornPoint);
    f.Ref("PreMoveTargetBornPoint", PreMoveTargetBornPoint);
    f.Field("sideType", sideType);
    f.Field("towards", towards);
    f.Ref("NextStageStartBunker", NextStageStartBunker);
    f.Ref("Route", Route);
    f.Field("_sideIndex", _sideIndex);
    f.Ref("_wayPoint", _wayPoint);
    f.Field("isJump", isJump);
    f.Field("IsChangeScene", IsChangeScene);
    f.Field("IsRotation", IsRotation);
    f.Field("IsPreRotation", IsPreRotation);
    f.Field("RotateSpeed", RotateSpeed);
    f.Field("PreRotateSpeed", PreRotateSpeed);
    f.Field("PlayerSpeed", PlayerSpeed);
    f.Field("MoveAnimaitonID", MoveAnimaitonID);
}

// --- where the player stands ---

engine::Vector3 Bunker::GetCoverPosition() const {
    if (const WayPoint* wp = _wayPoint.get()) return wp->GetPosition();
    return transform().position();
}

engine::Quaternion Bunker::GetCoverRotation() const {
    if (const WayPoint* wp = _wayPoint.get()) return wp->GetRotation();
    return transform().rotation();
}

// --- melee attack points ---

void Bunker::AddMeleeAttackPoint(MeleeAttackPoint* point) { _meleeAttackPoints.emplace_back(point); }

MeleeAttackPoint* Bunker::GetUnoccupiedMeleeAttackPoint(engine::Transform* unit, engine::Transform* center,
                                                        float range) {
    if (!unit) return nullptr;
    MeleeAttackPoint* best = nullptr;
    // Squared distances are compared, which saves the square roots. The start value is also a
    // limit: a point 1000 units away has 1000000 and is never chosen.
    float bestSqr = 999999;
    for (const auto& ref : _meleeAttackPoints) {
        MeleeAttackPoint* p = ref.get();
        if (!IsFree(p)) continue;
        const engine::Vector3 at = p->transform().position();
        // With a range of 5 the limit is 25, so a point exactly 5 away from the center stays in.
        if (center && engine::SqrMagnitude(at - center->position()) > range * range) continue;
        const float d = engine::SqrMagnitude(at - unit->position());
        if (d < bestSqr) bestSqr = d, best = p;
    }
    return best;
}

MeleeAttackPoint* Bunker::GetNearestUnoccupiedMeleeAttackPoint(const engine::Vector3& position) {
    MeleeAttackPoint* best = nullptr;
    // Here the limit is a plain distance, not a squared one, so this search reaches much farther
    // than the one above.
    float bestDistance = 1000000;
    for (const auto& ref : _meleeAttackPoints) {
        MeleeAttackPoint* p = ref.get();
        if (!IsFree(p)) continue;
        const float d = engine::Distance(p->transform().position(), position);
        if (d < bestDistance) bestDistance = d, best = p;
    }
    return best;
}

MeleeAttackPoint* Bunker::GetChaseAttackPoint(engine::Transform* unit, engine::Transform* /*center*/,
                                              float /*range*/) {
    // The empty list has to return before the draw, as there is no valid index; with three points
    // the valid ones are 0 to 2. `unit` is only tested for null, its position plays no part.
    if (!unit || _meleeAttackPoints.empty()) return nullptr;
    const int n = static_cast<int>(_meleeAttackPoints.size());
    return _meleeAttackPoints[engine::Random::Range(0, n)].get();
}

// --- properties ---

void Bunker::Owner(Wexlo::AIAgent* owner) { _owner = owner; }

Bunker* Bunker::NextStageStart() const {
    // The component is looked up on each call, and null means either no object or an object
    // without a Bunker.
    engine::SceneObject* obj = NextStageStartBunker.get();
    return obj ? obj->GetComponent<Bunker>() : nullptr;
}

::Route* Bunker::RouteOf() const {
    engine::SceneObject* obj = Route.get();
    return obj ? obj->GetComponent<::Route>() : nullptr;
}
