#pragma once
// The part upgrade page of one weapon, opened with [part, weapon row id, goods order - 1].
#include "core/Options.h"
#include "ui/navigation/PendingPage.h"

// placeholder: the part upgrade page (part list, upgrade preview, costs and timers); it only keeps
// and traces the options it was opened with and goes back on its close button.
class Weaponpartinfopage : public PendingPage {
public:
    void Init(const MaybeOptions& options) override;

    MaybeOptions openedWith;  // the options of the last opening
};
