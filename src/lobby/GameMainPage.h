#pragma once
// The main lobby page: the attack button into the weapon hub, the other lobby screens, the sign-in
// state and record 100, the marks, and the once-per-device reset of the first-purchase records.
#include <ctime>
#include <string>

#include "core/Options.h"
#include "data/records/StageSelect.h"
#include "lobby/ScrBarCtrl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PageBase.h"

class GameMainPage : public PageBase {
public:
    static constexpr int SignRecord = 100;

    void Start() override;
    void Init(const MaybeOptions& options) override;
    void Serialize(engine::Fields& fields) override;

    void RefreshUI();
    // A daily task waits for its reward.
    bool RefreshTaskRed() const;
    void DailTaskRedCtrl();
    void PopQiandao();
    // Saves record 100: the date of the last seven-day sign-in and the days signed.
    static void Write(const std::tm& date, int dayCount);
    bool ShowLibaobtn(int /*id*/) const { return false; }

    // --- buttons ---
    void AttackBtnClicked();
    void PageBtnClicked(int index);
    void ShopCoinPage();
    void ShopJewelPage();
    void Setting();
    void PopMissionPage();
    void PopSign7PopPage();
    void Sign7Preview();
    void OnEnterWeaponInfoPage();
    void OnEnterDisCountInfoPage();
    void poplibao(int id);
    // The free-diamond debug grant; bound to no control unless the "debug_grants" setting is on.
    void addDiamond();
    void StarBoxBtnClicked() {}

    // --- achievements: the list of rows in progress or claimable ---
    // Only when a row is claimable.
    void PopAchievePopPage() { OpenAchievements(true); }
    void TempAchieveBtnClick() { OpenAchievements(false); }

    // --- the rewarded video of the offer corner (placement 6) ---
    void PlayVideo();
    // "UI_Time_Show" [id, seconds left, countdown]: the video's cool-down label (countdown 906).
    MaybeOptions MainADTimeRefresh(bool hasCallback, const MaybeOptions& options);
    // "UI_Time_Complete_Remove": a countdown ended.
    MaybeOptions MainADTimeRefreshComplete(bool hasCallback, const MaybeOptions& options);
    MaybeOptions OnRefreshUI(bool hasCallback, const MaybeOptions& options);
    void OnPageDestroy() override;

    engine::Ref<ScrBarCtrl> Sbc;
    engine::Ref<engine::SceneObject> _RedIcon;
    engine::Ref<engine::Image> DailyTaskRed;
    engine::Ref<engine::SceneObject> Libaobtn;
    engine::Ref<engine::SceneObject> TimeLibao;
    engine::Ref<engine::SceneObject> Qiandaobtn;
    engine::Ref<engine::SceneObject> Hint;
    engine::Ref<engine::SceneObject> Xueshader;
    engine::Ref<engine::SceneObject> pos;
    engine::Ref<engine::SceneObject> pos1;
    engine::Ref<engine::SceneObject> button;    // the video button
    std::string material;                       // grey material of an unavailable video button
    engine::Ref<engine::SceneObject> VideoImeg;  // shown while a video can be played
    engine::Ref<engine::Image> _dimIcon;
    engine::Ref<engine::Text> _Value;
    std::string dim, coin;  // sprite paths of the diamond and coin icons
    engine::Ref<engine::Text> _VideoTime;
    bool IsPopLoign = true;  // the next Init is the first of this page object
    bool IsQianDao = false;  // today's daily sign is still open
    StageSelect _stageSelected = StageSelect::Default();

private:
    void MoveMarker(const engine::Ref<engine::SceneObject>& to);
    void ResetFirstPurchasesOnce();
    void OpenAchievements(bool onlyWithReward);
    void RefreshVideo();
    void SetVideoLook(bool available);
    void Listen(bool on);

    bool listening_ = false;
};
