#pragma once
// One effect of an effect status: what plays, whether it loops and when in an action it plays.
#include <memory>
#include <string>
#include <vector>

#include "battle/weapons/EffectHandler.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Wexlo {

class MMEffect {
public:
    enum class WhenPlayType { START = 1, EVENT = 2, END = 3 };

    std::shared_ptr<EffectHandler> handler = std::make_shared<EffectHandler>();
    bool isLoop = false;
    WhenPlayType whenPlay = WhenPlayType::START;
    engine::Ref<engine::Transform> transform;  // not used
    bool isActor = true;                       // not used
};

// A named group of effects of one object.
class MMEffectStatus {
public:
    std::string statusName;
    std::vector<MMEffect> MMEffects;
};

}  // namespace Wexlo
