#pragma once
// The bar across the top of the lobby screens (and, reduced, of the battle's end pages): level
// and experience, energy, gold and diamonds with rolling numbers, the holiday currency, the
// online-reward timer and the settings, back, store and reward buttons. It redraws itself when
// the player's role, money or module records change. One exists at a time; the page manager
// makes it from "ABPath/Prefabs/UI/TopMenu".
//
// Also the money texts of every screen: ConvertInt groups the digits, ConverInfo shortens the
// grouped text.
#include <cstdint>
#include <string>

#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/TiliMag.h"
#include "progression/UserRoleManager.h"
#include "ui/widgets/JumpingNumberTextComponent.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"

class TopMenu : public engine::Behaviour {
public:
    TopMenu();

    // --- set-up and redraw ---
    // Once after creation: handlers, subscriptions, bus events.
    void Init();
    void Refresh();
    // Rolls the amounts that changed since they were last shown.
    void RefreshMoney();
    // Level text, experience bar and energy.
    void PlayDataChanged(const UserRoleSrvData& record);

    // --- banners and variants ---
    void ShowMoneyNotEnough(const std::string& text);
    void HideMoneyNotEnough();
    void BattleHide();
    void LosePageTopMenu();
    void LosePageBackBtnClick();
    // Slides the bar in from the up position, or back out, in 0.2 s of real time.
    void Down();
    void Up();

    // --- bus handlers ---
    MaybeOptions ShowCertificate(bool hasCallBack, const MaybeOptions& options);
    // [amount (64-bit), PriceType]: rolls gold or diamonds up by the amount.
    MaybeOptions PlayGoldJumpAnim(bool hasCallBack, const MaybeOptions& options);
    // [countdown id, seconds left, countdown]: the online-reward timer (countdown 602 only).
    MaybeOptions OnlineTime(bool hasCallBack, const MaybeOptions& options);

    // --- buttons ---
    void GoldBtnClick();
    void DiamondBtnClick();
    void OnAddDiamond();
    void OnConfig();
    // Ignored while two or more fingers touch the screen.
    void OnBack();
    void OnClickGoldPig();
    void OnClickOnline();

    // --- money texts ---
    // "," between groups of three digits: -1200 gives -1,200.
    static std::string ConvertInt(int64_t n);
    // A grouped number text shortened: 1,234,567 gives 1234.5K, 12,345,678 gives 12.3M; below seven
    // digits the digits alone.
    static std::string ConverInfo(const std::string& text);

    // --- the scene's slide positions ("MainUIRoot/TopMenu/Up" and ".../Down"), found once ---
    engine::SceneObject* upTransform();
    engine::SceneObject* downTransform();

    void OnDisable() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    // --- set on the template ---
    engine::Ref<TiliMag> tiliMgr;     // hidden
    engine::Ref<TiliMag> vipTiliMgr;  // the energy display shown
    engine::Ref<engine::Button> config, back, diamondAdd, goldPig, OnlineTimeBtn;
    engine::Ref<engine::Text> level;  // "LV.{0}"
    engine::Ref<Wexlo::ProgressBar> levelProgress;
    engine::Ref<Label> OnlineTimeText;
    engine::Ref<engine::Image> OnlineTimeImage;
    engine::Ref<engine::Button> goldBtn, diamondBtn, LosePageBackBtn;
    engine::Ref<engine::SceneObject> Certificate;
    engine::Ref<engine::Text> CertificateNum;
    engine::Ref<engine::SceneObject> mNotEnoughMoney;
    engine::Ref<engine::Text> mTextNotEnoughMoney;
    engine::Ref<JumpingNumberTextComponent> GoldNumJump, DiamNumJump;

    // --- state ---
    int64_t goldBefore = 0, diamBefore = 0;  // amounts last shown: where the next roll starts

private:
    void Subscribe();
    void Unsubscribe();
    void BindButtons(bool bind);
    // Player-state notifications.
    void OnPlayerDataChanged(const UserRoleSrvData& record);
    void OnMoneyChanged(int64_t gold, int64_t diamond);
    void OnPlayerModuleStatus(const PlayerModuleStatus& record);
    void Slide(engine::SceneObject* from, engine::SceneObject* to);
    void TraceShown(const UserRoleSrvData& role) const;
    void OpenStore(const Options& options);

    engine::Ref<engine::SceneObject> _upTransform, _downTransform;
};
