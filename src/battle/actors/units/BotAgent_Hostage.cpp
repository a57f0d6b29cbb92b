/*
 * Steps a hostage through surrender, seizure and then release or murder. The way point trigger
 * disables the behaviour tree and sets curHostageState; after that Update calls Step, which
 * handles one state per call, so a change takes effect on the next call. Two events arrive from
 * outside that loop: the kidnapper's onDied, which marks the binding dead, and the ring's finish,
 * which starts the murder.
 */
#include "battle/actors/units/BotAgent_Hostage.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/units/BotAgent_Kidnap.h"
#include "battle/interface/UIAgent.h"
#include "battle/interface/panels/RoundIndicator.h"
#include "battle/actors/units/TreeVariables.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/waypoints/SpawnPoint.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskManager.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using Wexlo::GROUP_ID;

namespace {
const bool registered_BotAgent_Hostage =
    engine::ComponentRegistry::Register<BotAgent_Hostage>("BotAgent_Hostage");

constexpr float kTurnDone = 0.5f;      // degrees
constexpr float kCountdown = 10;       // seconds from the seizure to the murder
constexpr float kMurderDelay = 0.8f;   // seconds after the kill animation starts
}  // namespace

void BotAgent_Hostage::Awake() {
    BotAgent::Awake();
    _groupId = GROUP_ID::Hostage;
    // OnDeadTimerFinished invokes the murder by this name, so the two strings must match.
    RegisterMethod("Murdered", [this] { Murdered(); });
}

void BotAgent_Hostage::Serialize(engine::Fields& f) {
    BotAgent::Serialize(f);
    f.Field("duration", duration);
    f.Field("maxLookAtRotationDelta", maxLookAtRotationDelta);
    f.Field("kidnapAttackPosName", kidnapAttackPosName);
}

void BotAgent_Hostage::Trace(const std::string& what) const {
    engine::Trace::Line("battle", "hostage " + gameObject()->name() + ": " + what);
}

void BotAgent_Hostage::OnBorn() {
    BotAgent::OnBorn();
    SpawnPoint* spawn = spawnPos.get();
    Route* route = spawn ? spawn->path.get() : nullptr;
    // The restart comes after the Route variable is set, so the tree begins its run with the new
    // route.
    if (unitvars::SetObject(CurBt(), "Route", route ? route->gameObject() : nullptr)) CurBt()->Restart();
    if (engine::Transform* child = transform().Find(kidnapAttackPosName))
        kidnapAttackPos = child->gameObject()->GetComponent<AIAttackPosition>();
    ActionController* owner = AcOwner();
    if (UIAgent* bar = owner ? owner->SelfUIAgent() : nullptr) {
        // The ring is set up before it is fetched. Without a bar _indicator stays empty, and
        // StartDeadTimer then returns without a countdown.
        bar->InitRoundIndicator();
        _indicator = bar->RoundIndicator();
    }
}

void BotAgent_Hostage::OnWayPointTrigger(WayPointTriggerType type, WayPoint* /*point*/, const Options& /*options*/) {
    switch (type) {
        case WayPointTriggerType::PlayHostageSnd:
            if (BotSndEffect* snd = botSndEffect.get()) snd->PlayHelp1Sound();
            Trace("calls for help");
            break;
        case WayPointTriggerType::PauseBehaviour:
            if (::AniAgent* ani = AniAgent()) ani->CrossFade("Surrender", 0.1f);
            if (engine::BehaviorTree* tree = CurBt()) tree->DisableBehavior(true);
            curHostageState = HostageState::EnterWayPoint;
            Trace("surrenders");
            break;
        case WayPointTriggerType::MovePathEnd:
            Trace("gone at its route end");
            Disapear();
            break;
        default: break;
    }
}

void BotAgent_Hostage::OnDie(bool isSuicide) {
    // Cleared first, so that a later Step does nothing for a dead hostage.
    curHostageState = HostageState::None;
    BotAgent::OnDie(isSuicide);
    CancelDeadTimer();
    KidnapperMoveOn();
}

void BotAgent_Hostage::OnDestroy() {
    // The kidnapper may outlive the hostage, so its onDied must not keep a handler to this object.
    Unbind();
    BotAgent::OnDestroy();
}

