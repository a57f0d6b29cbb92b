#pragma once
// The stand-in of a full page whose screen is not built yet: it opens under its own name, says so
// in the trace and goes back on its close button, so every way into it already works.
#include "core/Options.h"
#include "ui/navigation/PageBase.h"

// placeholder: stands in for the pages not built yet (weapon info, friends, co-op,
// weapon choice, and the weapon replacement page the dormant start page names, which has no screen
// of its own yet); each template moves to its own class when it comes.
class PendingPage : public PageBase {
public:
    PendingPage();

    // Traces "page <name> is not built yet" each time it is shown.
    void Init(const MaybeOptions& options) override;
    // The close button: back to the page below.
    void CloseBtnClicked();
};
