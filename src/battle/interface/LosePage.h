#pragma once
// The defeat page of a battle: why the stage was lost and what a retry costs, and the ways on:
// retry for energy, a free restart after a rewarded video, the weapon offer or stage select, the
// parts of the weapon, and the lobby. The battle root opens it as "LosePage" with [awards, kill
// awards] once the lost stage's settlement is applied.
#include <string>
#include <vector>

#include "battle/stage/PVELevelManager.h"
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PageBase.h"

namespace Package {
class PackageMonetaryFund;
}
namespace Wexlo {
class WeaponInfo;
}

class LosePage : public PageBase {
public:
    LosePage();

    // --- life cycle ---
    void OnAwake() override;
    void OnPageDestroy() override;
    // Options: [awards, kill awards or none].
    void Init(const MaybeOptions& options) override;
    void Show(const std::vector<PVELevelManager::SrvAward>& awards);
    // The first frame: the reason, the cost, the first-defeat guide and the weapon offer's answer.
    void Start() override;
    void Serialize(engine::Fields& fields) override;

    // --- buttons ---
    void OnRetry();
    void OnContinue();
    // The free restart after a rewarded video.
    void EnterBtnClick();
    void PartLevelUpBtnClick();
    // One more lost game for the monetary fund.
    void AddFundLoseTimes();

    // --- bus handlers ---
    MaybeOptions GoLoseWeaponSystem(bool, const MaybeOptions& options);
    MaybeOptions BackToUIScene(bool, const MaybeOptions&);
    MaybeOptions FreeContinueEnter(bool, const MaybeOptions&);

    // --- set on the template ---
    std::vector<engine::Ref<engine::SceneObject>> obj;  // hidden until shown
    engine::Ref<engine::Text> WhyLose, WhyLoseDesc, Hint;
    std::vector<engine::Ref<engine::SceneObject>> Des;  // the hint block
    engine::Ref<engine::Text> EpText, tiliText;
    engine::Ref<engine::Button> Retry, continueBtn, LongContBtn;
    engine::Ref<engine::RectTransform> top;  // notch-adjusted

    // --- state ---
    Options retust;  // the weapon offer: [offered (bool), weapon, price factor (float)]
    const Wexlo::WeaponInfo* weaponInfo = nullptr;
    float Dis = 1;
    Package::PackageMonetaryFund* fund = nullptr;
    bool isClose = false;  // the weapon offer was shown for this defeat
    bool _restarting = false;  // a restart was paid and its scene asked for: no second one
    std::vector<PVELevelManager::SrvAward> _awards;

private:
    // The stage again: `free` after a video (no energy), else for its energy.
    void Restart(bool free);
    // True (and traced) once a restart's scene is loading.
    bool RestartUnderWay(const std::string& tap) const;
    void Reason();
    std::string CostText(bool leadingBlank) const;
};
