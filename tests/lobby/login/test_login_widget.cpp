// The account form: a blank (or "|") name or password sends nothing and stays; a full form sends
// its request once, keeps the name and never the password; the debug sign-in exists only when asked.
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Settings.h"
#include "lobby/login/LoginWidget.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using navtest::Names;

// Opens the sign-in page over a first page, fills in its form, presses its buttons and checks what
// leaves it. The form's requests arrive as events at OnLogin, which records them in a list shared
// by the whole file, so the list is emptied before each use. What the form stores is read through
// the settings, their file and the captured trace. The debug sign-in is checked through a listener
// of its own and the page stack.
struct Sent {
    int kind = -1;
    std::string name, password;
};
// OnLogin is a plain function without captures, so it needs a place outside the fixture to record
// into.
std::vector<Sent> sent_LoginWidget;

// Expects exactly three options: kind, name and password. Any other count is still recorded, with
// kind -1, so an odd request cannot pass for none. std::any_cast throws if an option holds another
// type than the one named here.
MaybeOptions OnLogin(bool, const MaybeOptions& options) {
    Sent s;
    if (options && options->size() == 3) {
        s.kind = std::any_cast<int>((*options)[0]);
        s.name = std::any_cast<std::string>((*options)[1]);
        s.password = std::any_cast<std::string>((*options)[2]);
    }
    sent_LoginWidget.push_back(s);
    return std::nullopt;
}

