#pragma once
// A newly got weapon: [weapon id (a "Props" id), revision id]. Shows it in its grade's colour and
// offers to equip it as the primary weapon.
#include "armory/StarLvWidget.h"
#include "core/Options.h"
#include "data/records/ItemRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"

class StoreGetWeaponPopPage : public PopPageBase {
public:
    StoreGetWeaponPopPage();

    void Init(const MaybeOptions& options) override;
    void Start() override;
    // The back key leaves it open: only its buttons close it.
    void Close() override {}

    void OkBtnClicked();
    // Makes the owned weapon of this id the primary one, then goes to the main page.
    void EquipBtnClicked();
    // The request's answers; static because the pop-up has closed by the time they come.
    static void EquipSuccess();
    static void EquipFailed(int code, const std::string& message);
    // The row id of the owned weapon of this weapon id; 0 when none is owned.
    int OwnedWeaponKey() const;

    void Serialize(engine::Fields& fields) override;

    int _weaponId = 0;
    int _revId = 0;
    const Wexlo::Props* _props = nullptr;
    const Wexlo::PropsRev* _propsRev = nullptr;
    const Wexlo::WeaponInfo* _weaponinfo = nullptr;

    engine::Ref<engine::Image> weaponIcon, frame;
    engine::Ref<Label> weaponType, weaponName;
    engine::Ref<StarLvWidget> starLvWidget;
    engine::Ref<engine::SceneObject> _ok, _equip;
};
