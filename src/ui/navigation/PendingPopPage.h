#pragma once
// The stand-in of a pop-up the game has no screen for: it opens under its own name, says so in
// the trace and closes on its close button, so every way into it already works.
#include "core/Options.h"
#include "ui/navigation/PopPageBase.h"

// For the pop-ups the game opens by name but that have no screen of their own (the main page's task
// pop-up, the store's aide and daily pop-ups, part exchange, equipment upgrade, the prop sale).
class PendingPopPage : public PopPageBase {
public:
    PendingPopPage();

    // Traces "page <name> is not built yet" and registers the pop-up.
    void Init(const MaybeOptions& options) override;
    void CloseBtnClicked() { Close(); }
};
