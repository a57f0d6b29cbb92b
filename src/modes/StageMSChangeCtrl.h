#pragma once
// One chapter card of the mission map's carousel: locked, not downloaded, downloading or open; it
// starts and follows the chapter's download and carries the card's entries (blacklist, target
// range, contracts, holiday event, time-limited offer). Shown, it makes its chapter current.
#include <optional>
#include <string>
#include <vector>

#include "core/Options.h"
#include "data/PlayerModuleStatus.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Label.h"

class StageMSChangeCtrl : public engine::Behaviour {
public:
    static inline const std::string RefashUIEvent = "StageMSChangeCtrl_RefashUI";
    static constexpr int HolidayLevelsRecord = 100005;  // NationalDayLevel

    // --- set-up ---
    // Icon i takes the position and size of layout rectangle i.
    void InitIconTrans(const std::vector<engine::Ref<engine::RectTransform>>& layout);
    // The page's entry: stage art, target-range entry and the caption beyond the last chapter.
    void Enter();
    void RefashUI();

    // --- buttons ---
    void DownLadOnClick();
    void FlashGiftBag();
    void Clicklibao();
    void GotoActivityPage();
    void Close();

    // --- delayed steps after the card shows ---
    // The blacklist shortcut: strong enough for the chapter's next target, downloaded and open.
    void EnterBlickListMode();
    void ShowMultipleModeOrUltimateRewardMode();

    // --- engine callbacks ---
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    int chaper = 0;  // 1 ... 9
    engine::Ref<engine::SceneObject> UnLock;  // lock cover
    engine::Ref<engine::Button> DownLoad;
    engine::Ref<engine::Image> StageBg, bg;
    engine::Ref<engine::Image> Unlockimage;
    std::vector<std::string> Unlocksp;  // sprites of a locked chapter, chosen by name
    engine::Ref<engine::Text> ChpterLock;  // caption beyond the last chapter
    engine::Ref<Label> TopText, RightText;
    engine::Ref<engine::SceneObject> RightComingSoon, ComingSoon;
    engine::Ref<engine::SceneObject> DownText, DownLoding;
    engine::Ref<engine::Slider> DownLodingSlider;
    engine::Ref<engine::Text> CurrentDownLodingNum;
    engine::Ref<engine::SceneObject> NetworkAnomaly;
    engine::Ref<engine::Text> ChapterSize;
    engine::Ref<engine::SceneObject> DaliyTaskObj, BlackListObj, ContractMode;
    engine::Ref<engine::SceneObject> ActivityLevel;
    engine::Ref<engine::Text> ActivityLevelNum;
    engine::Ref<engine::SceneObject> FlashGiftBagObj;
    engine::Ref<engine::Text> FlashGiftBagTiem;
    std::vector<engine::Ref<engine::RectTransform>> iconstrans;
    engine::Ref<engine::SceneObject> jiaoxue;  // the map's new-chapter hint
    std::optional<PlayerModuleStatus> pms;     // holiday levels, taken when the card is created

private:
    // --- download listeners ---
    void OnLoading(const std::string& asset);
    void OnLoadComplete(const std::string& asset);
    void OnNetworkPoor(const std::string& asset);
    void OnNetworkNormal(const std::string& asset);
    void ShowProgress(float progress);
    void RegisterDownloads(bool on);

    // --- refreshes ---
    void RefreshContractEntry();
    void RefreshTargetRangeEntry();
    void Captions();
    void ArtSetUp();
    void SetOfferTime(int seconds);

    MaybeOptions OnRefashUI(bool, const MaybeOptions&);
    MaybeOptions OnOfferTime(bool, const MaybeOptions&);
    MaybeOptions OnContractEntry(bool, const MaybeOptions&);
    void Listen(bool on);

    bool blackListHidden_ = false;  // chapter 2's blacklist entry went once 100203 was missing
};
