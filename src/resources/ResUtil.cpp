/*
 * Turns item, prop and weapon values into a resource path or a fixed colour. Most sprite lookups
 * build a path and pass it to LoadSpriteWithPath, either directly, where a missing picture gives
 * none, or through WithFallback, which tries a second path. Materials come either straight from
 * the built-in resources or through the resource cache. Colours come from switch tables of 0 to
 * 255 channels, scaled by Rgba. The functions keep nothing between calls, so they can be called in
 * any order.
 */
#include "resources/ResUtil.h"

#include "core/Debug.h"
#include "data/DAO.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Random.h"
#include "resources/ResManager.h"

namespace Wexlo {
namespace {

// Scales channels from 0..255 to 0..1. The divisor is a float because integer division would turn
// every value below 255 into 0; 136 becomes about 0.533.
engine::Color Rgba(int r, int g, int b, int a) {
    return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace

// --- sprites ---

ResUtil::SpritePtr ResUtil::LoadSpriteWithPath(const std::string& path) {
    return ResManager::GetInstance().Load<engine::Sprite>(path);
}

// The second load is returned as it comes, so the result is still none when neither path holds a
// sprite.
ResUtil::SpritePtr ResUtil::WithFallback(const std::string& path, const std::string& fallback) {
    if (auto s = LoadSpriteWithPath(path)) return s;
    return LoadSpriteWithPath(fallback);
}

// For icon "x" this tries "Textures/Item/x", then "Textures/Item/xUINew". There is no default
// picture here, so callers must handle none.
ResUtil::SpritePtr ResUtil::GetItemBigIconById(const std::string& icon) {
    auto s = WithFallback("Textures/Item/" + icon, "Textures/Item/" + icon + "UINew");
    if (!s) Debug::LogWarning("no big icon for " + icon);
    return s;
}

ResUtil::SpritePtr ResUtil::GetEquipIcon(const std::string& name) {
    return LoadSpriteWithPath("Textures/Item/" + name);
}

// The weapon icon folder is used only when both flags are set; either one alone leads to the item
// folder.
ResUtil::SpritePtr ResUtil::GetPropIconByIconName(const std::string& iconName, bool isWeapon, bool IsIcon) {
    std::string path =
        (isWeapon && IsIcon) ? "Textures/Common/WeaponIcons/" + iconName : "Textures/Item/" + iconName;
    return WithFallback(path, DefaultIcon);
}

// A null prop is allowed and gives the default icon.
ResUtil::SpritePtr ResUtil::GetSmallPropIconByProp(const Props* prop) {
    if (!prop) return LoadSpriteWithPath(DefaultIcon);
    return WithFallback("Textures/Item/" + prop->icon_special, DefaultIcon);
}

// The small form reads icon_special and skips the purchase lookup. The big form prefers the icon
// of the purchase record with the prop's id and falls back to the prop's own icon when there is no
// such record.
ResUtil::SpritePtr ResUtil::GetBigPropIconByProp(const Props* prop, bool IsSmallIcon) {
    if (!prop) return LoadSpriteWithPath(DefaultIcon);
    if (IsSmallIcon) return WithFallback("Textures/Common/WeaponIcons/" + prop->icon_special, DefaultIcon);
    const PurchaseItem* purchase = DAO<PurchaseItem>::GetById(prop->id);
    std::string icon;
    if (prop->type == 1 || prop->type == 4 || prop->type == 12) {
        // The suffix belongs to the purchase icon alone. For type 4 with purchase icon "ak" the
        // path ends in "akUINew"; without a purchase record, prop->icon is used unchanged.
        icon = purchase ? purchase->icon + "UINew" : prop->icon;
    } else {
        icon = purchase ? purchase->icon : prop->icon;
    }
    return WithFallback("Textures/Item/" + icon, DefaultIcon);
}

// A null record from the lookup ends in the default icon, through the null check of
// GetBigPropIconByProp.
ResUtil::SpritePtr ResUtil::GetBigPropIconByPropId(int id) {
    return GetBigPropIconByProp(DAO<Props>::GetById(id), false);
}

ResUtil::SpritePtr ResUtil::GetWeaponSmallIconById(int id) {
    return WithFallback("Textures/Common/WeaponIcons/weapon_256_" + std::to_string(id), DefaultIcon);
}

// The picture number is not the type: 2 maps to 1, 4 to 3, 5 to 2 and the rest to 0. The two
// numbers are then written side by side, so type 4 with i = 2 loads "weapon_icon_32". There is no
// fallback picture.
ResUtil::SpritePtr ResUtil::GetWeaponWidgetIcon(int type, int i) {
    int k = 0;
    switch (type) {
        case 2:
            k = 1;
            break;
        case 4:
            k = 3;
            break;
        case 5:
            k = 2;
            break;
        default:
            k = 0;
            break;
    }
    return LoadSpriteWithPath("Textures/Common/PropIcons/weapon_icon_" + std::to_string(k) +
                              std::to_string(i));
}

// SkillAttribute gives -1 for a null skill pointer, which lands on the default here. Zero counts
// as a real property number and gets its own path.
ResUtil::SpritePtr ResUtil::WeaponPropertyIcon(int skillAttribute) {
    if (skillAttribute < 0) return LoadSpriteWithPath(DefaultWeaponPropertyIcon);
    return WithFallback("Textures/NewUITextures/WeaponProperty/" + std::to_string(skillAttribute),
                        DefaultWeaponPropertyIcon);
}

ResUtil::SpritePtr ResUtil::GetAchievementIcon(const std::string& iconName) {
    return WithFallback("Textures/Common/AchivementIcons/" + iconName, DefaultIcon);
}

ResUtil::SpritePtr ResUtil::Store_GetIconByGroup(const std::string& NameGroup) {
    return LoadSpriteWithPath("Textures/Common/Store/" + NameGroup);
}

ResUtil::SpritePtr ResUtil::ATMSprite(const std::string& name) {
    return LoadSpriteWithPath("Textures/ATM/" + name);
}

ResUtil::SpritePtr ResUtil::YunBuBigAwardsSprite(const std::string& name) {
    return LoadSpriteWithPath("Textures/BigAwards/" + name);
}

// Only the last decimal digit of the id counts: 1234 loads "Last_Props_004", as does 1244.
ResUtil::SpritePtr ResUtil::GetLastPropsSpriteById(int propId) {
    return LoadSpriteWithPath("Textures/Item/Last_Props_00" + std::to_string(propId % 10));
}

ResUtil::SpritePtr ResUtil::GetGoldImg() {
    return LoadSpriteWithPath("Textures/Item/icon_gold");
}
ResUtil::SpritePtr ResUtil::GetDiamondImg() {
    return LoadSpriteWithPath("Textures/Item/icon_gem");
}

// isBolt matters for type 2 alone. Types not listed share the "_01" picture.
ResUtil::SpritePtr ResUtil::GetWeaponSightImg(int wt, bool isBolt) {
    std::string name;
    switch (wt) {
        case 1:
            name = "zhandou_miaozhunjing1_05";
            break;
        case 2:
            name = isBolt ? "zhandou_miaozhunjing1_06" : "zhandou_miaozhunjing1_02";
            break;
        case 5:
            name = "zhandou_miaozhunjing1_03";
            break;
        case 6:
            name = "zhandou_miaozhunjing1_04";
            break;
        default:
            name = "zhandou_miaozhunjing1_01";
            break;
    }
    return LoadSpriteWithPath("Textures/WeaponSighting/" + name);
}

ResUtil::SpritePtr ResUtil::GetWeaponTypeSign(int /*type*/) {
    return nullptr;
}

// --- materials ---

ResUtil::MaterialPtr ResUtil::GetRandomMatByModles(const std::string& modles, int num) {
    int r = engine::Random::Range(0, num);
    return engine::Resources::Load<engine::Material>("Materials/" + modles + "/" + std::to_string(r));
}

// Here num is the exact material number, not a count as in GetRandomMatByModles. The cached object
// is a general asset, hence the cast.
ResUtil::MaterialPtr ResUtil::GetOneMatByModles(const std::string& modles, int num) {
    return engine::AssetAs<engine::Material>(
        ResManager::GetInstance().Load("Materials/" + modles + "/" + std::to_string(num), false));
}

ResUtil::MaterialPtr ResUtil::GetCarMatByIndex(int num) {
    return engine::AssetAs<engine::Material>(
        ResManager::GetInstance().Load("Materials/Car/Car_" + std::to_string(num), false));
}

// --- colours ---

engine::Color ResUtil::GetColorByPropColor(int propCfgColor) {
    switch (propCfgColor) {
        case 1:
            return Rgba(136, 136, 136, 255);
        case 2:
            return Rgba(109, 189, 67, 255);
        case 3:
            return Rgba(59, 123, 197, 255);
        case 6:
            return Rgba(120, 0, 200, 255);
        case 10:
            return Rgba(255, 116, 2, 255);
        default:
            return Rgba(255, 255, 255, 255);
    }
}

// The lines use alpha 200, about 0.78, except number 10, which is opaque. An unknown number gets
// the same grey as number 1.
engine::Color ResUtil::GetLineColorByPropColor(int propCfgColor) {
    switch (propCfgColor) {
        case 1:
            return Rgba(169, 169, 169, 200);
        case 2:
            return Rgba(100, 205, 36, 200);
        case 3:
            return Rgba(44, 141, 213, 200);
        case 6:
            return Rgba(127, 0, 202, 200);
        case 10:
            return Rgba(255, 116, 2, 255);
        default:
            return Rgba(169, 169, 169, 200);
    }
}

// Names match exactly, including case. "PRECISE" becomes level 4 and so (122, 1, 224); any other
// text becomes level 0, which reaches the default grey.
engine::Color ResUtil::GetWeaponColorByPropColor(const std::string& appraisalName) {
    if (appraisalName == "FLAW") return GetWeaponColorByPropColor(1);
    if (appraisalName == "COMMON") return GetWeaponColorByPropColor(2);
    if (appraisalName == "EXCELLENT") return GetWeaponColorByPropColor(3);
    if (appraisalName == "PRECISE") return GetWeaponColorByPropColor(4);
    if (appraisalName == "PERFECT") return GetWeaponColorByPropColor(5);
    return GetWeaponColorByPropColor(0);
}

// Levels run from 1 to 5 and use their own table, so they must not be mixed up with the prop
// colour numbers above.
engine::Color ResUtil::GetWeaponColorByPropColor(int appraisalLevel) {
    switch (appraisalLevel) {
        case 1:
            return Rgba(96, 96, 96, 200);
        case 2:
            return Rgba(50, 200, 50, 200);
        case 3:
            return Rgba(55, 50, 200, 200);
        case 4:
            return Rgba(122, 1, 224, 200);
        case 5:
            return Rgba(249, 90, 1, 200);
        default:
            return Rgba(169, 169, 169, 200);
    }
}

}  // namespace Wexlo
