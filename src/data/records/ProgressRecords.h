/*
 * Describes config table rows as plain records whose fields start at zero or empty, each with a
 * Columns function that pairs column names with those fields. A caller passes a record and a
 * visitor, and Columns calls the visitor once per column with the field itself, so one list can
 * serve a const or a writable record. The id comes from the ConfigRecord base. Nothing here checks
 * or derives values, so ranges and links between rows are left to the readers. A new column needs
 * both a field and a v call; a field without the call keeps its default.
 */
#pragma once
// Configuration records of achievements, tasks, sign-in and online rewards, and advert placements.
#include <string>
#include <string_view>

#include "data/SqlDataBase.h"

namespace Wexlo {

// Carries three item slots, each made of an id, a rev_id and a num. The ClassName string is data
// and independent of the C++ name, so renaming the class does not change it.
class Achivement : public ConfigRecord<Achivement> {
public:
    static constexpr std::string_view ClassName = "Achivement";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // The commas are comma operators, so the calls of one statement run in written order and
        // whatever the visitor returns is dropped. The visitor has to accept both int and
        // std::string fields.
        v("id", s.id), v("type", s.type), v("title", s.title), v("desc", s.desc), v("icon", s.icon);
        v("param1", s.param1), v("param2", s.param2), v("level", s.level), v("unlock_id", s.unlock_id);
        v("unlock_lv", s.unlock_lv);
        v("item1_id", s.item1_id), v("item1_rev_id", s.item1_rev_id), v("item1_num", s.item1_num);
        v("item2_id", s.item2_id), v("item2_rev_id", s.item2_rev_id), v("item2_num", s.item2_num);
        v("item3_id", s.item3_id), v("item3_rev_id", s.item3_rev_id), v("item3_num", s.item3_num);
    }
    int type = 0;
    std::string title, desc, icon;
    int param1 = 0;  // target amount
    int param2 = 0;  // series id for the three-star series type
    int level = 0, unlock_id = 0, unlock_lv = 0;
    int item1_id = 0, item1_rev_id = 0, item1_num = 0;
    int item2_id = 0, item2_rev_id = 0, item2_num = 0;
    int item3_id = 0, item3_rev_id = 0, item3_num = 0;
};

// Has what MainTask has, plus series, degree, progress_type, shour and ehour.
class DailyTask : public ConfigRecord<DailyTask> {
public:
    static constexpr std::string_view ClassName = "DailyTask";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("type", s.type), v("series", s.series), v("degree", s.degree), v("name", s.name);
        v("description", s.description), v("icon", s.icon), v("unlock_lv", s.unlock_lv);
        v("unlock_stage", s.unlock_stage), v("param1", s.param1), v("param2", s.param2),
            v("param3", s.param3);
        v("progress_type", s.progress_type), v("award_count", s.award_count);
        v("item1_id", s.item1_id), v("item1_rev_id", s.item1_rev_id), v("item1_num", s.item1_num);
        v("item2_id", s.item2_id), v("item2_rev_id", s.item2_rev_id), v("item2_num", s.item2_num);
        v("item3_id", s.item3_id), v("item3_rev_id", s.item3_rev_id), v("item3_num", s.item3_num);
        v("shour", s.shour), v("ehour", s.ehour);
    }
    int type = 0, series = 0, degree = 0;
    std::string name, description, icon;
    int unlock_lv = 0, unlock_stage = 0;
    int param1 = 0;
    // The target is in param2 here but in param1 for Achivement, so code that handles both records
    // cannot read one fixed field.
    int param2 = 0;  // target amount
    int param3 = 0;
    // The default 0 selects the best value, so a row whose progress should add up must store 1.
    int progress_type = 0;  // 0 best value, 1 sum
    int award_count = 0;
    int item1_id = 0, item1_rev_id = 0, item1_num = 0;
    int item2_id = 0, item2_rev_id = 0, item2_num = 0;
    int item3_id = 0, item3_rev_id = 0, item3_num = 0;
    int shour = 0, ehour = 0;
};

// Has no progress_type, so the row itself does not say whether progress is a best value or a sum.
class MainTask : public ConfigRecord<MainTask> {
public:
    static constexpr std::string_view ClassName = "MainTask";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("type", s.type), v("name", s.name), v("description", s.description),
            v("icon", s.icon);
        v("unlock_lv", s.unlock_lv), v("unlock_stage", s.unlock_stage), v("param1", s.param1);
        v("param2", s.param2), v("param3", s.param3), v("award_count", s.award_count);
        v("item1_id", s.item1_id), v("item1_rev_id", s.item1_rev_id), v("item1_num", s.item1_num);
        v("item2_id", s.item2_id), v("item2_rev_id", s.item2_rev_id), v("item2_num", s.item2_num);
        v("item3_id", s.item3_id), v("item3_rev_id", s.item3_rev_id), v("item3_num", s.item3_num);
    }
    int type = 0;
    std::string name, description, icon;
    int unlock_lv = 0, unlock_stage = 0, param1 = 0, param2 = 0, param3 = 0, award_count = 0;
    int item1_id = 0, item1_rev_id = 0, item1_num = 0;
    int item2_id = 0, item2_rev_id = 0, item2_num = 0;
    int item3_id = 0, item3_rev_id = 0, item3_num = 0;
};

