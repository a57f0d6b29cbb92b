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
#include "modes/LevelInfoWidget.h"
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
    engine::Ref<LevelInfoWidget> infowidget;  // main mission
    // placeholder: the side-mode panels (raid, multi-kill, blacklist, target range, final mode,
    // contracts) come with the side modes; the page parks and shows whatever the layout gives.
    engine::Ref<WidgetBase> Rm, DoubleKillInfo, blacklistmodel, taskLevelInfo, ultimateRewardInfo,
        rewardModLevelInfo;
    engine::Ref<engine::SceneObject> ModelPos;  // its local x is where a shown panel rests
    float StageMoveSpeed = 0.5f;                // seconds a panel slides
    engine::Ref<engine::Button> Video;
    bool isVideoButton = true;
    std::string blackorwhite;  // grey material of the inactive video button
    engine::Ref<engine::Image> VideoIcon;
    std::string coin, jewel;  // sprites of the video reward's currency
    engine::Ref<engine::Text> GoldNum;
    engine::Ref<engine::SceneObject> leftBtn, levelInfo;  // for the notch adjuster
    // placeholder: the chapter carousel's swipe switch; the carousel itself comes with the map's
    // chapters. Off while a tutorial panel points at the map.
    bool chapterSwipeEnabled = true;

private:
    enum class Arrival { Park, Place, Slide };
    using Handler = MaybeOptions (SurvivalModePage::*)(bool, const MaybeOptions&);
    // The bus events the page hears while shown, with their handlers.
    static const std::vector<std::pair<const std::string*, Handler>>& PageEvents();
    void Prepare();
    void NewChapterHint();
    void RatingPopUp();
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
    MaybeOptions OnOpenOrCloseEnable(bool, const MaybeOptions&);
    // After the chapters are laid out: the tutorial phases of the map get their manager.
    void CreateMapTutorial();
};
