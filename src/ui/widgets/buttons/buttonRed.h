#pragma once
// The red mark on a button: a widget with nothing of its own, found by type on the templates.
#include "ui/widgets/WidgetBase.h"

class buttonRed : public WidgetBase {};
