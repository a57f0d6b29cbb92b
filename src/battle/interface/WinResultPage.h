#pragma once
// A battle result page whose one action returns to the lobby's main page. Nothing opens it.
#include "ui/navigation/PageBase.h"

class WinResultPage : public PageBase {
public:
    WinResultPage();
    void OnReturnGame();
};
