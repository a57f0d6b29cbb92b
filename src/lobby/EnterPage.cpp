#include "lobby/EnterPage.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<EnterPage>("EnterPage");
}

void EnterPage::Init(const MaybeOptions& options) {
    PageBase::Init(options);
    if (_listening) return;
    _listening = true;
    EventDispatcher::RegEvent(UIEventKeyDef::UI_EnterPage_EnterGame,
                              engine::Handler::Of(this, &EnterPage::OnEnterGame));
}

void EnterPage::OnExit() {
    if (!_listening) return;
    _listening = false;
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_EnterPage_EnterGame,
                                engine::Handler::Of(this, &EnterPage::OnEnterGame));
}

MaybeOptions EnterPage::OnEnterGame(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    // placeholder: a returning player's way in, without the user data.
    PageManager& pages = PageManager::Instance();
    if (pages.IsInUIScene()) pages.GoPage("GameMainPage", Options{});
    return std::nullopt;
}
