/*
 * Carries the player to a neighbouring cover as a state machine: Start stores the request and both
 * end points, and Update runs the handler of the current state, which itself sets the next one.
 * The order is turn, walk or fly, turn again, wait, report. Turning and walking speeds come from
 * the destination Bunker, not from the request. The turning and walking handlers call Stop when
 * the bunker or the player's transform is gone, and that path sends no OnMoveEnd.
 */
#include "battle/actors/player/BunkerMover.h"

#include <glm/geometric.hpp>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/companions/AutoPhysical.h"
#include "battle/actors/player/Bunker.h"
#include "battle/actors/player/PVEMoveAgent.h"
#include "battle/actors/player/PlayerCameraSync.h"
#include "battle/interface/BattleControl.h"
#include "battle/stage/GameRoutineAnimation.h"
#include "core/EventDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace {
constexpr int kBuildingLayer_BunkerMover = 10;  // the stage's walkable buildings

// Euler difference of two rotations, taken as a vector of angles.
float EulerGap(const engine::Quaternion& target, const engine::Quaternion& current) {
    // Each difference is wrapped so that a turn across the 0/360 seam counts the short way: target
    // 10 and current 350 give -340, which becomes 20 and not a near full turn.
    engine::Vector3 d = engine::EulerAngles(target) - engine::EulerAngles(current);
    for (int i = 0; i < 3; ++i) {
        if (d[i] > 180) d[i] -= 360;
        if (d[i] < -180) d[i] += 360;
    }
    return glm::length(d);
}

// Two equal points give no direction to look along, so `keep` comes back. Callers pass the current
// rotation, which makes the gap zero and ends the turn at once.
engine::Quaternion LookFrom(const engine::Vector3& from, const engine::Vector3& to, const engine::Quaternion& keep) {
    const engine::Vector3 way = to - from;
    return engine::SqrMagnitude(way) > 0 ? engine::LookRotation(way) : keep;
}

// From 3 units above the point, at most 6 units straight down onto a building; else the point.
engine::Vector3 DropToGround(const engine::Vector3& point) {
    engine::RaycastHit hit;
    // For a point at height 2 the ray runs from 5 down to -1, so a floor a little above the point
    // is found as well as one below it.
    if (engine::Physics::Raycast(point + engine::Vector3(0, 3, 0), {0, -1, 0}, hit, 6,
                                 1 << kBuildingLayer_BunkerMover))
        return hit.point;
    return point;
}
}  // namespace

void BunkerMover::Init(PVEMoveAgent* agent) {
    Mover::Init(agent);
    _owner = agent ? agent->Owner() : nullptr;
}

engine::Transform* BunkerMover::PlayerTransform() const { return _moveAgent ? _moveAgent->CacheTransform() : nullptr; }

void BunkerMover::Start(const MoveRequest& request) {
    const auto* info = dynamic_cast<const MoveInfo*>(&request);
    if (!info) return;
    moveSpeed = info->MoveSpeed;
    preMoveRotateSpeed = info->PreMoveRotateSpeed;
    postMoveRotateSpeed = info->PostMoveRotateSpeed;
    slideDuration = info->SlideDuration;
    slideWalkTime = info->SlideWalkDuration;
    moveDestBunker = info->curBunker;
    Bunker* dest = moveDestBunker.get();
    engine::Transform* player = PlayerTransform();
    if (!dest || !player) return;
    // Set only once bunker and player are known to exist; a request refused above leaves the state
    // as it was.
    curMoveState = MoveState::MoveState_PreMoving;
    moveDestination = dest->GetCoverPosition();
    // Stays fixed for the whole move: walk and flight both measure their progress as the distance
    // from here.
    moveStartPoint = player->position();
    if (engine::SceneObject* pre = dest->PreMoveTargetBornPoint.get()) TargetmoveDestination = pre->transform().position();
    // A one-shot flag: Fly launches while it is set, clears it, and only checks for arrival
    // afterwards.
    if (dest->isJump) dest->isJumping = true;
    // A time left from an earlier move would make the settling wait look finished already.
    startSlideTime = -1;
    engine::Trace::Line("battle", "bunker move to " + dest->gameObject()->name());
}

void BunkerMover::Update() {
    switch (curMoveState) {
        case MoveState::MoveState_PreMoving: UpdatePreMoving(); break;
        case MoveState::MoveState_Moving: UpdateMoving(); break;
        case MoveState::MoveState_PostMoving: UpdatePostMoving(); break;
        case MoveState::MoveState_Crouch: UpdateCrouch(); break;
        default: break;
    }
}

