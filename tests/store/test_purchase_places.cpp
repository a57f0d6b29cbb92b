// Every real-money product of the sample content, bought from every place that sells it, for a
// chapter-1 and a chapter-2 player, live and handed back by the store at the next start: the grant
// pays exactly what that place shows, as its own rule computes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "armory/WeaponManager.h"
#include "common/StaticVoidCtrl.h"
#include "data/DAO.h"
#include "data/DataStore.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Engine.h"
#include "engine/device/Settings.h"
#include "lobby/GameMainPage.h"
#include "platform/AdvertisingManager.h"
#include "services/module_state.h"
#include "store/ATMManager.h"
#include "store/OfferFixture.h"
#include "store/PackageMonetaryFund.h"
#include "store/PromotionOffer.h"
#include "store/PurchaseRoad.h"
#include "store/topup/CurrencyPack.h"
#include "ui/popups/HudManager.h"

namespace {

namespace fs = std::filesystem;
using offertest::OfferTest;

// The sample content's configuration, every file in name order, as the content build reads it.
std::string ContentConfig() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(std::string(LONGSHOT_SOURCE_DIR) + "/content/config"))
        if (entry.path().extension() == ".sql") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::string sql;
    for (const auto& file : files) sql += servicetest::ReadText(file.string()) + "\n";
    return sql;
}

struct Shown_PurchasePlaces {
    int64_t gold = 0, diamond = 0;
    int weapon = 0;
};

// One place selling one product: what it shows now, and its buy.
struct Sale {
    std::string place, product;
    Shown_PurchasePlaces shown;
    std::function<void()> buy;
};

class PurchasePlaces : public OfferTest {
protected:
    // The chapter-1 player has won the first stage; the chapter-2 one the first chapter and three
    // stages of the second, with a level-2 gold pig holding 120 diamonds.
    void StartChapter(int chapter) {
        std::string player =
            "INSERT INTO player_stage_level (player_id, stage_level_id, status) VALUES (39, 100101, 1);";
        if (chapter == 2)
            player = servicetest::ReadText(std::string(LONGSHOT_SOURCE_DIR) + "/tests/main/player_chapter_two_open.sql") +
                     "REPLACE INTO player_module_status (player_id, type, int1, int2) VALUES (39, 305, 2, 120);";
        StartServices(ContentConfig(), player);
        LoadAll();
    }
    // The start's loading, then the pig and the adverts, whose grants the store's hand-back needs.
    void LoadAll() {
        Load();
        ATMManager::Instance().pms.reset();
        ATMManager::Instance().atm.reset();
        ATMManager::Instance().InitAtmData();
        AdvertisingManager::Instance().Init();
        PurchaseRoad::Instance().GrantPendingAtStart();
    }
    // What the player file holds.
    static int64_t Column(const std::string& sql) {
        auto rows = DataStore::Instance().Query(sql);
        if (!rows || rows->empty()) return -1;
        const std::any& cell = rows->front().begin()->second;
        if (auto* v = std::any_cast<int>(&cell)) return *v;
        if (auto* v = std::any_cast<int64_t>(&cell)) return *v;
        return -1;
    }
    static int64_t Gold() { return Column("select gold from player_money where player_id = 39"); }
    static int64_t Diamonds() { return Column("select diamond from player_money where player_id = 39"); }
    static bool Owns(int weapon) {
        return Column("select count(*) from player_weapon where weapon_id = " + std::to_string(weapon)) > 0;
    }
    static int32_t Scaled(int gold) { return StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(gold)); }
    static const Wexlo::promotion& Promotion(int id) { return *Wexlo::DAO<Wexlo::promotion>::GetById(id); }

    // Every place of sale of every product, with what it shows right now (first purchases, the
    // pig's diamonds and the chapter as they stand).
    std::vector<Sale> Sales() {
        std::vector<Sale> sales;
        auto& road = PurchaseRoad::Instance();
        auto rows = Wexlo::DAO<Wexlo::Recharge>::GetAllInfos(std::string(Wexlo::Recharge::ClassName));
        for (const Wexlo::Recharge* row : *rows) {
            if (row->google_play.empty()) continue;
            const std::string product = row->google_play;
            if (CurrencyPack::IsGold(*row) || CurrencyPack::IsDiamond(*row)) {
                // Cells and the lack-money pop-up: the scaled gold and the diamonds, doubled on the first buy.
                const int times = module_state::GetFirstSku(product) ? 2 : 1;
                const Shown_PurchasePlaces shown{int64_t{Scaled(row->gold)} * times, int64_t{row->diamond} * times, 0};
                for (const char* place : {"store cell", "lack-money pop-up"})
                    sales.push_back({place, product, shown, [row, place] { CurrencyPack::Buy(*row, place, nullptr); }});
                continue;
            }
            if (row->type == 5) {
                // The gold pig sells its own level's product for the diamonds it holds.
                auto& pig = ATMManager::Instance();
                if (pig.IsATMEnable() && pig.atm && pig.atm->SKU == product)
                    sales.push_back({"gold pig", product, {0, pig.GetAtmValue(), 0}, [&pig] { pig.BuyATM(nullptr); }});
                continue;
            }
            if (row->promotion == 0 || PromotionOffer::ProductOf(row->promotion) != row) continue;
            const Wexlo::promotion& pt = Promotion(row->promotion);
            if (row->promotion == AdvertisingManager::kRemoveAdvertsPromotion) {
                sales.push_back({"remove-adverts offer", product, {0, pt.diamond, 0}, [product] {
                                     AdvertisingManager::Instance().InvalidateInsertAdvertising(product, nullptr, nullptr);
                                 }});
                continue;
            }
            auto* fund = Package<Package::PackageMonetaryFund>(Package::E_Package::MonetaryFund);
            if (fund && (pt.id == fund->GoldPromotionId || pt.id == fund->DiamondPromotionId)) {
                const bool gold = pt.id == fund->GoldPromotionId;
                if (!(gold ? fund->IsBuyGold() : fund->IsBuyDiamond()))
                    sales.push_back({"fund page", product, {gold ? Scaled(pt.gold) : 0, gold ? 0 : pt.diamond, 0},
                                     [fund, gold] { gold ? fund->BuyGoldFund(nullptr) : fund->BuyDiamondFund(nullptr); }});
                continue;
            }
            auto sell = [&](const char* place, int32_t gold, int weapon) {
                const PurchasePromise promise = PromotionOffer::Shown(place, pt, gold, weapon, false);
                sales.push_back({place, product, {gold, pt.diamond, weapon},
                                 [&road, product, promise] { road.Buy(product, nullptr, promise); }});
            };
            // The package pop-up: the row's own gold and the weapon its choice rule offers.
            if (pt.id == 1 || pt.id == 2 || pt.id == 5 || pt.id == PromotionOffer::HolidayPromotionId)
                sell("package pop-up", pt.gold, PromotionOffer::ChooseWeapon(pt));
            // The offer cells of the holiday page: the scaled gold and the offer's own weapon,
            // while the player lacks it.
            const auto* cellWeapon = WeaponManager::Instance().GetPromotionWeapon(pt);
            if (row->type == 6 && pt.weapon != 0 && cellWeapon && !Owns(cellWeapon->id))
                sell("holiday page", Scaled(pt.gold), cellWeapon->id);
            // The main page's corner: the row's gold and its own rifle.
            if (pt.id == PromotionOffer::HolidayPromotionId) sell("main page", pt.gold, GameMainPage::HolidayWeapon);
        }
        return sales;
    }
    void BuyEverywhere(int chapter);
};

