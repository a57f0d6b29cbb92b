#pragma once
// Opens one of three fixed web pages in the system browser: 0 the store's subscription help,
// 1 the privacy policy, 2 the terms of use. The addresses are program settings.
#include <string>

#include "engine/core/Behaviour.h"

class Hyperlink : public engine::Behaviour {
public:
    static constexpr const char* kSubscriptionsKey = "link_manage_subscriptions";
    static constexpr const char* kPrivacyKey = "link_privacy_policy";
    static constexpr const char* kTermsKey = "link_terms_of_use";

    Hyperlink();
    // Any other index does nothing.
    void OnClick(int x);
};