void BunkerMover::UpdatePreMoving() {
    Bunker* dest = moveDestBunker.get();
    engine::Transform* player = PlayerTransform();
    if (!dest || !player) return Stop();
    if (PVECameraController* camera = PVECameraController::Instance()) camera->LockCamera();
    // Without a right neighbour the walk departs facing the way it faces.
    const Bunker* faced = dest->_rightBunker.get();
    const engine::Quaternion target =
        faced ? LookFrom(player->position(), faced->transform().position(), player->rotation()) : player->rotation();
    // Each frame covers a share of the remaining angle, so the turn slows towards its end and the
    // 0.1 degree limit is what finishes it. With a frame of 0.02 s and a PreRotateSpeed of 5,
    // about a tenth of the rest is turned. Unscaled time keeps the turn at real speed when game
    // time is slowed, unlike the walk.
    if (EulerGap(target, player->rotation()) > 0.1f) {
        player->setRotation(engine::Lerp(player->rotation(), target, engine::Time::unscaledDeltaTime() * dest->PreRotateSpeed));
        playercamera::Sync(*player);
        return;
    }
    playercamera::Sync(*player);
    // Sync has just passed on the body's pitch; this second call levels the aim for the walk.
    playercamera::FollowYaw(*player);
    curMoveState = MoveState::MoveState_Moving;
    // Computed once, as the turn has not moved the player: the walk is a straight line from the
    // start point to the cover.
    moveDirection = engine::Normalize(moveDestination - player->position());
    _moveAgent->StartMoveAni();
}

void BunkerMover::UpdateMoving() {
    Bunker* dest = moveDestBunker.get();
    engine::Transform* player = PlayerTransform();
    if (!dest || !player) return Stop();
    const engine::Vector3 step = moveDirection * dest->PlayerSpeed * engine::Time::deltaTime();
    const float total = engine::Distance(moveDestination, moveStartPoint);
    // A cover that changes the scene skips the walk: the player is put on the destination in this
    // same frame.
    if (dest->IsChangeScene) {
        if (GameRoutineAnimation::Instance) GameRoutineAnimation::Instance->PlayUnAnimatorEffect();
        return Arrive();
    }
    if (dest->isJump) {
        if (AutoPhysical* flight = player->gameObject()->GetComponent<AutoPhysical>()) return Fly(*dest, *flight, total);
        dest->isJumping = false;  // without a flight component the player walks there
    }
    const engine::Vector3 next = player->position() + step;
    // Arrival is judged by the distance from the start, so overshooting cannot miss it: with a
    // total of 6, a step from 5.9 to 6.1 arrives, and Arrive then sets the exact position.
    if (engine::Distance(next, moveStartPoint) >= total) return Arrive();
    player->setPosition(DropToGround(next));
}

// The flight moves the player; it arrives once as far from the start as the cover, or when the
// flight stopped short (its stop distance, "MoveEnd"), so a jump never leaves the move hanging.
void BunkerMover::Fly(Bunker& dest, AutoPhysical& flight, float total) {
    engine::Transform* player = PlayerTransform();
    // The first frame only launches the flight; the arrival test begins with the next one.
    if (dest.isJumping) {
        flight.Init(player, &dest.transform());
        flight.Bign();
        dest.isJumping = false;
        return;
    }
    // Both conditions must hold for the flight to go on. With a total of 8, a flight that ends by
    // itself at 7 still arrives, and Arrive closes the last unit.
    if (engine::Distance(player->position(), moveStartPoint) < total && flight.isBign) return;
    flight.MoveEnd();
    Arrive();
}

namespace {

// After a move the item icons are lit again and the fire button shows normal bullets.
void RestoreControls(BattleControl& c) {
    const std::pair<engine::SceneObject*, engine::Image*> slots[] = {
        {c.P1.get(), c.PropIcon1.get()}, {c.P2.get(), c.PropIcon2.get()}, {c.P3.get(), c.PropIcon3.get()}};
    // Only a slot with exactly one child gets its icon recoloured; a missing slot or icon is
    // passed over without affecting the others.
    for (const auto& [slot, icon] : slots)
        if (slot && icon && slot->transform().childCount() == 1) icon->setColor({1, 1, 1, 1});
    if (c.top.FireIcon) c.top.FireIcon->setSprite(c.Normal);
    if (c.PiercingCount) c.PiercingCount->gameObject()->SetActive(false);
    for (engine::Text* t : {c.PartText.get(), c.reload.get(), c.reloadTotal.get()})
        if (t) t->gameObject()->SetActive(true);
}

}  // namespace

