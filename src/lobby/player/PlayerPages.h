#pragma once
// The player and team pages whose templates exist but which hold little behaviour of their own.
// "MainRolePage" is opened by the daily tasks' go-to action; nothing opens the others.
#include <string>

#include "core/Options.h"
#include "ui/navigation/PageBase.h"

// The role page: its widgets do the work.
class MainRolePage : public PageBase {};

// Buttons to the test scene "CSTest2" and back.
class PlayerInfoPage : public PageBase {
public:
    static inline const std::string kScene = "CSTest2";

    PlayerInfoPage();
    // Also hooks the helmet slot's button ("UpdateBtnsBg/Helmet/Button") to the scene change.
    void OnEnter(const MaybeOptions& options) override;
    void EnterBtnClicked();
    void BackBtnClicked();
};

// Page index buttons; the index starts at 1 and has no bounds.
class CooperationModePage : public PageBase {
public:
    CooperationModePage();
    // Each sends "UI_BossLevel_Change" with [the new index], then moves to it.
    void OnLeftbtn();
    void OnRight();
    // Opens "HousePage".
    void CreateHouseBtn();

    int index = 1;
};

// The team page: its child "btn_player" goes back.
class TeamPage : public PageBase {
public:
    void OnEnter(const MaybeOptions& options) override;
};

class TeamAddPage : public PageBase {};
