/*
 * Steps a stage number and its id together, by arrow press or hold. Register ties pointer-down to
 * OnLongClickArrow, which steps once and starts the repeat routine; pointer-up and pointer-exit
 * stop it through the shared handle. Each step ends in the virtual OnLevelChange. The number, the
 * id and LimitNum have to be set before the arrows are used, since stepping relies on them as they
 * stand.
 */
#include "modes/ModeInfoBase.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventTrigger.h"

void ModeInfoBase::OnLevelChange() {
    if (CurrentLevel) CurrentLevel->setText(std::to_string(CurrentLevelNum));
}

void ModeInfoBase::LeftArrow() {
    if (CurrentLevelNum > 1) {
        --CurrentLevelNum;
        // The id moves with the number, 5/105 to 4/104, so ids in the list must be consecutive.
        --CurrentLevelId;
        OnLevelChange();
    } else {
        CurrentLevelNum = 1;
    }
}

void ModeInfoBase::RightArrow() {
    if (CurrentLevelNum < LimitNum) {
        ++CurrentLevelNum;
        ++CurrentLevelId;
        OnLevelChange();
    } else {
        CurrentLevelNum = LimitNum;
    }
}

void ModeInfoBase::Register() {
    if (!LeftArrowBtn || !RightArrowBtn) return;
    auto wire = [this](engine::Button& button, bool isLeft) {
        engine::SceneObject* object = button.gameObject();
        auto* trigger = object->GetComponent<engine::EventTrigger>();
        if (!trigger) trigger = object->AddComponent<engine::EventTrigger>();
        // Entries are added to whatever the trigger holds, so a second Register call would make
        // one press step twice.
        trigger->AddEntry(engine::EventTriggerType::PointerDown,
                          [this, isLeft](engine::PointerEventData) { OnLongClickArrow(isLeft); });
        trigger->AddEntry(engine::EventTriggerType::PointerUp,
                          [this](engine::PointerEventData d) { OnEndLongClickArrow(d); });
        trigger->AddEntry(engine::EventTriggerType::PointerExit,
                          [this](engine::PointerEventData d) { OnEndLongClickArrow(d); });
    };
    wire(*LeftArrowBtn, true);
    wire(*RightArrowBtn, false);
}

void ModeInfoBase::OnLongClickArrow(bool isLeft) {
    if (isLeft)
        LeftArrow();
    else
        RightArrow();
    // A running repeat is stopped before its handle is overwritten, as it could not be stopped
    // afterwards.
    StopLongClick();
    mCorLongClickArrow = StartCoroutine(IE_LongClickArrow(isLeft));
}

void ModeInfoBase::OnEndLongClickArrow(const engine::PointerEventData&) {
    StopLongClick();
}

void ModeInfoBase::StopLongClick() {
    if (mCorLongClickArrow) StopCoroutine(mCorLongClickArrow);
    mCorLongClickArrow = engine::RoutineHandle();
}

engine::Routine ModeInfoBase::IE_LongClickArrow(bool isLeft) {
    co_await engine::WaitSeconds(1.0);
    float interval = 0.3f;
    const float minInterval = 0.1f;
    while (true) {
        // Checked before each step, so the routine ends at either bound instead of idling there
        // until release.
        if (isLeft ? CurrentLevelNum < 2 : CurrentLevelNum >= LimitNum) co_return;
        if (isLeft)
            LeftArrow();
        else
            RightArrow();
        // Shortened before the wait: repeats follow after 0.2 s, then every 0.1 s. The max below
        // catches a rounding remainder just above 0.1, which would otherwise shrink to about 0.
        if (interval > minInterval) interval -= 0.1f;
        interval = std::max(interval, minInterval);
        co_await engine::WaitSeconds(interval);
    }
}

void ModeInfoBase::Serialize(engine::Fields& fields) {
    fields.Ref("CurrentLevel", CurrentLevel);
    fields.Ref("MaxLevel", MaxLevel);
    fields.Ref("LeftArrowBtn", LeftArrowBtn);
    fields.Ref("RightArrowBtn", RightArrowBtn);
}
