#pragma once
// The pictures and colours screens show for items, props, weapons and achievements: sprites and
// materials by fixed path patterns, quality colours from fixed tables. Keeps no state.
#include <memory>
#include <string>

#include "data/records/ItemRecords.h"
#include "engine/assets/Assets.h"
#include "engine/core/Types.h"

namespace Wexlo {

class ResUtil {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    using MaterialPtr = std::shared_ptr<engine::Material>;

    static inline const std::string DefaultIcon = "Textures/Common/PropIcons/icon_default";
    static inline const std::string DefaultWeaponPropertyIcon = "Textures/NewUITextures/WeaponProperty/10";

    // --- sprites (none when nothing of the type lies at the path and no fallback is listed) ---
    static SpritePtr LoadSpriteWithPath(const std::string& path);
    static SpritePtr GetItemBigIconById(const std::string& icon);
    static SpritePtr GetEquipIcon(const std::string& name);
    static SpritePtr GetPropIconByIconName(const std::string& iconName, bool isWeapon, bool IsIcon);
    static SpritePtr GetSmallPropIconByProp(const Props* prop);
    static SpritePtr GetBigPropIconByProp(const Props* prop, bool IsSmallIcon);
    static SpritePtr GetBigPropIconByPropId(int id);
    static SpritePtr GetWeaponSmallIconById(int id);
    static SpritePtr GetWeaponWidgetIcon(int type, int i);
    // `weaponData` is a skill weapon record: its `skillbase` (a SkillBase record or a pointer to one)
    // gives the property number.
    template <class SkillWeapon>
    static SpritePtr GetWeaponPropIconByWeaponSubType(const SkillWeapon& weaponData, bool /*isWeapon*/) {
        return WeaponPropertyIcon(SkillAttribute(weaponData.skillbase));
    }
    static SpritePtr GetAchievementIcon(const std::string& iconName);
    static SpritePtr Store_GetIconByGroup(const std::string& NameGroup);
    static SpritePtr ATMSprite(const std::string& name);
    static SpritePtr YunBuBigAwardsSprite(const std::string& name);
    static SpritePtr GetLastPropsSpriteById(int propId);
    static SpritePtr GetGoldImg();
    static SpritePtr GetDiamondImg();
    // By weapon type: Rifle 1, Snipe 2 (bolt or not), Shotgun 5, Pistol 6, any other.
    static SpritePtr GetWeaponSightImg(int wt, bool isBolt);
    static SpritePtr GetWeaponTypeSign(int type);

    // --- materials ---
    // A random one of `num` materials, loaded straight from the built-in resources.
    static MaterialPtr GetRandomMatByModles(const std::string& modles, int num);
    // Through the resource cache, as Temp.
    static MaterialPtr GetOneMatByModles(const std::string& modles, int num);
    static MaterialPtr GetCarMatByIndex(int num);

    // --- colours ---
    static engine::Color GetColorByPropColor(int propCfgColor);
    static engine::Color GetLineColorByPropColor(int propCfgColor);
    static engine::Color GetWeaponColorByPropColor(const std::string& appraisalName);
    static engine::Color GetWeaponColorByPropColor(int appraisalLevel);

private:
    static SpritePtr WithFallback(const std::string& path, const std::string& fallback);
    static SpritePtr WeaponPropertyIcon(int skillAttribute);
    template <class S>
    static int SkillAttribute(const S& skillbase) {
        if constexpr (std::is_pointer_v<S> || requires { skillbase.get(); }) {
            return skillbase ? skillbase->skill_attribute : -1;
        } else {
            return skillbase.skill_attribute;
        }
    }
};

}  // namespace Wexlo
