#pragma once
// Offered once after a defeat: leads the player to grow stronger, to the armory when the stage asks
// more power than the equipped weapon can ever reach, else to upgrading the primary weapon's parts.
#include "core/Options.h"
#include "ui/navigation/PopPageBase.h"

class WeaponLevelUpGuidePopPage : public PopPageBase {
public:
    WeaponLevelUpGuidePopPage();

    void Init(const MaybeOptions& options) override { PopPageBase::Init(options); }
    void PartLevelUpBtnClick();
};
