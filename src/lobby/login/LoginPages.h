#pragma once
// The full pages of the server sign-in that the game never opens: the sign-in's loading page, the
// page carrying the account form and the old main page. They do what any page does and no more.
#include "ui/navigation/PageBase.h"

class LoginLoadingPage : public PageBase {};

class LoginPage : public PageBase {};

class mianpage : public PageBase {};
