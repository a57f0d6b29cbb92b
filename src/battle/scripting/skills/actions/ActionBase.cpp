/*
 * Runs one animation action of a pawn: entering starts the animation, each update moves the pawn
 * if the action is set to do so, and quitting stops it. The pawn is looked up through the AI owner
 * on each call, so without an owner or pawn these steps do nothing. Init must supply that owner.
 */
#include "battle/scripting/skills/actions/ActionBase.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/MoveAgent.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace Wexlo {
namespace {
const bool registered_ActionBase = engine::ComponentRegistry::Register<ActionBase>("Wexlo.ActionBase");
}  // namespace

// Hashed once from the loaded name; changing _aniName later has no effect on what plays until this
// runs again.
void ActionBase::Awake() { _aniCode = engine::AnimatorController::StringToHash("Base." + _aniName); }

void ActionBase::Init(HObject* owner) { _aiOwner = dynamic_cast<AIAgent*>(owner); }

ActionController* ActionBase::OwnerPawn() const {
    AIAgent* owner = _aiOwner.get();
    return owner ? owner->AcOwner() : nullptr;
}

void ActionBase::OnActionEnter() {
    PlayAnimation();
    ManualMove();
}

void ActionBase::OnActionUpdate() { ManualMove(); }

void ActionBase::PlayAnimation() {
    ActionController* pawn = OwnerPawn();
    if (AniAgent* ani = pawn ? pawn->_aniAgent.get() : nullptr) ani->Play(_aniCode, 0, 1.0f);
}

// Stops the pawn even when _movebyManual is off.
void ActionBase::OnActionQuit() {
    ActionController* pawn = OwnerPawn();
    if (MoveAgent* move = pawn ? pawn->_moveAgent.get() : nullptr) move->StopMove();
}

// The speed is set before the move is ordered. With _maxSpeed 4 and a curve value of 0.5 the pawn
// gets speed 2. Without an animation agent the curve is read at time 0.
void ActionBase::ManualMove() {
    if (!_movebyManual) return;
    ActionController* pawn = OwnerPawn();
    if (!pawn) return;
    AniAgent* ani = pawn->_aniAgent.get();
    const float playTime = ani ? ani->GetPlayTime(0) : 0;
    pawn->_speed.Value(_maxSpeed * _moveSpeedCurve.Evaluate(playTime));
    if (MoveAgent* move = pawn->_moveAgent.get()) move->Move(pawn->gameObject()->transform().forward(), -2);
}

void ActionBase::Serialize(engine::Fields& f) {
    f.Field("_name", _name);
    f.Field("_aniName", _aniName);
    f.Field("_movebyManual", _movebyManual);
    f.Field("_maxSpeed", _maxSpeed);
    f.Field("_hitCount", _hitCount);
    f.Field("_moveSpeedCurve", _moveSpeedCurve);
    f.Field("_effectId", _effectId);
}

}  // namespace Wexlo
