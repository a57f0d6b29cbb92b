#pragma once
// The tab bar's click callback (tab index, its button): given in code or bound in the template.
#include "ui/widgets/ActionUtil.h"

namespace engine {
class Button;
}

class TapBarAction : public ActionUtil<int, engine::Button*> {};
