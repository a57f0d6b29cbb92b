#pragma once
// Timed weapon-part upgrades: the running timers, ticked once per frame on real time, their
// completion times kept in module-status records so they survive restarts, and the ready counts.
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "armory/PartUpgradeItem.h"
#include "core/Singleton.h"

class WeaponPartUpgradeManager : public FrameWork::Singleton<WeaponPartUpgradeManager> {
public:
    // Hooks the per-frame update to the app root.
    void Init();
    // After sign-in: re-creates every upgrade whose record holds a completion time.
    void InitUpgradeTime();
    // Starts a timed upgrade of the part's next level (the part upgrade service calls it).
    void Upgrade(int weaponId, int partType, int costType, std::function<void()> callback);
    void UpdgradeDelay(int weaponId, int partType, int costType, std::function<void()> callback);
    // Completes every upgrade of that part row.
    void SetCompleteUpgrade(int Id);
    // Re-reads the clock into every upgrade (after a return from the background).
    void ResetTime();

    // --- counts and look-ups ---
    int IsHaveLevelUp() const;
    int IsHaveLevelUpForOneWeapon(int weaponId) const;
    int WeaponTypePartUpgradeItem(int weaponType) const;
    // The weapon to open from a ready badge: the primary weapon first.
    int GetLeveupWeaponId() const;
    // The first upgrade of weapon id x 10 + part type, or null.
    PartUpgradeItem* GetInfo(int partId) const;
    // The last one, or a new empty item.
    std::shared_ptr<PartUpgradeItem> GetPartUpgradeItem(int partId) const;
    std::vector<std::shared_ptr<PartUpgradeItem>> CurrentWeaponPartItem(int weaponId) const;

    std::list<std::shared_ptr<PartUpgradeItem>> PartUpgradeItemList;

private:
    void Update();
};
