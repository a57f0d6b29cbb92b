#pragma once
// The sharing bridge of the Android host: "FacebookShare" on the host activity. A failing host call
// is traced and dropped, as a share never breaks the page that offers it.
#include <string>

#include "platform/FaceBookSDK.h"

class FaceBookAndroidSDK : public SDK::FaceBookSDK {
public:
    void Share(const std::string& url) override;
};
