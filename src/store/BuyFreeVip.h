#pragma once
// The VIP offer pop-up: every player already has the benefits, so its button only says so.
#include "ui/navigation/PopPageBase.h"

class BuyFreeVip : public PopPageBase {
public:
    BuyFreeVip();
    // Shows the VIP notice, then closes.
    void Buy();

    // The one-button notice both VIP pop-ups show.
    static void PopVipNotice();
};
