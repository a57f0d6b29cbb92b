#pragma once
// The team pages: the one `Copper` opens, whose child "btn_player" goes back, and the team-add
// page nothing opens.
#include "core/Options.h"
#include "ui/navigation/PageBase.h"

class TeamPage : public PageBase {
public:
    void OnEnter(const MaybeOptions& options) override;
};

class TeamAddPage : public PageBase {};
