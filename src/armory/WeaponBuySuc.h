#pragma once
// The pop-up of a weapon just got (bought in the armory or on the lose page, a sign-in award, a
// redeemed code): the weapon turning in the viewer, its download offered first when its content is
// missing, and a main button that equips it in the armory (or opens the armory on it) and then
// leads on to its part upgrade page. It works in the lobby and over the battle's result screens.
// Opened with [const Wexlo::WeaponInfo*].
#include "armory/Player3DShow.h"
#include "core/Options.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"

class WeaponBuySuc : public PopPageBase {
public:
    WeaponBuySuc();

    // --- opening ---
    // Registers the pop-up; with a weapon, shows or offers it; then the title and the line naming it.
    void Init(const MaybeOptions& options) override;
    // The viewer when the content is there or was asked for, else the download offer.
    void DownloadWeapon();

    // --- buttons ---
    void EnterDownloadBtnClick();
    // Equips the weapon on the armory page, or opens the armory on it; then the part upgrade page.
    void Enter();
    void OnCloseClick();

    // 0.5 s of game time, then the pop-up gives way to the part upgrade page of the weapon.
    engine::Routine GoWeaponpartinfopage();

    // --- in battle: the current page name and the close event while shown ---
    void OnEnable() override;
    void OnDisable() override;
    MaybeOptions OnCloseEvent(bool hasCallBack, const MaybeOptions& options);

    void Serialize(engine::Fields& fields) override;

    engine::Ref<::Player3DShow> Player3DShow;  // the viewer inside the pop-up
    const Wexlo::WeaponInfo* weaponInfo = nullptr;
    engine::Ref<Label> SurText;  // names the weapon got
    engine::Ref<Label> title;
    engine::Ref<engine::Button> EnterDownloadBtn;
    engine::Ref<engine::Text> EnterDownloadText;
    bool isEnterDownload = false;  // the player chose to download; lasts as long as the pop-up
    engine::Ref<engine::SceneObject> DownloadParent;  // the download progress group
    engine::Ref<engine::Button> EnterBtn;             // the main button

private:
    int WeaponId() const { return weaponInfo ? weaponInfo->id : 0; }
    void ShowViewer(bool on);
    // The current page name from the pop-ups still open beside this one.
    void RestoreBattlePageName();
    bool listening_ = false;  // the battle's close event is registered
};
