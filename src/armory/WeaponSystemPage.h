#pragma once
// The armory: every weapon of the store's weapon shelf in four tabs by type (scoped rifles with the
// VIP weapons, shotguns, pistols, assault rifles), the selected weapon with its attribute rows and
// its status (equipped, owned, for sale with its prices, or locked and by what), buying, equipping
// as the primary weapon and the way to the part upgrades.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "armory/Player3DShow.h"
#include "armory/WeaponCell.h"
#include "armory/WeaponData.h"
#include "armory/WeaponSystemPro.h"
#include "core/Options.h"
#include "data/records/WeaponRecords.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "store/Currency.h"
#include "ui/navigation/PageBase.h"

namespace Wexlo {
class PurchaseItem;
}

class WeaponSystemPage : public PageBase {
public:
    static constexpr int FallbackWeaponId = 101021;  // selected without a primary weapon record

    // --- life cycle ---
    // Options by count: none; [const WeaponInfo*]; [WeaponType, any]; [int order, WeaponType, any];
    // [const WeaponInfo*, any, any, any] (also equips it when owned, not equipped and downloaded).
    void Init(const MaybeOptions& options) override;
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShowAnimEnd() override;
    void OnExit() override;
    void OnPageDestroy() override;
    void Update() override;

    // --- tabs and lists ---
    void SnipeBtnClick(int ID);
    void ShotGunBtnClick(int ID);
    void HandGunBtnClick(int ID);
    void ARGunBtnClick(int ID);
    // Types 1, 2, 5 and 6 open their tab; any other type does nothing.
    void RefreshWeaponMode(int weaponType, int ID);
    // The owned record of id, else its display record; every attribute row shows it.
    std::shared_ptr<WeaponData> GetCurrentWeaponData(int id);
    // The goods request's success: one cell per listed weapon, sorted by goods order.
    void BuildLists(const std::vector<std::array<int, 2>>& goods);
    // Scrolls the scoped-rifle list so that cell `position` shows.
    void Move(int position);

    // --- redraws ---
    void RefreshUi();
    void RefreshselectUi();
    void FlushInfo();
    void flushequip(int id);
    void FlushPartRed();
    void HidWeaponOffMostIcon();

    // --- buttons ---
    void OnLeftPress() { MoveLeft = true; }
    void OnRightPress() { MoveRight = true; }
    void OnLeftBtnClick() { MoveLeft = false; }
    void OnRightBtnClick() { MoveRight = false; }
    void backbtn();
    void ShopPage();
    void ShopJewelPage();
    // clickType is the price type: 1 gold, 2 diamonds.
    void OnBuyBtnClick(int clickType);
    void ReplaceBtnClicked();
    void partbtn(int partid);

    // --- the model, its download and the model view ---
    // Weapon id's model, or the start and progress of its download.
    void ShowWeapon(int id);
    // Places and loads the model in the 3D viewer.
    void WaitInitModel(int id);
    // The start-download button: starts the selected weapon's download.
    void EnterDownloadBtnClick();
    // The full-screen look at the weapon; nothing while a download shows or the view is open.
    void EnterWeaponModel();
    void ExitWeaponmodel();
    // The viewer's tap series: two taps or more close an open view.
    void ClickWeaponModel(int clickCount);
    // Run 0.5 s after opening: remembers where the ammunition panel stands.
    void CalcPos();
    void HideMask();
    // The bolt-action or other-action bubble of the selected weapon.
    void HintBtnClick();
    // The shotgun ammunition toggles from the weapon's kept choice (only for a shotgun).
    void InitWeaponMode();
    // Flips the ammunition and keeps the choice for the weapon.
    void ChangeSGBulletClick();
    // The download notices of the selected weapon (each gets the asset name).
    void OnWeaponDownloading(const std::string& name);
    void OnWeaponDownComplete(const std::string& name);
    void OnWeaponNetFail(const std::string& name);
    void OnWeaponNetNormal(const std::string& name);

    // --- bus handlers ---
    MaybeOptions OnWeaponbtnClick(bool, const MaybeOptions& options);
    MaybeOptions OnWeaponPartInfoUpgrade(bool, const MaybeOptions&);
    MaybeOptions OnWeaponDisIsShow(bool, const MaybeOptions& options);
    MaybeOptions OnRefreshWeaponPro(bool, const MaybeOptions& options);
    MaybeOptions OnBtnsActiveSelf(bool, const MaybeOptions&);
    MaybeOptions OnShowBoltType(bool, const MaybeOptions& options);
    MaybeOptions OnShowBoltText(bool, const MaybeOptions&);
    MaybeOptions OnExitWeaponmodel(bool, const MaybeOptions&);

