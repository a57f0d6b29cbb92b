#pragma once
// One target portrait of the blacklist page: picture, name and the beaten mark.
#include <memory>
#include <vector>

#include "data/records/StageRecords.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BlackItem : public engine::Behaviour {
public:
    // Targets above this id take their picture from the chapter's interface bundle.
    static constexpr int BuiltInPortraitsUpTo = 200200;

    void refashui(const Wexlo::StageLevel* stageLevel);
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> BlackIcon;
    engine::Ref<engine::Text> BlackName;
    engine::Ref<engine::SceneObject> cha;  // the target is beaten
    std::vector<engine::Ref<engine::SceneObject>> tran;
    std::vector<std::shared_ptr<engine::Sprite>> sp;  // built-in portraits, named by stage id
};
