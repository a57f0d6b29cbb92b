/*
 * Keeps two maps from event name to handler list, one for ordinary handlers and one for callbacks.
 * A send looks up its list and runs it through RunAll. SendEventWithCallBack registers a callback
 * under the event's name before running the ordinary handlers, and CallBackFunc later runs the
 * callbacks of that name. SendEvent logs exceptions and returns no result, while the other two
 * senders let them reach their caller.
 */
#include "core/EventDispatcher.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "core/Debug.h"
#include "engine/core/Log.h"

std::map<std::string, engine::HandlerList<EventDispatcher::OnEvent>>& EventDispatcher::_eventDic() {
    // Created on first use and never deleted, so it remains usable while other static objects are
    // being destroyed.
    static auto* map = new std::map<std::string, engine::HandlerList<OnEvent>>();
    return *map;
}

std::map<std::string, engine::HandlerList<EventDispatcher::OnEventCallBack>>& EventDispatcher::_eventCallBackDic() {
    static auto* map = new std::map<std::string, engine::HandlerList<OnEventCallBack>>();
    return *map;
}

void EventDispatcher::Reset() {
    // Lists are emptied, not erased, as a send may still hold one.
    for (auto& [name, list] : _eventDic()) list.Clear();
    for (auto& [name, list] : _eventCallBackDic()) list.Clear();
}

namespace {

template <class Map>
typename Map::mapped_type* Find_EventDispatcher(Map& map, const std::string& name) {
    auto it = map.find(name);
    // An emptied list counts as no list, since Reset leaves the entries in place.
    return it == map.end() || it->second.Empty() ? nullptr : &it->second;
}

// Runs every handler; the last result wins, null included. A handler whose owner was destroyed
// cannot be called any more and is passed over (it stays registered).
template <class List, class... A>
MaybeOptions RunAll(List& list, const A&... args) {
    // If the first handler returns options and the second returns nullopt, the sender gets
    // nullopt.
    MaybeOptions result;
    list.Send([&](const auto& handler) { result = handler(args...); }, false);
    return result;
}

}  // namespace

void EventDispatcher::RegEvent(const std::string& eventName, OnEvent handler) {
    _eventDic()[eventName].Add(std::move(handler));
}

void EventDispatcher::UnRegEvent(const std::string& eventName, const OnEvent& handler) {
    // Uses find because operator[] would add an entry for an unknown name.
    auto it = _eventDic().find(eventName);
    if (it != _eventDic().end()) it->second.RemoveLast(handler);
}

MaybeOptions EventDispatcher::SendEvent(const std::string& eventName, const MaybeOptions& options) {
    auto* list = Find_EventDispatcher(_eventDic(), eventName);
    if (!list) return std::nullopt;
    try {
        // The false tells handlers that this send registered no callback; SendEventWithCallBack
        // passes true.
        return RunAll(*list, false, options);
    } catch (const std::exception& e) {
        Debug::LogError("error when send event:" + eventName);
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("error when send event:" + eventName);
        Debug::LogException(std::current_exception());
    }
    return std::nullopt;
}

void EventDispatcher::RegCallBackEvent(const std::string& eventName, OnEventCallBack callback,
                                       bool replaceCallBack) {
    auto& list = _eventCallBackDic()[eventName];
    if (!replaceCallBack) list.RemoveLast(callback);
    list.Add(std::move(callback));
}

void EventDispatcher::UnRegCallBackEvent(const std::string& eventName, const OnEventCallBack& callback) {
    auto it = _eventCallBackDic().find(eventName);
    if (it != _eventCallBackDic().end()) it->second.RemoveLast(callback);
}

MaybeOptions EventDispatcher::CallBackFunc(const std::string& eventName, const MaybeOptions& options) {
    auto* list = Find_EventDispatcher(_eventCallBackDic(), eventName);
    if (!list) return std::nullopt;
    return RunAll(*list, options);
}

MaybeOptions EventDispatcher::SendEventWithCallBack(const std::string& eventName, OnEventCallBack callback,
                                                    bool replaceCallBack, const MaybeOptions& options) {
    RegCallBackEvent(eventName, std::move(callback), replaceCallBack);
    // The callback is already registered here, so a handler may call CallBackFunc during the send.
    // It also stays registered when no handler exists.
    auto* list = Find_EventDispatcher(_eventDic(), eventName);
    if (!list) return std::nullopt;
    return RunAll(*list, true, options);
}

void EventDispatcher::OnButtonClick(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
    // std::getline yields no empty last piece, so "Buy.1." would give two parts; this adds the
    // third.
    if (!text.empty() && text.back() == '.') parts.emplace_back();
    if (parts.size() < 3) {
        // A button text from content that does not name an event and two values.
        engine::Log::Error("OnButtonClick: \"" + text + "\" is not name.value.value");
        return;
    }
    // "Shop.2.5" sends event "Shop" with "2" and "5", both as text. Parts after the third are
    // ignored.
    SendEvent(parts[0], Options{parts[1], parts[2]});
}
