#pragma once
// Table "player_purchase_order": a store order granted, written in its grant's own transaction
// (order id, product id, Unix seconds of the grant).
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
