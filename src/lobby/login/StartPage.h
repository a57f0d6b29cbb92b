#pragma once
// The sign-in's start page: its one button moves on to the weapon choice of the selected stage.
#include "ui/navigation/PageBase.h"

class StartPage : public PageBase {
public:
    StartPage();
    // Opens "WeaponReplace" with [the current stage selection].
    void OnNextPage();
};
