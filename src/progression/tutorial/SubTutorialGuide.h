#pragma once
// What the four side guides share: one overlay placed under its root and brought to the front,
// ended by the overlay's "SubTutorialButtonEvent" button, which stores the done mark.
#include <string>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "progression/tutorial/SubTutorialPhase.h"
#include "progression/tutorial/TutorialPhaseBase.h"

namespace engine {
class SceneObject;
}
class TutorialEvent;
class TutorialExcute;

class SubTutorialGuide : public TutorialPhaseBase {
public:
    explicit SubTutorialGuide(VoidDelegate callback);
    ~SubTutorialGuide() override;

    // Loads and places the overlay; false without the template or the root (no overlay is left,
    // and the guide stays not done).
    using TutorialPhaseBase::Begin;
    void Begin(const engine::TemplatePtr& tpl, SubTutorialManager* manager) override;
    // Ends the guidance once; later calls do nothing.
    void Close() override;

    virtual SubTutorialPhase Phase() const = 0;
    virtual std::string TemplatePath() const = 0;
    // The root the overlay goes under; none when the interface is not there.
    virtual engine::SceneObject* PlacingRoot() const;
    // Whether ending closes the phase before hiding the mask too (all but the blacklist guide).
    virtual bool ClosesEarly() const { return true; }
    // Run once the overlay is placed.
    virtual void OnPlaced() {}

    // The overlay was placed and is still there, and the button has not ended the guide.
    bool Running() const;
    bool Ended() const { return ended; }

    engine::Ref<TutorialEvent> te;  // never set by the guides
    engine::Ref<engine::SceneObject> uiRoot;
    engine::Ref<TutorialExcute> tutorialExcute;
    VoidDelegate Callback;  // run when the guide ends; may be empty

private:
    MaybeOptions OnButtonEvent(bool hasCallBack, const MaybeOptions& options);
    void Unregister();

    SubTutorialManager* manager = nullptr;
    bool registered = false;  // the button handler is on the bus
    bool ended = false;       // the button event was handled
    bool closed = false;      // Close ran
};