void BotAgent_Hostage::Murdered() {
    ActionController* owner = AcOwner();
    // The call comes with a delay, and the hostage may have died meanwhile; this test keeps such a
    // death from being reported here as a kill.
    if (!owner || !owner->IsAlived() || DeathDone()) return;
    Trace("murdered");
    TaskEventData record;
    record.victim = owner;
    TaskManager::Instance().OnKill(&record);
    Suicide();
}

void BotAgent_Hostage::OnDeadTimerFinished() {
    _deadTimerHandler = 0;
    BotAgent_Kidnap* kidnapper = kidnapperAgent.get();
    // The state is left as it is, so the next Step finds the kidnapper dead and lets the hostage
    // walk on.
    if (!kidnapper || KidnapperDead()) return;  // a dead kidnapper murders nobody
    kidnapper->OnKidnapTimerFinished();
    // The delay lets the kill clip play first: seized at 20 s, the hostage sees the ring end at
    // about 30 s and dies at about 30.8 s.
    Invoke("Murdered", kMurderDelay);
    // Step stops watching the kidnapper from here, so its death during the delay no longer frees
    // the hostage.
    curHostageState = HostageState::None;
}

void BotAgent_Hostage::OnKidnapperDied(engine::SceneObject* /*go*/) {
    isKidnapDied = true;
    // With the pawn cleared, KidnapperMoveOn returns at once and gives no orders to a dead
    // kidnapper.
    kidnapperPawn = nullptr;
}

void BotAgent_Hostage::CancelDeadTimer() {
    if (RoundIndicator* ring = _indicator.get()) ring->Cancel();
    _deadTimerHandler = 0;  // the cancel drops every handler
}

bool BotAgent_Hostage::IsTimeOver() const { return engine::Time::time() - startTime > duration; }

bool BotAgent_Hostage::KidnapperDead() const {
    if (isKidnapDied) return true;
    Pawn* pawn = kidnapperPawn.get();
    return !pawn || !pawn->IsAlived();
}

void BotAgent_Hostage::StartDeadTimer(float seconds) {
    RoundIndicator* ring = _indicator.get();
    if (!ring) return;
    // An id other than 0 means the callback is already on the ring; a second one would run
    // OnDeadTimerFinished twice for one countdown.
    if (_deadTimerHandler == 0) {
        // The ring may finish after the hostage is gone, so the callback holds a Ref and tests it
        // before the call.
        engine::Ref<BotAgent_Hostage> self = this;
        _deadTimerHandler = ring->AddOnFinished([self] {
            if (self) self->OnDeadTimerFinished();
        });
    }
    if (ActionController* owner = AcOwner())
        if (UIAgent* bar = owner->SelfUIAgent()) bar->ShowRoundIndicator();
    ring->Begin(seconds);
    Trace("countdown " + engine::Format::General(seconds) + " s");
}

void BotAgent_Hostage::Unbind() {
    if (BotAgent_Kidnap* kidnapper = kidnapperAgent.get())
        kidnapper->onDied -= engine::Handler::Of(this, &BotAgent_Hostage::OnKidnapperDied);
}

void BotAgent_Hostage::KidnapperMoveOn() {
    // An empty pawn means that no kidnapper is bound or that its death was already told.
    if (!kidnapperPawn) return;
    Unbind();
    if (BotAgent_Kidnap* kidnapper = kidnapperAgent.get()) {
        kidnapper->OnCancelKidnap();
        kidnapper->ChangeBehavior(BotAgent_Kidnap::BehaviorType::Default);
    }
    kidnapperPawn = nullptr;
}

void BotAgent_Hostage::Update() {
    BotAgent::Update();
    Step();
}

