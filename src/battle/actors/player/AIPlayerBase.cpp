/*
 * Turns fire, cover, weapon and item requests into state changes and calls on the weapon manager,
 * the move component and the camera. StartFire and the sideways moves go through the state
 * machine: a fire request made in a move or a crouch asks for Std first, and a sideways move fills
 * `_moveInfo` and then asks for Move. `_moveInfo` is the state these steps share, and its current
 * cover also decides which neighbours can be reached. The weapon manager, the move component and
 * the camera controller may each be absent, so they are tested at each use.
 */
#include "battle/actors/player/AIPlayerBase.h"

#include <cmath>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/player/Bunker.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/FieldRecords.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

using Direction = PVEMoveAgent::MoveDirectionType;

void AIPlayerBase::Awake() { Wexlo::AIAgent::Awake(); }

void AIPlayerBase::Serialize(engine::Fields& f) {
    Wexlo::AIAgent::Serialize(f);
    f.Field("god", god);
    cameraProperty.SerializeAs(f, "cameraProperty");
    _moveInfo.SerializeAs(f, "_moveInfo");
    FieldRecord(f, "_playerEffect", _playerEffect);
}

// Null without a weapon manager, and the callers here also test the result before using it.
HWeapon* AIPlayerBase::WeaponInHand() const {
    PVEWeaponManager* wm = _weaponManager.get();
    if (!wm) return nullptr;
    return wm->weaponChangeState == 1 ? wm->MasterWeapon() : wm->SecondWeapon();
}

// --- overrides of the agent base ---

void AIPlayerBase::Teleport(Bunker* bunker) {
    if (!bunker) return;
    _moveInfo.curBunker = bunker;
    if (engine::Transform* t = cachedTr()) {
        t->setPosition(bunker->transform().position());
        // Only the yaw is replaced: angles of (5, 40, 0) and a PlayerYaw of 90 give (5, 90, 0).
        engine::Vector3 e = t->eulerAngles();
        t->setEulerAngles({e.x, bunker->PlayerYaw, e.z});
    }
    ApplyBunker(bunker);
    // Kept last, so that the callback of the stopped move finds the pawn already placed and the
    // bunker current.
    if (PVEMoveAgent* move = _moveAgent.get()) move->StopMove(true);
}

void AIPlayerBase::StopFire() {
    if (HWeapon* w = WeaponInHand()) w->StopFire(false);
}

void AIPlayerBase::StartFire() {
    PVEWeaponManager* wm = _weaponManager.get();
    HWeapon* master = wm ? wm->MasterWeapon() : nullptr;
    // Tested before any state change: a reload of the master weapon leaves the player crouched or
    // moving as before.
    if (master && master->IsReloading()) return;
    const AI_STATE state = StateMech().CurrentState();
    if (state == AI_STATE::Move) {
        // During a slide or a turn at a cover the request is dropped, not queued. Otherwise the
        // walk is stopped without its arrival callback before Std is requested, so the arrival
        // steps don't run for a cover that was not reached.
        if (CanSwithBunker()) {
            StopMove();
            StateMech().SetNextState(AI_STATE::Std, false);
        }
        return;
    }
    // A request made while crouched only asks for the stand and returns; firing takes another call
    // once the state is Std.
    if (state == AI_STATE::Hiding) {
        StateMech().SetNextState(AI_STATE::Std, false);
        return;
    }
    // A master weapon that already fires is not started a second time.
    if (state != AI_STATE::Std || (master && master->IsFiring())) return;
    if (HWeapon* w = WeaponInHand()) w->StartFire();
}

void AIPlayerBase::StartFireGrab() {
    if (StateMech().CurrentState() == AI_STATE::Std) FireGrabWeapon();
}

void AIPlayerBase::FireGrabWeapon() {
    PVEWeaponManager* wm = _weaponManager.get();
    HWeapon* grab = wm ? wm->ThirdWeapon() : nullptr;
    if (!grab) return;
    grab->gameObject()->SetActive(true);
    grab->setEnabled(true);
    grab->StartFire();
}

// --- new hooks ---

void AIPlayerBase::GoSideBunker(Bunker* bunker, Direction direction) {
    // The stage only offers moves that exist; without that neighbour nothing happens.
    if (!bunker) return;
    // Direction, cover and type must all be in place before Move is requested, because the walk is
    // built from them. The old cover is overwritten here, so a caller has to read the neighbour
    // from it beforehand, as GoLeftBunker and GoRightBunker do.
    _moveInfo.MoveDirection = direction;
    _moveInfo.curBunker = bunker;
    if (PVECameraController* camera = _cameraController.get()) camera->SetFieldSize(bunker, false);
    _moveInfo.type = PVEMoveAgent::MoveType::BUNKER;
    // With `true` the state is entered again even if Move is already running, so a second side
    // step during a walk heads for the new cover.
    StateMech().SetNextState(AI_STATE::Move, true);
}