class LoginWidgetTest : public navtest::NavigationTest {
protected:
    // The settings are erased so that a "UserName" left by an earlier test cannot fill the form.
    // The pages and the template are registered before OpenForm asks for them.
    void SetUp() override {
        NavigationTest::SetUp();
        sent_LoginWidget.clear();
        engine::Settings::DeleteAll();
        armorytest::EnterTestLobby();
        armorytest::RegisterTestPages({"Home", "GameMainPage"});
        armorytest::RegisterContent({"ABPath/Prefabs/UI/Pages/LoginPage"});
        EventDispatcher::RegEvent(UIEventKeyDef::UI_EP_VarnholtLogin, engine::Handler::Of(&OnLogin));
    }
    void TearDown() override {
        // The handler is built anew from the same function, so removal relies on the two comparing
        // equal by that function.
        EventDispatcher::UnRegEvent(UIEventKeyDef::UI_EP_VarnholtLogin, engine::Handler::Of(&OnLogin));
        NavigationTest::TearDown();
    }
    // The sign-in page over a first page, its form started.
    LoginWidget* OpenForm() {
        Pages().GoPage("Home", std::nullopt);
        Pages().GoPage("LoginPage", std::nullopt);
        // The form is looked up only after one frame, so that it has started and filled in the
        // remembered name. The result is null when no object of that name exists, and callers
        // assert on it.
        engine::Engine::RunFrames(1);
        auto* obj = engine::SceneObject::Find("LoginWidget");
        return obj ? obj->GetComponent<LoginWidget>() : nullptr;
    }
    static std::string SettingsFile() {
        // Saving first brings the file up to date with the values in memory before it is read.
        engine::Settings::Save();
        std::ifstream in(engine::Settings::FilePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

struct FormCase {
    const char* name;
    const char* password;
    bool sends;
};

TEST_F(LoginWidgetTest, SendsOnlyAFullFormAndNeverKeepsThePassword) {
    // Blanks and tabs alone count as empty, and a "|" is refused inside a name as well as alone.
    // The last row is trimmed at both ends: "  ann " is sent as "ann" and " s3cr3t-pw " as
    // "s3cr3t-pw".
    const FormCase cases[] = {
        {"", "pw", false},
        {"   ", "pw", false},
        {"ann", "", false},
        {"ann", " \t ", false},
        {"an|n", "pw", false},
        {"|", "pw", false},
        {"  ann ", " s3cr3t-pw ", true},
    };
    for (const auto& c : cases) {
        sent_LoginWidget.clear();
        engine::Settings::DeleteAll();
        engine::Trace::Capture(true);
        LoginWidget* form = OpenForm();
        ASSERT_NE(form, nullptr);
        form->_nameInput->setText(c.name);
        form->_pswInput->setText(c.password);
        form->LoginBtnClicked();
        form->RegistBtnClicked();
        if (!c.sends) {
            EXPECT_TRUE(sent_LoginWidget.empty()) << "'" << c.name << "' / '" << c.password << "'";
            EXPECT_EQ(Stack(), (Names{"Home", "LoginPage"})) << c.name;
            EXPECT_FALSE(engine::Settings::HasKey("UserName")) << c.name;
            // A refused form leaves its page open, so the page is closed here and the next row
            // starts again from OpenForm.
            Pages().Back();
            continue;
        }
        // The first press sends and leaves the page; the form is gone before the second.
        ASSERT_EQ(sent_LoginWidget.size(), 2u);
        EXPECT_EQ(sent_LoginWidget[0].kind, 0);
        EXPECT_EQ(sent_LoginWidget[1].kind, 1);
        EXPECT_EQ(sent_LoginWidget[0].name, "ann");
        EXPECT_EQ(sent_LoginWidget[0].password, "s3cr3t-pw");
        EXPECT_EQ(engine::Settings::GetString("UserName"), "ann");
        // Searching for a fragment also finds a password that was stored only in part or with its
        // blanks.
        EXPECT_EQ(SettingsFile().find("s3cr3t"), std::string::npos);
        for (const auto& line : engine::Trace::Captured())
            EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
    }
}

TEST_F(LoginWidgetTest, StartsWithTheLastNameAndAnEmptyPassword) {
    // Set before the page opens, because the form takes over the remembered name when it starts.
    engine::Settings::SetString("UserName", "bo");
    LoginWidget* form = OpenForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->_nameInput->text(), "bo");
    EXPECT_EQ(form->_pswInput->text(), "");
    // The template's password field masks what is typed.
    form->_pswInput->setText("abc");
    EXPECT_EQ(form->_pswInput->textComponent()->text(), "***");
}

// The server-free sign-in is a developer's shortcut: absent unless the debug setting is on.
TEST_F(LoginWidgetTest, TheDebugSignInIsBoundOnlyUnderTheDebugSetting) {
    auto* plain = engine::Instantiate(engine::Templates::Load("ABPath/Prefabs/UI/Pages/LoginPage"));
    EXPECT_FALSE(plain->GetComponentInChildren<LoginWidget>()->HasMethod("DebugLogin"));
    // OpenForm finds the form by object name, so this copy has to be gone before it is called
    // below.
    engine::SceneObject::DestroyImmediate(plain);

    engine::ProgramSettings::Set("debug_grants", 1);
    std::vector<std::string> succeeded;
    // Kept in a variable because the same handler is needed again to unregister it. It holds
    // succeeded by reference, so it must be removed before the test returns.
    const EventDispatcher::OnEvent onSucc([&](bool, const MaybeOptions& options) -> MaybeOptions {
        if (options && !options->empty())
            succeeded.push_back(
                std::any_cast<nlohmann::json>((*options)[0])["player"]["name"].get<std::string>());
        return std::nullopt;
    });
    EventDispatcher::RegEvent(UIEventKeyDef::UI_EP_NormalLoginSucc, onSucc);
    LoginWidget* form = OpenForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->HasMethod("DebugLogin"));
    // Called by name, the way a bound button would reach it. The success event and the page change
    // are both complete when the call returns, as no frame runs before the checks.
    form->CallMethod("DebugLogin");
    EXPECT_EQ(succeeded, std::vector<std::string>{"Player"});
    EXPECT_EQ(Stack(), (Names{"Home", "GameMainPage"}));
    const auto data = LoginWidget::SampleLoginData();
    EXPECT_EQ(data["weapons"].size(), 3u);
    EXPECT_EQ(data["mercenaries"].size(), 1u);
    EXPECT_TRUE(data["stages"].empty());
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_EP_NormalLoginSucc, onSucc);
    // Program settings outlive the test, so the value set above is replaced for the tests that
    // follow.
    engine::ProgramSettings::Set("debug_grants", nullptr);
}

}  // namespace
