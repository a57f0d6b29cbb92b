#pragma once
// The newcomer's seven-day sign-in pop-up "Sign7PopPage": a week of day cells from the
// "NewbieSignAward" rows of the open daily-sign group, and one claim per calendar day, kept in
// module status 100 by the daily-sign activity.
#include <vector>

#include "core/Options.h"
#include "data/PlayerModuleStatus.h"
#include "data/records/ProgressRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/signin/Sign7ItemWidget.h"
#include "ui/navigation/PopPageBase.h"

class Sign7PopPage : public PopPageBase {
public:
    void Init(const MaybeOptions& options) override;
    void RefreshUI();

    // --- buttons ---
    void OnClickOk();
    void OnClickClose();
    void GoShop();
    // Once: the weapon gift page and the award view may both ask it to close.
    void Close() override;

    // "Sign7PopPage_ClosePage": runs OnClickClose.
    MaybeOptions ClosePage(bool hasCallback, const MaybeOptions& options);
    engine::Routine HideMask(engine::Ref<engine::Image> mask);
    // Saves today with one more claim through the daily-sign activity.
    void TimeToJson();

    // --- engine callbacks ---
    void Awake() override;
    void OnEnable() override;
    void Serialize(engine::Fields& fields) override;
    void OnPageDestroy() override;

    std::vector<engine::Ref<Sign7ItemWidget>> _sign7items;  // the seven day cells
    std::vector<engine::Ref<engine::Text>> Daytext;         // the seven day labels
    engine::Ref<engine::SceneObject> FK;                    // the claim control
    PMS_DailySignInfo PMS;                                  // the state read when opened
    bool IsQianDao = false;                                 // a claim is possible today
    bool IsPopLibao = false;                                // opened with options
    std::vector<Wexlo::NewbieSignAward> list;               // the rows of the open group's week
    Wexlo::NewbieSignAward _award;                          // the row of the day to claim
    bool _hasAward = false;                                 // _award is a row of the shown week
    bool _hasState = false;                                 // the daily-sign state could be read
    engine::Ref<engine::SceneObject> _btnClose, blackorwhite, content;

private:
    void AwardShow();
    void InitCells();
    void Listen(bool on);

    bool listening_ = false;
    bool closed_ = false;
};
