#pragma once
// The host bridge: device services of the host application (vibration, the screen notch, the
// keyboard, the splash screen, store prices, consent, the region, the download host). Calls whose
// answer comes later keep their callbacks here until the host calls back through "UACommunication".
// The base answers as a build without a host would; CommonAndroidClass makes the host calls.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace SDK {

class CommonClassBase {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using BoolCallback = std::function<void(bool)>;
    virtual ~CommonClassBase() = default;

    // A base bridge of its own; the game uses the SDK manager's MyCommonClass instead.
    static CommonClassBase& GetInstance();

    // --- calls (in the host's slot order) ---
    // Asks for the screen-notch information.
    virtual void Init();
    virtual void ShootVibrate() {}
    // The answer comes as "SetBang".
    virtual void GetBangInfo() {}
    // 0 or 1: the other application a promotion banner names.
    virtual void CheckAppInstalled(int /*ident*/) {}
    // Whether the lobby entry opens the consent question in place of the enter page.
    virtual bool ShowProtocol() { return false; }
    // The download host's base address; the base gives the development server's.
    virtual std::string GetServerUrl();
    // The device's region as language "_" country ("en_US").
    virtual std::string GetArea() { return "zh-TW"; }
    // The store's price text of a product, empty when it has none.
    virtual std::string GetDetailes(const std::string& /*sku*/) { return "US$49.99"; }
    // The price text later, through `action` (kept with the others waiting for the product).
    virtual void GetDetailes(const std::string& sku, const TextCallback& action);
    // Opens the keyboard on `text`; every change and the keyboard shown or hidden come back.
    virtual void OpenInput(const std::string& text, const TextCallback& onValueChange,
                           const BoolCallback& onKeybordShowChange);
    virtual void HideSplash() {}
    // Reopens the consent form.
    virtual void RevocationUMP() {}
    // Whether consent rules apply comes back through `callback` (none keeps the previous one).
    virtual void IsEU(const BoolCallback& callback);

    // --- the host's answers (through the callback receiver) ---
    // "id|price": every callback waiting for the id gets the price (empty without "|"), then the id
    // is forgotten so the next request asks again.
    void OnProductDetailes(const std::string& state);
    void OnInputValueChange(const std::string& value);
    // "true"/"false" in any letter case; on false both input callbacks are dropped. Another text is
    // logged and changes nothing.
    void OnInputShowChange(const std::string& strIsShow);
    void OnIsEUCallBack(const std::string& state);

    // Reads "true"/"false" in any letter case.
    static bool TryParseBool(const std::string& text, bool& value);

protected:
    // Keeps `action` for the product; false when there is none to keep.
    bool KeepPriceCallback(const std::string& sku, const TextCallback& action);

    std::map<std::string, std::vector<TextCallback>> ProductDetailes;  // product id -> waiting callbacks
    TextCallback mActInputValueChange;
    BoolCallback mActInputShowChange;
    BoolCallback IsEUCallBack;
};

}  // namespace SDK
