#pragma once
// The holiday seven-day sign-in: one award a day, in order, from the "NationalAward" rows of the
// open holiday group. The state is the holiday sign-in activity's record; the pop-up works on its
// own copy made when it opens.
#include <functional>
#include <optional>
#include <vector>

#include "core/Options.h"
#include "data/PlayerModuleStatus.h"
#include "data/records/ProgressRecords.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/signin/Sign7ItemWidget.h"
#include "ui/navigation/PopPageBase.h"

class NationalDaySign7PopPage : public PopPageBase {
public:
    NationalDaySign7PopPage();

    // --- showing ---
    // Options are ignored: the copy of the record, the open group's rows, the day widgets.
    void Init(const MaybeOptions& options) override;
    void RefreshUI();
    // The widgets again, the claimed day's money to the analytics and its award pop-up.
    void AwardShow();
    // Writes today and the copy's days + 1 through the sign-in activity.
    void TimeToJson();

    // --- buttons ---
    // Flashes the lobby's mask, then claims today's award when one is due.
    void OnClickOk();
    void OnClickClose() { Close(); }
    void GoShop();

    // After 0.3 s of real time the mask is opaque black and hidden again.
    static engine::Routine HideMask(engine::Ref<engine::Image> mask);
    // Writes a module-status record; callback(true) on success, callback(false) on failure.
    static void UpdateSaveData(const PlayerModuleStatus& record, const std::function<void(bool)>& callback);

    // --- engine callbacks ---
    void OnEnable() override;
    void OnPageDestroy() override;
    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<Sign7ItemWidget>> _sign7items;  // the seven days
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::SceneObject> blackorwhite;
    engine::Ref<engine::SceneObject> FK;  // the claim highlight, shown while a claim is due
    engine::Ref<engine::SceneObject> content;
    std::vector<engine::Ref<engine::Text>> Daytext;
    const Wexlo::NewbieSignAward* _award = nullptr;  // the row a claim asks for
    bool IsQianDao = false;                          // a claim is due today
    engine::DateTime time;                           // when the last claim was written
    std::vector<const Wexlo::NewbieSignAward*> list;  // the open group's rows, in table order
    std::optional<PMS_ActivitySignInfo> PMS;          // the copy made at opening

private:
    MaybeOptions ClosePage(bool, const MaybeOptions&);
    void ShowRows();
    bool _listening = false;
};
