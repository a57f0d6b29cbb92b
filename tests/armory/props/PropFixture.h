#pragma once
// The prop screens over the booted sample: the player's props and slots set through sync blocks,
// as a service reply would, so the tables, the inventory and the role all follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "armory/StorageManager.h"
#include "armory/props/PropSlots.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DataManager.h"
#include "data/rows/InventoryRows.h"
#include "data/rows/T_Player.h"
#include "engine/core/Log.h"
#include "services/ServiceUtil.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace proptest {

class PropTest : public navtest::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        if (!HaveSampleDatabases()) GTEST_SKIP() << "no built sample";
        StartedRoot();
        BootToMainPage();
    }
    // One row written as a service reply's sync block writes it.
    static void Apply(const nlohmann::json& row) {
        nlohmann::json reply{{"ec", 0}};
        reply["sync"]["update"] = nlohmann::json::array({row});
        DataManager::Instance().handleData(reply, true, false);
    }
    // The player holds `count` of the prop, `carried` of them in `slot` (0 none).
    static void Hold(int prop, int count, int slot = 0, int carried = 0) {
        T_PlayerConsumable row;
        row.Player_id(ServiceUtil::PlayerId), row.Prop_id(prop), row.Count(count);
        row.Equiped(slot), row.EquipedCount(carried);
        Apply(ServiceUtil::SyncEntry("player_consumable", row));
    }
    static void Slots(int first, int second, int third = 0) {
        auto force = Wexlo::DAO<T_PlayerForce>::GetInfoWithCondition("player_force",
                                                                     {std::string("player_id"), ServiceUtil::PlayerId});
        ASSERT_TRUE(force);
        force->Primaryskill(first), force->Secondaryskill(second), force->TertiarySkill(third);
        Apply(ServiceUtil::SyncEntry("player_force", *force));
    }
    static void Gold(int64_t gold) {
        auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money",
                                                                     {std::string("player_id"), ServiceUtil::PlayerId});
        ASSERT_TRUE(money);
        money->Gold(gold);
        Apply(ServiceUtil::SyncEntry("player_money", *money));
    }
    static int Count(const std::string& fragment) {
        int n = 0;
        for (const auto& l : engine::Trace::Captured()) n += l.find(fragment) != std::string::npos;
        return n;
    }
    // The open pop-up carrying T, or null.
    template <class T>
    static T* Popped() {
        for (const auto& pop : Pages()._popPageArray)
            if (auto* page = pop ? dynamic_cast<T*>(pop.get()) : nullptr) return page;
        return nullptr;
    }
    static bool Popped(const std::string& name) {
        for (const auto& pop : Pages()._popPageArray)
            if (pop && pop->gameObject()->name() == name) return true;
        return false;
    }
};

}  // namespace proptest
