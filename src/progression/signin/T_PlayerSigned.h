#pragma once
// Table "player_signed": the monthly calendar's state (day of the year of the last sign-in, the
// calendar's month, sign-ins this month, make-up sign-ins used, bit i = accumulated gift i taken).
#include <string_view>

#include "data/SqlDataBase.h"

class T_PlayerSigned : public Wexlo::PlayerRow<T_PlayerSigned> {
public:
    static constexpr std::string_view ClassName = "T_PlayerSigned";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("player_id", s.player_id), v("day", s.day), v("month", s.month), v("days", s.days);
        v("resig", s.resig), v("acc", s.acc);
    }
    int player_id = 0, day = 0, month = 0, days = 0, resig = 0, acc = 0;
};
