#pragma once
// A co-op page nothing opens: page index buttons (the index starts at 1 and has no bounds) and
// the room page.
#include "ui/navigation/PageBase.h"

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
