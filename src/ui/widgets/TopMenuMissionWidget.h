#pragma once
// The lobby's task button: leads to the task page when a daily or main task is finished.
#include "engine/core/Behaviour.h"

class TopMenuMissionWidget : public engine::Behaviour {
public:
    TopMenuMissionWidget();
    // Bound on the template.
    void OnClickMission();
};
