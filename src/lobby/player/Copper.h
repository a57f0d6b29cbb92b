#pragma once
// A lobby button that opens the team page.
#include <any>

#include "engine/core/Behaviour.h"

class Copper : public engine::Behaviour {
public:
    Copper();
    // Opens "TeamPage" with no options.
    void TeamEnter(const std::any& button);
};
