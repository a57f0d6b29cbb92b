#pragma once
// The selector's choices, one list per level; the selector uses the first.
#include <vector>

#include "battle/scripting/skills/SkillSetList.h"

namespace Wexlo {

class SkillMap {
public:
    std::vector<SkillSetList> _skillList;
};

}  // namespace Wexlo
