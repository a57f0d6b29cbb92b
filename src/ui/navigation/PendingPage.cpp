/*
 * Traces the page's name in Init and hands the close click to PageManager::Back.
 */
#include "ui/navigation/PendingPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PendingPageName.h"

namespace {
// The constant exists for its initializer, which registers the type under this name at program
// start.
const bool registered_PendingPage = engine::ComponentRegistry::Register<PendingPage>("PendingPage");
}  // namespace

PendingPage::PendingPage() {
    RegisterMethod("CloseBtnClicked", [this] { CloseBtnClicked(); });
}

void PendingPage::Init(const MaybeOptions& options) {
    PageBase::Init(options);
    engine::Trace::Line("page", "page " + PendingPageName(*gameObject()) + " is not built yet");
}

void PendingPage::CloseBtnClicked() {
    PageManager::Instance().Back();
}
