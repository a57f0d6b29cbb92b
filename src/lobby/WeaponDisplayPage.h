#pragma once
// The lobby weapon hub reached by the main page's attack button.
#include "ui/navigation/PageBase.h"

// placeholder: the equipped weapon, its download and bullet choice and the hub's other buttons
// come with the weapon hub; only the way on to the mission map is here.
class WeaponDisplayPage : public PageBase {
public:
    void Start() override;
    // Opens the mission map "SurvivalModePage".
    void GoSurvivalModePage();
};
