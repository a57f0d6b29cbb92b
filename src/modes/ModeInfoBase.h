#pragma once
// Base of a mission-map panel that browses a numbered list of stages with two arrows: a press steps
// once, a held arrow repeats after a second, faster and faster down to every 0.1 s.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "ui/widgets/WidgetBase.h"

class ModeInfoBase : public WidgetBase {
public:
    // --- stepping (each panel redraws in OnLevelChange) ---
    // Writes the shown number.
    virtual void OnLevelChange();
    // One stage back; at stage 1 the number stays 1 and nothing redraws.
    virtual void LeftArrow();
    // One stage on; at LimitNum the number stays there and nothing redraws.
    virtual void RightArrow();

    // --- press and hold ---
    // Gives the arrows their pointer entries (down starts, up and exit end); nothing when one is missing.
    void Register();
    // One step at once, then the repeat routine in place of a running one.
    void OnLongClickArrow(bool isLeft);
    void OnEndLongClickArrow(const engine::PointerEventData& eventData);
    engine::Routine IE_LongClickArrow(bool isLeft);

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> CurrentLevel;  // shows CurrentLevelNum
    engine::Ref<engine::Text> MaxLevel;      // shows MaxLevelNum
    engine::Ref<engine::Button> LeftArrowBtn;
    engine::Ref<engine::Button> RightArrowBtn;
    int CurrentLevelNum = 0;  // number of the shown stage within the list, from 1
    int MaxLevelNum = 0;      // stages in the list
    int CurrentLevelId = 0;   // stage-level id of the shown stage; moves with CurrentLevelNum
    engine::RoutineHandle mCorLongClickArrow;  // the running repeat, or none
    int LimitNum = 0;                          // the highest number the arrows reach

private:
    void StopLongClick();
};
