/*
 * Sells the goods of one request in a single pass and answers through `succ`. The request is
 * parsed and the player's rows are loaded, then one loop adds up the cost and the awards per
 * goods, and the money is compared with the totals before a grant is made. Refusals are therefore
 * over by the time money, awards and purchase totals are written. The purchase records are visited
 * twice: the pricing loop checks them and drops expired ones, and a later loop writes the new
 * totals. The static helpers for slots, prices and achievement rows keep no state.
 */
#include "services/ShopPurchaseService.h"

#include <charconv>
#include <cmath>
#include <set>

#include "common/TimeUtil.h"
#include "common/ToolUtil.h"
#include "core/Assert.h"
#include "core/Debug.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/DataStore.h"
#include "data/records/StoreRecords.h"
#include "data/rows/T_PlayerDailyStats.h"
#include "services/ServiceErrorCode.h"
#include "services/UseItemService.h"
#include "store/StoreManager.h"

namespace {

// Both the DAO reads and the raw SQL below go through this constant, so the two sides cannot drift
// apart in spelling.
const std::string kLimitTable = "player_puchase_limit_record";

// The parse must consume the whole text: "12" gives 12 and "-3" gives -3, while "12a", " 12",
// "+5", an empty text or a number too large for int gives nothing.
std::optional<int> WholeNumber_ShopPurchaseService(const std::string& text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Goods id -> count, in request order; nothing for a malformed list or a count below 1 (which
// would pay the player for buying).
std::optional<std::vector<std::pair<int, int>>> ParseGoods(const std::string& text) {
    std::vector<std::pair<int, int>> goods;
    try {
        for (const auto& [idText, countText] : ToolUtil::SplitByEquals(text)) {
            const auto id = WholeNumber_ShopPurchaseService(idText);
            const auto count = WholeNumber_ShopPurchaseService(countText);
            // One bad pair refuses the whole list: "101=2,102=0" yields nothing, not just the
            // first goods. The id is only checked for being a number; whether such goods exist
            // shows later.
            if (!id || !count || *count < 1) return std::nullopt;
            goods.emplace_back(*id, *count);
        }
    } catch (const AssertException&) {
        // A list the splitter asserts on becomes an ordinary refusal, so the caller answers
        // BadParameter instead of letting the exception out.
        return std::nullopt;
    }
    return goods;
}

// "discount": 1 when absent or empty; nothing unless a finite factor in [0, 1].
std::optional<float> ParseDiscount(const ServiceRequest& request) {
    if (!ServiceUtil::Present(request, "discount")) return 1.0f;
    const std::string& text = request.at("discount");
    float value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "nan" and "inf". NaN compares false with both bounds and would slip
    // through the range test, hence the separate finite check.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value) || value < 0 || value > 1)
        return std::nullopt;
    return value;
}

// The condition list alternates column name and value. The purchase calls this twice for limited
// goods, before and after the grant, because the row may be deleted in between.
std::optional<T_PlayerPuchaseLimitRecord> LimitRecord(int playerId, int goodsId) {
    return Wexlo::DAO<T_PlayerPuchaseLimitRecord>::GetInfoWithCondition(
        kLimitTable, {std::string("player_id"), playerId, std::string("prop_id"), goodsId});
}

// The limit statements take parsed integers only.
void Execute(const std::string& sql) {
    DataStoreSinge::DataStore_Instance().excuteSql(sql);
}
// The leading space lets the clause follow a table name or a set list directly. Both columns are
// needed to keep a statement to one player and one goods.
std::string KeyOf(int playerId, int goodsId) {
    return " where player_id=" + std::to_string(playerId) + " and prop_id=" + std::to_string(goodsId);
}

}  // namespace

std::vector<AwardTriple> ShopPurchaseService::SlotsOf(const Wexlo::PurchaseItem& goods) {
    return {{goods.item1_id, goods.item1_num, goods.item1_rev_id}, {goods.item2_id, goods.item2_num, goods.item2_rev_id},
            {goods.item3_id, goods.item3_num, goods.item3_rev_id}, {goods.item4_id, goods.item4_num, goods.item4_rev_id},
            {goods.item5_id, goods.item5_num, goods.item5_rev_id}, {goods.item6_id, goods.item6_num, goods.item6_rev_id}};
}

int64_t ShopPurchaseService::DiscountedPrice(int64_t price, float discount) {
    // With the default rounding mode, 5 at 0.5 is 2.5 and costs 2, while 7 at 0.5 is 3.5 and costs
    // 4. The product is computed in float, which holds every whole number exactly only up to
    // 16777216.
    return static_cast<int64_t>(std::nearbyint(discount * static_cast<float>(price)));
}

T_PlayerAchivement ShopPurchaseService::unlockAchivement(const Wexlo::Achivement& achievement,
                                                         const T_PlayerAchivement& row) {
    // `row` supplies nothing but the player id; its own achievement and progress are not read. The
    // result is only returned, so passing it on is the caller's part.
    const int playerId = row.Player_id();
    auto stored = Wexlo::DAO<T_PlayerAchivement>::GetInfoWithCondition(
        Constant::tbl_player_achivement, {std::string("player_id"), playerId, std::string("achive_id"), achievement.id});
    if (stored) {
        // An existing row keeps its progress and changes only its status.
        stored->Status(1);
        return *stored;
    }
    T_PlayerAchivement opened;
    opened.Player_id(playerId);
    opened.Achive_id(achievement.id);
    opened.Status(1);
    // For these types a new row takes over progress already made on other achievements of the same
    // type; for other types it starts with its default progress.
    static const std::set<int> carriedTypes = {2, 4, 6, 7, 8, 9, 10, 13, 14, 15};
    if (carriedTypes.count(achievement.type))
        if (auto all = Wexlo::DAO<Wexlo::Achivement>::GetAllInfos("Achivement"))
            for (const Wexlo::Achivement* same : *all) {
                if (same->type != achievement.type) continue;
                auto mine = Wexlo::DAO<T_PlayerAchivement>::GetInfoWithCondition(
                    Constant::tbl_player_achivement, {std::string("player_id"), playerId, std::string("achive_id"), same->id});
                // Keeps the maximum, not the sum: rows of the same type with progress 3, 8 and 5
                // open the new one at 8.
                if (mine && mine->Param1() > opened.Param1()) opened.Param1(mine->Param1());
            }
    return opened;
}

ShopPurchaseService& ShopPurchaseService::Instance() {
    // The lambda is written inside the member because the constructor is private.
    return FrameWork::KeptInstance<ShopPurchaseService>([] { return new ShopPurchaseService(); });
}

void ShopPurchaseService::shopPurchase(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                       const ServiceFail&) {
    const std::string name = "ShopPurchaseService.shopPurchase";
    // A refusal is sent through `succ` as an error reply, and the unnamed failure callbacks are
    // not called. A caller has to look at the code in the reply to tell refusal from purchase.
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };

    // Presence is tested before "id" is read with `at`, which needs the key to exist.
    if (!ServiceUtil::Present(request, "id") || !ServiceUtil::Present(request, "pid") ||
        !ServiceUtil::Present(request, "Type"))
        return error(ServiceErrorCode::BadParameter);
    const auto requested = ParseGoods(request.at("id"));
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    const auto type = ServiceUtil::RequiredInt(request, "Type");
    const auto discount = ParseDiscount(request);
    // Letting only 1 and 2 through here is what allows the cost line further down to treat
    // everything but 1 as diamonds.
    if (!requested || !pid || !type || (*type != 1 && *type != 2) || !discount)
        return error(ServiceErrorCode::BadParameter);

    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid});
    if (!player) return error(ServiceErrorCode::MissingRow);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);

    // A free draw must be due, and is then recorded with the purchase.
    std::optional<T_PlayerDailyStats> drawStats;
    // The presence of the key is enough; its value is not read.
    const bool freeDraw = ServiceUtil::Present(request, FreeDrawKey);
    bool goldDraw = false;
    if (freeDraw) {
        // A free draw needs exactly one goods in the list and a factor of 0. An absent discount
        // means 1 and would charge the price, so the caller must send the 0 itself.
        const auto draw = requested->size() == 1 ? StoreManager::FreeDrawOf(requested->front().first) : std::nullopt;
        if (!draw || !draw->isFree || *discount != 0) return error(ServiceErrorCode::BadParameter);
        goldDraw = requested->front().first == StoreManager::GoldBuyOne;
        drawStats = Wexlo::DAO<T_PlayerDailyStats>::GetInfoWithCondition("player_daily_stats",
                                                                          {std::string("player_id"), *pid});
        if (!drawStats) {
            // A player without a stats row gets one in memory, which leaves with the sync entry at
            // the end.
            drawStats = T_PlayerDailyStats();
            drawStats->player_id = *pid;
        }
    }

    // The map keeps the first count of a repeated id: "101=1,101=5" buys one.
    std::map<int, int> counts(requested->begin(), requested->end());
    // The goods follow the order of the table, not of the request, and an id without a table row
    // adds neither cost nor award.
    std::vector<const Wexlo::PurchaseItem*> list;
    if (auto all = Wexlo::DAO<Wexlo::PurchaseItem>::GetAllInfos("PurchaseItem"))
        for (const Wexlo::PurchaseItem* goods : *all)
            if (counts.count(goods->id)) list.push_back(goods);

    int64_t goldTotal = 0, diamondTotal = 0;
    std::vector<AwardTriple> awards;
    for (const Wexlo::PurchaseItem* goods : list) {
        const int n = counts[goods->id];
        if (goods->limit != 0) {
            if (auto record = LimitRecord(*pid, goods->id)) {
                const bool window = goods->start != 0 && goods->end != 0;
                // The window includes its start and excludes its end: with start 100 and end 200,
                // a purchase at 199 still counts and one at 200 does not. Goods with either bound
                // at 0 have no window, so their record does not expire.
                if (window && (record->buyTime() < goods->start || record->buyTime() >= goods->end)) {
                    // Once the expired row is gone, the recording loop finds none and inserts a
                    // fresh total instead of adding to the old one.
                    Execute("delete from " + kLimitTable + KeyOf(*pid, goods->id));
                } else if (static_cast<int64_t>(record->totalNum()) + n > goods->limit) {
                    return error(ServiceErrorCode::PurchaseLimitReached);
                }
            }
        }
        // n units cost n x the unit price the store shows.
        int64_t cost = DiscountedPrice(NoPrice, *discount);
        // The unit price is rounded before it is multiplied: three units of price 5 at 0.5 cost 3
        // x 2 = 6, not 7.5 rounded to 8. Rounding the total instead would part from the unit price
        // on display.
        if (auto it = goods->price_all.find(*type); it != goods->price_all.end())
            cost = DiscountedPrice(it->second, *discount) * n;
        else
            Debug::LogError("ShopPurchaseService shopPurchase error: can't find price with priceType");
        (*type == 1 ? goldTotal : diamondTotal) += cost;

        if (goods->store_type == Constant::storeType && goods->shop_type == Constant::awardTye) {
            std::vector<int> packages;
            for (const AwardTriple& slot : SlotsOf(*goods))
                if (slot.id > 0 && slot.count > 0) packages.insert(packages.end(), slot.count, slot.id);
            for (const Wexlo::LootItem& loot : ServiceUtil::Instance().getpkgLootitem(packages))
                awards.push_back({loot.item_id, ToolUtil::getRateInRange(loot.min, loot.max), loot.item_rev_id});
        } else {
            const auto slots = UseItemService::setItemVal(*goods, n);
            awards.insert(awards.end(), slots.begin(), slots.end());
        }
    }
    // Both totals are compared before either is subtracted, so a refusal leaves the money row
    // untouched. A request pays in one currency, so the other total is 0.
    if (money->Gold() < goldTotal) return error(ServiceErrorCode::NotEnoughGold);
    if (money->Diamond() < diamondTotal) return error(ServiceErrorCode::NotEnoughDiamond);
    money->Gold(money->Gold() - goldTotal);
    money->Diamond(money->Diamond() - diamondTotal);

    // The grant fills these buffers and the achievement update reads them, so the two calls must
    // stay in this order. The money row goes into the grant already reduced by the price.
    GrantBuffers buffers;
    auto& util = ServiceUtil::Instance();
    nlohmann::json sync = util.GrantAwardsWithMoney(*player, *money, awards, *pid, buffers);
    AchivementList achievements;
    util.updateItemRelatedAchive(buffers.weapons, buffers.skills, buffers.decorations, buffers.lansqs, *pid,
                                 achievements);

    // One timestamp serves all goods of the purchase.
    const int now = ToolUtil::getTimeNow();
    for (const Wexlo::PurchaseItem* goods : list) {
        if (goods->limit == 0) continue;
        const int n = counts[goods->id];
        // The row is read again because the pricing loop may have deleted it. A stored total of 3
        // and a count of 2 are written as 5; without a row the total starts at 2.
        if (auto record = LimitRecord(*pid, goods->id))
            Execute("update " + kLimitTable + " set total_num=" + std::to_string(record->totalNum() + n) +
                    ", buy_time=" + std::to_string(now) + KeyOf(*pid, goods->id));
        else
            Execute("insert into " + kLimitTable + " (player_id, prop_id, total_num, buy_time) values (" +
                    std::to_string(*pid) + ", " + std::to_string(goods->id) + ", " + std::to_string(n) + ", " +
                    std::to_string(now) + ")");
    }

    nlohmann::json data = nlohmann::json::array();
    for (const AwardTriple& award : awards) data.push_back({{"id", award.id}, {"count", award.count}, {"rev", award.rev}});
    // Achievement rows are added to the sync object that the grant returned, so this has to follow
    // it.
    for (const auto& row : achievements) util.addPlayerAchiveToSync(*row, sync);
    if (drawStats) {
        const int drawnAt = static_cast<int>(TimeUtil::GetLocalTS());
        // The counts are the day's: a count of an earlier day starts again.
        auto record = [drawnAt](int& time, int& count) {
            // The count must be worked out before the time is overwritten, since DrawsToday judges
            // the old count by the old time. Two draws today become 3; two draws of an earlier day
            // become 1.
            count = StoreManager::DrawsToday(count, time) + 1;
            time = drawnAt;
        };
        // The lambda takes both fields by reference, so each kind of draw changes its own pair and
        // leaves the other alone.
        if (goldDraw)
            record(drawStats->ggacha_time, drawStats->ggacha_count);
        else
            record(drawStats->dgacha_time, drawStats->dgacha_count);
        sync["update"].push_back(ServiceUtil::SyncEntry("player_daily_stats", *drawStats));
    }
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"data", data}, {"sync", sync}}, succ);
}
