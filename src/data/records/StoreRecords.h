/*
 * Holds the records of what the store sells and exchanges, each with a Columns function that hands
 * its fields to a visitor under their column names. PurchaseItem needs a second step: its two
 * price columns arrive as text, and Derive then turns them into price_type, price and price_all. A
 * visitor used on promotion must also accept a third argument, since two of its columns carry a
 * WholeNumber tag. PushPromotion refers to a promotion by id, and nothing here checks that such a
 * row exists.
 */
#pragma once
// Configuration records of the store: goods, real-money packs, offers and exchanges.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "data/SqlDataBase.h"

namespace Wexlo {

// Goods sold for in-game money.
class PurchaseItem : public ConfigRecord<PurchaseItem> {
public:
    static constexpr std::string_view ClassName = "PurchaseItem";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("store_type", s.store_type), v("shop_type", s.shop_type), v("limit", s.limit);
        v("start", s.start), v("end", s.end), v("name", s.name), v("desc", s.desc), v("icon", s.icon);
        // price_type and price go to the text fields, because one column may list several values
        // joined by "|". The numeric fields of the same names stay at 0 until Derive runs.
        v("discount", s.discount), v("mutex", s.mutex), v("order", s.order),
            v("price_type", s.price_type_text);
        v("price", s.price_text), v("unlock_type", s.unlock_type), v("unlock_num", s.unlock_num);
        v("item1_id", s.item1_id), v("item1_num", s.item1_num), v("item1_rev_id", s.item1_rev_id);
        v("group_price", s.group_price);
        v("item2_id", s.item2_id), v("item2_num", s.item2_num), v("item2_rev_id", s.item2_rev_id);
        v("item3_id", s.item3_id), v("item3_num", s.item3_num), v("item3_rev_id", s.item3_rev_id);
        v("item4_id", s.item4_id), v("item4_num", s.item4_num), v("item4_rev_id", s.item4_rev_id);
        v("item5_id", s.item5_id), v("item5_num", s.item5_num), v("item5_rev_id", s.item5_rev_id);
        v("item6_id", s.item6_id), v("item6_num", s.item6_num), v("item6_rev_id", s.item6_rev_id);
        v("effectdesc", s.effectdesc);
    }
    // price_type, price and price_all from the "|"-joined texts.
    void Derive();

    int store_type = 0, shop_type = 0;
    int limit = 0;           // 0 no limit
    int start = 0, end = 0;  // Unix seconds of the limit window; 0 none
    std::string name, desc, icon;
    // Since 0 means no discount, a reader has to test for it before multiplying; otherwise an
    // undiscounted item would cost nothing.
    float discount = 0;  // price factor; 0 no discount
    int mutex = 0, order = 0;
    int price_type = 0;  // the first PriceType
    // Taken from the amount text alone. If that text has a value but the type text is empty, price
    // is set while price_type is 0 and price_all is empty.
    int64_t price = 0;   // the first amount
    int unlock_type = 0, unlock_num = 0;
    int item1_id = 0, item1_num = 0, item1_rev_id = 0;
    // Stays as stored; Derive does not read it.
    std::string group_price;
    int item2_id = 0, item2_num = 0, item2_rev_id = 0;
    int item3_id = 0, item3_num = 0, item3_rev_id = 0;
    int item4_id = 0, item4_num = 0, item4_rev_id = 0;
    int item5_id = 0, item5_num = 0, item5_rev_id = 0;
    int item6_id = 0, item6_num = 0, item6_rev_id = 0;
    std::string effectdesc;
    // Ordered by type, not by position in the text. For types "2|1" and amounts "20|100",
    // price_type is 2 and price is 20, yet the map begins with 1 -> 100. Code that wants the first
    // listed price must use price, not begin().
    std::map<int, int64_t> price_all;         // PriceType -> amount
    // Derive reads only these two, so after changing either one it has to run again.
    std::string price_type_text, price_text;  // the columns as stored
};

// A pack sold for real money.
class Recharge : public ConfigRecord<Recharge> {
public:
    static constexpr std::string_view ClassName = "Recharge";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("type", s.type), v("group", s.group), v("price_cn", s.price_cn),
            v("price_us", s.price_us);
        v("diamond", s.diamond), v("promotion", s.promotion), v("gold", s.gold), v("app_store", s.app_store);
        v("google_play", s.google_play), v("area2", s.area2), v("area3", s.area3), v("price_hk", s.price_hk);
        v("price_tw", s.price_tw), v("price_france", s.price_france), v("price_germany", s.price_germany);
        v("price_spain", s.price_spain), v("price_portugal", s.price_portugal), v("price_jp", s.price_jp);
        v("price_ru", s.price_ru), v("price_kr", s.price_kr);
    }
    // The default 0 is none of the listed kinds.
    int type = 0;  // 1 gold, 2 diamonds, 3 offer pack, 6 holiday gift bag
    int group = 0;
    // Each price is a column of its own, here and below; nothing in the record converts one into
    // another, so a price change has to be made in each column.
    float price_cn = 0, price_us = 0;
    int diamond = 0, promotion = 0, gold = 0;
    std::string app_store, google_play;  // store product ids
    int area2 = 0, area3 = 0;
    float price_hk = 0, price_tw = 0, price_france = 0, price_germany = 0, price_spain = 0;
    float price_portugal = 0, price_jp = 0, price_ru = 0, price_kr = 0;
};

