#pragma once
// The plain confirmation of an owned weapon got by exchange: its type, its name in its grade's
// colour and its stars. Opened with [weapon row id]; only its OK button closes it.
#include <memory>

#include "armory/StarLvWidget.h"
#include "core/Options.h"
#include "engine/core/Object.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"

class WeaponData;

class ExchangeWeaponSuccPopPage : public PopPageBase {
public:
    ExchangeWeaponSuccPopPage();

    void Init(const MaybeOptions& options) override;
    // The back key's close does nothing: the player confirms with the button.
    void Close() override {}
    void OKBtnClicked() { PopPageBase::Close(); }

    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> weaponTypeName, weaponName;
    engine::Ref<StarLvWidget> _starLvWidget;
    int _weaponSrvId = 0;
    std::shared_ptr<WeaponData> _weaponData;  // the owned record; none draws nothing
};