void BotAgent_Hostage::Step() {
    const float now = engine::Time::time();
    switch (curHostageState) {
        case HostageState::EnterWayPoint: {
            // IsTimeOver counts from here through turning, searching and waiting. With a duration
            // of 10 and a surrender at 30 s, a hostage not yet seized gives up on the first step
            // after 40 s.
            startTime = now;
            engine::Vector3 to = transform().position();
            if (ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer())
                to = local->transform().position();
            const engine::Vector3 dir = to - transform().position();
            // With no local player, or one at the same spot, the direction is zero and gives no
            // facing, so rotation keeps its earlier value.
            if (engine::SqrMagnitude(dir) > 0) rotation = engine::LookRotation(dir);
            curHostageState = HostageState::UpdateRotateTowards;
            break;
        }
        case HostageState::UpdateRotateTowards:
            if (IsTimeOver()) {
                curHostageState = HostageState::LeaveWayPoint;
                break;
            }
            // Turns by a limited angle per step and moves on once the rest is under half a degree.
            // With the default limit of 5, an angle of 12 goes to 7, to 2 and then to the goal,
            // and the step after that passes.
            if (engine::Angle(transform().rotation(), rotation) >= kTurnDone) {
                transform().setRotation(engine::RotateTowards(transform().rotation(), rotation, maxLookAtRotationDelta));
                break;
            }
            // Done before a kidnapper is called, since the wait further down reads this position's
            // Owner to learn of the arrival.
            if (AIAttackPosition* pos = kidnapAttackPos.get()) pos->Clear();
            curHostageState = HostageState::NotifyKidnapper;
            break;
        case HostageState::NotifyKidnapper: {
            if (IsTimeOver()) {
                curHostageState = HostageState::LeaveWayPoint;
                break;
            }
            isKidnapDied = true;
            BotAgent_Kidnap* found = nullptr;
            // Takes the first living kidnapper in list order that is not already engaged, not the
            // nearest one.
            for (const engine::Ref<Pawn>& p : Pawn::AlivedPawns()) {
                auto* k = p ? dynamic_cast<BotAgent_Kidnap*>(p->AIAgent()) : nullptr;
                if (k && !k->IsKidnapping) {
                    found = k;
                    break;
                }
            }
            // With nobody free the state stays, and the next step searches again until the time is
            // over.
            if (!found) break;
            // Must come before kidnapperAgent changes, because Unbind takes the handler off the
            // kidnapper held there.
            Unbind();
            kidnapperAgent = found;
            kidnapperPawn = found->AcOwner();
            isKidnapDied = false;
            found->onDied += engine::Handler::Of(this, &BotAgent_Hostage::OnKidnapperDied);
            // The position goes in before the behaviour changes, since ChangeBehavior passes it on
            // to the kidnap tree.
            found->KidnapAttackPos(kidnapAttackPos.get());
            found->hostage = this;
            found->ChangeBehavior(BotAgent_Kidnap::BehaviorType::Kidnap);
            Trace("calls kidnapper " + found->gameObject()->name() + " to " + kidnapAttackPosName);
            curHostageState = HostageState::WaitKidnapReachAttackPos;
            break;
        }
        case HostageState::WaitKidnapReachAttackPos: {
            if (IsTimeOver()) {
                curHostageState = HostageState::LeaveWayPoint;
                break;
            }
            // A kidnapper lost on the way leads to a new search. startTime is kept, so the
            // replacement has only the rest of duration to arrive.
            if (KidnapperDead()) {
                curHostageState = HostageState::NotifyKidnapper;
                break;
            }
            AIAttackPosition* pos = kidnapAttackPos.get();
            // Arrival means that the called kidnapper's own pawn owns the position; another pawn
            // there does not count.
            if (!pos || pos->Owner.get() != kidnapperPawn.get()) break;
            if (BotAgent_Kidnap* kidnapper = kidnapperAgent.get()) kidnapper->OnStartKidnap();
            if (BotSndEffect* snd = botSndEffect.get()) snd->playHelp2Sound();
            if (::AniAgent* ani = AniAgent()) ani->CrossFade("Base.BeKidnaped", 0.2f);
            Trace("seized");
            StartDeadTimer(kCountdown);
            curHostageState = HostageState::WaitTimeOrKidnapperBeKilled;
            break;
        }
        case HostageState::WaitTimeOrKidnapperBeKilled:
            // The duration limit is not tested in this state. The wait ends here by the
            // kidnapper's death, or through the ring's callback, which sets the state to None.
            if (!KidnapperDead()) break;
            CancelDeadTimer();
            Trace("ring cancelled");
            curHostageState = HostageState::LeaveWayPoint;
            break;
        case HostageState::LeaveWayPoint:
            curHostageState = HostageState::None;
            StateMech().SetNextState(AI_STATE::Move, true);
            // Gives control back to the tree that the way point disabled.
            if (engine::BehaviorTree* tree = CurBt()) tree->EnableBehavior();
            // After a timeout the kidnapper may still be alive and on its way, so it is released
            // here as well.
            KidnapperMoveOn();
            Trace("walks on");
            break;
        case HostageState::None: break;
    }
}
