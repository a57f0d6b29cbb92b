#pragma once
// The blacklist tab of the mission map, with one mark per beaten blacklist target of the chapter.
#include <vector>

#include "modes/ModeTab.h"

class BlackListModeCtrl : public ModeTab {
public:
    void ClickBlackList();
    void BlackListModeClose() { FallBack(); }
    // The chapter card's shortcut chose the blacklist: only the highlight.
    void BlackListModeEnter() { ShowChosen(); }
    // Shows the first N marks, N the beaten targets of the current chapter.
    void RefreshProgress();
    bool IsVisible() const override;

    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<engine::SceneObject>> BlickListLevelNum;  // one mark per target

private:
    MaybeOptions OnRefreshProgress(bool, const MaybeOptions&);
    MaybeOptions OnCtrlEnter(bool, const MaybeOptions&);
    void Listen(bool on);
};