// The award of one sign-in day (also read from "NationalAward").
class NewbieSignAward : public ConfigRecord<NewbieSignAward> {
public:
    static constexpr std::string_view ClassName = "NewbieSignAward";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // A change to this list applies to both tables the record is read from.
        v("id", s.id);
        // The slots run id, num, rev_id, while the task records run id, rev_id, num. Each call
        // carries its own column name, so the order cannot mix up values as long as name and field
        // stay paired.
        v("item1_id", s.item1_id), v("item1_num", s.item1_num), v("item1_rev_id", s.item1_rev_id);
        v("item2_id", s.item2_id), v("item2_num", s.item2_num), v("item2_rev_id", s.item2_rev_id);
        v("item3_id", s.item3_id), v("item3_num", s.item3_num), v("item3_rev_id", s.item3_rev_id);
        v("item4_id", s.item4_id), v("item4_num", s.item4_num), v("item4_rev_id", s.item4_rev_id);
        v("item5_id", s.item5_id), v("item5_num", s.item5_num), v("item5_rev_id", s.item5_rev_id);
        v("item6_id", s.item6_id), v("item6_num", s.item6_num), v("item6_rev_id", s.item6_rev_id);
        v("group_active", s.group_active);
    }
    int item1_id = 0, item1_num = 0, item1_rev_id = 0;
    int item2_id = 0, item2_num = 0, item2_rev_id = 0;
    int item3_id = 0, item3_num = 0, item3_rev_id = 0;
    int item4_id = 0, item4_num = 0, item4_rev_id = 0;
    int item5_id = 0, item5_num = 0, item5_rev_id = 0;
    int item6_id = 0, item6_num = 0, item6_rev_id = 0;
    int group_active = 0;
};

// Holds a single item per row, where the two other sign-in records have five or six slots.
class SignAward : public ConfigRecord<SignAward> {
public:
    static constexpr std::string_view ClassName = "SignAward";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("month", s.month), v("days", s.days), v("item_id", s.item_id),
            v("item_num", s.item_num);
        v("item_rev_id", s.item_rev_id), v("vip", s.vip), v("x", s.x);
    }
    int month = 0;  // 1 to 12
    int days = 0;   // day of the month
    int item_id = 0, item_num = 0, item_rev_id = 0, vip = 0, x = 0;
};

class SignAccAward : public ConfigRecord<SignAccAward> {
public:
    static constexpr std::string_view ClassName = "SignAccAward";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("days", s.days);
        v("item1_id", s.item1_id), v("item1_num", s.item1_num), v("item1_rev_id", s.item1_rev_id);
        v("item2_id", s.item2_id), v("item2_num", s.item2_num), v("item2_rev_id", s.item2_rev_id);
        v("item3_id", s.item3_id), v("item3_num", s.item3_num), v("item3_rev_id", s.item3_rev_id);
        v("item4_id", s.item4_id), v("item4_num", s.item4_num), v("item4_rev_id", s.item4_rev_id);
        v("item5_id", s.item5_id), v("item5_num", s.item5_num), v("item5_rev_id", s.item5_rev_id);
    }
    // A number of sign-ins, whereas days in SignAward is a calendar day, so the two must not be
    // compared with each other.
    int days = 0;  // sign-in days needed
    int item1_id = 0, item1_num = 0, item1_rev_id = 0;
    int item2_id = 0, item2_num = 0, item2_rev_id = 0;
    int item3_id = 0, item3_num = 0, item3_rev_id = 0;
    int item4_id = 0, item4_num = 0, item4_rev_id = 0;
    int item5_id = 0, item5_num = 0, item5_rev_id = 0;
};

class OnlineReward : public ConfigRecord<OnlineReward> {
public:
    static constexpr std::string_view ClassName = "OnlineReward";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("onlinetime", s.onlinetime), v("gold", s.gold), v("gem", s.gem), v("cd", s.cd);
    }
    int onlinetime = 0, gold = 0, gem = 0;
    // An int, so it holds whole seconds only; the cd of Advertising is a float.
    int cd = 0;  // seconds of the countdown to this gift
};

// One advert placement.
class Advertising : public ConfigRecord<Advertising> {
public:
    static constexpr std::string_view ClassName = "Advertising";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("type", s.type), v("trigger", s.trigger), v("cd", s.cd), v("cd1", s.cd1);
        v("viewnum", s.viewnum), v("gem", s.gem), v("gold", s.gold), v("random", s.random),
            v("power", s.power);
        // The strings are the column names given to the visitor, so their spelling has to follow
        // the table. Changing a string here alone would ask for a different column.
        v("admob_Andriod", s.admob_Andriod), v("admob_IOS", s.admob_IOS);
    }
    // Only 1 is singled out, so a row left at the default 0 counts as rewarded.
    int type = 0;  // 1 interstitial, else rewarded
    float trigger = 0;
    float cd = 0, cd1 = 0;  // seconds
    // The default is also the unplayable value, so a placement needs a positive viewnum before it
    // can be shown.
    int viewnum = 0;        // daily limit; 0 unplayable
    int gem = 0, gold = 0;
    float random = 0;
    int power = 0;
    std::string admob_Andriod, admob_IOS;
};

}  // namespace Wexlo
