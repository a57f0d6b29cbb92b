#include "core/EventDispatcher.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "core/Debug.h"
#include "engine/core/Log.h"

namespace {

// Lists are never edited in place: a change builds a new list, so a send in progress keeps the
// one it started with.
template <class D>
std::shared_ptr<const std::vector<D>> Appended(const std::shared_ptr<const std::vector<D>>& list, D item) {
    auto next = list ? std::make_shared<std::vector<D>>(*list) : std::make_shared<std::vector<D>>();
    next->push_back(std::move(item));
    return next;
}

// Without the last registration equal to `item`; the same list when there is none.
template <class D>
std::shared_ptr<const std::vector<D>> WithoutLast(const std::shared_ptr<const std::vector<D>>& list,
                                                  const D& item) {
    if (!list) return list;
    auto it = std::find(list->rbegin(), list->rend(), item);
    if (it == list->rend()) return list;
    auto next = std::make_shared<std::vector<D>>(*list);
    next->erase(next->begin() + (std::distance(it, list->rend()) - 1));
    return next;
}

template <class Map>
typename Map::mapped_type Find(const Map& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

std::map<std::string, EventDispatcher::HandlerList>& EventDispatcher::_eventDic() {
    static auto* map = new std::map<std::string, HandlerList>();
    return *map;
}

std::map<std::string, EventDispatcher::CallBackList>& EventDispatcher::_eventCallBackDic() {
    static auto* map = new std::map<std::string, CallBackList>();
    return *map;
}

void EventDispatcher::RegEvent(const std::string& eventName, OnEvent handler) {
    auto& slot = _eventDic()[eventName];
    slot = Appended(slot, std::move(handler));
}

void EventDispatcher::UnRegEvent(const std::string& eventName, const OnEvent& handler) {
    auto it = _eventDic().find(eventName);
    if (it == _eventDic().end()) return;
    it->second = WithoutLast(it->second, handler);
}

namespace {
// Runs every handler of the snapshot; the last result wins, null included. A handler whose owner
// was destroyed cannot be called any more and is passed over (it stays registered).
template <class List, class... A>
MaybeOptions RunAll(const List& list, const A&... args) {
    MaybeOptions result;
    for (const auto& handler : *list) {
        if (!handler.OwnerAlive()) continue;
        result = handler(args...);
    }
    return result;
}
}  // namespace

MaybeOptions EventDispatcher::SendEvent(const std::string& eventName, const MaybeOptions& options) {
    HandlerList list = Find(_eventDic(), eventName);
    if (!list || list->empty()) return std::nullopt;
    try {
        return RunAll(list, false, options);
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
    auto& slot = _eventCallBackDic()[eventName];
    if (!replaceCallBack) slot = WithoutLast(slot, callback);
    slot = Appended(slot, std::move(callback));
}

void EventDispatcher::UnRegCallBackEvent(const std::string& eventName, const OnEventCallBack& callback) {
    auto it = _eventCallBackDic().find(eventName);
    if (it == _eventCallBackDic().end()) return;
    it->second = WithoutLast(it->second, callback);
}

MaybeOptions EventDispatcher::CallBackFunc(const std::string& eventName, const MaybeOptions& options) {
    CallBackList list = Find(_eventCallBackDic(), eventName);
    if (!list || list->empty()) return std::nullopt;
    return RunAll(list, options);
}

MaybeOptions EventDispatcher::SendEventWithCallBack(const std::string& eventName, OnEventCallBack callback,
                                                    bool replaceCallBack, const MaybeOptions& options) {
    RegCallBackEvent(eventName, std::move(callback), replaceCallBack);
    HandlerList list = Find(_eventDic(), eventName);
    if (!list || list->empty()) return std::nullopt;
    return RunAll(list, true, options);
}

void EventDispatcher::OnButtonClick(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
    if (!text.empty() && text.back() == '.') parts.emplace_back();
    if (parts.size() < 3) {
        // A button text from content that does not name an event and two values.
        engine::Log::Error("OnButtonClick: \"" + text + "\" is not name.value.value");
        return;
    }
    SendEvent(parts[0], Options{parts[1], parts[2]});
}
