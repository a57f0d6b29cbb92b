#pragma once
// The lobby weapon hub between the main page and a battle (and where the lobby comes back to after
// one): the primary weapon turning on the 3D stage with its name and attribute rows, the download
// offer and progress when its content is missing, the shotgun bullet choice, and the buttons to
// the missions, the map, the props, the store, the armory, the part upgrade and the contracts.
// Around them the notices of what waits elsewhere (finished part upgrades, daily tasks, store
// videos, discounts, the fund, the piggy bank) and the one pop-up an entry may raise: the daily
// sign-in after the first win of stage 100103, or the welfare video offer.
#include <memory>
#include <string>
#include <vector>

#include "armory/Player3DShow.h"
#include "armory/WeaponSystemPro.h"
#include "core/Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/navigation/PageBase.h"

class WeaponData;

class WeaponDisplayPage : public PageBase {
public:
    WeaponDisplayPage();

    // --- page life ---
    // The opening sequence; the options only go to the base.
    void Init(const MaybeOptions& options) override;
    // The base exit, then the top bar's money notice is hidden.
    void OnExit() override;
    // A page that goes with its scene leaves no download handler on the watched weapon and no bus
    // handler.
    void OnPageDestroy() override;
    // The bus handlers follow the page object being shown and hidden.
    void OnEnable() override;
    void OnDisable() override;
    void ChangeSclace() {}

    // --- buttons ---
    void EnterMission();
    void GoSurvivalModePage();
    void GoPropPage();
    void GoStore();
    void GoWeaponSystemPage();
    // The part upgrade page on the watched weapon; nothing without one.
    void GoUpgrade();
    // Needs a network connection and the server clock; otherwise a one-button notice.
    void GoContractLobbyPage();
    void PopFundPage();
    void GoldBigBtnOnClick();
    void EnterDownloedBtnClick();
    // Switches the primary shotgun between the explosive shell and the slug.
    void ChangeBulletcClick();

    // --- the weapon panel ---
    // Watches the owned primary weapon: offers its download, follows it, or shows it.
    void RefreshData();
    void RrefreshWaponForDisplay();
    void ShowWeapon(int id);
    void RefreshUI();
    void RefreshWeaponInfo();
    void RefreshBolt();
    // One wiggle of the element at `a`, then the next one.
    void StartRotate();

    // --- download handlers on the watched weapon ---
    void AddlistenWeaponDownComplete(const std::string& name);
    void AddlistenWeaponDownLoading(const std::string&) {}
    void NetFail(const std::string& name);
    void NetNormal(const std::string& name);

    // --- notices ---
    // The notch-adjusted areas, each sent once per entry.
    void RegisterBangAreas();
    // Free store videos, or the fund's reward waiting, on the store buttons.
    void RefreshStoreTips();
    void RefreshMissionRed();
    // Exactly one of: the sign-in after the first win of 100103, nothing right after winning
    // 100110, or the welfare video offer unless a push offer was shown.
    void FirstWinOrAdvert();
    // Whether the daily sign-in is due, from the activity's record; without a readable record
    // IsQianDao keeps its value.
    void PopQiandao();
    // Finished timed upgrades waiting to be collected, on both bottom bars.
    void RefreshLevelUpBadges();
    void RefreshFreeWeaponRed();
    void RefreshDiscountBadges();
    void RefreshFundEntry();
    // One trace line of what the badges show after an entry.
    void TraceBadges() const;
    // Affordable part upgrades of the shown weapon.
    void RefreshPartRed();
    // The top bar's "not enough money" line, while nothing of the watched weapon is affordable in
    // chapter 1.
    void RefreshPartUpgradeNotice();
    void RefreshPiggyBank();
    // The piggy-bank panel for a state of the record (E_AtmState as its number).
    void ChangeGoldBigState(int state);
    // The pulse the content may start on the piggy-bank button.
    engine::Routine MoneyBoxPulse();
    void StartMoneyBoxPulse();

    // --- bus handlers while shown ---
    MaybeOptions OnUpgradeTimeComplete(bool, const MaybeOptions&);
    // [seconds left]
    MaybeOptions OnAtmCountDown(bool, const MaybeOptions& options);
    MaybeOptions OnAtmRefresh(bool, const MaybeOptions&);

    void Update() override;
    void Serialize(engine::Fields& fields) override;

