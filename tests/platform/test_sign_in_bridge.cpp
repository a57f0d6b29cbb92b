// The Android sign-in bridge over the host stand-in: its calls by name, and the host's answers
// arriving at the next frame start through the callback object.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/EventDispatcher.h"
#include "platform/CloudSaveFixture.h"
#include "data/Localization.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Host.h"
#include "engine/device/ProgramSettings.h"
#include "platform/BillingSDK.h"
#include "platform/GoogleBillingSDK.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using engine::Host;
using Wexlo::Localization;

// Stands where the host callback receiver will: hands each answer to the bridge.
class BridgeReceiver : public engine::Behaviour {
public:
    BridgeReceiver() {
        using Entry = void (SDK::BillingSDK::*)(const std::string&);
        // The first element names its pair type, from which the type of the whole list is deduced.
        // Each entry is captured by value, and the bridge is looked up when an answer arrives, so
        // a bridge changed after registration still gets it. An answer that is not a std::string
        // makes any_cast throw.
        for (const auto& named :
             {std::pair<const char*, Entry>{"LoginSuccessCallBack", &SDK::BillingSDK::LoginSuccessCallBack},
              {"LoginFailCallBack", &SDK::BillingSDK::LoginFailCallBack},
              {"SaveFileSuccessCallBack", &SDK::BillingSDK::SaveFileSuccessCallBack},
              {"SaveFileFauilCallBack", &SDK::BillingSDK::SaveFileFauilCallBack},
              {"DownloadRecordFileSuccessCallBack", &SDK::BillingSDK::DownloadRecordFileSuccessCallBack},
              {"DownloadRecordFileFauilCallBack", &SDK::BillingSDK::DownloadRecordFileFauilCallBack}})
            RegisterMethod(named.first,
                           std::function<void(const std::any&)>([entry = named.second](const std::any& text) {
                               (SDK::BillingSDK::Current().*entry)(std::any_cast<std::string>(text));
                           }));
    }
};

class SignInBridgeTest : public cloudtest::CloudSaveTest {
protected:
    void SetUp() override {
        CloudSaveTest::SetUp();
        // The reset follows the base set-up, so calls made there are not counted, and comes before
        // the sign-in setting and the receiver, which have to stand for the test.
        Host::Reset();
        engine::ProgramSettings::Set("signed_in", true);
        engine::SceneObject::Create(Host::kReceiver)->AddComponent<BridgeReceiver>();
        SDK::BillingSDK::Use(nullptr);  // the Android bridge
    }
    void TearDown() override {
        Host::Reset();
        CloudSaveTest::TearDown();
    }
    static SDK::BillingSDK& Bridge() { return SDK::BillingSDK::Current(); }
    // The host's calls by name in the order they were made, without their arguments.
    static std::vector<std::string> Methods() {
        std::vector<std::string> methods;
        for (const auto& call : Host::Calls()) methods.push_back(call.method);
        return methods;
    }
};

TEST_F(SignInBridgeTest, ASavedGameIsWhatTheNextDownloadBrings) {
    // The name holds a letter outside ASCII, so a download equal to the saved text also shows that
    // its bytes came through unchanged.
    ASSERT_TRUE(Run("UPDATE player SET name = 'Zoë' WHERE id = 39"));
    std::vector<bool> results;
    const std::string saved = Cloud().ManualSaveDate([&](bool ok) { results.push_back(ok); });
    ASSERT_NE(saved.find("Zoë"), std::string::npos);
    ASSERT_EQ(Host::Calls().size(), 1u);
    EXPECT_EQ(Host::Calls()[0].method, "SaveGameDataToServer");
    // The host notes the size of the saved text instead of the text. The size is in bytes, so the
    // accented letter counts as more than one.
    EXPECT_EQ(Host::Calls()[0].arguments,
              std::vector<std::string>{"(" + std::to_string(saved.size()) + " bytes)"});
    EXPECT_TRUE(results.empty());  // the answer waits for the next frame
    engine::Engine::Frame();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(Cloud()._IsAutoSave());

    Cloud().LoadDate();
    // The request alone opens nothing; the comparison page comes with the answer in the next
    // frame.
    EXPECT_EQ(Comparison(), nullptr);
    engine::Engine::Frame();
    ASSERT_FALSE(Host::DeliveredCallbacks().empty());
    EXPECT_EQ(Host::DeliveredCallbacks().back().text, saved);
    EXPECT_NE(Comparison(), nullptr);
    EXPECT_FALSE(Hud().WaitViewIsShow());
}

