/*
 * Receives requests for device services and matches the host's later answers to the callbacks that
 * wait for them. Requests only store a callback; the On... methods take the host's text, parse it
 * and call what was stored. Prices wait in a list per product and are used up by one answer, the
 * input pair lives until the keyboard is hidden, and the region callback stays until replaced.
 */
#include "platform/CommonClassBase.h"

#include <algorithm>
#include <cctype>

#include "core/KeptInstance.h"
#include "engine/core/Log.h"
#include "engine/device/ProgramSettings.h"
#include "platform/LoggedText.h"

namespace SDK {

CommonClassBase& CommonClassBase::GetInstance() {
    // Its waiting callbacks go with the managers (ResetSingletons).
    return FrameWork::KeptInstance<CommonClassBase>([] { return new CommonClassBase(); });
}

// GetBangInfo is virtual and empty here, so Init does something only in a subclass that overrides
// it.
void CommonClassBase::Init() { GetBangInfo(); }

std::string CommonClassBase::GetServerUrl() { return engine::ProgramSettings::GetString("dev_download_url"); }

bool CommonClassBase::KeepPriceCallback(const std::string& sku, const TextCallback& action) {
    if (!action) return false;
    // Requests for one product add up, and the same callback given twice is called twice.
    ProductDetailes[sku].push_back(action);
    return true;
}

void CommonClassBase::GetDetailes(const std::string& sku, const TextCallback& action) { KeepPriceCallback(sku, action); }

void CommonClassBase::OpenInput(const std::string& /*text*/, const TextCallback& onValueChange,
                                const BoolCallback& onKeybordShowChange) {
    // Both are replaced even by empty functions, so a new input never reports to the previous
    // caller.
    mActInputValueChange = onValueChange;
    mActInputShowChange = onKeybordShowChange;
}

void CommonClassBase::IsEU(const BoolCallback& callback) {
    if (callback) IsEUCallBack = callback;
}

void CommonClassBase::OnProductDetailes(const std::string& state) {
    const size_t bar = state.find('|');
    // Only the first bar splits: "gem1|US$1.99" gives id "gem1" and price "US$1.99". Without a bar
    // the whole text is the id.
    const std::string id = state.substr(0, bar);
    const std::string price = bar == std::string::npos ? "" : state.substr(bar + 1);
    auto it = ProductDetailes.find(id);
    if (it == ProductDetailes.end()) return;
    // The list is taken out and its entry erased before the calls, so a callback that asks for the
    // same product again starts a new list instead of changing the one being walked.
    auto callbacks = std::move(it->second);
    ProductDetailes.erase(it);
    for (const auto& callback : callbacks) callback(price);
}

void CommonClassBase::OnInputValueChange(const std::string& value) {
    if (mActInputValueChange) mActInputValueChange(value);
}

void CommonClassBase::OnInputShowChange(const std::string& strIsShow) {
    bool shown = false;
    if (!TryParseBool(strIsShow, shown)) {
        engine::Trace::Line("error", LoggedText::Of("OnInputShowChange", strIsShow) + " is not true or false");
        return;
    }
    // The callbacks may open the keyboard again: drop ours before calling.
    auto show = mActInputShowChange;
    // A "true" keeps both callbacks, because value changes are still to come while the keyboard is
    // open.
    if (!shown) {
        mActInputShowChange = nullptr;
        mActInputValueChange = nullptr;
    }
    if (show) show(shown);
}

void CommonClassBase::OnIsEUCallBack(const std::string& state) {
    bool eu = false;
    if (!TryParseBool(state, eu)) {
        engine::Trace::Line("error", LoggedText::Of("IsEU", state) + " is not true or false");
        return;
    }
    // The callback is not cleared, so a later answer calls it again.
    if (IsEUCallBack) IsEUCallBack(eu);
}

bool CommonClassBase::TryParseBool(const std::string& text, bool& value) {
    std::string lower = text;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can give for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") value = true;
    else if (lower == "false") value = false;
    else return false;
    return true;
}

}  // namespace SDK
