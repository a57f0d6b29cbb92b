#include "ui/navigation/PendingPopPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "ui/navigation/PendingPageName.h"

namespace {
const bool registered_PendingPopPage = engine::ComponentRegistry::Register<PendingPopPage>("PendingPopPage");
}  // namespace

PendingPopPage::PendingPopPage() {
    RegisterMethod("CloseBtnClicked", [this] { CloseBtnClicked(); });
}

void PendingPopPage::Init(const MaybeOptions& options) {
    // The base goes first, so the pop-up is already with the page manager when traced.
    PopPageBase::Init(options);
    engine::Trace::Line("popup", "page " + PendingPageName(*gameObject()) + " is not built yet");
}
