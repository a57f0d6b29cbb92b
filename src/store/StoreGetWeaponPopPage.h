#pragma once
// The pop-up of a newly got weapon: [weapon id (a "Props" id), revision id].
#include "core/Options.h"
#include "ui/navigation/PopPageBase.h"

// placeholder: the weapon's icon, frame, type, name and stars and the equip button come with the
// store's pop-ups; until then it keeps the weapon it was opened for and only closes.
class StoreGetWeaponPopPage : public PopPageBase {
public:
    StoreGetWeaponPopPage();

    void Init(const MaybeOptions& options) override;
    void OkBtnClicked() { Close(); }

    int _weaponId = 0;
    int _revId = 0;
};
