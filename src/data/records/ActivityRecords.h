#pragma once
// Configuration records of the activity groups and the lucky turntable.
#include <string>
#include <string_view>
#include <vector>

#include "data/SqlDataBase.h"

namespace Wexlo {

// One activity group: its activity types, switch and time window.
class ActiveCro : public ConfigRecord<ActiveCro> {
public:
    static constexpr std::string_view ClassName = "ActiveCro";
    static constexpr std::string_view TableName = "ActiveCro";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("group", s.group), v("open", s.open), v("time_start", s.time_start);
        v("time_end", s.time_end);
    }
    // Activities from the "|"-joined activity types of "group".
    void Derive();

    std::vector<int> Activities;  // Activity::E_Activity values, in order
    bool open = false;
    // "0" for none, else "year:month:day:hour:minute:second" in local time; the activities read it.
    std::string time_start, time_end;
    std::string group;  // the column as stored
};

class DialCro : public ConfigRecord<DialCro> {
public:
    static constexpr std::string_view ClassName = "DialCro";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("group_active", s.group_active), v("cost", s.cost), v("num_cost", s.num_cost);
        v("num", s.num), v("freeOn", s.freeOn), v("cd", s.cd), v("time_start", s.time_start);
        v("time_end", s.time_end);
    }
    int group_active = 0;
    std::string cost;  // goods id of the price currency
    int num_cost = 0;
    int num = 0;  // daily spin limit; 0 none
    std::string freeOn;
    int cd = 0;  // free-spin period, seconds
    std::string time_start, time_end;
};

// One slot of the turntable, a row of the table "Dial".
class LuckCicleData : public ConfigRecord<LuckCicleData> {
public:
    static constexpr std::string_view ClassName = "LuckCicleData";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("goodsid", s.goodsid), v("name", s.name), v("icon", s.icon), v("num", s.num);
        v("weight", s.weight), v("pic", s.pic), v("rarity", s.rarity), v("group_active", s.group_active);
        v("place", s.place);
    }
    int goodsid = 0;
    std::string name, icon;
    int num = 0;
    float weight = 0;
    std::string pic, rarity;
    int group_active = 0;
    int place = 0;  // 1 .. slot count
};

}  // namespace Wexlo