    // --- state and content references, in the content's order ---
    std::shared_ptr<WeaponData> weapondata;  // the watched weapon: the owned primary, or none
    engine::Ref<Player3DShow> PlayerWeaponShow;
    engine::Ref<engine::RawImage> _3Dshow;
    std::shared_ptr<engine::Texture> _3DTexture;         // the stage camera's picture
    int _RecordID = 0;                                   // the weapon last put on display
    engine::Vector3 _Rotate{340, 8.4f, 19.6f};           // the holder's local Euler angles on this page
    engine::Vector3 _Postation{-0.24f, -0.04f, -1.04f};  // the turntable's local position
    std::vector<engine::Ref<WeaponSystemPro>> _weaponpro;
    std::vector<engine::Ref<engine::SceneObject>> _rotate;  // elements that wiggle in turn
    engine::Ref<engine::Text> _Name;
    engine::Ref<engine::SceneObject> _MissBtn;  // its child 1 is its red mark
    engine::Ref<engine::Image> WeaponRed2;
    engine::Ref<engine::Button> TaskBtn, RewardTaskBtn, RewardBtn;  // off while the content is missing
    engine::Ref<engine::SceneObject> weaponDown;
    engine::Ref<engine::Slider> weaponDownSlider;
    engine::Ref<engine::Text> weaponDownText;
    engine::Ref<engine::SceneObject> NetworkAnomaly;
    std::vector<engine::Ref<engine::Image>> _Bolt;
    engine::Color _BoltColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::SceneObject> ShotGun, Snipe;
    engine::Ref<engine::Text> DuDanTouText, LuDanText;  // each restarts its tween animation
    engine::Ref<engine::Toggle> LuDan;                  // the explosive shell
    engine::Ref<engine::Toggle> DuDanTou;               // the slug
    std::shared_ptr<WeaponData> CurrentWeaponData;      // the primary the bullet choice acts on
    engine::Ref<engine::SceneObject> Hint;              // shown before chapter 2
    engine::Ref<engine::SceneObject> DownBtnParent, RewardDownBtnParent;
    engine::Ref<engine::Button> EnterDownloadBtn;
    engine::Ref<engine::Text> EnterDownloadText;
    engine::Ref<engine::SceneObject> WeaponRightInfo;
    bool isEnterDownload = false;  // the player asked for the download here; kept for the page's life
    int a = 0;                     // index of the element wiggling now
    float angles = 10;             // degrees of a wiggle
    float time = 0.5f;             // seconds of a wiggle
    float WaiteTime = 0.5f;        // seconds between two wiggles

    // --- notices, in the content's order ---
    engine::Ref<engine::Image> WeaponRed, GVEWeaponRed;          // finished-upgrade badges
    engine::Ref<engine::Text> WeaponImageText, GVEWeaponImageText;  // their counts
    engine::Ref<engine::Text> HaveLeveup, GVEHaveLeveup;         // finished-upgrade labels
    engine::Ref<engine::SceneObject> FreeWeaponRed;
    engine::Ref<engine::Button> BigLevel1, BigLevel2, BigLevel3;  // the pig's unlocked, half and full looks
    engine::Ref<engine::Text> BigMoneyText, BigTime;
    engine::Ref<engine::Image> ImagerValue;
    std::shared_ptr<engine::Sprite> LevelPigS1, LevelPigS2, LevelPigS3, LevelPigS4, LevelPigS5;
    engine::Ref<engine::Button> BtnMoneyBox;
    engine::Ref<engine::Image> ImgMoneybox;
    engine::Ref<engine::SceneObject> GoPig;
    engine::Ref<engine::SceneObject> DisIcon;
    engine::Ref<engine::Text> DisText;
    engine::Ref<engine::SceneObject> GVEDisIcon;
    engine::Ref<engine::Text> GVEDisText;
    engine::Color ScaleColor{1, 0.85f, 0.3f, 1};  // the piggy-bank pulse
    engine::Ref<engine::SceneObject> RightInfo, Right;  // moved away from a screen notch
    engine::Ref<engine::SceneObject> FundIcon, FundNewTips;
    engine::Ref<engine::SceneObject> LeftDown;  // moved away from a screen notch
    bool IsQianDao = false;                     // the daily sign-in is due
    engine::Ref<engine::SceneObject> _FreeVideoIcon, _StoreNewTip, _GveVideoIcon, _GveStoreNewTip;

    static constexpr int PiggyBankRecord = 305;

private:
    void Listen(bool on);
    void RegisterDownloadHandlers();
    void RemoveDownloadHandlers();
    void SetButtonsEnabled(bool on);
    void ShowViewer(bool on);
    static void SetActive(const engine::Ref<engine::SceneObject>& obj, bool on);
    static void SetActive(engine::Behaviour* behaviour, bool on);
    static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
    static void RestartTween(engine::Text* text);
};
