#pragma once
// The re-login package's weapon offer: the weapon's name and model (its download offered when
// missing) and a way to its armory page. Opened with [const Wexlo::WeaponInfo*, the package's next
// recharge row]; the second option is not read for a weapon.
#include "armory/Player3DShow.h"
#include "core/Options.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"

class RestartBag : public PopPageBase {
public:
    RestartBag();

    void Init(const MaybeOptions& options) override;
    // The model when it is there or was asked for, else the download offer with its size.
    void Download();
    void EnterDownloadBtnClick();
    // The armory page of the weapon.
    void OnClickEnetr();
    void OnClickClose() { Close(); }

    void Serialize(engine::Fields& fields) override;

    const Wexlo::WeaponInfo* weaponInfo = nullptr;
    bool isEnterDownload = false;

    engine::Ref<engine::SceneObject> Weapon;  // the weapon group
    engine::Ref<engine::Button> LookBtn;
    engine::Ref<Label> Title;
    engine::Ref<::Player3DShow> player3DShow;
    engine::Ref<engine::Button> EnterDownloadBtn;
    engine::Ref<engine::Text> EnterDownloadText;
};

// Kept with the offer since the first builds; nothing uses them.
class GunMaker : public engine::Behaviour {};

struct PlayerPart {
    int id = 0;
    std::string name;
    int level = 0;
    int gid = 0;
};
