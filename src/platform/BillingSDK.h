#pragma once
// The platform games service: sign-in and the one saved game in the cloud.
#include <string>

namespace SDK {

// placeholder: the sign-in and saved-game bridge and the cloud save are not built; nobody is ever
// signed in, and the host's sign-in and saved-game reports are only traced.
class BillingSDK {
public:
    virtual ~BillingSDK() = default;

    virtual bool IsLogined() { return false; }
    // Whether the screen has an iOS notch; never on Android.
    virtual bool IsIosBang() { return false; }

    void OnLoginSuccess() { Note("login succeeded"); }
    void OnLoginFail() { Note("login failed"); }
    void OnSaveFile(bool ok) { Note(ok ? "saved game stored" : "saved game not stored"); }
    void OnDownloadRecordFile(bool ok, const std::string& text) {
        Note(ok ? "saved game downloaded (" + std::to_string(text.size()) + " bytes)" : "saved game not downloaded");
    }

private:
    static void Note(const std::string& what);
};

}  // namespace SDK
