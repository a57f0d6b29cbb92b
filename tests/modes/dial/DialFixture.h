#pragma once
// The booted sample game with the turntable of group 1 set up, a recorder in place of the
// lack-money and reward pop-ups, and helpers for money and record 100002.
#include <gtest/gtest.h>

#include <string>

#include "armory/StorageManager.h"
#include "core/Constant.h"
#include "data/DAO.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Templates.h"
#include "engine/device/DeviceClock.h"
#include "modes/RecordingPopPage.h"
#include "modes/dial/DialManager.h"
#include "progression/UserRoleManager.h"
#include "store/StoreManager.h"
#include "ui/navigation/NavigationFixture.h"

namespace dialtest {

using RecordingPop = modestest::RecordingPopPage;

class DialTest : public navtest::NavigationTest {
protected:
    static constexpr int Day = 86400;
    int Start = 0;  // the device's UTC second when set up; no frames run between the checks

    void Open() {
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        for (const char* name : {"StorePopupLackMoney", "NewAchievementsPopPage"})
            engine::Templates::Register(Constant::UIPopPagesPath + name,
                                        {{"components", {{{"type", "RectTransform"}}, {{"type", "RecordingPopPage"}}}}});
        Pages()._curPageName.clear();  // wait for this test's own boot, not the last one's main page
        BootToMainPage();
        if (HasFatalFailure()) return;
        RecordingPop::Opened().clear();
        Start = static_cast<int>(engine::DeviceClock::UtcNowSeconds());
        Dials().InitDialInfo(1, DialManager::RecordType);
    }
    static DialManager& Dials() { return DialManager::Instance(); }
    static int64_t Money(PriceType type) { return UserRoleManager::Instance().GetMoneyWithType(type); }
    static void SetMoney(PriceType type, int64_t amount) {
        const int64_t delta = amount - Money(type);
        if (delta != 0) StoreManager::Instance().ReqMoneyChange(type, delta, nullptr, nullptr);
        ASSERT_EQ(Money(type), amount);
    }
    // Record 100002 as {spins left, next free second}; {-1, -1} when there is none.
    static std::pair<int, int> Record() {
        const PlayerModuleStatus* r = UserRoleManager::Instance().GetPlayerModuleStatus(DialManager::RecordType);
        return r ? std::pair{r->int1, r->int2} : std::pair{-1, -1};
    }
    static bool Opened(const std::string& name) {
        for (const auto& [opened, options] : RecordingPop::Opened())
            if (opened.find(name) != std::string::npos) return true;
        return false;
    }
    static void OwnWeapon(int id) {
        if (StorageManager::Instance().GetWeaponData(id)) return;
        const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(id);
        ASSERT_NE(goods, nullptr);
        StoreManager::Instance().ReqPurchaseGoodswithCount(id, 1, false, goods->price_type, 0.0f,
                                                           [](const std::vector<AwardData>&) {});
        ASSERT_NE(StorageManager::Instance().GetWeaponData(id), nullptr);
    }
    bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }
};

}  // namespace dialtest
