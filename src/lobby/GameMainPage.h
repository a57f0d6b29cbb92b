#pragma once
// The main lobby page, from which every feature of the lobby is opened.
#include "ui/navigation/PageBase.h"

// placeholder: the lobby's buttons, panels and what they open come with the lobby shell.
class GameMainPage : public PageBase {};
