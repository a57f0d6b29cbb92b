/*
 * Switches the player agent from its ordinary behaviour to the escape ride and keeps it there.
 * ProceedToChaseBattal sets `chaseStatus`, and the overridden hooks test it: while Normal they
 * pass straight to AIPlayer, afterwards they replace its work with the riding pose.
 */
#include "battle/actors/player/AIPlayerChase.h"

#include "battle/actors/companions/AniAgent.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
const bool registered_AIPlayerChase = engine::ComponentRegistry::Register<AIPlayerChase>("AIPlayerChase");
}

void AIPlayerChase::ProceedToChaseBattal() {
    // The walk ends first, and the status changes before Aim is requested, so that entering Aim
    // already takes the ride branch of OnTaskEnter. An agent already in Aim gets no new request.
    StopMove();
    chaseStatus = ChaseStatus::Escape;
    engine::Trace::Line("battle", "escape begins");
    if (StateMech().CurrentState() != AI_STATE::Aim) StateMech().SetNextState(AI_STATE::Aim, false);
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowBattleControl();
}

void AIPlayerChase::RunAwayToTank() { MoveAlongRoute(CurrentBunker(), nullptr); }

void AIPlayerChase::RidePose() {
    // The leading `::` names the class; inside this scope plain AniAgent is the accessor function.
    if (::AniAgent* ani = AniAgent()) ani->CrossFade("Base.Chase.Default", 0.1f);
}

void AIPlayerChase::OnTaskEnter(AI_STATE state) {
    // Once the escape runs, the base handler is skipped for every state, so whatever the ride
    // needs on entry must be done below.
    if (chaseStatus == ChaseStatus::Normal) return AIPlayer::OnTaskEnter(state);
    if (PVECameraController* camera = PVECameraController::Instance()) camera->ChangeFOV(Escape_FOV, true, 1);
    RidePose();
    // The ride may empty the weapon slot: no weapon is no scoped rifle either.
    PVEWeaponManager* wm = _weaponManager.get();
    HWeapon* weapon = wm ? wm->CurrentWeapon() : nullptr;
    if (!weapon || !weapon->IsSnipeGun()) {
        PVEUIManager* ui = PVEUIManager::Instance();
        if (CrosshairManager* crosshairs = ui ? ui->crosshairMng.get() : nullptr)
            crosshairs->SetDefaultCrossfireEnable(false);
    }
    SendPlayerEventToAI(PlayerEvent::Stand);
    _startStandTIme = engine::Time::time();
}

void AIPlayerChase::OnFireAmmo(int cur, int total) {
    if (chaseStatus == ChaseStatus::Normal) return AIPlayer::OnFireAmmo(cur, total);
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->OnFireAmmo(cur, total);
    // The pose is requested again after each shot, since the base handler and its animation are
    // bypassed.
    RidePose();
}

void AIPlayerChase::Serialize(engine::Fields& f) {
    AIPlayer::Serialize(f);
    f.Field("Escape_FOV", Escape_FOV);
}
