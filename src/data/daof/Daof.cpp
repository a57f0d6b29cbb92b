/*
 * Routes named events to subscribers and dotted requests to providers, with its state in three
 * maps on the one hub instance. Request finds a provider, queues the caller's callback under the
 * full request text and calls the provider; a Pub under exactly that text delivers the answer and
 * uses the callback up. Ordinary subscriptions survive a Pub, and an event that nobody listens to
 * is not kept for later.
 */
#include "data/daof/Daof.h"

#include <algorithm>
#include <cctype>

#include "core/KeptInstance.h"
#include "data/daof/Provider.h"

namespace daof {

namespace {

// Yields at least one part: empty text gives one empty part, and "a..b" gives "a", "" and "b".
std::vector<std::string> SplitDots(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find('.', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) out += (i > from ? "." : "") + parts[i];
    return out;
}

}  // namespace

std::string HandlerName(const std::string& prefix, const std::string& dottedName) {
    std::string name = prefix;
    for (std::string part : SplitDots(dottedName)) {
        // toupper needs an unsigned char value; a negative char passed straight in would be
        // undefined behaviour.
        if (!part.empty()) part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
        name += part;
    }
    return name;
}

Daof& Daof::Instance() {
    // Its subscriptions go with the managers (ResetSingletons).
    return FrameWork::KeptInstance<Daof>([] { return new Daof(); });
}

void Daof::Sub(const std::string& name, const DataEventCallback& cb) {
    _subscriptions[name].push_back(cb);
}

void Daof::UnSub(const std::string& name, const DataEventCallback& cb) {
    auto it = _subscriptions.find(name);
    if (it == _subscriptions.end()) return;
    auto& list = it->second;
    if (auto found = std::find(list.begin(), list.end(), cb); found != list.end()) list.erase(found);
}

void Daof::Pub(const std::string& name, const Param& param, const std::any& data) {
    if (auto it = _subscriptions.find(name); it != _subscriptions.end()) {
        const auto subscribers = it->second;  // a subscriber may unsubscribe while it runs
        for (const auto& cb : subscribers)
            if (cb.OwnerAlive()) cb(name, param, data);
    }
    while (true) {
        auto it = _tmpSubscriptions.find(name);
        if (it == _tmpSubscriptions.end() || it->second.empty()) break;
        // Taken off first, so an answer that publishes again cannot reach it twice.
        DataEventCallback cb = it->second.front();
        it->second.erase(it->second.begin());
        cb(name, param, data);
    }
}

void Daof::Request(const std::string& request, const Param& param, const DataEventCallback& cb) {
    const std::vector<std::string> parts = SplitDots(request);
    // Tries the shortest prefix first: for "shop.buy.item" that is "shop", then "shop.buy". A
    // match on "shop" hands over "buy.item".
    for (size_t k = 1; k <= parts.size(); ++k) {
        auto it = _providers.find(Join(parts, 0, k));
        if (it == _providers.end() || !it->second) continue;
        // Queued before the provider runs, since it may publish its answer inside HandleRequest,
        // when Pub must already find the callback waiting.
        if (cb) _tmpSubscriptions[request].push_back(cb);
        it->second->HandleRequest(Join(parts, k, parts.size()), param);
        return;
    }
}

void Daof::RegisterProvider(const std::string& type, Provider* provider) {
    auto it = _providers.find(type);
    // An entry whose reference no longer tests true can be taken over by a new provider.
    if (it != _providers.end() && it->second) return;
    _providers[type] = provider;
}

std::any Daof::GetRequestParam(const Param& param, const std::string& key, const std::any& def) {
    auto it = param.find(key);
    return it == param.end() ? def : it->second;
}

}  // namespace daof
