#pragma once
// Table "player_purchase_order": a store order granted, written in its grant's own transaction
// (order id, product id, Unix seconds of the grant). Table "player_purchase_buy": what the place
// of sale showed, one row a buy, kept from the buy's start until an order pays it (buy id, product
// id, place, the promise as JSON text, Unix seconds of the buy's start).
#include <cstdint>
#include <string>
#include <string_view>

#include "data/SqlDataBase.h"

class T_PlayerPurchaseOrder : public Wexlo::PlayerRow<T_PlayerPurchaseOrder> {
public:
    static constexpr std::string_view ClassName = "T_PlayerPurchaseOrder";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("order_id", s.order_id), v("product_id", s.product_id), v("granted_at", s.granted_at);
    }
    std::string order_id, product_id;
    int64_t granted_at = 0;
};

class T_PlayerPurchaseBuy : public Wexlo::PlayerRow<T_PlayerPurchaseBuy> {
public:
    static constexpr std::string_view ClassName = "T_PlayerPurchaseBuy";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("buy_id", s.buy_id), v("product_id", s.product_id), v("place", s.place), v("promise", s.promise),
            v("made_at", s.made_at);
    }
    int64_t buy_id = 0;
    std::string product_id, place, promise;
    int64_t made_at = 0;
};
