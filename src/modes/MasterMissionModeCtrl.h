#pragma once
// The main-mission tab of the mission map, with the current chapter's progress bar.
#include "engine/ui/Slider.h"
#include "modes/ModeTab.h"

class MasterMissionModeCtrl : public ModeTab {
public:
    // The button: the stage progress's main-mission event (closes the others, opens this one).
    void ClickThread();
    // Won stages over the chapter's ordinary stages; a chapter without any leaves the bar alone.
    void RefreshProgress();

    // Listens from creation to destruction.
    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Slider> Progress;  // chapter progress, 0-1

private:
    MaybeOptions OnOpen(bool, const MaybeOptions&);
    MaybeOptions OnRefreshProgress(bool, const MaybeOptions&);
    void Listen(bool on);
};
