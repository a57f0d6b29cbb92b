/*
 * Drives an account form whose request and result travel as events. The two send buttons meet in
 * Submit, which checks the fields, stores the name, sends the request and leaves the page without
 * waiting for an answer. The outcome methods are separate entries: each goes back one page itself,
 * and success first passes its data on as an event. The debug path feeds built-in data through the
 * same success method.
 */
#include "lobby/login/LoginWidget.h"

#include <any>

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Settings.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_LoginWidget = engine::ComponentRegistry::Register<LoginWidget>("LoginWidget");

constexpr const char* kUserNameKey = "UserName";

// Cuts blanks from both ends and keeps those inside: "  bob " has first = 2 and last = 4, so
// substr(2, 3) gives "bob". A text of blanks only must return early, because substr with npos as
// its start throws.
std::string Trimmed(const std::string& s) {
    const char* blanks = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// An unset field reads as empty text, which Submit then refuses like a blank one.
std::string TextOf_LoginWidget(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : std::string();
}
}  // namespace

LoginWidget::LoginWidget() {
    RegisterMethod("LoginBtnClicked", [this] { LoginBtnClicked(); });
    RegisterMethod("RegistBtnClicked", [this] { RegistBtnClicked(); });
    RegisterMethod("ReturnBtnClicked", [this] { ReturnBtnClicked(); });
    // A sign-in without a server is a developer's shortcut, never a player's.
    if (engine::ProgramSettings::GetInt("debug_grants", 0) == 1)
        RegisterMethod("DebugLogin", [this] { DebugLogin(); });
}

// Fills in the name stored by the last accepted Submit and empties the password field, so the
// password has to be typed each time.
void LoginWidget::Start() {
    if (_nameInput) _nameInput->setText(engine::Settings::GetString(kUserNameKey));
    if (_pswInput) _pswInput->setText("");
}

void LoginWidget::LoginBtnClicked() {
    Submit(0);
}
void LoginWidget::RegistBtnClicked() {
    Submit(1);
}

// Both texts are trimmed before the check, so a field of spaces counts as empty. A refused form
// returns before anything is stored, sent or closed, and the page stays open.
void LoginWidget::Submit(int kind) {
    const std::string name = Trimmed(TextOf_LoginWidget(_nameInput));
    const std::string password = Trimmed(TextOf_LoginWidget(_pswInput));
    // A "|" would split the name where the sign-in's texts are joined, so such a name counts as none.
    if (name.empty() || password.empty() || name.find('|') != std::string::npos) return;
    engine::Settings::SetString(kUserNameKey, name);
    // The options carry the password: only that a request went is traced.
    engine::Trace::Line("event", kind == 0 ? "LoginWidget: login sent" : "LoginWidget: register sent");
    // The order and types are the contract with a listener: int kind (0 login, 1 register), then
    // name and password as std::string.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_EP_VarnholtLogin,
                               Options{std::any(kind), std::any(name), std::any(password)});
    PageManager::Instance().Back();
}

void LoginWidget::ReturnBtnClicked() {
    PageManager::Instance().Back();
}

void LoginWidget::OnLoginSucc(const nlohmann::json& data) {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_EP_NormalLoginSucc, Options{std::any(data)});
    PageManager::Instance().Back();
}

// The message is not shown; the wait view is hidden before the page goes back.
void LoginWidget::OnLoginFail(const std::string& /*message*/) {
    HudManager::Instance().HideWaitView();
    PageManager::Instance().Back();
}

// OnLoginSucc already goes back one page, so the main page has to be opened after it.
void LoginWidget::DebugLogin() {
    OnLoginSucc(SampleLoginData());
    PageManager::Instance().GoPage("GameMainPage", std::nullopt);
}

// The text is parsed on each call, and parse throws on malformed JSON, so edits must keep it
// valid. The player_id in the rows repeats the player's id, 39.
nlohmann::json LoginWidget::SampleLoginData() {
    return nlohmann::json::parse(R"({
  "player": {"id": 39, "name": "Player", "lv": 1, "exp": 0, "gold": 1500, "diamond": 0, "ep": 30, "vip": 0},
  "weapons": [
    {"id": 1, "player_id": 39, "weapon_id": 1001, "star": 1, "level": 1, "equiped": 1},
    {"id": 2, "player_id": 39, "weapon_id": 1002, "star": 1, "level": 1, "equiped": 0},
    {"id": 3, "player_id": 39, "weapon_id": 2001, "star": 1, "level": 1, "equiped": 2}
  ],
  "mercenaries": [{"id": 1, "player_id": 39, "mercenary_id": 1, "level": 1}],
  "fragments": [{"id": 1, "player_id": 39, "item_id": 3001, "num": 5}],
  "materials": [{"id": 1, "player_id": 39, "item_id": 4001, "num": 10}],
  "consumables": [{"id": 1, "player_id": 39, "item_id": 5001, "num": 3}],
  "stages": []
})");
}

void LoginWidget::Serialize(engine::Fields& f) {
    f.Ref("_nameInput", _nameInput);
    f.Ref("_pswInput", _pswInput);
    f.Field("loginUrl", loginUrl);
    f.Field("registUrl", registUrl);
}
