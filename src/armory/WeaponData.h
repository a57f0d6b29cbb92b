#pragma once
// One weapon, owned or a preview: the player's weapon record joined with its configuration rows, its
// computed stats, where it is equipped, its current part rows and its content download handle.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "armory/WeaponAttr.h"
#include "data/records/ItemRecords.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Delegate.h"
#include "resources/MultiDownloader.h"
#include "services/srvdata/WeaponSrvData.h"
#include "store/Currency.h"

enum class WeaponEquipState {
    None = 0,
    PlayerPrimary = 1,
    PlayerSecondary = 2,
    Lans1 = 3,
    Lans2 = 4,
    Lans3 = 5
};
enum class BulletType { None = 0, Warhead = 1, Bomb = 2 };

class WeaponData {
public:
    using WeaponIntAttr = ::WeaponIntAttr;
    using WeaponFloatAttr = ::WeaponFloatAttr;
    using WeaponPercentAttr = ::WeaponPercentAttr;
    using DownloadCallback = engine::Delegate<void(const std::string&)>;  // gets the asset name
    using Downloader = std::shared_ptr<FrameWork::HotUpdate::MultiDownloader>;

    // The current part rows: key k holds the row of part type k + 1 (rate of fire ... recoil), present
    // while that part has a level with a row.
    class WeaponDataPartInfo {
    public:
        // Looks up each part's current row; a part whose row is missing keeps its previous entry.
        void GetWeaponPartInfo(const WeaponData& weapondata);

        std::map<int, const Wexlo::WeaponPartInfo*> CurrentWeaponDataPartInfoDict;
    };

    static constexpr int PartMaxLevel = 5;

    WeaponData() = default;
    virtual ~WeaponData() = default;
    WeaponData(const WeaponData&) = delete;
    WeaponData& operator=(const WeaponData&) = delete;

    // --- building ---
    // Takes the record over: joins its rows, computes the stats and finds the current part rows.
    virtual void Init(WeaponSrvData record);
    // Recomputes the summary fields and every stat from the record.
    void Refresh();
    // A new weapon built on a copy of the record.
    std::shared_ptr<WeaponData> Clone() const;
    // equipState from the record's equiped value (team slots from "player_team").
    void ChangeState();

    // --- simple reads ---
    int Level() const { return props.lv; }
    int Star() const { return props.star; }
    // A shotgun's special bullet (device key: weapon id + "SetBulletType", Bomb when unset); None for
    // any other type. Writing stores the key for any type.
    int _BulletType() const;
    void _BulletType(int bulletType);

    // --- parts ---
    int GetCurrentPartId(E_PartType partType) const;
    int GetPartLevel(E_PartType partType) const;
    static int GetPartLevel(int partId) { return Wexlo::WeaponPartInfo::LevelOf(partId); }
    // The price of the next level; none at the top level.
    std::optional<Currency> GetPartUpdatedPrice(int partId) const;
    std::optional<Currency> GetPartUpdatedPrice(E_PartType partType) const;

    // --- order: equipped first (primary, secondary, team slots), then by grade, star, level, power, id ---
    int CompareTo(const WeaponData& other) const;

    // --- computed properties (info is this weapon's "WeaponInfo" row) ---
    // Base plus the growth of every part row up to each part's level; by row id...
    float CalcWeaponProperty(const Wexlo::WeaponInfo* info, WeaponAttribute partid) const;
    // ...or by searching li_PartInfo; the same result.
    float CalcWeaponProperty(const Wexlo::WeaponInfo* info, int partid) const;
    // The property after one more level of `part` (unchanged at the top level).
    float CalcWeaponUpGradePor(const Wexlo::WeaponInfo* info, int proid, E_PartType part) const;
    // The property with every part at the top level.
    float CalcWeaponFullPro(const Wexlo::WeaponInfo* info, int partid) const;
    void CalcWeaponPower(int& Bpower, int& Apower, const Wexlo::WeaponInfo* info) const;
    float GetWeaponMaxPower(const Wexlo::WeaponInfo* info) const;
    // The share of the part power already gained, 0 to 1.
    float CalcWeaponMaxPower(const Wexlo::WeaponInfo* info) const;
    // The share of part levels already gained, 0 to 1.
    float CalcPartUpNum(const Wexlo::WeaponInfo* info) const;
    // The power the next level of part `partid` adds; 0 at the top level.
    int CalcPartUpPower(const WeaponData& _wp, int partid) const;
    void CalcWeaponWidgetsPower(float& widgetspower, const Wexlo::WeaponInfo* info) const;

    // --- per-stat calculators: (base, adv) ---
    std::pair<int, int> CalcWeaponHurt(const Wexlo::WeaponInfo* info) const;
    std::pair<int, int> CalcWeaponRealHurt(const Wexlo::WeaponInfo* info) const;
    std::pair<float, float> CalcWeaponReload(const Wexlo::WeaponInfo* info) const;
    std::pair<float, float> CalcWeaponCrit(const Wexlo::WeaponInfo* info, int lv) const;
    std::pair<float, float> CalcWeaponShotsPerSec(const Wexlo::WeaponInfo* info) const;
    std::pair<int, int> CalcWeaponAmmo(const Wexlo::WeaponInfo* info) const;
    std::pair<float, float> CalcWeaponAccuracy(const Wexlo::WeaponInfo* info, int lv) const;
    std::pair<float, float> CalcWeaponPenetrate(const Wexlo::WeaponInfo* info) const;
    std::pair<float, float> CalcWeaponRecoil(const Wexlo::WeaponInfo* info, int lv) const;
    float CalcWeaponRange(const Wexlo::WeaponInfo* info, int lv) const;
    float CalcWeaponFOV(const Wexlo::WeaponInfo* info) const;

