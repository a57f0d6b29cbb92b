#pragma once
// Configuration records of props (everything ownable besides money) and loot packages.
#include <string>
#include <string_view>

#include "data/SqlDataBase.h"

// The kind of a prop (`Props.type`).
enum class PropType {
    Unknow = 0,
    Weapon = 1,
    Aide = 2,
    Consumable = 3,
    Fragment = 4,
    Material = 5,
    Vehicle = 6,
    VehicleWeapon = 7,
    Avatar = 8,
    HWeapon = 12,  // skill weapon
};

// The quality of a prop (`Props.color`); the gaps are real, colour lookups know exactly these five.
enum class PropColor { White = 1, Green = 2, Blue = 3, Purple = 6, Orange = 10 };

namespace Wexlo {

class Props : public ConfigRecord<Props> {
public:
    static constexpr std::string_view ClassName = "Props";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("name", s.name), v("type", s.type), v("tname", s.tname), v("sub_type", s.sub_type);
        v("stname", s.stname), v("price", s.price), v("exp", s.exp), v("icon", s.icon);
        v("icon_special", s.icon_special), v("color", s.color), v("desc", s.desc),
            v("condition", s.condition);
        v("weight", s.weight);
    }
    std::string name;
    int type = 0;  // PropType: 1 weapon, 3 consumable, 4 fragment, 5 material, 8 decoration, 12 skill weapon
    std::string tname;
    int sub_type = 0;
    std::string stname;
    int price = 0;  // sell price of one unit
    int exp = 0;
    std::string icon, icon_special;
    int color = 0;  // PropColor: 1, 2, 3, 6, 10
    std::string desc;
    int condition = 0, weight = 0;
};

// The grade in which a weapon, skill weapon or mercenary is granted.
class PropsRev : public ConfigRecord<PropsRev> {
public:
    static constexpr std::string_view ClassName = "PropsRev";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("star", s.star), v("appraise", s.appraise), v("level", s.level);
        v("widget_level", s.widget_level), v("lease", s.lease), v("bIsDisableUpgrade", s.bIsDisableUpgrade);
        v("bIsDisablePromote", s.bIsDisablePromote), v("bIsDisableUpgradePart", s.bIsDisableUpgradePart);
        v("bIsDisableAsMaterial", s.bIsDisableAsMaterial), v("bIsDisableSell", s.bIsDisableSell);
        v("bIsDisableMaxAttrInShop", s.bIsDisableMaxAttrInShop);
    }
    int star = 0, appraise = 0, level = 0, widget_level = 0;
    int lease = 0;  // minutes; 0 permanent
    int bIsDisableUpgrade = 0, bIsDisablePromote = 0, bIsDisableUpgradePart = 0, bIsDisableAsMaterial = 0;
    int bIsDisableSell = 0, bIsDisableMaxAttrInShop = 0;
};

class PropLimit : public ConfigRecord<PropLimit> {
public:
    static constexpr std::string_view ClassName = "PropLimit";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("chlg_limit", s.chlg_limit), v("pvp_limit", s.pvp_limit),
            v("pve_limit", s.pve_limit);
        v("pve_h_limit", s.pve_h_limit), v("pve_n_limit", s.pve_n_limit), v("gve_limit", s.gve_limit);
        v("gve_h_limit", s.gve_h_limit), v("gve_n_limit", s.gve_n_limit), v("gve_x_limit", s.gve_x_limit);
    }
    int chlg_limit = 0, pvp_limit = 0, pve_limit = 0, pve_h_limit = 0, pve_n_limit = 0;
    int gve_limit = 0, gve_h_limit = 0, gve_n_limit = 0, gve_x_limit = 0;
};

// One possible drop of a loot package.
class LootItem : public ConfigRecord<LootItem> {
public:
    static constexpr std::string_view ClassName = "LootItem";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("pkg_id", s.pkg_id), v("type", s.type), v("mode", s.mode), v("item_id", s.item_id);
        v("item_rev_id", s.item_rev_id), v("min", s.min), v("max", s.max), v("chance", s.chance);
    }
    int pkg_id = 0, type = 0;
    int mode = 0;  // 1 always dropped, 0 takes part in the one weighted roll, other values never
    int item_id = 0, item_rev_id = 0;
    int min = 0, max = 0;  // count drawn from [min, max]
    float chance = 0;      // weight (a decimal) among the package's mode 0 rows
};

}  // namespace Wexlo