    WeaponSystemPage();
    void Serialize(engine::Fields& f) override;

    // --- page state ---
    int ShowWeaponId = 0;  // the selected weapon; 0 until the first selection
    int ClickWDID = 0;     // the selected goods row (a weapon's goods id is its weapon id)
    int weaponID = 0;      // the weapon of the last discount check
    std::shared_ptr<WeaponData> CurrentWeaponData;
    std::shared_ptr<WeaponData> PlayerMasterWeaponData;
    const Wexlo::PurchaseItem* _purchaseItem = nullptr;
    int weaponpos = 0;       // goods order of the selection minus 1
    int ShowWeaponNum = -1;  // goods order of the three-option opening
    bool IsFirstEnter = true;
    bool MoveLeft = false, MoveRight = false;
    bool flag = false;  // the page is shown
    std::vector<engine::Ref<WeaponCell>> weaponCells;
    std::vector<engine::Ref<WeaponCell>> SNCellList, STCellList, HDCellList, RFCellList;
    int snipeCellCount = 0, vipCellCount = 0;  // the scoped-rifle list's two kinds of cell
    std::vector<engine::Ref<WeaponSystemPro>> WeaponPro;

    // --- status panel state ---
    int ID = 0;           // inventory key of the last owned weapon shown
    int clicknumber = 0;  // its row id, used by the equip and part buttons
    bool IsLock = false;  // the selection is not owned
    const Wexlo::PurchaseItem* PI = nullptr;  // the goods whose prices are shown
    int _buyingCount = 0;
    int type = 0;  // price type of the last purchase

    // --- model state ---
    bool IsClick = false;         // the model view is open
    bool IsShowNoUnlock = false;  // the model view hid the lock panel, to be shown again
    // Head of the weapon download queue at the last selection that found it non-empty; never cleared.
    std::string curDownloadWeaponName;
    engine::Vector3 _Postation{-0.24f, -0.04f, -1.04f};  // the turntable with a model shown
    engine::Vector3 _Rotate{340, 8.4f, 19.6f};           // the holder's local Euler
    engine::Vector3 WeaponshowVecto{0.5f, 0.5f, 0.5f};   // the turntable's offset in the model view
    engine::Vector3 _WeaponModeV3{0, 0, 0};              // the ammunition panel's local position
    static constexpr int VipWeapons[] = {103522, 102522};
    static constexpr int XueWeapon = 102322, YanhuoWeapon = 103024;

    // --- set on the template: cells and tabs ---
    engine::TemplatePtr WeaponCellPrefab, VipWeaponCellPrefab;
    engine::Ref<engine::SceneObject> FalcrestView, ShotgunView, HandGunView, ARGunView;
    engine::Ref<engine::SceneObject> SnipeEnter, SnipeNoEnter, ShotGunEnter, ShotGunNoEnter;
    engine::Ref<engine::SceneObject> HandGunEnter, HandGunNoEnter, ARGunEnter, ARGunNoEnter;
    engine::Ref<engine::Text> WeaponSRText, WeaponSGText, WeaponHGText, WeaponARText;
    engine::Ref<engine::RectTransform> weaponConten, ShotgunContent, HandGunContent, ARContent;
    engine::Ref<engine::Text> CurSnipeNum, CurShotGunNum, CurHandGunNum, CurARGunNum;
    engine::Ref<engine::SceneObject> WeaponSv, WeaponSt, WeaponHd, WeaponAr;  // counted by children
    engine::Ref<engine::SceneObject> SnipeDiscountIcon, ShotGunDiscountIcon, HandGunDiscountIcon;
    engine::Ref<engine::Text> SnipeDiscountText, ShotGunDiscountText, HandGunDiscountText;
    engine::Ref<engine::SceneObject> SnipeLeveupPartNumObj, ShotGunLeveupPartNumObj, HandGunLeveupPartNumObj;
    engine::Ref<engine::Text> SnipeLevelUpPartNum, ShotGunLevelUpPartNum, HandGunLevelUpPartNum;
    engine::Ref<engine::ScrollRect> sc;
    engine::Ref<engine::GridLayoutGroup> glp;
    engine::Ref<engine::Text> WeaponName;
    engine::Color WeaponColor{0.6f, 0.6f, 0.6f, 1};  // an unselected tab label
    engine::Ref<engine::SceneObject> HintBtn;
    std::vector<engine::Ref<engine::SceneObject>> signs;
    engine::Ref<engine::SceneObject> BtnDiscountIcon;
    engine::Ref<engine::Text> BtnDiscountText;
    engine::Ref<engine::SceneObject> LevelUpBtnPart;
    engine::Ref<engine::Text> LevelUpBtnPartText;
    engine::Ref<engine::SceneObject> Mask, leftPanleInfo, _WeaponMode;

