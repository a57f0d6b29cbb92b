/*
 * Flies a body between two transforms on a computed ballistic arc and, when the body isn't the
 * local player, plays out a grab kill at the end. Init must come first, because it fixes the end
 * objects, the flight time and the launch velocity; Bign then raises isBign, and FixedUpdate
 * integrates the motion while that flag is set. The flight ends by distance, or early when a
 * MoveEnd event clears the flag. GrabFinish hands the local player's agent nested callbacks that
 * kill the enemy, throw its ragdoll and return the player to a standing state.
 */
#include "battle/actors/companions/AutoPhysical.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/RagdollAgent.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/ActorData.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/HeartCD.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
// Runs during static initialisation; because of &&, the second class is registered only if the
// first registration succeeds.
const bool registered_AutoPhysical =
    engine::ComponentRegistry::Register<AutoPhysical>("AutoPhysical") &&
    engine::ComponentRegistry::Register<AutoPhusicalCharacter>("AutoPhusicalCharacter");

constexpr float kOverkill_AutoPhysical = 10000;  // on top of the record's hp: the head strike always kills

void Shake() {
    if (PVECameraController* camera = PVECameraController::Instance()) camera->ShakeCamera(90, 1, 9, 0.25f);
}

ActionController* LocalPlayer() { return Wexlo::ActorManager::Instance().LocalPlayer(); }
Wexlo::AIAgent* LocalAgent() {
    ActionController* player = LocalPlayer();
    return player ? player->AIAgent() : nullptr;
}
}  // namespace

void AutoPhysical::Awake() {
    EventDispatcher::RegEvent("MoveEnd", engine::Handler::Of(this, &AutoPhysical::OnMoveEndEvent));
}

// Unregisters the same object and method pair that Awake registered, so the dispatcher keeps no
// handler to a destroyed component.
void AutoPhysical::OnDestroy() {
    EventDispatcher::UnRegEvent("MoveEnd", engine::Handler::Of(this, &AutoPhysical::OnMoveEndEvent));
}

// Ends the flight without GrabFinish: FixedUpdate sees the cleared flag and returns before its end
// handling.
MaybeOptions AutoPhysical::OnMoveEndEvent(bool, const MaybeOptions&) {
    isBign = false;
    return std::nullopt;
}

void AutoPhysical::Init(engine::Transform* pointA, engine::Transform* pointB) {
    // A running flight keeps its end points and launch velocity; a new Init takes effect only
    // after isBign drops.
    if (isBign || !pointA || !pointB) return;
    _Pawn = gameObject()->GetComponent<Pawn>();
    _startPos = pointA->gameObject();
    // The shift is written to the caller's transform, so repeated Init calls with the same pointB
    // move it back again each time. The positions are read afterwards, so the launch aims at the
    // shifted point.
    pointB->setPosition(pointB->position() - pointB->forward() / 10.0f);
    _endPos = pointB->gameObject();
    const engine::Vector3 a = pointA->position(), b = pointB->position();
    // A preset time survives only while _flymode is 0. Otherwise a distance of 20 at ShotSpeed 10
    // gives 2 s; with g = -10 and both ends level, the launch then rises at 10, which cancels the
    // fall over those 2 s.
    if (_flymode != 0 || time == 0) time = engine::Distance(a, b) / ShotSpeed;
    transform().setPosition(a);
    Gravity = {0, 0, 0};
    // A zero-time flight (start at the end) has no launch: it ends at the first step.
    if (time > 0) speed = {(b.x - a.x) / time, (b.y - a.y) / time - g * time / 2, (b.z - a.z) / time};
    else speed = {0, 0, 0};
    transform().LookAt(b);
}

void AutoPhysical::Bign() {
    isBign = true;
    // FixedUpdate derives the gravity velocity from dTime, so a value left from an earlier flight
    // would bend the new arc from its first step.
    dTime = 0;
    if (HeartCD* heart = HeartCD::instance(); heart && heart->isbx)
        if (BattleControl* controls = BattleControl::Instance()) controls->EndBreathIcon();
    engine::Trace::Line("battle", "flight of " + gameObject()->name() + " begins, " +
                                      engine::Format::Number(time, 2) + " s");
}

