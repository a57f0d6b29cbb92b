/*
 * Puts the gauge into its starting state; Init must run before GetWarningValueStage, which divides
 * by a maximum that is 0 until then.
 */
#include "battle/actors/bases/AIWarningValueSystem.h"

#include "battle/actors/bases/AIBehaviorAgent.h"

namespace {
constexpr float kMaxWarningValue = 30;
}  // namespace

AIWarningValueSystem::AIWarningValueSystem(Wexlo::AIBehaviorAgent* owner) : _aiAgent(owner) {}

void AIWarningValueSystem::Init() {
    _isInFighting = false;
    _maxWarningValue = kMaxWarningValue;
    _currentWarningValue = 0;
}