// Common end of walk, flight and scene change. Setting the exact cover position removes step error
// and overshoot before the second turn starts. A slideType below 0 makes the agent's IsSliding
// false again.
void BunkerMover::Arrive() {
    if (engine::Transform* player = PlayerTransform()) player->setPosition(moveDestination);
    curMoveState = MoveState::MoveState_PostMoving;
    if (PVECameraController* camera = PVECameraController::Instance()) camera->LockCamera();
    slideDir = 2;
    slideType = -1;
    if (BattleControl* controls = BattleControl::Instance()) RestoreControls(*controls);
    if (Bunker* dest = moveDestBunker.get()) engine::Trace::Line("battle", "bunker arrived " + dest->gameObject()->name());
}

void BunkerMover::UpdatePostMoving() {
    Bunker* dest = moveDestBunker.get();
    engine::Transform* player = PlayerTransform();
    if (!dest || !player) return Stop();
    // Called before the angle test, so the agent hears it on every frame of this turn and its
    // handler has to bear repeats.
    _moveAgent->OnGoEnd();
    const engine::SceneObject* born = dest->TargetBornPoint.get();
    // Without a born point the target equals the current rotation, and the turn ends in its first
    // frame.
    const engine::Quaternion target =
        born ? LookFrom(player->position(), born->transform().position(), player->rotation()) : player->rotation();
    if (EulerGap(target, player->rotation()) > 0.1f) {
        player->setRotation(engine::Slerp(player->rotation(), target, engine::Time::unscaledDeltaTime() * dest->RotateSpeed));
        playercamera::Sync(*player);
        return;
    }
    playercamera::Sync(*player);
    slideAnim = false;
    curMoveState = MoveState::MoveState_Crouch;
}

void BunkerMover::UpdateCrouch() {
    // The first frame here stamps the start. Stamped at 12.0 with a slideWalkTime of 0.2, the wait
    // ends on the first frame later than 12.2.
    if (startSlideTime < 0) startSlideTime = engine::Time::time();
    if (engine::Time::time() - startSlideTime <= slideWalkTime) return;
    // The state is closed before the reports: a new move started from one of those callbacks would
    // be wiped out if this came after them.
    curMoveState = MoveState::MoveState_UnMoving;
    startSlideTime = -1;
    _moveAgent->OnRateEnd();
    Bunker* dest = moveDestBunker.get();
    if (dest) engine::Trace::Line("battle", "bunker move end " + dest->gameObject()->name());
    if (dest && dest->MoveAnimaitonID != 0) {
        // The callback may run after the agent is gone, so it holds a Ref and tests it instead of
        // keeping the raw pointer.
        engine::Ref<PVEMoveAgent> agent(_moveAgent);
        GameRoutineAnimation::PlayOrEnd(dest->MoveAnimaitonID, [agent] {
            if (agent) agent->OnMoveEnd();
        });
    } else {
        _moveAgent->OnMoveEnd();
    }
    // Sent without waiting for the cut-scene's callback, so listeners can receive it before
    // OnMoveEnd.
    EventDispatcher::SendEvent("Player_MoveEnd", Options{});
}

// Ends the move silently. Whoever calls it decides whether the owner is told, as
// PVEMoveAgent::StopMove does with its own callback.
void BunkerMover::Stop() {
    curMoveState = MoveState::MoveState_UnMoving;
    slideDir = 2;
    slideType = -1;
    startSlideTime = -1;
}

void BunkerMover::OnBeginSlide() {
    if (Wexlo::AIAgent* owner = _owner.get()) owner->BeginSlide();
    // Draws above 7 give type 1, the others type 0. Both count as a chosen slide until Arrive or
    // Stop sets -1.
    slideType = engine::Random::Range(0, 10) > 7 ? 1 : 0;
}

// Goes straight to the settling wait, dropping whatever is left of the second turn.
void BunkerMover::OnPostMoveEnd() {
    slideAnim = false;
    curMoveState = MoveState::MoveState_Crouch;
}
