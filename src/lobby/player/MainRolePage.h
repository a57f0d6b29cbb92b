#pragma once
// The role page the daily tasks' go-to action opens: its widgets do the work.
#include "ui/navigation/PageBase.h"

class MainRolePage : public PageBase {};
