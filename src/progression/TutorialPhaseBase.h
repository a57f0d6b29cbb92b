#pragma once
// Base of the tutorial phases. Only what the app frame reads exists so far.

class PageBase;

// placeholder: the phase steps and page hooks come with progression.
class TutorialPhaseBase {
public:
    virtual ~TutorialPhaseBase() = default;

    // The page manager shows a page while the phase runs.
    // placeholder: what a phase does on a page change comes with progression.
    virtual void OnChangePage(PageBase* /*page*/) {}

    bool _isProcessingTutorial = false;  // a step of the phase is running; the back key waits
};
