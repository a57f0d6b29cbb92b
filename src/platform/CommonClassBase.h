#pragma once
// The host bridge: calls into the host application. Only what the app frame calls exists so far.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace SDK {

// placeholder: the host calls come with the platform bridges.
class CommonClassBase {
public:
    using PriceCallback = std::function<void(const std::string&)>;
    virtual ~CommonClassBase() = default;

    // Asks the host for its screen-notch information; the base bridge has no host.
    virtual void Init() {}
    // Asks the host for the short vibration of a shot; the base bridge has no host.
    virtual void ShootVibrate() {}
    // Asks the host to hide its splash screen.
    virtual void HideSplash();
    // Whether the host wants the consent question shown on a first start.
    // placeholder: the host's consent query comes with the platform bridges; the base bridge has no host.
    virtual bool ShowProtocol() { return false; }

    // --- store prices and region (the base bridge has no host to ask) ---
    // The device's region as language and country ("ko_KR"); the base bridge answers "zh-TW".
    virtual std::string GetArea() { return "zh-TW"; }
    // The host's price text of a product; the base bridge answers "US$49.99".
    virtual std::string GetDetailes(const std::string& /*sku*/) { return "US$49.99"; }
    // Keeps the callback for the product until the host's answer arrives (OnProductDetailes).
    virtual void GetDetailes(const std::string& sku, const PriceCallback& callback) {
        if (callback) _priceCallbacks[sku].push_back(callback);
    }
    // The host's answer "id|price": every callback kept for the id gets the price, then is dropped.
    void OnProductDetailes(const std::string& answer) {
        const size_t bar = answer.find('|');
        const std::string id = answer.substr(0, bar);
        const std::string price = bar == std::string::npos ? "" : answer.substr(bar + 1);
        auto it = _priceCallbacks.find(id);
        if (it == _priceCallbacks.end()) return;
        auto callbacks = std::move(it->second);
        _priceCallbacks.erase(it);
        for (const auto& callback : callbacks) callback(price);
    }

private:
    std::map<std::string, std::vector<PriceCallback>> _priceCallbacks;  // product id -> waiting callbacks
};

}  // namespace SDK