void AIPlayerBase::GoLeftBunker() {
    Bunker* cur = _moveInfo.curBunker.get();
    GoSideBunker(cur ? cur->_leftBunker.get() : nullptr, Direction::LEFT);
}

void AIPlayerBase::GoRightBunker() {
    Bunker* cur = _moveInfo.curBunker.get();
    GoSideBunker(cur ? cur->_rightBunker.get() : nullptr, Direction::RIGHT);
}

bool AIPlayerBase::SwichWeapon() {
    ActionController* owner = AcOwner();
    PVEWeaponManager* wm = _weaponManager.get();
    // The request is refused, not stored, while an earlier switch still runs; true means only that
    // a switch was started, not that it has finished.
    if (!owner || !owner->IsAlived() || !wm || wm->IsSwitchingWeapon()) return false;
    wm->SwitchWeapon();
    return true;
}

void AIPlayerBase::StopMove() {
    if (PVEMoveAgent* move = _moveAgent.get()) move->StopMove(false);
}

// --- cover moves ---

bool AIPlayerBase::CanSwithBunker() const {
    // No move component means no slide or turn to wait for, so the answer is true.
    const PVEMoveAgent* move = _moveAgent.get();
    return !move || (!move->IsSliding() && !move->IsBunkerMoveTurning());
}

void AIPlayerBase::ApplyBunker(Bunker* bunker) {
    // Recorded before the checks, so it also takes effect for null and for pawns that are not the
    // local player's; the checks guard only the camera.
    _moveInfo.curBunker = bunker;
    PVECameraController* camera = _cameraController.get();
    if (!camera || !bunker || !IsLocalPlayer()) return;
    camera->SetFieldSize(bunker, true);
    const CameraProperty& p = bunker->_cameraProperty;
    // The cast cuts toward zero, 12.9 to 12 and -12.9 to -12, but only in the trace text; the
    // camera gets the full values.
    auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
    engine::Trace::Line("battle", "camera limits of " + bunker->gameObject()->name() + ": yaw " + n(p.minX) + ".." +
                                      n(p.maxX) + ", pitch " + n(p.minY) + ".." + n(p.maxY));
}

// --- item shortcuts and skill displays ---

void AIPlayerBase::ThrowGrenade() {
    // A readied skill goes first, and 1001 is used only without one. The cast to void gives both
    // arms of the conditional the same type, which the language requires here.
    if (PVEWeaponManager* wm = _weaponManager.get()) _onSkill ? wm->UseOnReadySkill() : (void)wm->UseSkillById(1001, nullptr);
}

void AIPlayerBase::LanchRocket() {
    if (PVEWeaponManager* wm = _weaponManager.get()) _onSkill ? wm->UseOnReadySkill() : (void)wm->UseSkillById(1002, nullptr);
}

void AIPlayerBase::UseMedkit() {
    if (PVEWeaponManager* wm = _weaponManager.get()) wm->UseSkillById(1003, nullptr);
}

void AIPlayerBase::ShowCoolDown(int skillId, float cd) {
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowCoolDown(skillId, cd);
}
void AIPlayerBase::ShowUseLmit(float limitTime) {
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowUseLimit(limitTime);
}
void AIPlayerBase::HideUseLimit() {
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->HideUseLimit();
}

void AIPlayerBase::OnSkillUsed(int skillId) {
    if (ActionController* owner = AcOwner()) owner->ConsumeSkill(skillId, 1);
}

// --- state queries ---

int AIPlayerBase::GetEnmeyDirection(Pawn* enemy) const {
    const PVECameraController* controller = _cameraController.get();
    const engine::Camera* camera = controller ? controller->Core() : nullptr;
    if (!enemy || !camera) return 0;
    const engine::Vector3 F = engine::Normalize(camera->transform().forward());
    const engine::Vector3 P = engine::Normalize(camera->transform().position());
    const engine::Vector3 D = enemy->transform().position() + engine::Vector3(0, 1.8f, 0) - P;
    const engine::Vector3 V = engine::Normalize(F - D);
    if (std::abs(V.x) >= std::abs(V.y)) return F.z * D.x - F.x * D.z > 0 ? 1 : 0;
    return V.y >= 0 ? 3 : 2;
}
