/*
 * Steps a page number up or down by event and opens the room page; the number lives only in this
 * object.
 */
#include "lobby/player/CooperationModePage.h"

#include <any>

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_CooperationModePage =
    engine::ComponentRegistry::Register<CooperationModePage>("CooperationModePage");
}

CooperationModePage::CooperationModePage() {
    RegisterMethod("OnLeftbtn", [this] { OnLeftbtn(); });
    RegisterMethod("OnRight", [this] { OnRight(); });
    RegisterMethod("CreateHouseBtn", [this] { CreateHouseBtn(); });
}

// The event's number is worked out before index changes: from 1 it sends 0, and index then becomes
// 0. Swapping the two lines would send -1.
void CooperationModePage::OnLeftbtn() {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_BossLevel_Change, Options{std::any(index - 1)});
    --index;
}

void CooperationModePage::OnRight() {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_BossLevel_Change, Options{std::any(index + 1)});
    ++index;
}

void CooperationModePage::CreateHouseBtn() {
    PageManager::Instance().GoPage("HousePage", std::nullopt);
}