// An offer.
class promotion : public ConfigRecord<promotion> {
public:
    static constexpr std::string_view ClassName = "promotion";
    // Names the two values of weapon that stand for a rule. The field itself is an int because it
    // can also hold a weapon id, which means that 1 and 2 cannot be used as ids.
    enum class E_PromotionWeaponType { Diamond = 1, MixChapter = 2 };
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // The tag tells the visitor that the table stores CNY as a whole number, which the float
        // field alone would not show. initialprice is passed the same way.
        v("id", s.id), v("istrigger", s.istrigger), v("CNY", s.CNY, RowReader::WholeNumber{}),
            v("USD", s.USD);
        v("discount", s.discount), v("diamond", s.diamond), v("gold", s.gold), v("weapon", s.weapon);
        v("prop", s.prop), v("login", s.login), v("pass", s.pass), v("failure", s.failure);
        v("exstore", s.exstore), v("nomoney", s.nomoney), v("inlevel", s.inlevel), v("outlevel", s.outlevel);
        v("countdown", s.countdown), v("triggercd", s.triggercd);
        v("initialprice", s.initialprice, RowReader::WholeNumber{}), v("name", s.name), v("gem", s.gem);
        v("google_play", s.google_play), v("app_store", s.app_store), v("Initial", s.Initial);
        v("level", s.level), v("type_c", s.type_c), v("buy_cro", s.buy_cro);
        v("availableDays", s.availableDays), v("getNum", s.getNum);
    }
    // A probability in spite of its name, so testing it as a flag would treat a small chance as
    // certain.
    float istrigger = 0;  // chance 0 to 1
    float CNY = 0;        // a whole number in the table
    float USD = 0, discount = 0;
    int diamond = 0, gold = 0;
    int weapon = 0;  // 0 none, 1 and 2 chosen by rule, else a weapon id
    int prop = 0;    // loot package id
    int login = 0, pass = 0, failure = 0;
    std::string exstore;
    float nomoney = 0;
    // Split at a comma, unlike the "|" of the PurchaseItem prices. The plain "0" has no comma, so
    // a reader must handle it before looking for two numbers.
    std::string inlevel, outlevel;     // "low,high" or "0"
    int countdown = 0, triggercd = 0;  // seconds
    float initialprice = 0;            // a whole number in the table
    std::string name;
    int gem = 0;
    std::string google_play, app_store;
    // A separate column from initialprice; the two differ in more than letter case.
    float Initial = 0;
    int level = 0, type_c = 0, buy_cro = 0, availableDays = 0, getNum = 0;
};

class PushPromotion : public ConfigRecord<PushPromotion> {
public:
    static constexpr std::string_view ClassName = "PushPromotion";
    // The other store records give only a ClassName; this one also states its table name.
    static constexpr std::string_view TableName = "PushPromotion";
    enum class E_PushType { Package = 1, Weapon = 2 };
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("type", s.type), v("promotion", s.promotion);
    }
    // Kept as an int, so comparing it with the enum class needs a cast. The default 0 matches
    // neither push type.
    int type = 0;       // E_PushType
    // Inside this class the name promotion means this field and hides the class promotion.
    int promotion = 0;  // promotion id
};

class GoldBuy : public ConfigRecord<GoldBuy> {
public:
    static constexpr std::string_view ClassName = "GoldBuy";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("diamond", s.diamond), v("gold", s.gold);
    }
    // One row is one exchange: diamond goes out and gold comes in.
    int diamond = 0;  // paid
    int gold = 0;     // received
};

class EpBuy : public ConfigRecord<EpBuy> {
public:
    static constexpr std::string_view ClassName = "EpBuy";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("diamond", s.diamond), v("ep", s.ep);
    }
    int diamond = 0, ep = 0;
};

// Holds no weight of its own in spite of the name; apart from the id there is only pkg_id.
class DailyPurchaseItemWeight : public ConfigRecord<DailyPurchaseItemWeight> {
public:
    static constexpr std::string_view ClassName = "DailyPurchaseItemWeight";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("pkg_id", s.pkg_id);
    }
    int pkg_id = 0;
};

}  // namespace Wexlo