    // --- set on the template: status panel ---
    engine::Ref<engine::SceneObject> Equipped, Unfitted, m_obj_buy, NoUnLock;
    engine::Ref<engine::Text> EquippedText, UnfittedText, Locktext;
    engine::Ref<engine::Image> NoUnLockImage;
    engine::Ref<engine::Text> m_text_price_gold, m_last_text_price_gold;
    engine::Ref<engine::Text> m_text_price_diamond, m_last_text_price_diamond;
    engine::Ref<engine::Text> m_text_price_diamond_both, m_last_text_price_diamond_both;
    engine::Ref<engine::Text> m_text_price_gold_both, m_last_text_price_gold_both;
    engine::Ref<engine::Text> m_text_gold_buy_chapter;
    std::vector<engine::Ref<engine::Image>> partred;  // one red dot per part button, in part order
    engine::Ref<engine::ParticleSystem> Gold, Jewel;

    // --- set on the template: the model and its buttons ---
    engine::Ref<Player3DShow> playershow;
    engine::Ref<engine::RawImage> _3Dshow;
    engine::Ref<engine::SceneObject> BtnsParent, weaponDown, EnterDownloadBtn;
    engine::Ref<engine::Button> EnterModebtn;
    engine::Ref<engine::SceneObject> MiDanText, DuDanTouText, Shuanju, Lianju;
    engine::Ref<engine::SceneObject> Xuetransform, xueenterpos, xueexitpos;
    std::shared_ptr<engine::Texture> _3DTexture;  // the stage camera's picture
    engine::Ref<engine::Text> ModelTs, EnterDownloadText, weaponDownText;
    engine::Ref<engine::SceneObject> rightBtn, _WeaponShow, NetworkAnomaly, Xue, yanhuo;
    engine::Ref<engine::SceneObject> leftTransformAnchor, rightTransformAnchor, downTransformAnchor;
    engine::Ref<engine::Slider> weaponDownSlider;
    engine::Ref<engine::Image> Vip_BG;
    std::vector<engine::Ref<engine::Image>> _Bolt;  // the first marks a bolt action
    engine::Color _BoltColor{0.4f, 0.4f, 0.4f, 1};
    engine::Ref<engine::Toggle> LuDan, DuDanTou;  // the shotgun's bomb and warhead ammunition

private:
    using Handler = MaybeOptions (WeaponSystemPage::*)(bool, const MaybeOptions&);
    static const std::vector<std::pair<const std::string*, Handler>>& PageEvents();
    enum class Tab { Snipe, ShotGun, HandGun, ARGun };
    void OpenTab(Tab tab, int ID);
    std::shared_ptr<WeaponData> TabDefault(Tab tab) const;
    void SelectWeapon(int id);
    void ShowModel(int id);
    void RefreshCounters();
    void RefreshTabDiscounts();
    void RefreshTabUpgradeCounters();
    void RefreshPartButtonCounter();
    void RefreshPrimary();
    void ShowLocked(const Wexlo::WeaponInfo* w, int unlockType, int num);
    void ShowPrices(int id, const Wexlo::WeaponInfo* w);
    // One price text pair: the current price and the one before the discount; the badge follows.
    void ShowPricePair(int id, int priceType, const engine::Ref<engine::Text>& now,
                       const engine::Ref<engine::Text>& before);
    void OnPurchased(const Currency& price);
    engine::Routine PurchaseEffect(int priceType);
    engine::Routine HideMaskLater(float seconds);
    engine::Routine BtnsActiveLater();
    // The download listeners leave the record they were added to.
    void UnlistenDownload();
    engine::SceneObject* Turntable() const;
    engine::SceneObject* Holder() const;
    engine::Button* ModelButton() const;
    void ResetModelHint();
    void AddCell(const Wexlo::PurchaseItem* row, int index, const engine::TemplatePtr& prefab,
                 engine::RectTransform* content, std::vector<engine::Ref<WeaponCell>>& list);
    void SetContentWidth(engine::RectTransform* content, size_t cells) const;
    bool Owns(int weaponId) const;
    static void SetActive(const engine::Ref<engine::SceneObject>& obj, bool on) {
        if (obj) obj->SetActive(on);
    }
    static void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
        if (text) text->setText(value);
    }
    static std::string Percent(float priceOff);

    std::string mShownStatus;  // what the last status redraw showed, for the trace
    engine::RoutineHandle mEffect;  // the purchase effect waiting to play
    engine::RoutineHandle mMaskRoutine;
    engine::RoutineHandle mBtnsRoutine;
    std::shared_ptr<WeaponData> mListened;  // the record carrying the download listeners
};
