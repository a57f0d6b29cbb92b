#pragma once
// The stand-in of a full page the game has no screen for: it opens under its own name, says so
// in the trace and goes back on its close button, so every way into it already works.
#include "core/Options.h"
#include "ui/navigation/PageBase.h"

// For the pages the game opens by name but that have no screen of their own (weapon info, friends,
// co-op, weapon choice, and the weapon replacement page the dormant start page names).
class PendingPage : public PageBase {
public:
    PendingPage();

    // Traces "page <name> is not built yet" each time it is shown.
    void Init(const MaybeOptions& options) override;
    // The close button: back to the page below.
    void CloseBtnClicked();
};
