#pragma once
// The fund's pop-up: its reward button shows the funds in the top-up store (from battle through the
// lobby), and the first press of its close button asks once whether to leave.
#include "core/Options.h"
#include "ui/navigation/PopPageBase.h"

namespace Package {
class PackageMonetaryFund;
}

class PackageMonetaryFundPopPage : public PopPageBase {
public:
    PackageMonetaryFundPopPage();

    void Init(const MaybeOptions& options) override;

    // --- buttons ---
    // The store's fund tab with its reward view.
    void GoAward();
    // Closes, except the first time on this device: the leave confirmation opens over it.
    void BtnClose();

    // --- bus ---
    // "FundFirstExit": the confirmation's exit closes the fund too.
    MaybeOptions ClosePage(bool hasCallBack, const MaybeOptions& options);

    void OnEnable() override;
    void OnDisable() override;
    // Lets the fund pop again.
    void OnPageDestroy() override;

    Package::PackageMonetaryFund* fund = nullptr;
};
