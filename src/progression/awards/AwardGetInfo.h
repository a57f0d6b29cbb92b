#pragma once
// The award-got pop-up "ActivityAwardShowPage": the six awards of a sign-in day, a button that takes
// clicks one second of game time after the pop-up is made, and the close that also closes the
// sign-in pop-up under it.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "core/Options.h"
#include "data/records/ProgressRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "progression/awards/AllGameAwardItemWidgets.h"
#include "ui/navigation/PopPageBase.h"

class AwardGetInfo : public PopPageBase {
public:
    static constexpr int kSlots = 6;

    // options[0]: a Wexlo::NewbieSignAward (by value, or a pointer to one).
    void Init(const MaybeOptions& options) override;
    // The chapter-scaled count for gold, the raw count otherwise.
    static int GetAwardNum(int id, int rawNum);
    void RefreshUI();

    // --- buttons ---
    void OnClickCancel();
    void OnClickClose7();
    void OnClickCloseA7();

    // --- engine callbacks ---
    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<AllGameAwardItemWidgets>> alaiw;  // at most six slots
    engine::Ref<engine::SceneObject> sign7Page, nationalDaySignPage;
    Wexlo::NewbieSignAward _nsa;
    std::map<std::string, std::any> PropsShow, AwardItem;  // not used
    std::vector<int> AwardList;                            // id, variant id, count per award
    engine::Ref<engine::Button> Image_bla;
    float time = 1.0f;  // seconds of game time before Image_bla takes clicks
};
