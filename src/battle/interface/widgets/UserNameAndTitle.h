#pragma once
// The name plate of a unit panel: a name, an optional title row and the killer tag.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Wexlo {

class UserNameAndTitle : public engine::Behaviour {
public:
    // An empty title hides the title row.
    void SetName(const std::string& name, const std::string& title);
    void ShowKillerTitle();

    void Awake() override;
    void Update() override;

    engine::Ref<engine::SceneObject> _titleRoot;
    engine::Ref<engine::Text> _name, _title;
    engine::Ref<engine::Image> _killer;
    float _timeCount = 0;  // seconds the killer tag stays; nothing sets it
};

}  // namespace Wexlo