TEST_F(SignInBridgeTest, TheHostsAnswersToADownload) {
    struct Case {
        const char* name;
        const char* callback;
        std::string text;
        bool comparison;
        const char* notice;  // the last notice's text key, or none
    };
    // A real save supplies the text for the first case. The frame below delivers its answer now,
    // so it cannot mix with those of the downloads.
    const std::string saved = Cloud().ManualSaveDate();
    engine::Engine::Frame();
    for (const Case& c :
         {Case{"a saved text", "DownloadRecordFileSuccessCallBack", saved, true, nullptr},
          Case{"an empty answer", "DownloadRecordFileSuccessCallBack", "", false, nullptr},
          Case{"a failure", "DownloadRecordFileFauilCallBack", "no network", false, "set029"}}) {
        // By value: the retry below runs the last handler after the cases are gone.
        Host::SetHandler("GetGameDataFromServer", [callback = std::string(c.callback), text = c.text](
                                                      const std::vector<Host::Value>&) {
            // The callback is queued, not run here, so the download call returns before its answer
            // is handled.
            Host::SendCallback(Host::kReceiver, callback, text);
            return Host::Value{};
        });
        // Clears the notice of the case before, since a case without a notice expects blank
        // content. The failure stays last in the list because its notice, with its retry button,
        // is used after the loop.
        Hud().lastSimplePop = {};
        Cloud().LoadDate();
        engine::Engine::Frame();
        EXPECT_EQ(Comparison() != nullptr, c.comparison) << c.name;
        EXPECT_EQ(Hud().lastSimplePop.content, c.notice ? Localization::GetText(c.notice) : "") << c.name;
        // An open comparison page would make the next case, which expects none, fail.
        if (SynchronousDataPopPage* page = Comparison()) page->Close();
    }
    // The failure's retry downloads again.
    Host::ClearCalls();
    Hud().lastSimplePop.actionRBtn();
    EXPECT_EQ(Methods(), std::vector<std::string>{"GetGameDataFromServer"});
}

TEST_F(SignInBridgeTest, SignInAsksTheHostByHowItWasAskedFor) {
    // The automatic way calls Login and the button's way HandLogin. Only the automatic one goes on
    // to a download, so the list has one GetGameDataFromServer, between the two.
    Cloud().AutoLogin(nullptr);
    engine::Engine::Frame();  // signed in: an automatic sign-in downloads
    Cloud().Login();
    engine::Engine::Frame();
    EXPECT_EQ(Methods(), (std::vector<std::string>{"Login", "GetGameDataFromServer", "HandLogin"}));
    EXPECT_TRUE(Bridge().IsLogined());
    engine::ProgramSettings::Set("signed_in", false);
    EXPECT_FALSE(Bridge().IsLogined());
    Host::SetFailing("IsLogined");
    // A failing host call throws here and is not turned into a signed-out answer.
    EXPECT_THROW(Bridge().IsLogined(), engine::HostError);
}

TEST_F(SignInBridgeTest, AFailingHostCallEndsLikeTheHostsFailureAnswer) {
    Host::SetFailing("SaveGameDataToServer");
    std::vector<bool> results;
    // The wait view is opened by hand so that its closing can be seen.
    Hud().PopWaitView();
    Cloud().ManualSaveDate([&](bool ok) { results.push_back(ok); });
    // No frame has run: a call that fails gives its result before ManualSaveDate returns, unlike
    // an answer from the host.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(Hud().WaitViewIsShow());
    EXPECT_EQ(Hud().lastSimplePop.content, Localization::GetText("set030"));
}

TEST_F(SignInBridgeTest, WithoutTheServiceASignInSucceedsAtOnce) {
    // The plain base class takes the bridge's place, and its sign-in does not go through the host.
    SDK::BillingSDK::Use(std::make_unique<SDK::BillingSDK>());
    EXPECT_TRUE(Bridge().IsLogined());
    int refreshed = 0;
    EventDispatcher::OnEvent handler([&](bool, const MaybeOptions&) {
        ++refreshed;
        return MaybeOptions();
    });
    EventDispatcher::RegEvent(UIEventKeyDef::UI_Setting_Login, handler);
    Cloud().Login();
    // The handler refers to a local counter, so it is removed before the test ends.
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_Setting_Login, handler);
    // The event came during the call itself, without a frame.
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(Host::Calls().empty());
}

}  // namespace
