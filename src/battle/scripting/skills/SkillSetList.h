#pragma once
// The selector's choices of one level.
#include <vector>

#include "battle/scripting/skills/SkillSet.h"

namespace Wexlo {

class SkillSetList {
public:
    std::vector<SkillSet> _skillSet;
};

}  // namespace Wexlo
