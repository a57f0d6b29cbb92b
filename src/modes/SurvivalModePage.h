#pragma once
// The mission map: the lobby page every battle starts from. It keeps the player's stage choice,
// shows one of the mode panels at a time (the others parked off to the side), the rewarded-video
// button and the new-chapter hint.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Options.h"
#include "data/records/StageRecords.h"
#include "data/records/StageSelect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/BlacklistModel.h"
#include "modes/DaliyTaskLevelInfo.h"
#include "modes/DoubleLevelInfo.h"
#include "modes/LevelInfoWidget.h"
#include "modes/RewardModel.h"
#include "modes/UltimateRewardInfo.h"
#include "modes/RewardModLevelInfo.h"
#include "modes/StageAniCtrl.h"
#include "modes/StageMSChangeCtrl.h"
#include "ui/navigation/PageBase.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class SurvivalModePage : public PageBase {
public:
    static constexpr float ParkedX = 1260;  // local x of a hidden panel
    static constexpr int VideoPlacement = 7;

    // --- life cycle ---
    // Options: none, or one StageSelect to show.
    void Init(const MaybeOptions& options) override;
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShowAnimEnd() override;
    // Saves the stage choice on the way out.
    void TweenExit() override;

    // --- panels (one shown at a time) ---
    void ClickThread(bool IsNeedAni);
    void ClickRewardModel();
    void ClickDoubleKillModel();
    void ClickBlackListModel();
    void ClickDaliyTaskModel();
    void ClickUltimateRewardModel();
    void ClickRewardMod();

    // --- buttons ---
    void PlayVideo();
    void RefreshVideo();
    void GoDaily();
    void OnEnterPropPage();
    void OnEnterWeaponPage();
    void EnterWeaponPartPage();
    void CloseJiaoxue();

    void Serialize(engine::Fields& fields) override;

    StageSelect _stageSelected = StageSelect::Default();
    const Wexlo::StageLevel* _stageLevel = nullptr;  // the stage _stageSelected names, or none
    bool IsNeedRefashStageselect = true;             // the next entry reloads the saved choice
    engine::Ref<engine::SceneObject> jiaoxue;        // the new-chapter hint
    engine::Ref<Label> jiaoxueText;
    std::vector<engine::Ref<StageMSChangeCtrl>> SMSC;  // cards the layout lists (the carousel's own join them)
    engine::Ref<StageAniCtrl> Sac;                     // the chapter carousel
    engine::Ref<LevelInfoWidget> infowidget;  // main mission
    engine::Ref<RewardModel> Rm;                       // raid
    engine::Ref<DoubleLevelInfo> DoubleKillInfo;       // multi-kill
    engine::Ref<BlacklistModel> blacklistmodel;
    engine::Ref<DaliyTaskLevelInfo> taskLevelInfo;     // target range
    engine::Ref<UltimateRewardInfo> ultimateRewardInfo;  // final mode
    engine::Ref<RewardModLevelInfo> rewardModLevelInfo;  // contracts
    engine::Ref<engine::SceneObject> ModelPos;  // its local x is where a shown panel rests
    float StageMoveSpeed = 0.5f;                // seconds a panel slides
    engine::Ref<engine::Button> Video;
    bool isVideoButton = true;
    std::string blackorwhite;  // grey material of the inactive video button
    engine::Ref<engine::Image> VideoIcon;
    std::string coin, jewel;  // sprites of the video reward's currency
    engine::Ref<engine::Text> GoldNum;
    engine::Ref<engine::SceneObject> leftBtn, levelInfo;  // for the notch adjuster

private:
    enum class Arrival { Park, Place, Slide };
    using Handler = MaybeOptions (SurvivalModePage::*)(bool, const MaybeOptions&);
    // The bus events the page hears while shown, with their handlers.
    static const std::vector<std::pair<const std::string*, Handler>>& PageEvents();
    void Prepare();
    void NewChapterHint();
    void RatingPopUp();
    // The raid-reward guide when the primary weapon falls short, else the blacklist guide.
    void SideGuides();
    // The layout's cards and the carousel's, each once.
    std::vector<StageMSChangeCtrl*> CardsToEnter() const;
    // Hides and parks every panel but `shown`, which comes in as `how` says.
    void ShowPanel(engine::SceneObject* shown, Arrival how);
    std::vector<engine::SceneObject*> Panels() const;
    float RestX() const;
    void SetVideoLook(bool active);
    MaybeOptions OnClickThread(bool, const MaybeOptions&);
    MaybeOptions OnClickRewardModel(bool, const MaybeOptions&);
    MaybeOptions OnClickDoubleKill(bool, const MaybeOptions&);
    MaybeOptions OnClickBlackList(bool, const MaybeOptions&);
    MaybeOptions OnClickDaliyTask(bool, const MaybeOptions&);
    MaybeOptions OnClickUltimateReward(bool, const MaybeOptions&);
    MaybeOptions OnClickRewardMod(bool, const MaybeOptions&);
    MaybeOptions OnRewardVideoRefresh(bool, const MaybeOptions&);
    // The carousel's swipe, off while a tutorial points at the map.
    MaybeOptions OnOpenOrCloseEnable(bool, const MaybeOptions&);
};
