#pragma once
// The player's inventory in memory: one model per owned weapon and skill item, the consumables held,
// a display record for every weapon on sale, the whole "Props" table and the part table. Built from
// the player tables after sign-in and kept current by their table events; it never writes a table.
#include <memory>
#include <utility>
#include <vector>

#include "armory/PropInfo.h"
#include "armory/WeaponData.h"
#include "armory/WeaponModleControler.h"
#include "armory/WeaponSkillData.h"
#include "core/Options.h"
#include "core/OrderedMap.h"
#include "core/Singleton.h"
#include "data/RowMap.h"
#include "data/records/ItemRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/assets/Assets.h"

class StorageManager : public FrameWork::Singleton<StorageManager> {
public:
    using Weapons = OrderedMap<int, std::shared_ptr<WeaponData>>;

    static constexpr int RevivalPropId = 3201;

    // --- start-up ---
    // Empty caches, the part table and the model builder; true.
    bool Init();

    // --- after sign-in (called by UserDataManager, in this order) ---
    // The table listeners and the "Props" cache.
    void InitPropsCache();
    // The owned weapons from "player_weapon".
    void InitWeaponData();
    // A display record for every weapon of the weapon shelf: the owned one, else a level-1 preview.
    void InitAlllWeaponData();
    // The owned skill items from "player_skill", in both weapon maps.
    void InitSkillData();
    // The consumables held, highest sub_type first (after the module-status records).
    void InitConsumableData();
    // Adds the player's consumables for PropType::Consumable; any other type does nothing.
    void InitPropWithDB(PropType type);

    // --- lookups (the cached objects themselves; null when absent) ---
    std::shared_ptr<WeaponData> GetWeaponData(int id) const;
    // The display record of a weapon id, built on demand at the top star; null for 0.
    std::shared_ptr<WeaponData> GetLocalWeaponData(int id);
    const Wexlo::Props* GetProps(int id) const;
    std::shared_ptr<PropInfo> GetPropInfoWithType(PropType type, int id) const;
    int GetRevivalCount() const;
    std::shared_ptr<engine::Sprite> GetPropIconByPropId(int id) const;
    // Weapons and fragments use their small icon.
    std::shared_ptr<engine::Sprite> GetSmallPropIconByPropId(int id) const;
    // Empties the weapons, the consumables, the props cache and the display records.
    void Clear();

    // --- rankings and counts (weapons and skill items, by their weapon's type) ---
    // The entry of highest power (the first on a tie), or null; the typed ones among type 5 shotguns,
    // 6 handguns, 2 sniper rifles and 1 rifles.
    std::shared_ptr<WeaponData> heightPowerofPlayersWeapon() const { return Strongest(0); }
    std::shared_ptr<WeaponData> heightPowerofPlayersWeaponForShotGun() const { return Strongest(5); }
    std::shared_ptr<WeaponData> heightPowerofPlayersWeaponForHandGun() const { return Strongest(6); }
    std::shared_ptr<WeaponData> heightPowerofPlayersWeaponForSnipe() const { return Strongest(2); }
    std::shared_ptr<WeaponData> heightPowerofPlayersWeaponForRifle() const { return Strongest(1); }
    int GetPlayerShotGunNum() const { return CountOfType(5); }
    int GetPlayerFalcrestNum() const { return CountOfType(2); }
    int GetPlayerHandGunNum() const { return CountOfType(6); }
    int GetPlayerARGunNum() const { return CountOfType(1); }
    // The entries of that weapon id and star (-1 any), equipped ones only when containUse is true.
    std::vector<std::shared_ptr<WeaponData>> GetWeaponDataWithWeaponId(int weaponId, int star, bool containUse) const;
    // The owned weapon's power has reached its maximum.
    bool WeaponIsMaxLevel(int weaponId) const;
    // Part slots 1-5 of the owned weapon whose next level (up to 5) the player can pay: 0 to 5;
    // 0 for a weapon not owned.
    int WeaponShowRedNum(int weaponId) const;

    // --- table listeners: [table name, DataStoreEventType, row map] ---
    MaybeOptions OnPropChange(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnWeaponChange(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnLansquenetChange(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnTeamChange(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnShowGotWeaponEnd(bool hasCallBack, const MaybeOptions& options);

    // --- caches ---
    Weapons weaponDict;  // owned weapons and skill items, by row id
    OrderedMap<int, std::shared_ptr<WeaponSkillData>> weaponSkillDict;  // the skill items again
    OrderedMap<int, std::shared_ptr<PropInfo>> consumableDict;          // by prop id, count above 0
    Weapons localAllWeaponDic;  // display records: the shelf's weapons in goods order, then on demand
    OrderedMap<int, const Wexlo::Props*> _propsCacheDict;
    // The one builder of weapon models from their part models; made by Init (none before).
    std::unique_ptr<WeaponModleControler> weaponModleController;
    std::vector<const Wexlo::WeaponPartInfo*> li_PartInfo;
    static inline std::vector<std::pair<int, int>> _needShowWeapons;  // (weapon id, revision id) to show

private:
    // Type 0: any type.
    std::shared_ptr<WeaponData> Strongest(int weaponType) const;
    int CountOfType(int weaponType) const;
    void UpdatePropData(PropType type, int eventType, const Wexlo::RowMap& row);
    // Highest sub_type first; equal ones keep their order.
    void SortConsumables();
    // Removes the ten registrations of InitPropsCache (the app root never announces its end).
    void OnDestroy();
    template <class Each>
    void ForEachRegistration(Each each);
};
