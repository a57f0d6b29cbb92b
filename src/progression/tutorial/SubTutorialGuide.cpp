/*
 * Runs a side guide from placing its overlay to the button event that ends it. Begin creates the
 * overlay, registers the button handler and calls OnPlaced; if there is no overlay it stops before
 * registering. OnButtonEvent then saves the done mark, hides the mask, runs the callback and
 * informs the manager.
 */
#include "progression/tutorial/SubTutorialGuide.h"

#include "core/EventDispatcher.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "progression/SubTutorialManager.h"
#include "progression/tutorial/TutorialEvent.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialPhase.h"
#include "ui/navigation/PageManager.h"

namespace {
const std::string& ButtonEventName() {
    static const std::string name = TutorialEventName(TutorialEventType::SubTutorialButtonEvent);
    return name;
}
}  // namespace

SubTutorialGuide::SubTutorialGuide(VoidDelegate callback) : Callback(std::move(callback)) {}

SubTutorialGuide::~SubTutorialGuide() {
    // Covers a guide destroyed before its button was pressed, so no registration outlives it.
    Unregister();
}

engine::SceneObject* SubTutorialGuide::PlacingRoot() const {
    return PageManager::Instance().TuorialUIRoot();
}

void SubTutorialGuide::Begin(const engine::TemplatePtr& /*tpl*/, SubTutorialManager* owner) {
    manager = owner;
    const int number = static_cast<int>(Phase());
    uiRoot = PlacingRoot();
    // Without the root nothing could end the guide, so it is not shown and stays not done.
    engine::SceneObject* overlay = CreateOverlay(TemplatePath(), uiRoot.get());
    if (!overlay) {
        engine::Trace::Line("tutorial", "side guide " + std::to_string(number) + " not shown: no root or overlay");
        return;
    }
    // May be empty when the overlay lacks this component; the guide can still be ended, but
    // Running reports false.
    tutorialExcute = overlay->GetComponent<TutorialExcute>();
    EventDispatcher::RegEvent(ButtonEventName(), engine::Handler::Of(this, &SubTutorialGuide::OnButtonEvent));
    registered = true;
    OnPlaced();
    engine::Trace::Line("tutorial", "side guide " + std::to_string(number) + " shown");
}

void SubTutorialGuide::Close() {
    if (closed) return;
    closed = true;
    IsProcessingTutorial = false;
    engine::Trace::Line("tutorial", "side guide " + std::to_string(static_cast<int>(Phase())) + " closed");
}

MaybeOptions SubTutorialGuide::OnButtonEvent(bool, const MaybeOptions&) {
    if (ended) return std::nullopt;
    // Set before any other work, so a second button event, even one sent from the calls below,
    // returns at once.
    ended = true;
    // The mark is stored before the callback, so code run from there already finds the guide
    // saved.
    SubTutorialManager::Instance().SaveSubTutorial(static_cast<int>(Phase()));
    if (ClosesEarly()) Close();
    if (tutorialExcute) tutorialExcute->HideMask();
    Unregister();
    if (Callback) Callback();
    // Does nothing if the early close ran; otherwise this is where the guide closes, after the
    // callback.
    Close();
    // The manager lets the guide go after this send, never inside its own handler.
    if (manager) manager->OnGuideEnded(this);
    return std::nullopt;
}

bool SubTutorialGuide::Running() const {
    return registered && tutorialExcute;
}

void SubTutorialGuide::Unregister() {
    if (!registered) return;
    // Ending and destruction both come through here, and the flag lets only the first of them
    // reach the bus.
    registered = false;
    EventDispatcher::UnRegEvent(ButtonEventName(), engine::Handler::Of(this, &SubTutorialGuide::OnButtonEvent));
}
