#pragma once
// The platform's sign-in and saved-game bridge: sign in, ask whether signed in, download and upload
// the one saved-game text. The host answers through the callbacks below, which the callback
// receiver forwards on the main thread at a frame start. This base stands in for a platform
// without the games service.
#include <memory>
#include <string>

namespace SDK {

class BillingSDK {
public:
    virtual ~BillingSDK() = default;

    // --- the run's bridge ---
    // The bridge in use: the Android one, made on first use, unless one was put in.
    static BillingSDK& Current();
    // Puts a bridge in for the rest of the run (null: the Android one again at the next use).
    static void Use(std::unique_ptr<BillingSDK> bridge);

    // --- sign-in operations ---
    // No service to ask: the sign-in succeeds at once.
    virtual void Login() { LoginSuccessCallBack(""); }
    virtual bool IsLogined() { return true; }
    // No service: the download never answers.
    virtual void Download() {}
    virtual void Save(const std::string& /*SaveData*/) {}
    // Whether the screen has an iOS notch; never on Android.
    virtual bool IsIosBang() { return false; }

    // --- host callbacks (the text is the host's one argument) ---
    // An automatic sign-in downloads the saved game; any other refreshes the settings page.
    void LoginSuccessCallBack(const std::string& text);
    void LoginFailCallBack(const std::string& text);
    // The text is the host's result and is not read.
    void SaveFileSuccessCallBack(const std::string& text);
    void SaveFileFauilCallBack(const std::string& text);
    // The saved-game text; empty when the cloud holds no copy.
    void DownloadRecordFileSuccessCallBack(const std::string& text);
    // The text is the host's message and is not read.
    void DownloadRecordFileFauilCallBack(const std::string& text);
};

}  // namespace SDK
