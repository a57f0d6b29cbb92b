#pragma once
// One handler on the event bus that its owner attaches and detaches with its own life (enabled,
// opened); attaching or detaching twice is harmless, and it detaches when it goes.
#include <string>

#include "core/EventDispatcher.h"

class BusListener {
public:
    BusListener(std::string eventName, EventDispatcher::OnEvent handler)
        : _eventName(std::move(eventName)), _handler(std::move(handler)) {}
    ~BusListener() { Detach(); }
    BusListener(const BusListener&) = delete;
    BusListener& operator=(const BusListener&) = delete;

    void Attach() {
        if (_attached) return;
        EventDispatcher::RegEvent(_eventName, _handler);
        _attached = true;
    }
    void Detach() {
        if (!_attached) return;
        EventDispatcher::UnRegEvent(_eventName, _handler);
        _attached = false;
    }

private:
    std::string _eventName;
    EventDispatcher::OnEvent _handler;
    bool _attached = false;
};
