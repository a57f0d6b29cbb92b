/*
 * Lends the master weapon 999 rounds for the length of a cast and then puts the old counts back.
 * DoCast reaches AddAmmo only with a living pawn; AddAmmo saves the counts of both weapons and
 * sets `_filled`, and OnFinish restores them only under that flag.
 */
#include "battle/scripting/skills/player/AmmoBox.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/scripting/skills/player/PlayerSkillSupport.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_AmmoBox = engine::ComponentRegistry::Register<AmmoBox>("AmmoBox");
constexpr int kEndless = 999;
}  // namespace

void AmmoBox::AddAmmo(Pawn* /*pawn*/, bool /*onlyEffect*/) {
    HWeapon* master = playerskills::Master(*this);
    if (master) {
        master->_NotReduceAmmo = true;
        MCurAmmo = master->_currAmmo;
        MTotalAmmo = master->_currAmmoTotal;
    }
    if (HWeapon* second = playerskills::Second(*this)) {
        SCurAmmo = second->_currAmmo;
        STotalAmmo = second->_currAmmoTotal;
    }
    _filled = true;
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->OnFireAmmo(kEndless, kEndless);
    // Comes after the saving above, or 999 would be saved as the weapon's own count. A master at
    // 12 of 90 goes to 999 of 999 here and returns to 12 of 90 in OnFinish.
    if (master) master->_currAmmo = master->_currAmmoTotal = kEndless;
}

void AmmoBox::DoCast() {
    HSkillRoutine::DoCast();
    if (ActionController* pawn = playerskills::CastReleasingOwner(*this, "AmmoBox", &CharSndEffect::PlayUseMedic))
        AddAmmo(pawn, false);
}

void AmmoBox::OnFinish() {
    HSkillRoutine::OnFinish();
    // Without a fill there is nothing saved: restoring would empty the weapons.
    if (!_filled) return;
    // Cleared at once, so a repeated OnFinish cannot write the zeroed fields into the weapons.
    _filled = false;
    HWeapon* master = playerskills::Master(*this);
    HWeapon* second = playerskills::Second(*this);
    if (master) {
        master->_NotReduceAmmo = false;
        master->_currAmmo = MCurAmmo;
        master->_currAmmoTotal = MTotalAmmo;
    }
    if (second) {
        second->_NotReduceAmmo = false;
        second->_currAmmo = SCurAmmo;
        second->_currAmmoTotal = STotalAmmo;
    }
    PVEWeaponManager* holder = playerskills::Holder(*this);
    HWeapon* inHand = holder ? holder->CurrentWeapon() : nullptr;
    // The display follows the weapon in hand, which may be either one, and reads its counts after
    // they are restored.
    if (PVEUIManager* ui = PVEUIManager::Instance(); ui && inHand)
        ui->OnFireAmmo(inHand->_currAmmo, inHand->_currAmmoTotal);
    MCurAmmo = SCurAmmo = MTotalAmmo = STotalAmmo = 0;
}
