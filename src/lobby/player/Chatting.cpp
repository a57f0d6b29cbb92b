/*
 * Slides a panel in when a chat event arrives and plays two animation states on request. A "Talk"
 * button does not move the panel directly: it sends the event, and the handler registered in Awake
 * starts the slide. The running slide keeps its progress in the member elapse, so only one may run
 * at a time.
 */
#include "lobby/player/Chatting.h"

#include <string>

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_Chatting = engine::ComponentRegistry::Register<Chatting>("Chatting");

// A template passes the button's name; code may pass the button.
std::string ButtonName(const std::any& button) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. Types must
    // match exactly, so a string literal stored as const char* ends up as "".
    if (const auto* name = std::any_cast<std::string>(&button)) return *name;
    if (const auto* b = std::any_cast<engine::Button*>(&button)) return *b ? (*b)->gameObject()->name() : "";
    return "";
}
}  // namespace

Chatting::Chatting() {
    RegisterMethod("OnChatPanel", [this](const std::any& button) { OnChatPanel(button); });
    RegisterMethod("OnRankListClickPop", [this] { OnRankListClickPop(); });
    RegisterMethod("OnRankListClickPush", [this] { OnRankListClickPush(); });
}

void Chatting::Awake() {
    if (!rectTrans) rectTrans = GetComponent<engine::RectTransform>();
    EventDispatcher::RegEvent(UIEventKeyDef::UI_Chat_Move, engine::Handler::Of(this, &Chatting::OnChatMove));
    _listening = true;
}

// Unregisters with the same object and method pair as Awake, so the dispatcher keeps no handler to
// a destroyed object. The flag skips this when Awake never ran.
void Chatting::OnDestroy() {
    if (!_listening) return;
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_Chat_Move,
                                engine::Handler::Of(this, &Chatting::OnChatMove));
    _listening = false;
}

void Chatting::OnChatPanel(const std::any& button) {
    const std::string name = ButtonName(button);
    if (name == "Talk")
        EventDispatcher::SendEvent(UIEventKeyDef::UI_Chat_Move, std::nullopt);
    else if (name == "SenExit" && ChatPanel)
        ChatPanel->setAnchoredPosition({0, 0});
}

void Chatting::OnRankListClickPop() {
    if (_aniAgent) _aniAgent->Play("ChattingUp");
}
void Chatting::OnRankListClickPush() {
    if (_aniAgent) _aniAgent->Play("ChattingDown");
}

MaybeOptions Chatting::OnChatMove(bool, const MaybeOptions&) {
    if (rectTrans) rectTrans->setAnchoredPosition(OutPsition);
    // The old slide has to stop before elapse is reset; otherwise two routines would both advance
    // elapse and the panel would arrive early.
    StopCoroutine(_slide);
    elapse = 0;
    _slide = StartCoroutine(Slide());
    return std::nullopt;
}

// With a duration of 0.3, an elapse of 0.15 puts the panel halfway. A duration of 0 skips the
// loop, and with it the division, and lands at once.
engine::Routine Chatting::Slide() {
    while (elapse < duration) {
        if (rectTrans)
            rectTrans->setAnchoredPosition(OutPsition + (InPsition - OutPsition) * (elapse / duration));
        co_await engine::NextFrame();
        elapse += engine::Time::deltaTime();
    }
    // The loop ends once elapse reaches or passes duration, so the exact end position is set here.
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
