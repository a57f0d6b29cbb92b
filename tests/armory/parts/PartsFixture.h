/*
 * Boots the sample game to its main page, puts two parts of one weapon at level 3 and pins the
 * device clock, so upgrade times and prices come out the same on each run. Tests then move time
 * with At and look up open pop-ups with Popped.
 */
#pragma once
// The part widgets and pop-ups on the booted sample game: its owned 1001, its part rows and its
// money, with the crit part one level below its 600 s level.
#include <gtest/gtest.h>

#include <string>

#include "armory/WeaponPartUpgradeManager.h"
#include "core/Constant.h"
#include "data/DataStore.h"
#include "engine/device/DeviceClock.h"
#include "resources/ResManager.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/PageManager.h"

namespace partstest {

constexpr int64_t kT0 = 1777636800;  // 2026-05-01 12:00:00 UTC
constexpr int kWeapon = 1001;

class PartsTest : public navtest::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        // GTEST_SKIP returns from this function only; a derived SetUp carries on and has to check
        // IsSkipped itself.
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        BootToMainPage();
        Sql("UPDATE player_weapon SET lv_crit = 3, lv_rof = 3 WHERE id = 1001");
        engine::DeviceClock::Set(kT0);
    }
    void TearDown() override {
        // The manager is a singleton, so upgrades left running would reach the next test.
        Parts().PartUpgradeItemList.clear();
        NavigationTest::TearDown();
    }
    // A failed ASSERT leaves only this helper, not the calling test.
    static void Sql(const std::string& sql) { ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql(sql)); }
    static WeaponPartUpgradeManager& Parts() { return WeaponPartUpgradeManager::Instance(); }
    static void At(int64_t t) {
        // Runs after the clock is set, so it works from the new time.
        engine::DeviceClock::Set(t);
        Parts().ResetTime();
    }
    static bool Popped(const std::string& name) {
        for (const auto& pop : Pages()._popPageArray)
            if (pop && pop->gameObject()->name() == name) return true;
        return false;
    }
    template <class T>
    static T* Popped() {
        // Null entries are skipped; the first page of type T wins, and null means none is open.
        for (const auto& pop : Pages()._popPageArray)
            if (auto* page = pop ? dynamic_cast<T*>(pop.get()) : nullptr) return page;
        return nullptr;
    }
};

}  // namespace partstest
