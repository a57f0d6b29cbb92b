#pragma once
// The task-complete panel of the task page: the task's name and its awards, and the level-up view
// on hiding when the claim raised the player's level. The page carries it; nothing shows it.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class MissionCompletePage : public engine::Behaviour {
public:
    MissionCompletePage();

    // Shows the name and one icon per award (item id, variant id, count) whose item id is not 0.
    void Show(const std::string& name, const std::vector<std::array<int, 3>>& awards);
    void ClearTemp();
    // The next Hide opens the level-up view from `oldUserLv` to the player's level.
    void SetUserLvChanged(int oldUserLv);
    void Hide();

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> missionName;
    engine::Ref<engine::SceneObject> awardList;
    engine::TemplatePtr awardTemplate;  // its root carries an ItemIconController
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> okButtonText;
    bool _isNeedUserLvUpAni = false;
    int _userOldLv = 0;
};
