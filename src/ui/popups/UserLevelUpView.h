#pragma once
// The pop-up that celebrates a new player level at the end of a battle: the new level, the level
// below it and the new level's diamonds, which a rewarded video (placement 17) grants once more.
// The battle's result screens open it through HudManager::PopUserLevelUpView; it tells them with
// "UserLevelUpView_Disable" when it goes.
#include <functional>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"

class AchievementsPopPage;

class UserLevelUpView : public PopPageBase {
public:
    static constexpr int VideoAfterStage = 100104;  // the video is offered once this stage is won

    UserLevelUpView();

    // --- opening ---
    // [from level (int), to level (int), no-close flag (bool)].
    void Init(const MaybeOptions& options) override;
    void SetClickCallback(std::function<void()> callback) { _clickCallback = std::move(callback); }

    // --- buttons ---
    // Runs the click callback; then the view goes unless _unNeedClose.
    void OnClicked();
    // The continue buttons: the win page's name again, and the view goes. The click callback stays
    // unrun.
    void OnClickClose();
    // The back key takes the continue buttons' way.
    void Close() override;
    // Doubles the reward with a video, or explains why there is none.
    void UpLevelAD();
    void PlayAudio();

    // --- events, while shown ---
    MaybeOptions OnCloseEvent(bool hasCallback, const MaybeOptions& options);
    // [E_AdState]: PlayNoAd locks the video button for good.
    MaybeOptions OnRewardVideoRefresh(bool hasCallback, const MaybeOptions& options);

    // The diamonds of a level (`reward` of its ActorUpgrade row; 0 without one).
    static int RewardOf(int level);

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    int _lvFrom = 0, _lvTo = 0;
    bool _unNeedClose = false;  // OnClicked leaves the view open
    std::function<void()> _clickCallback;
    engine::Ref<Label> lvTo, lvToup;  // the new level and the one below it
    engine::Ref<engine::Text> dimoReward;
    engine::Ref<engine::Button> btn;       // continue of the video layout
    engine::Ref<engine::Button> changBtn;  // continue of the plain layout
    engine::Ref<engine::Button> ADbtN;     // doubles the reward with a video
    engine::Ref<AchievementsPopPage> achievementsPopPage;  // shows the doubled diamonds

private:
    void SetButtonsInteractable(bool on);
    // The buttons wake when the entry tween of `shown` ends (at once when it has none).
    void UnlockAfterEntry(const engine::Ref<engine::Button>& shown);
    void ShowPlainLayout();

    bool noAd_ = false;  // a video reported no advert: the video button stays locked
};
