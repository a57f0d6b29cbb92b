#pragma once
// The consent pop-up in front of the entry page: accepting opens the entry page and starts the
// game 1.5 s later; closing it (or the back key) quits.
#include "ui/navigation/PopPageBase.h"

class AuthorityPopPage : public PopPageBase {
public:
    AuthorityPopPage();
    void Update() override;

    // The accept button.
    void Enter();
    // Called by name 1.5 s after Enter: sends "UI_EnterPage_EnterGame" and closes the pop-up.
    void EnterGame();
    // Quits the application.
    void Close() override;

protected:
    bool _marksFirstLogin = false;  // Enter sets "FirstLogin"
};
