#pragma once
// The privacy-policy pop-up of the settings page: the policy's text laid on the template, and a
// close button.
#include "ui/navigation/PopPageBase.h"

class PrivacyPolicyPopPage : public PopPageBase {
public:
    PrivacyPolicyPopPage();
};
