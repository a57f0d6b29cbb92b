/*
 * The verdict travels from the event to PVELevelManager through the _isWin field. SendWinEvent
 * stores it and schedules NotifyGameEnd by name, so the string given to Invoke must match the one
 * registered in the constructor. Awake subscribes the handler and OnDestroy removes it.
 */
#include "battle/weapons/feedback/CloseUpView.h"

#include <any>

#include "battle/stage/BattleEventDef.h"
#include "battle/stage/PVELevelManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace {
const bool registered_CloseUpView = engine::ComponentRegistry::Register<CloseUpView>("CloseUpView");
constexpr float kHandOverDelay = 1.4f;  // seconds of game time
}  // namespace

CloseUpView::CloseUpView() { RegisterMethod("NotifyGameEnd", [this] { NotifyGameEnd(); }); }

void CloseUpView::Awake() {
    // Off first, so that this view is registered once whatever ran before.
    EventDispatcher::UnRegEvent(BattleEventDef::Battle_Win_Event, engine::Handler::Of(this, &CloseUpView::SendWinEvent));
    EventDispatcher::RegEvent(BattleEventDef::Battle_Win_Event, engine::Handler::Of(this, &CloseUpView::SendWinEvent));
}

void CloseUpView::OnDestroy() {
    EventDispatcher::UnRegEvent(BattleEventDef::Battle_Win_Event, engine::Handler::Of(this, &CloseUpView::SendWinEvent));
}

MaybeOptions CloseUpView::SendWinEvent(bool /*hasCallback*/, const MaybeOptions& options) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so missing
    // options, an empty list and a first entry that is not a bool all take the error branch and
    // leave _isWin untouched.
    const bool* verdict = options && !options->empty() ? std::any_cast<bool>(&options->front()) : nullptr;
    if (!verdict) {
        engine::Log::Error("CloseUpView: Battle_Win_Event without its verdict");
        return std::nullopt;
    }
    _isWin = *verdict;
    // The scheduled call reads _isWin when it runs, so if two events arrive within the delay, both
    // calls pass on the later verdict.
    Invoke("NotifyGameEnd", kHandOverDelay);
    return std::nullopt;
}

void CloseUpView::NotifyGameEnd() {
    engine::Trace::Line("battle", std::string("hand-over: EndGame(") + (_isWin ? "true" : "false") + ")");
    if (PVELevelManager* level = PVELevelManager::Instance()) level->EndGame(_isWin);
}