// Each sale in turn, first live, then left pending by the store until the next start; a place's
// showing is read again before each buy (a first purchase is doubled only once).
void PurchasePlaces::BuyEverywhere(int chapter) {
    StartChapter(chapter);
    std::vector<std::string> seen;
    for (bool handedBack : {false, true}) {
        std::vector<std::string> keys;
        for (const Sale& sale : Sales()) keys.push_back(sale.product + " / " + sale.place);
        for (const std::string& key : keys) {
            // A bought fund or weapon offer, a paid-out pig: that place no longer sells it.
            std::vector<Sale> now = Sales();
            auto found = std::find_if(now.begin(), now.end(),
                                      [&](const Sale& s) { return s.product + " / " + s.place == key; });
            if (found == now.end()) continue;
            const Sale& sale = *found;
            SCOPED_TRACE("chapter " + std::to_string(chapter) + ", " + key + (handedBack ? ", handed back" : ", live"));
            seen.push_back(key);
            const int64_t gold = Gold(), diamonds = Diamonds();
            const std::string order = "GPA.c" + std::to_string(chapter) + "." + std::to_string(seen.size());
            sale.buy();
            ASSERT_TRUE(PurchaseRoad::Instance().IsBuying(sale.product));
            if (handedBack) {
                // The store holds the payment pending: the safety net ends the buy and its wait.
                engine::Engine::RunSeconds(PurchaseRoad::kPendingAfter + 0.5);
                EXPECT_TRUE(PurchaseRoad::Instance().IsPending(sale.product));
                EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());
                state->unacknowledged.push_back(sale.product + "|0|" + order);
                engine::Settings::Reload();
                NewStore();
                store->Init();
                LoadAll();
            } else {
                store->Answer(sale.product, 0, order);
            }
            EXPECT_EQ(Gold() - gold, sale.shown.gold);
            EXPECT_EQ(Diamonds() - diamonds, sale.shown.diamond);
            if (sale.shown.weapon) EXPECT_TRUE(Owns(sale.shown.weapon));
            EXPECT_EQ(state->acknowledged.back(), order);
            EXPECT_FALSE(PurchaseRoad::Instance().IsBuying(sale.product));
            EXPECT_FALSE(PurchaseRoad::Instance().PromiseOf(sale.product));
        }
    }
    // Every kind of place sold something.
    for (const char* place : {"store cell", "lack-money pop-up", "package pop-up", "holiday page", "main page",
                              "fund page", "remove-adverts offer"})
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                                [&](const std::string& s) { return s.ends_with(std::string("/ ") + place); }))
            << place;
    if (chapter == 2)
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const std::string& s) { return s.ends_with("/ gold pig"); }));
}

TEST_F(PurchasePlaces, EveryProductPaysWhatEachOfItsPlacesShowsInChapterOneLiveAndHandedBack) {
    BuyEverywhere(1);
}

TEST_F(PurchasePlaces, EveryProductPaysWhatEachOfItsPlacesShowsInChapterTwoLiveAndHandedBack) {
    BuyEverywhere(2);
}

}  // namespace
