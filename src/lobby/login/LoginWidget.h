#pragma once
// The account form of a server sign-in (user name and password). Nothing in the game opens it and
// nothing listens to what it sends; it keeps the last user name on the device and never the password.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"

class LoginWidget : public engine::Behaviour {
public:
    LoginWidget();

    // --- the form's buttons ---
    // Sends "UI_EP_VarnholtLogin" [0, name, password] and goes back, unless either field is blank.
    void LoginBtnClicked();
    // The same with [1, name, password].
    void RegistBtnClicked();
    void ReturnBtnClicked();

    // --- the sign-in's outcome ---
    // Sends "UI_EP_NormalLoginSucc" [data] and goes back.
    void OnLoginSucc(const nlohmann::json& data);
    void OnLoginFail(const std::string& message);
    // Signs in with the built-in sample reply and opens the main page; bound only under the
    // "debug_grants" setting.
    void DebugLogin();

    // The "data" part of the built-in sample reply.
    static nlohmann::json SampleLoginData();

    void Start() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::InputField> _nameInput;
    engine::Ref<engine::InputField> _pswInput;
    std::string loginUrl = "/user/login";  // server paths; no request uses them
    std::string registUrl = "/user/register";

private:
    // Sends the form with the kind of request when both fields hold something.
    void Submit(int kind);
};
