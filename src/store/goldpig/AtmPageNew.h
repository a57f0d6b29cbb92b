#pragma once
// The gold pig's pop-up "GoldPigPopPage": one pig state with its texts, fill bar, countdown and buy
// button, and the payout show after a completed purchase. Opened with [E_AtmState]; None stands for
// the pig's own state. In the win page it only hides on closing.
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/ATMManager.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"

class AtmPageNew : public PopPageBase {
public:
    AtmPageNew();

    // --- opening and drawing ---
    void Init(const MaybeOptions& options) override;
    void RefashUI();

    // --- buttons (the template binds buy and quit; OK and cancel run Close) ---
    // Buys the pig; the payout show runs once the purchase is completed and paid.
    void Buy();
    // Gives the pig up, then closes.
    void OnQuitClick();
    // Hides inside the win page, else closes; an unbought last-chance pig is given up.
    void Close() override;
    void PageClose() { Close(); }

    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    MaybeOptions OnCountDownUpdate(bool hasCallBack, const MaybeOptions& options);

    E_AtmState mShowState = E_AtmState::None;
    bool mIsNeedResetWhenClose = true;  // cleared by buying
    int ShowGem = 0;                    // diamonds being paid out, for the award pop-up
    float WaitTime = -0.2f;             // seconds added to the show's first wait
    float PopPageWaiteTime = -0.2f;     // seconds added to each effect's wait

    std::string LevelPigS1, LevelPigS2, LevelPigS3, LevelPigS4, LevelPigS5;  // sprite paths
    engine::Ref<engine::Image> GOPig1;
    engine::Ref<engine::Image> GOPig2;
    engine::Ref<engine::Text> _Money;  // price text of the pig's product
    engine::Ref<engine::Text> mTextAmount;
    engine::Ref<engine::Text> mTextPercent;
    engine::Ref<engine::Image> mBarPercent;  // fill = the pig's fill ratio
    engine::Ref<engine::SceneObject> mImgBgEmpty;
    engine::Ref<engine::SceneObject> mImgBgHave;
    engine::Ref<Label> mTextTipTitle;
    engine::Ref<Label> mTextTip;
    engine::Ref<Label> mTextHit;  // shown and hidden with its parent row
    engine::Ref<engine::Button> mBtnOk;
    engine::Ref<engine::Button> mBtnCancle;
    engine::Ref<engine::Button> mBtnBuy;
    engine::Ref<engine::Button> mBtnQuit;
    engine::Ref<engine::SceneObject> mGbPigEmpty;
    engine::Ref<engine::SceneObject> mGbPigHave;
    engine::Ref<engine::SceneObject> mGbPigFull;
    engine::Ref<engine::SceneObject> mGbPigFullBgLight;
    engine::Ref<engine::Text> mTextCountDown;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::SceneObject>> _gameEffect;  // hidden when the show starts
    std::vector<engine::Ref<engine::SceneObject>> _Effect;      // their particles play in turn

private:
    // The payout show, then the award pop-up and the close.
    void OnPaid(int paid);
    void ShowRow(bool tip, bool hint, bool ok, bool cancel, bool buy, bool quit);
    void ListenCountDown(bool on);
    bool listening_ = false;  // registered for the countdown
};