    // --- previews ---
    static std::shared_ptr<WeaponData> GetTutorialWeaponData(int weaponId);
    static std::shared_ptr<WeaponData> GetMaxLevelWeaponData(int weaponId);
    static std::shared_ptr<WeaponData> GetWeaponDataWithId(int weaponId, int revId);
    // At the weapon's top star and that star's level cap; parts at the cap, at most level 5 (the part
    // table stops there).
    static std::shared_ptr<WeaponData> GetMaxLvWeaponDataWithId(int weaponId, int revId, int appraise);
    // The target range's recommended weapon at level 70 with every part at 5.
    static std::shared_ptr<WeaponData> GetTargetRangeWeaponData();
    // The quality colour index of a grade (1, 2, 3, 6, 10; 0 for an unknown grade).
    static int GetWeaponColorWithStarLv(int starLv);

    // --- content download ---
    void InitWeaponDown();
    // The model is built in, present in the content folder, or every model counts as present
    // ("TestGun" 1).
    bool IsWeaponDownloaded() const;
    // The handle, queued for download when the model is neither built in nor on the device.
    Downloader StartWeaponDown();
    Downloader GetWeaponMultiDownloader() const { return downloader; }
    bool IsDownloading() const { return downloader && downloader->isDownloading; }
    bool IsMoveComplete() const { return IsDownloading(); }
    void RegistrationDownLoad(const DownloadCallback& weaponloadingCallback);
    void UnRegistrationDownLoad(const DownloadCallback& weaponloadingCallback);
    void RegistrationDownLoadComplete(const DownloadCallback& weaponloadCompleteCallback);
    void UnRegistrationDownLoadComplete(const DownloadCallback& weaponloadCompleteCallback);
    void RegistrationDownloadNetFail(const DownloadCallback& NetFaill);
    void UnRegistrationDownloadNetFail(const DownloadCallback& NetFaill);
    void RegistrationDownloadNetNormal(const DownloadCallback& NetNormalCallback);
    void UnRegistrationDownloadNetNormal(const DownloadCallback& NetNormalCallback);

    // --- fields ---
    int weaponType = 0;  // 0 a weapon, 1 a skill weapon
    int type = 0;        // WeaponType
    int s_type = 0;      // WeaponInfo::E_SubType
    std::string typeDesc, name, appraise;
    WeaponIntAttr power, damage, Realdamage;
    WeaponFloatAttr reload;  // seconds
    WeaponPercentAttr crit;
    WeaponFloatAttr shotsPerSec;  // seconds between shots
    WeaponIntAttr ammo;           // clip size
    WeaponFloatAttr accuracy;
    WeaponPercentAttr penetrate;
    WeaponFloatAttr recoil, range, WeaponFov;
    WeaponSrvData props;  // the player record, owned here
    // Configuration rows, shared and read-only; null when the table has no such row.
    const Wexlo::Props* propsCfg = nullptr;
    const Wexlo::PropsRev* propsRev = nullptr;
    const Wexlo::WeaponInfo* weaponInfo = nullptr;
    const Wexlo::WeaponStar* weaponStar = nullptr;
    const Wexlo::WeaponAppraise* weaponAppraise = nullptr;  // the revision's grade
    WeaponDataPartInfo weaponDataPartInfo;
    int _totalPartsLv = 0;                               // all six part levels
    const Wexlo::PurchaseItem* _purchaseItem = nullptr;  // none for weapons not sold
    WeaponEquipState equipState = WeaponEquipState::None;
    Wexlo::WeaponPartInfo wpi;                              // an empty part row
    std::vector<const Wexlo::WeaponPartInfo*> li_PartInfo;  // the whole part table once built
    DownloadCallback _WeaponloadingCallback, _WeaponloadCompleteCallback, _WeaponloadFailCallback,
        _WeaponloadNromalCallback;
    Downloader downloader;  // made on demand

protected:
    // The part level of each type from the record.
    int PartLevel(int partType) const;
    // A preview record: record id 0 unless given.
    static WeaponSrvData PreviewRecord(int weaponId, int lv, int star, int revId, int appraise,
                                       int partLevel);
    static std::shared_ptr<WeaponData> Build(WeaponSrvData record);

private:
    // `start` plus the growth of each part row up to each part's level (types 1 to 5, type by type,
    // level by level), or of all 25 rows, added one at a time: in floats the order shows. A missing
    // row adds nothing.
    template <class Sum, class Growth, class FindRow>
    Sum PartRowSum(const Wexlo::WeaponInfo* info, Sum start, Growth growth, FindRow findRow, bool full) const;
    const Wexlo::WeaponPartInfo* FindInPartList(int id) const;
};