void AutoPhysical::FixedUpdate() {
    if (!isBign) return;
    const float step = engine::Time::fixedDeltaTime();
    engine::Transform* from = StartPos();
    engine::Transform* to = EndPos();
    dTime += step;
    if (time > 0) {
        // Recomputed from the total time instead of accumulated: 0.5 s into a flight with g = -10
        // it is -5, added to the constant launch velocity.
        Gravity.y = g * dTime;
        transform().setPosition(transform().position() + (speed + Gravity) * step);
        // The distance is taken between the two objects given to Init, read afresh each step. If
        // either reference is empty, the flight ends after this move.
        if (from && to && engine::Distance(from->position(), to->position()) > StopDistance) return;
    } else if (to) {
        transform().setPosition(to->position());  // nothing to fly: already there
    }
    // Cleared before the finish, so GrabFinish runs once per flight and Init is accepted again
    // from here on.
    isBign = false;
    engine::Trace::Line("battle", "flight of " + gameObject()->name() + " ends");
    Pawn* pawn = _Pawn.get();
    // The local player's own flight ends here quietly; any other pawn counts as grabbed.
    if (pawn && pawn != static_cast<Pawn*>(LocalPlayer())) GrabFinish(pawn);
}

void AutoPhysical::GrabFinish(Pawn* enemy) {
    Shake();
    Wexlo::AIAgent* agent = LocalAgent();
    if (!agent) return;
    // The callbacks capture references instead of raw pointers and look the local player up again
    // when they run, so each one tests that its objects still exist.
    engine::Ref<Pawn> target(enemy);
    engine::Ref<AutoPhysical> self(this);
    agent->RiotAttckHead(
        [target] {
            auto* ac = dynamic_cast<ActionController*>(target.get());
            if (!ac) return;
            engine::Transform* head = ac->GetPosByBodyPart(BodyPart::HEAD);
            if (!head) return;
            const auto& data = ac->ConfigData();
            // The record's hp is added to the margin, so 350 hp gives 10350 damage; without a
            // record the margin alone is used.
            const float damage = static_cast<float>(data ? data->hp() : 0) + kOverkill_AutoPhysical;
            engine::Transform& body = ac->transform();
            ac->OnHit(ac, damage, body.position(), -body.forward(), static_cast<Wexlo::BodyType>(0),
                      head->gameObject(), true);
        },
        [self, target] {
            Wexlo::AIAgent* player = LocalAgent();
            if (!player) return;
            player->RiotAttck(
                [self, target] {
                    auto* ac = dynamic_cast<ActionController*>(target.get());
                    ActionController* local = LocalPlayer();
                    if (!ac || !local) return;
                    if (ac->_aniAgent) ac->_aniAgent->Disabled();
                    engine::Transform& me = local->transform();
                    // The enemy is pushed along the player's forward direction, with no force if
                    // this component is gone by then.
                    if (ac->_ragdollAgent)
                        ac->_ragdollAgent->ShowFightDead(me.forward(), self ? self->Force : 0, me.position());
                    Shake();
                    if (PVECameraController* camera = PVECameraController::Instance()) camera->UnLockCamera();
                },
                [] {
                    Wexlo::AIAgent* player = LocalAgent();
                    if (!player) return;
                    player->StateMech().SetNextState(AI_STATE::Std, false);
                    if (PVEWeaponManager* weapons = player->_weaponManager.get())
                        if (HWeapon* grab = weapons->CurrentWeapon()) grab->RecoveyReload();
                    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->HideAttackControl(false);
                });
        },
        0);
}

void AutoPhysical::SlowTime() { engine::Time::setTimeScale(0.25f); }

void AutoPhysical::Serialize(engine::Fields& f) {
    f.Field("ShotSpeed", ShotSpeed);
    f.Field("time", time);
    f.Field("g", g);
    f.Field("StopDistance", StopDistance);
    f.Field("_flymode", _flymode);
    f.Field("Force", Force);
}

// Only the local player's pawn is switched to the jump state, and not while a flight was already
// running. An agent already jumping is left alone, so the state isn't entered twice.
void AutoPhusicalCharacter::Init(engine::Transform* pointA, engine::Transform* pointB) {
    const bool running = isBign;
    AutoPhysical::Init(pointA, pointB);
    if (running || !_Pawn || _Pawn.get() != static_cast<Pawn*>(LocalPlayer())) return;
    if (Wexlo::AIAgent* agent = LocalAgent(); agent && agent->StateMech().CurrentState() != AI_STATE::Jump)
        agent->StateMech().SetNextState(AI_STATE::Jump, false);
}
