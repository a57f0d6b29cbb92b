#pragma once
// The fund's leave confirmation: exit closes the fund pop-up as well, continue returns to it.
#include "ui/navigation/PopPageBase.h"

class MonetaryFundDefinePopPage : public PopPageBase {
public:
    MonetaryFundDefinePopPage();

    void BtnContinue() { Close(); }
    // Sends "FundFirstExit", then closes.
    void BtnExit();
};
