#pragma once
// The process-wide bus: event name -> ordered handlers, run at once on the sender's thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/core/Delegate.h"
#include "engine/core/HandlerList.h"

class EventDispatcher {
public:
    // (hasCallBack, options) -> result; null result means no answer.
    using OnEvent = engine::Delegate<MaybeOptions(bool, const MaybeOptions&)>;
    using OnEventCallBack = engine::Delegate<MaybeOptions(const MaybeOptions&)>;

    // --- handlers ---
    static void RegEvent(const std::string& eventName, OnEvent handler);
    static void UnRegEvent(const std::string& eventName, const OnEvent& handler);
    // Runs the handlers in order and returns the last result; registrations changed meanwhile apply
    // from the next send. A throwing handler ends the send, is reported to the engine log, and the
    // send returns null.
    static MaybeOptions SendEvent(const std::string& eventName, const MaybeOptions& options = Options{});

    // --- call-backs to a sender ---
    static void RegCallBackEvent(const std::string& eventName, OnEventCallBack callback, bool replaceCallBack);
    static void UnRegCallBackEvent(const std::string& eventName, const OnEventCallBack& callback);
    static MaybeOptions CallBackFunc(const std::string& eventName, const MaybeOptions& options);
    static MaybeOptions SendEventWithCallBack(const std::string& eventName, OnEventCallBack callback,
                                              bool replaceCallBack, const MaybeOptions& options);

    // "name.first.second" -> SendEvent(name, [first, second]).
    static void OnButtonClick(const std::string& text);

    // Tests: drops every handler and call-back, so one process can run test after test.
    static void Reset();

private:
    // Entries are never erased, so a send keeps its list while handlers register other names.
    static std::map<std::string, engine::HandlerList<OnEvent>>& _eventDic();
    static std::map<std::string, engine::HandlerList<OnEventCallBack>>& _eventCallBackDic();
};
