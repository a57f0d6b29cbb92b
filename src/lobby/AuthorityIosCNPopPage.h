#pragma once
// The consent pop-up opened on a first start when the host asks for consent; accepting also marks
// the first entry as done on this device.
#include "lobby/AuthorityPopPage.h"

class AuthorityIosCNPopPage : public AuthorityPopPage {
public:
    AuthorityIosCNPopPage() { _marksFirstLogin = true; }
};
