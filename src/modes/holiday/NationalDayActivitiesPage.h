#pragma once
// The holiday event page: the battle tab with the zombie and the dark-age battles (three plays a
// day each), the holiday gift bags and the lucky turntable, and the seven-day sign-in icons.
#include <memory>
#include <string>
#include <vector>

#include "core/Options.h"
#include "data/PlayerModuleStatus.h"
#include "data/records/StageRecords.h"
#include "data/records/StoreRecords.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "resources/MultiDownloader.h"
#include "ui/navigation/PageBase.h"

namespace Activity {
class ActivityBattle;
}

class NationalDayActivitiesPage : public PageBase {
public:
    NationalDayActivitiesPage();

    // --- showing ---
    // The options are ignored: tabs by their activities, the battle tab selected.
    void Init(const MaybeOptions& options) override;
    void OnShowAnimEnd() override;

    // --- the two battle modes ---
    void ZombiModeEnter();
    void DarkAgeModeEnter();
    void ZombiModeClose();
    void DarkAgeModeClose();
    void RefreshLevelInfo();

    // --- tabs ---
    void LevelBtnClick();
    void StoreBtnClick();
    void ZhuanPanBtnClick();

    // --- the start (no energy; ignored while a start is under way) ---
    void AttackBtnClicked();
    void EnterBattle();

    // --- sign-in ---
    void ClickSign();
    void RefreshSignState();
    // Opens the sign-in pop-up when the last sign-in lies before today and days are left.
    void CheckIsPopSignPage();

    // --- content downloads: the mode's chapter first, then its weapon ---
    void CheckDownload();
    void DownLadOnClick();
    void DownLoadWeapon(int weaponId);
    void DownloadChapterEvent();
    void Downloading(const std::string& asset);
    void DownLoadFaill(const std::string& asset);
    void DownLoadNormal(const std::string& asset);
    void DownloadEnd(const std::string&) {}
    void OnClickDownloadEnd() {}
    void OnWeaponDownloadEnd(const std::string&) {}

    // --- engine callbacks ---
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    // --- battle tab ---
    engine::Ref<engine::SceneObject> LevelScroll;
    engine::Ref<engine::Text> LevelDes, LevelName, LevelAward, LevelTitle;
    engine::Ref<engine::Button> StartBtn;
    engine::Ref<engine::Text> CurZombiLevelNumText, CurDarkAgeLevelNumText;
    int CurZombiLevelNum = 0, CurDarkAgeLevelNum = 0;
    engine::Ref<engine::Image> ZombiBG, ZombiIcon, DarkAgeBG, DarkAgeIcon;
    engine::Ref<engine::SceneObject> ZombiIsOn, DarkAgeIsOn;
    engine::Color IconWhite{1, 1, 1, 1};
    engine::Color IconBlack{0.2f, 0.2f, 0.2f, 1};
    std::string _Material;  // grey material of the unselected mode
    engine::Ref<engine::SceneObject> zombiInfo;

    // --- stages ---
    const Wexlo::StageLevel* ZombiStageLevel = nullptr;
    const Wexlo::StageLevel* DarkAgeStageLevel = nullptr;
    const Wexlo::StageLevel* CurStageLevel = nullptr;
    const Wexlo::Stage* stage = nullptr;
    bool IsNeedAssist = false;  // StageID is started instead of the selected stage
    int StageID = 0;

    // --- download view ---
    engine::Ref<engine::SceneObject> Download, NetworkAnomaly;
    engine::Ref<engine::Text> DownloadText, DownText, DownloadTips;
    engine::Ref<engine::Slider> DownloadSlider;
    std::shared_ptr<FrameWork::HotUpdate::MultiDownloader> downloader;
    int CurrentModeWeaponId = 0;

    // --- tabs ---
    engine::Ref<engine::Button> LevelBtn, StoreBtn, ZhuanPanBtn;
    engine::Ref<engine::SceneObject> StoreScroll, ZhuanPanScroll, BtnImage1, BtnImage2, BtnImage3;

    // --- store ---
    engine::Ref<engine::SceneObject> GiftBagCell, StoreContent;
    std::vector<engine::SceneObject*> Cell;
    std::vector<const Wexlo::Recharge*> GiftBagRecharge;
    bool JewelGiftBagIsShow = true, GoldGiftBagIsShow = true;
    bool _oneJewelGiftBagIsBuy = false, _oneGoldGiftBagIsBuy = false;
    int JewelGiftBagInx = 0, GoldGiftBagInx = 0, OneJewelGiftBagInx = 0, OneGoldGiftBagInx = 0;
    int isNationalDayActivitiesPage = 1;

    // --- sign-in ---
    engine::Ref<engine::SceneObject> SignIcon1, SignIcon2;

    PlayerModuleStatus* pms = nullptr;  // record 100005, taken when the page is made and on each showing
    std::shared_ptr<Activity::ActivityBattle> ActBattle;
    bool _entering = false;  // from the press until the scene changes or the start is refused

private:
    void SetUp();
    void MountTurnTable();
    void BuildGiftBags();
    void ClearGiftBags();
    void SelectTab(int tab);
    void ShowMode(bool zombi);
    void Subscribe();
    void Unsubscribe();
    void ShowCount(const engine::Ref<engine::Text>& text, int count);
    bool ModeFull(bool zombi) const;
};
