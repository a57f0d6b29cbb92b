#include "ui/navigation/PageManagerInGame.h"

PageManagerInGame& PageManagerInGame::GetInstance() {
    static auto* instance = new PageManagerInGame();
    return *instance;
}

void PageManagerInGame::GoPage(const std::string& name, const MaybeOptions& options) {
    ShowNewPage(name, options, "InGame GoPage");
}
