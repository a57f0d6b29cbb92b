#pragma once
// One animation-driven action of a character: plays its animator state and, when it moves the
// character itself, drives the pawn along a speed curve over the animation's play time.
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ActionController;
class HObject;

namespace Wexlo {

class AIAgent;

class ActionBase : public engine::Behaviour {
public:
    // --- virtual operations, in slot order ---
    void Awake() override;
    virtual void Init(HObject* owner);
    virtual void OnActionEnter();
    virtual void OnActionUpdate();
    virtual void PlayAnimation();
    virtual void OnActionEnd() {}
    virtual void OnAniOver() { OnActionEnd(); }
    virtual void OnActionQuit();
    virtual void OnActionEvent(const std::string& /*evt*/) {}

    void Serialize(engine::Fields& f) override;

    // --- state ---
    std::string _name;     // matched against the chain steps' names
    std::string _aniName;  // animator state under the base layer
    int _aniCode = 0;      // the animator's hash of "Base." + _aniName
    engine::Ref<AIAgent> _aiOwner;
    bool _movebyManual = false;  // the action moves the character itself
    float _maxSpeed = 0;
    int _hitCount = 0;                       // not used
    engine::AnimationCurve _moveSpeedCurve;  // share of _maxSpeed over the animation's play time
    std::string _effectId;                   // effect status of the character's effect agent

protected:
    ActionController* OwnerPawn() const;
    void ManualMove();
};

}  // namespace Wexlo
