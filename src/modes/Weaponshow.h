#pragma once
// A weapon card: icon, name and power of one weapon, with its equip button. No screen of the
// game hosts it yet.
#include <memory>
#include <string>

#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Label.h"

class WeaponData;

class Weaponshow : public engine::Behaviour {
public:
    // options[0]: the WeaponData (shared) to show.
    void init(const MaybeOptions& options);
    // Equipped or not, selected or not.
    void Refresh();
    void weaponinfobtn();
    void click();
    // Equips the weapon as primary; a failed request leaves the card as it was.
    void Equipbtn();

    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    std::shared_ptr<WeaponData> data;  // the weapon shown
    engine::Ref<Label> WeaponName;
    engine::Ref<engine::Image> WeaponSprite;
    engine::Ref<engine::Text> WeaponPower;
    engine::Ref<engine::SceneObject> EquipButton, Equippedtext, InfoImage, HightLight;
    engine::Ref<engine::Image> Yellow, BG, EquipBtn;
    std::string yellow, bg, equipbtn;  // sprites put into the images on the first init
    bool IsEquipped = false;
    bool IsPitchOn = false;  // the card is selected; nothing selects it yet
    bool first = true;       // before the first equipped refresh

private:
    bool dressed_ = false;  // the sprites are in place
};
