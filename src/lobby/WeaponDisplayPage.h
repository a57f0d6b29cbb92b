#pragma once
// The lobby weapon hub between the main page and a battle (and where the lobby comes back to after
// one): the primary weapon turning on the 3D stage with its name and attribute rows, the download
// offer and progress when its content is missing, the shotgun bullet choice, and the buttons to
// the missions, the map, the props, the store, the armory, the part upgrade and the contracts.
#include <memory>
#include <string>
#include <vector>

#include "armory/Player3DShow.h"
#include "armory/WeaponSystemPro.h"
#include "core/Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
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

// placeholder: the hub's notices (notch areas, store tips, marks and badges, finished-upgrade
// counters, discount badges, the fund entry, the piggy bank, the first-win, sign-in and advert flow,
// and the bus handlers they listen to while shown) are not built yet; the opening sequence marks
// the step of each.
class WeaponDisplayPage : public PageBase {
public:
    WeaponDisplayPage();

    // --- page life ---
    // The opening sequence; the options only go to the base.
    void Init(const MaybeOptions& options) override;
    // The base exit, then the top bar's money notice is hidden.
    void OnExit() override;
    // A page that goes with its scene leaves no download handler on the watched weapon.
    void OnPageDestroy() override;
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

    static constexpr int PiggyBankRecord = 305;

private:
    // On each opening, one of: the first return after stage 100103, the first win of stage 100110
    // (nothing more), or the random video offer unless a push offer is shown.
    void FirstWinOrAdvert();
    void RegisterDownloadHandlers();
    void RemoveDownloadHandlers();
    void SetButtonsEnabled(bool on);
    void ShowViewer(bool on);
    static void SetActive(const engine::Ref<engine::SceneObject>& obj, bool on);
    static void SetActive(engine::Behaviour* behaviour, bool on);
    static void RestartTween(engine::Text* text);
};
