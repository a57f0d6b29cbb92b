#pragma once
// Table "player_daily_stats": the day's energy purchases and the free lottery draws (Unix
// seconds of the last free draw and the free draws taken, gold and diamond draw).
#include <string_view>

#include "data/SqlDataBase.h"

class T_PlayerDailyStats : public Wexlo::PlayerRow<T_PlayerDailyStats> {
public:
    static constexpr std::string_view ClassName = "T_PlayerDailyStats";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("player_id", s.player_id), v("day", s.day), v("ep_bought", s.ep_bought);
        v("ggacha_time", s.ggacha_time), v("ggacha_count", s.ggacha_count);
        v("dgacha_time", s.dgacha_time), v("dgacha_count", s.dgacha_count);
    }
    int player_id = 0, day = 0, ep_bought = 0;
    int ggacha_time = 0, ggacha_count = 0;
    int dgacha_time = 0, dgacha_count = 0;
};
