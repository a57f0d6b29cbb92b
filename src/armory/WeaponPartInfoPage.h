#pragma once
// The part upgrade page of one owned weapon: picks a part (1 to 5), shows its level, the price of
// the next level (or the gem alternative of a gold price the player cannot pay), the attribute
// change, the running timer, and raises the part through the part upgrade service with its
// level-up presentation. Opened with [weapon id, stage or none] (also [weapon id] alone) or with
// [part type, weapon id, a recorded number].
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Types.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "store/Currency.h"
#include "ui/navigation/PageBase.h"

class Player3DShow;
class TimeLevelUp;
class WeaponData;
class WeaponSystemPro;
namespace Wexlo {
class Attribute;
class StageLevel;
class WeaponPartInfo;
}  // namespace Wexlo
namespace FrameWork::HotUpdate {
class MultiDownloader;
}

class WeaponPartInfoPage : public PageBase {
public:
    WeaponPartInfoPage();

    // --- opening, choosing and leaving ---
    void Init(const MaybeOptions& options) override;
    void ChangePartInfo(int partType);
    void RefreshUI();
    void PlayShowAni();
    void ShopPage();
    void ShopJewelPage();
    void partinfobtn(int lv);
    // Asks the offer system first when the next level cannot be paid.
    void Close() override;
    void backbtn();
    MaybeOptions RefreshRed(bool hasCallBack, const MaybeOptions& options);

    // --- upgrade actions ---
    // Cost type 0 gold, 1 gems, 2 the gem alternative of the gold price.
    void OnUpgradeBtn(int i);
    // Collects the ready timed upgrade of the selected part.
    void NowLevelUp();
    void LevelIpReafashInfo();
    void PlayVideo(int64_t needcoin);
    MaybeOptions PlayParticle(bool hasCallBack, const MaybeOptions& options);

    // --- choices the page makes ---
    // The first ready part of the weapon, else part 1.
    static int CalcPartid(int weaponId);
    // The part whose next level best fits the stage's recommended power; none without candidates.
    static std::optional<int> CalcMoney(const WeaponData& weapon, const Wexlo::StageLevel& stage);
    // Downloaded and total MiB, each whole, with one decimal: "12.0/35.0M".
    static std::string DownloadText(int64_t current, int64_t total);

    // --- engine callbacks ---
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnShowAnimEnd() override;
    void TweenExit() override;
    void OnPageDestroy() override;
    void Serialize(engine::Fields& fields) override;

    // --- page state ---
    int WeaponDateID = 0;
    std::shared_ptr<WeaponData> weaponData;
    int PartId = 1;                             // selected part type, 1 to 5
    const Wexlo::StageLevel* sl = nullptr;      // the stage the page was opened for
    int id = 0;                                 // row id of the selected part's current level
    const Wexlo::WeaponPartInfo* partinfo = nullptr;  // next level's row, the current one at the top
    static constexpr int MaxLv = 5;
    int needjewelvalue = 0;  // gems offered for a gold price the player cannot pay
    int type = -1;           // cost type of the last request
    engine::Color textcolor{1, 1, 1, 1};
    std::vector<const Wexlo::Attribute*> li;
    std::shared_ptr<FrameWork::HotUpdate::MultiDownloader> downloader;
    float WaitTime = 0.5f;   // seconds of the level-up animation's pause
    MaybeOptions openedWith;  // the options of the last opening; the third value is kept only here

    // --- set on the template ---
    engine::Ref<engine::Text> LvNum, ChangePower, MoneyText, JewelText, NewCoin, NewDim, WeaponName;
    engine::Ref<engine::SceneObject> NoTopLevel, MoneyImage, JewelImage, CoinAndDim;
    std::vector<engine::Ref<engine::SceneObject>> leveuptexts;
    std::vector<engine::Ref<engine::Text>> NextLeveTime, Leveluptext;
    std::vector<engine::Ref<engine::SceneObject>> partred, HightLight;  // index = part type - 1
    std::vector<engine::Ref<WeaponSystemPro>> WeaponPro;
    engine::Ref<TimeLevelUp> TimeLevelUp_;
    std::vector<engine::Ref<engine::SceneObject>> objs, LeveupTilp;
    engine::Ref<engine::SceneObject> weaponDown, weapon3dShow, RightInfo;
    engine::Ref<engine::Slider> weaponDownSlider;
    engine::Ref<engine::Text> weaponDownText;
    engine::Ref<Player3DShow> playershow;
    std::vector<engine::Ref<engine::Button>> BuyBtn;
    engine::Ref<engine::SceneObject> GunUpAni, AddPower, TextParent;
    engine::Ref<engine::ParticleSystem> Gold, Jewel, GoldParticleSystem, JewelParticleSystem;

private:
    // "WeaponPartInfo_Refresh" and "UI_Upgrade_TimeComplete_Show".
    MaybeOptions OnRefreshEvent(bool hasCallBack, const MaybeOptions& options);
    void FlushInfo();
    void IsHaveMsLevelupPart();
    void RefreshPartLabels();
    void ShowAttributeRows();
    void _3dShow(int weaponId);
    void PlaceModel(int weaponId);
    void DownloadEnd(const std::string& asset);
    void CurrencyEffect(int costType);
    void OnUpgradeReply(int costType, bool timed, const Currency& price);
    engine::Routine AnimatorUP();
    engine::Routine BackLater();
    bool CanPayNext(int64_t& missing, bool& gold) const;
};
