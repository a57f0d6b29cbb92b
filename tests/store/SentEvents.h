#pragma once
// The events of one name sent while an action runs, with their options.
#include <string>
#include <vector>

#include "core/EventDispatcher.h"

namespace storetest {

template <class Act>
std::vector<Options> Sent(const std::string& name, Act act) {
    std::vector<Options> sent;
    EventDispatcher::OnEvent handler([&](bool, const MaybeOptions& o) {
        sent.push_back(o ? *o : Options{});
        return MaybeOptions();
    });
    EventDispatcher::RegEvent(name, handler);
    act();
    EventDispatcher::UnRegEvent(name, handler);
    return sent;
}

}  // namespace storetest
