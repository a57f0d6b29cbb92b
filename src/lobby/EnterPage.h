#pragma once
// The first lobby page, shown on a fresh start while the player's data is prepared.
#include "core/Options.h"
#include "ui/navigation/PageBase.h"

// placeholder: the download configuration, the player tables, the user data and the choice between
// the first tutorial stage and the main page come with the lobby shell; until then entering the game
// opens the main page.
class EnterPage : public PageBase {
public:
    // [bool]
    void Init(const MaybeOptions& options) override;
    void OnExit() override;

private:
    MaybeOptions OnEnterGame(bool hasCallBack, const MaybeOptions& options);
    bool _listening = false;  // registered for "UI_EnterPage_EnterGame"
};
