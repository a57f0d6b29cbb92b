#pragma once
// One entry of the armory's weapon lists: name, unlock chapter, price or event badge, and the marks
// owned, carried, not looked at yet, part upgrades ready and still locked, and the discount. A click
// announces the weapon on the bus and every cell of the list redraws its selection mark.
#include <memory>
#include <string>

#include "core/EventDispatcher.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Wexlo {
class PurchaseItem;
class Props;
}  // namespace Wexlo
namespace engine {
class Animator;
}

class WeaponCell : public engine::Behaviour {
public:
    // --- filling ---
    // options [goods row (const Wexlo::PurchaseItem*), list index (int)].
    void Init(const Options& options);
    void RefreshUI();
    void RefreshSelect();
    void ShowWeaponDis();
    void flush();
    void IsPlayerUnlock();
    void flushnew();
    // The looked-at flag is set; keeps its device key in ppstring.
    bool WeaponIslooked();
    void RrefreshUpgrade();

    // --- input and the bus ---
    void OnthisBtnClick();
    MaybeOptions RefashHavelevelUp(bool, const MaybeOptions&);
    MaybeOptions RefreshCellUI(bool, const MaybeOptions& options);
    MaybeOptions WeaponIsHave(bool, const MaybeOptions&);
    // Waits 0.1 s of game time, then shows the animator's object.
    engine::Routine OpenAni(engine::Ref<engine::Animator> animator);

    // The device key of a weapon's looked-at flag: its inventory key followed by 1.
    static std::string LookedKey(int inventoryKey) { return std::to_string(inventoryKey) + "1"; }

    WeaponCell();
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& f) override;

    // --- the goods ---
    const Wexlo::PurchaseItem* pi = nullptr;
    int WeaponId = 0;  // pi->item1_id
    int PurchaseId = 0;
    bool isSelect = false;
    engine::Ref<engine::SceneObject> Select, Lock, Equip, New, Have;
    const Wexlo::Props* _props = nullptr;
    int id = 0;  // the list's index

    // --- set on the template ---
    engine::Ref<engine::Text> WeaponName;
    std::shared_ptr<engine::Sprite> VIP, JewelSprite, ShengDanSprite, ChunjieSprite;
    engine::Ref<engine::Image> WeaponcellIcon;  // its first child is an extra decoration
    engine::Ref<engine::Text> VIPWeaponText;
    engine::Color VIPWeaponColor{1, 0.85f, 0.3f, 1};
    engine::Ref<engine::Text> _ChapterShow;
    engine::Ref<engine::SceneObject> GantanhaoObj;
    engine::Ref<engine::Text> Gantanhao;
    engine::Ref<engine::SceneObject> DiscountIcon;
    engine::Ref<engine::Text> DiscountText;
    engine::Ref<engine::Text> RedNumber;  // its parent is the red badge
    int ID = 0;  // inventory key of the owned weapon; 0 when not owned
    engine::Ref<engine::Image> Leveluptim;
    bool IsBuy = false;
    std::string ppstring;  // device key of the looked-at flag

    // Weapon 103024 always wears the spring festival badge.
    static constexpr int ChunjieWeaponId = 103024;

private:
    bool Owned() const;
    void ShowOwnedMarks();
    void ShowRedBadge(bool on);
    void ShowDiscount(float priceOff);
    static void SetActive(const engine::Ref<engine::SceneObject>& obj, bool on) {
        if (obj) obj->SetActive(on);
    }
    void Listen(bool on);

    bool mInited = false;  // Init has run
};
