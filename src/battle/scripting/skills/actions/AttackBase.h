#pragma once
// An attack action: faces the target, plays the character's effects at its start, its animation
// events and its end, and may ask for a slow-motion close-up.
#include <string>

#include "battle/scripting/skills/actions/ActionBase.h"
#include "core/Options.h"

namespace Wexlo {

class MMEffectAgent;

class AttackBase : public ActionBase {
public:
    void OnActionEnter() override;
    void OnActionEnd() override;
    void OnActionEvent(const std::string& evt) override;
    // Slow motion (0.1 for 1.5 s of real time) with the close-up camera, the world view after it.
    virtual void ShowCloseUp();
    // The answer to "SlowTime": the slow motion is over.
    MaybeOptions OnTimeOver(const MaybeOptions& options);
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    bool _needCloseUp = false;
    std::string _bulletID;  // not used

private:
    MMEffectAgent* EffectAgent() const;
};

}  // namespace Wexlo
