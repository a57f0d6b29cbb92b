/*
 * Holds three lobby widgets: a button that opens the team page, a chat panel that slides in on an
 * event, and a rank list that plays show and hide states. Chatting and RankListUI bind the same
 * two rank list method names, but each plays its own states on its own agent. Chatting also
 * listens on the event bus from Awake to OnDestroy, and its slide keeps its progress in a member
 * shared by successive runs.
 */
#include "lobby/player/LobbyWidgets.h"

#include <string>

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool copperRegistered = engine::ComponentRegistry::Register<Copper>("Copper");
const bool chattingRegistered = engine::ComponentRegistry::Register<Chatting>("Chatting");
const bool rankListRegistered = engine::ComponentRegistry::Register<RankListUI>("RankListUI");

// A template passes the button's name; code may pass the button.
std::string ButtonName(const std::any& button) {
    if (const auto* name = std::any_cast<std::string>(&button)) return *name;
    if (const auto* b = std::any_cast<engine::Button*>(&button)) return *b ? (*b)->gameObject()->name() : "";
    return "";
}

// Lets the callers play a state without checking the agent; an unset one is skipped.
void Play(const engine::Ref<UIAniAgent>& agent, const std::string& state) {
    if (agent) agent->Play(state);
}
}  // namespace

// --- Copper ---

Copper::Copper() {
    RegisterMethod("TeamEnter", [this](const std::any& button) { TeamEnter(button); });
}

void Copper::TeamEnter(const std::any& /*button*/) {
    PageManager::Instance().GoPage("TeamPage", std::nullopt);
}

// --- Chatting ---

Chatting::Chatting() {
    RegisterMethod("OnChatPanel", [this](const std::any& button) { OnChatPanel(button); });
    RegisterMethod("OnRankListClickPop", [this] { OnRankListClickPop(); });
    RegisterMethod("OnRankListClickPush", [this] { OnRankListClickPush(); });
}

// A rectangle set in the content wins; the component on the same object is only the fallback. The
// flag records the registration for OnDestroy.
void Chatting::Awake() {
    if (!rectTrans) rectTrans = GetComponent<engine::RectTransform>();
    EventDispatcher::RegEvent(UIEventKeyDef::UI_Chat_Move, engine::Handler::Of(this, &Chatting::OnChatMove));
    _listening = true;
}

void Chatting::OnDestroy() {
    if (!_listening) return;
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_Chat_Move, engine::Handler::Of(this, &Chatting::OnChatMove));
    _listening = false;
}

// "Talk" goes through the bus, so other listeners of the event react too, while "SenExit" moves
// ChatPanel directly. That is a separate reference from rectTrans, the one the slide moves.
void Chatting::OnChatPanel(const std::any& button) {
    const std::string name = ButtonName(button);
    if (name == "Talk")
        EventDispatcher::SendEvent(UIEventKeyDef::UI_Chat_Move, std::nullopt);
    else if (name == "SenExit" && ChatPanel)
        ChatPanel->setAnchoredPosition({0, 0});
}

void Chatting::OnRankListClickPop() { Play(_aniAgent, "ChattingUp"); }
void Chatting::OnRankListClickPush() { Play(_aniAgent, "ChattingDown"); }

// Each event restarts the slide from OutPsition, even if one is halfway. The previous routine is
// stopped first because both would add to the same elapse.
MaybeOptions Chatting::OnChatMove(bool, const MaybeOptions&) {
    if (rectTrans) rectTrans->setAnchoredPosition(OutPsition);
    StopCoroutine(_slide);
    elapse = 0;
    _slide = StartCoroutine(Slide());
    return std::nullopt;
}

// Position follows time linearly: from (0, 0) to (90, 0) with duration 0.3, an elapse of 0.1 gives
// (30, 0). The step is added after the wait, so the first pass draws the start position.
engine::Routine Chatting::Slide() {
    while (elapse < duration) {
        if (rectTrans) rectTrans->setAnchoredPosition(OutPsition + (InPsition - OutPsition) * (elapse / duration));
        co_await engine::NextFrame();
        elapse += engine::Time::deltaTime();
    }
    // The last step usually overshoots duration, so the end position is set outside the loop; this
    // also covers a duration of 0.
    if (rectTrans) rectTrans->setAnchoredPosition(InPsition);
}

void Chatting::Serialize(engine::Fields& f) {
    f.Ref("ChatPanel", ChatPanel);
    f.Ref("rectTrans", rectTrans);
    f.Field("OutPsition", OutPsition);
    f.Field("InPsition", InPsition);
    f.Field("duration", duration);
    f.Ref("_aniAgent", _aniAgent);
}

// --- RankListUI ---

RankListUI::RankListUI() {
    RegisterMethod("OnRankListClickPop", [this] { OnRankListClickPop(); });
    RegisterMethod("OnRankListClickPush", [this] { OnRankListClickPush(); });
}

// Looks for an agent on the same object only when the content has not set one.
void RankListUI::Awake() {
    if (!_aniAgent) _aniAgent = GetComponent<UIAniAgent>();
}

void RankListUI::OnRankListClickPop() { Play(_aniAgent, "RankShow"); }
void RankListUI::OnRankListClickPush() { Play(_aniAgent, "RankHide"); }

void RankListUI::Serialize(engine::Fields& f) {
    f.Ref("_aniAgent", _aniAgent);
}
