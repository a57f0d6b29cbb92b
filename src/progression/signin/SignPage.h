#pragma once
// The monthly sign-in calendar: one gift per day of the month, the accumulated gifts, the normal
// and the paid make-up sign-in, and the details of a day's item and of a gift. It only shows the
// player's "player_signed" row: nothing here claims.
#include <map>
#include <string>
#include <vector>

#include "core/Options.h"
#include "data/records/ProgressRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/signin/SignAwardDetail.h"
#include "progression/signin/SignItemDetail.h"
#include "progression/signin/SignRewardItem0.h"
#include "progression/signin/SignRewardItem1.h"
#include "ui/navigation/PopPageBase.h"

class SignPage : public PopPageBase {
public:
    SignPage();

    // --- showing ---
    // Placed at sibling index 10001, listens to "UI_Daily_sign" and "UI_Total_sign", refreshes.
    void Init(const MaybeOptions& options) override;
    void RefreshUI();
    void OnPageDestroy() override;

    // --- details ---
    // [prop row, anchor transform] shows the item detail there; any other count hides it.
    MaybeOptions OnDailySign(bool, const MaybeOptions& options);
    // [gift row, flag] shows the gift detail; anything else does nothing.
    MaybeOptions OnTotalSign(bool, const MaybeOptions& options);
    // Hides the gift detail and prepares the take request, which nothing sends yet.
    void OnSignAcc();

    // --- buttons ---
    void OnClickSign() {}
    void OnClickDiamondSign() {}
    void OnClose() { Close(); }

    // Stage 11060 won, the first check of the run, and no sign-in yet today.
    static bool CanSign();
    static inline bool isSign = false;  // the check of this run has been made

    void Update() override;
    void Serialize(engine::Fields& fields) override;

    // --- state of one opening ---
    int _lastSignday = 0;   // day of the year of the last sign-in
    int _signTimes = 0;     // sign-ins this month
    int _canSignTimes = 0;  // make-up sign-ins left, 0 to 10
    bool _alreadySign = false;
    int _signDays = 0;  // bit i = accumulated gift i taken
    int _month = 0;     // the calendar's month
    std::vector<Wexlo::SignAward> _signList;
    std::vector<Wexlo::SignAccAward> _signAccList;
    std::vector<engine::Ref<SignRewardItem1>> _dailyRewards;
    std::vector<engine::Ref<SignRewardItem0>> _totalRewards;
    int _currAwardID = 0;
    std::map<std::string, std::string> _accRequest;  // the prepared take request
    bool _shown = false;                             // the per-frame read of the page's state

    // --- template ---
    engine::Ref<engine::SceneObject> _dailySignItem, _totalSignItem;  // cell templates
    engine::Ref<engine::SceneObject> _dailyRoot, _totalRoot;
    engine::Ref<engine::Button> _buttonSign, _buttonDiamondSign;
    engine::Ref<engine::Text> _timesCanDiamondSign, _signTitles, _signCounts;
    engine::Ref<engine::SceneObject> signBlackNormal, signBlackDiamond;
    engine::Ref<SignAwardDetail> _signAwardDetail;
    engine::Ref<SignItemDetail> _itemDetails;

private:
    void Listen(bool on);
    void BuildTotalCells();
    void BuildDailyCells();
    template <class Cell>
    Cell* CellAt(std::vector<engine::Ref<Cell>>& cells, size_t i, const engine::Ref<engine::SceneObject>& tpl,
                 const engine::Ref<engine::SceneObject>& root);
};
