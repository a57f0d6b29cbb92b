/*
 * Shows battle pages straight through ShowNewPage, on a singleton separate from the lobby's
 * navigator.
 */
#include "ui/navigation/PageManagerInGame.h"

PageManagerInGame& PageManagerInGame::GetInstance() {
    return FrameWork::Singleton<PageManagerInGame>::Instance();
}

void PageManagerInGame::GoPage(const std::string& name, const MaybeOptions& options) {
    ShowNewPage(name, options, "InGame GoPage");
}
