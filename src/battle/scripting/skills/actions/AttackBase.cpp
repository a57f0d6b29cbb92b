/*
 * Adds target facing, effects and an optional close-up to the basic action. Entering, animation
 * events and the end each play the matching moment of the same effect status, _effectId. The
 * close-up starts with a SlowTime request, and the callback given with it later switches the view
 * back.
 */
#include "battle/scripting/skills/actions/AttackBase.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/MoveAgent.h"
#include "battle/scripting/skills/MMEffectAgent.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace Wexlo {
namespace {
const bool registered_AttackBase = engine::ComponentRegistry::Register<AttackBase>("Wexlo.AttackBase");
}  // namespace

MMEffectAgent* AttackBase::EffectAgent() const {
    ActionController* pawn = OwnerPawn();
    return pawn ? pawn->_effectAgent.get() : nullptr;
}

void AttackBase::OnActionEnter() {
    ActionBase::OnActionEnter();
    ActionController* pawn = OwnerPawn();
    AIAgent* owner = _aiOwner.get();
    if (Pawn* target = owner ? owner->Target() : nullptr)
        if (MoveAgent* move = pawn ? pawn->_moveAgent.get() : nullptr)
            move->FaceTo(&target->gameObject()->transform());
    if (MMEffectAgent* effects = EffectAgent()) effects->PlayWhenStart(_effectId);
    if (_needCloseUp) ShowCloseUp();
}

void AttackBase::OnActionEvent(const std::string& evt) {
    ActionBase::OnActionEvent(evt);
    // The event's text is not looked at, so each event plays the same effects again.
    if (MMEffectAgent* effects = EffectAgent()) effects->PlayWhenEvent(_effectId);
}

// Also reached from OnAniOver in the base class. OnActionQuit does not come through here, so
// quitting alone plays no end effects.
void AttackBase::OnActionEnd() {
    ActionBase::OnActionEnd();
    if (MMEffectAgent* effects = EffectAgent()) effects->PlayWhenEnd(_effectId);
}

void AttackBase::ShowCloseUp() {
    EventDispatcher::SendEventWithCallBack("SlowTime", engine::Handler::Of(this, &AttackBase::OnTimeOver), false,
                                           Options{0.1f, 1.5f});
    // Needs a status of this name in the character's effect agent; without one nothing plays.
    if (MMEffectAgent* effects = EffectAgent()) effects->Play("LookAt");
    EventDispatcher::SendEvent("ShowCloseUp");
}

MaybeOptions AttackBase::OnTimeOver(const MaybeOptions& /*options*/) {
    // The handler is built anew, so object and method must be the same as in ShowCloseUp for the
    // registration to be found.
    EventDispatcher::UnRegCallBackEvent("SlowTime", engine::Handler::Of(this, &AttackBase::OnTimeOver));
    EventDispatcher::SendEvent("LookAtHero");
    EventDispatcher::SendEvent("ShowWorld");
    return std::nullopt;
}

void AttackBase::OnDestroy() {
    // Covers destruction during a close-up, when the dispatcher would otherwise keep a handler to
    // a dead object.
    EventDispatcher::UnRegCallBackEvent("SlowTime", engine::Handler::Of(this, &AttackBase::OnTimeOver));
}

void AttackBase::Serialize(engine::Fields& f) {
    ActionBase::Serialize(f);
    f.Field("_needCloseUp", _needCloseUp);
    f.Field("_bulletID", _bulletID);
}

}  // namespace Wexlo
