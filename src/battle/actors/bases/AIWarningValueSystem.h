#pragma once
// The alertness gauge a behaviour agent may own: raised and lowered freely, read as a share of
// its maximum (never clamped).
#include "engine/core/Object.h"

namespace Wexlo {
class AIBehaviorAgent;
}

class AIWarningValueSystem {
public:
    explicit AIWarningValueSystem(Wexlo::AIBehaviorAgent* owner);

    // Not fighting, maximum 30, current 0.
    void Init();
    void SetWarningValueUp(float v) { _currentWarningValue += v; }
    void SetWarningValueDown(float v) { _currentWarningValue -= v; }
    float GetWarningValueStage() const { return _currentWarningValue / _maxWarningValue; }

    float MaxWarningValue() const { return _maxWarningValue; }
    bool IsInFighting() const { return _isInFighting; }
    void IsInFighting(bool on) { _isInFighting = on; }
    float CurrentWarningValue() const { return _currentWarningValue; }

private:
    float _maxWarningValue = 0;
    bool _isInFighting = false;
    float _currentWarningValue = 0;
    engine::Ref<Wexlo::AIBehaviorAgent> _aiAgent;
};
