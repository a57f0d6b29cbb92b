#pragma once
// The offer pop-up of one promotion: options [promotion id, anything, TwiceSure]. It shows the
// promotion's panel (a Packagelweight) with its weapon and price; an offer with a countdown closes
// by itself at the end and collapses into an icon instead of closing on its close button.
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

namespace Wexlo {
class promotion;
class WeaponInfo;
}  // namespace Wexlo
class Packagelweight;

class PackagePopPage : public PopPageBase {
public:
    PackagePopPage();

    // --- opening ---
    void Init(const MaybeOptions& options) override;

    // --- buttons ---
    // With TwiceSure the confirmation first; otherwise CloseBtn.
    void OnCancleClick();
    void NotSure();
    // Closes, or collapses an offer with a countdown.
    void CloseBtn();
    // Expands a collapsed offer.
    void ClickInfo();
    // Stops the countdowns, clears the trigger's open-offer mark and closes.
    void Close() override;

    // --- bus ---
    MaybeOptions OpenInfo(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions ClosePageFunction(bool hasCallBack, const MaybeOptions& options);

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    // --- template ---
    engine::Ref<engine::SceneObject> InfoObj, BigBg, tubiao, GiftPop, twicetip;
    engine::Ref<engine::Text> time_, time2;  // time2 may be absent
    engine::Ref<engine::Image> timeicon;
    engine::Ref<engine::SceneObject> One, five, two_4, Six, Seven;  // the panels; Six may be absent

    // --- state ---
    const Wexlo::promotion* pt = nullptr;
    const Wexlo::WeaponInfo* wi = nullptr;
    float CloseTime = 0;  // seconds of the countdown; 0 none
    bool IsClose = false;  // collapsed into tubiao
    bool TwiceSure = true;
    float MoveSpeed = 0.5f;  // seconds of the expand
    bool closedAtOnce = false;  // Init closed it (the weapon is owned)

private:
    engine::Routine ChangeTime();
    engine::Routine ChangePro();
    engine::Ref<engine::SceneObject> PanelOf(int promotionId) const;
    void Show(const engine::Ref<engine::SceneObject>& object, bool shown);
    engine::RoutineHandle changeTime_, changePro_;
    bool closing_ = false;
};
