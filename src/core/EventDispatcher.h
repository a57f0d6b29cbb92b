#pragma once
// The process-wide bus: event name -> ordered handlers, run at once on the sender's thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/core/Delegate.h"

class EventDispatcher {
public:
    // (hasCallBack, options) -> result; null result means no answer.
    using OnEvent = engine::Delegate<MaybeOptions(bool, const MaybeOptions&)>;
    using OnEventCallBack = engine::Delegate<MaybeOptions(const MaybeOptions&)>;

    // --- handlers ---
    static void RegEvent(const std::string& eventName, OnEvent handler);
    static void UnRegEvent(const std::string& eventName, const OnEvent& handler);
    // Runs the handlers in order on a snapshot and returns the last result; a throwing handler
    // ends the send, is reported to the engine log, and the send returns null.
    static MaybeOptions SendEvent(const std::string& eventName, const MaybeOptions& options = Options{});

    // --- call-backs to a sender ---
    static void RegCallBackEvent(const std::string& eventName, OnEventCallBack callback, bool replaceCallBack);
    static void UnRegCallBackEvent(const std::string& eventName, const OnEventCallBack& callback);
    static MaybeOptions CallBackFunc(const std::string& eventName, const MaybeOptions& options);
    static MaybeOptions SendEventWithCallBack(const std::string& eventName, OnEventCallBack callback,
                                              bool replaceCallBack, const MaybeOptions& options);

    // "name.first.second" -> SendEvent(name, [first, second]).
    static void OnButtonClick(const std::string& text);

private:
    using HandlerList = std::shared_ptr<const std::vector<OnEvent>>;
    using CallBackList = std::shared_ptr<const std::vector<OnEventCallBack>>;
    static std::map<std::string, HandlerList>& _eventDic();
    static std::map<std::string, CallBackList>& _eventCallBackDic();
};
