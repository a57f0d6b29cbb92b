/*
 * Shows one weapon on a card and turns presses on it into navigation, a selection event or an
 * equip request. init stores the weapon and fills the fixed parts, then Refresh derives the
 * changing look from two facts: whether the weapon is the role's primary, and whether the card is
 * selected. Until init has delivered a weapon, Refresh and the info and equip buttons do nothing;
 * click works regardless, since it sends only the card's position.
 */
#include "modes/Weaponshow.h"

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponPosType.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/StoreRecords.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "modes/SurvivalLeftCtrl.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_Weaponshow = engine::ComponentRegistry::Register<Weaponshow>("Weaponshow");

const std::string kClickWeapon = "clickweapon";

void Dress(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    // An empty sprite name leaves the image as it was set up.
    if (image && !sprite.empty()) image->setSprite(engine::Resources::Load<engine::Sprite>(sprite));
}

void SetActive_Weaponshow(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Goes from the weapon's info id to its props and from the props id to the purchase row. A gap at
// either lookup, or a weapon without info, gives null, which callers have to handle.
const Wexlo::PurchaseItem* GoodsOf_Weaponshow(const WeaponData& weapon) {
    if (!weapon.weaponInfo) return nullptr;
    const Wexlo::Props* props = StorageManager::Instance().GetProps(weapon.weaponInfo->id);
    return props ? Wexlo::DAO<Wexlo::PurchaseItem>::GetById(props->id) : nullptr;
}
}  // namespace

void Weaponshow::init(const MaybeOptions& options) {
    // Done before the options are looked at, so the card is dressed even when no weapon comes with
    // the call, and once however often init runs.
    if (!dressed_) {
        Dress(Yellow, yellow);
        Dress(BG, bg);
        Dress(EquipBtn, equipbtn);
        dressed_ = true;
    }
    // The cast matches the exact type: options[0] must hold a shared_ptr<WeaponData>, as a raw
    // pointer or a shared_ptr to const would give null. In that case the weapon shown before
    // stays.
    const auto* weapon = options && !options->empty() ? std::any_cast<std::shared_ptr<WeaponData>>(&options->front())
                                                      : nullptr;
    if (!weapon || !*weapon) return;
    data = *weapon;
    if (const auto* goods = GoodsOf_Weaponshow(*data); goods && WeaponSprite)
        WeaponSprite->setSprite(Wexlo::ResUtil::GetPropIconByIconName(goods->icon, true, false));
    if (WeaponName && data->weaponInfo) WeaponName->Key(data->weaponInfo->name);
    if (WeaponPower) WeaponPower->setText(std::to_string(data->power.Value()));
    Refresh();
}

void Weaponshow::Refresh() {
    if (!data) return;
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    // Compares props ids, and without a role no card counts as equipped.
    IsEquipped = role && data->props.id == role->srvData.primary;
    // Follows the selection first; the equipped branch below may override it, so this order
    // matters.
    SetActive_Weaponshow(HightLight, IsPitchOn);
    SetActive_Weaponshow(InfoImage, IsPitchOn);
    if (IsEquipped) {
        SetActive_Weaponshow(Equippedtext, true);
        SetActive_Weaponshow(EquipButton, false);
        // The equipped card shows its highlight and info once without being selected. With
        // IsPitchOn false, the first equipped refresh turns both on and the next one turns them
        // off again. Refreshes while unequipped don't use this up.
        if (first) {
            SetActive_Weaponshow(HightLight, true);
            SetActive_Weaponshow(InfoImage, true);
            first = false;
        }
    } else {
        SetActive_Weaponshow(Equippedtext, false);
        // The equip button needs both: a selected card and a weapon that isn't the primary yet.
        SetActive_Weaponshow(EquipButton, IsPitchOn);
    }
}

void Weaponshow::weaponinfobtn() {
    if (!data) return;
    const auto* goods = GoodsOf_Weaponshow(*data);
    // The page gets the goods order less one, so order 3 is sent as 2, and a weapon without a
    // purchase row sends -1. The weapon and the card's sibling index follow, and the receiver
    // depends on this order.
    PageManager::Instance().GoPage(
        "WeaponSystemPage", Options{std::any((goods ? goods->order : 0) - 1), std::any(data),
                                    std::any(gameObject()->transform().GetSiblingIndex())});
}

void Weaponshow::click() {
    // The card is identified by its place among its siblings, so reordering them changes what
    // listeners are told.
    EventDispatcher::SendEvent(kClickWeapon, Options{std::any(gameObject()->transform().GetSiblingIndex())});
}

void Weaponshow::Equipbtn() {
    if (!data) return;
    // The reply can arrive after this call has returned, so it works through a Ref and tests it
    // instead of using a bare this.
    engine::Ref<Weaponshow> self(this);
    StorageManager::Instance().ReqEquipWeaponChange(
        0, static_cast<int>(WeaponPosType::Primary), data->props.id,
        [self] {
            if (!self) return;
            self->click();
            EventDispatcher::SendEvent(SurvivalLeftCtrl::RefreshWeaponEvent, Options{});
            // Reads the primary id from the role again, so the card turns to its equipped look
            // only if the role's data already carry the new weapon.
            self->Refresh();
        },
        [](int) {});
}

void Weaponshow::Awake() {
    // These strings are the names the methods are bound by; renaming one means changing its
    // bindings too.
    RegisterMethod("weaponinfobtn", [this] { weaponinfobtn(); });
    RegisterMethod("click", [this] { click(); });
    RegisterMethod("Equipbtn", [this] { Equipbtn(); });
}

void Weaponshow::Serialize(engine::Fields& fields) {
    fields.Ref("WeaponName", WeaponName);
    fields.Ref("WeaponSprite", WeaponSprite);
    fields.Ref("WeaponPower", WeaponPower);
    fields.Ref("EquipButton", EquipButton);
    fields.Ref("Equippedtext", Equippedtext);
    fields.Ref("InfoImage", InfoImage);
    fields.Ref("HightLight", HightLight);
    fields.Ref("Yellow", Yellow);
    fields.Ref("BG", BG);
    fields.Ref("EquipBtn", EquipBtn);
    // The lower-case keys hold sprite names and the capitalised ones above hold the images they
    // are loaded into, so the letter case of a key matters.
    fields.Asset("yellow", yellow);
    fields.Asset("bg", bg);
    fields.Asset("equipbtn", equipbtn);
}
