/*
 * Keeps one crosshair per kind in map and switches between defaultCrosshair, for the closed scope,
 * and currCrosshair, for the open one. Awake fills the map but leaves currCrosshair empty until
 * ChangeWeaponCrosshair or ShowUseItemCrosshair sets it, so the forwarding methods check for it or
 * wait. While the reload indicator's flag is up, the scope switch is ignored. Separately, Update
 * counts game time and runs AimTest, which asks the local player's agent for its target and
 * colours the crosshairs.
 */
#include "battle/weapons/CrosshairManager.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/stage/SectionManager.h"
#include "battle/weapons/Crosshair_Snipe.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/crosshairs/ReloadIndicator.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_CrosshairManager =
    engine::ComponentRegistry::Register<CrosshairManager>("CrosshairManager");
}

void CrosshairManager::Serialize(engine::Fields& f) {
    f.Ref("CS", CS);
    f.Ref("_animator", _animator);
    f.Field("aimCheckInterval", aimCheckInterval);
    f.Ref("CanKaoDian", CanKaoDian);
    f.Ref("dian", dian);
}

void CrosshairManager::Awake() {
    for (Crosshair* crosshair : gameObject()->GetComponentsInChildren<Crosshair>(true)) {
        if (map.count(crosshair->type))
            engine::Log::Error("crosshair kind " + std::to_string(static_cast<int>(crosshair->type)) + " twice under " +
                               gameObject()->FullPath());
        // With two of a kind the later one replaces the earlier in the map; both are still hidden
        // below, so the loser does not stay on screen.
        map[crosshair->type] = crosshair;
        crosshair->Enable(false);
    }
    reloadIndicator = gameObject()->GetComponentInChildren<ReloadIndicator>(true);
    // An overlay already linked by the content is kept; otherwise the one found under SnipeAim is
    // used, and CS stays empty if that is of another class.
    if (!CS) CS = dynamic_cast<Crosshair_Snipe*>(GetCrosshair(CrosshairType::SnipeAim));
    defaultCrosshair = GetCrosshair(CrosshairType::Default);
    if (defaultCrosshair) defaultCrosshair->Enable(true);
}

Crosshair* CrosshairManager::GetCrosshair(CrosshairType type) const {
    auto it = map.find(type);
    return it == map.end() ? nullptr : it->second.get();
}

bool CrosshairManager::IsReloadShowing() const { return reloadIndicator && reloadIndicator->showReloadIndicator; }

// --- which crosshair shows ---

void CrosshairManager::SetDefaultCrossfireEnable(bool isDefaultEnable) {
    if (IsReloadShowing()) return;
    // The two get opposite states, the default one last, so if both refer to the same crosshair
    // the default's state wins.
    if (Crosshair* current = currCrosshair.get()) current->Enable(!isDefaultEnable);
    if (Crosshair* standard = defaultCrosshair.get()) standard->Enable(isDefaultEnable);
}

void CrosshairManager::ShowUseItemCrosshair(CrosshairType type) {
    // Done before the lookup, so the indicator goes away even when the wanted kind is absent and
    // the crosshair stays as it was.
    HideReloadIndicator();
    Crosshair* wanted = GetCrosshair(type);
    if (!wanted) return;
    if (Crosshair* current = currCrosshair.get()) current->Enable(false);
    currCrosshair = wanted;
    wanted->Enable(true);
}

void CrosshairManager::ChangeWeaponCrosshair(HWeapon* weapon, bool /*isDefaultEnable*/) {
    if (Crosshair* scope = GetCrosshair(CrosshairType::SnipeAim)) {
        // The old crosshair must be hidden before the reference moves on, or nothing here would
        // hide it later. If the scope is already current, this closes it.
        if (Crosshair* current = currCrosshair.get()) current->Enable(false);
        currCrosshair = scope;
    }
    if (weapon && weapon->IsReloading()) ShowReloadIndicator(weapon);
    else HideReloadIndicator();
}

void CrosshairManager::HideAllCrosshairs() {
    if (Crosshair* current = currCrosshair.get()) current->Enable(false);
    if (Crosshair* standard = defaultCrosshair.get()) standard->Enable(false);
}

void CrosshairManager::HideFalcrestCrosshair() {
    // Once Destroy has set the flag, this and HideReloadIndicator leave the widgets alone.
    if (isDestroy) return;
    Crosshair* scope = GetCrosshair(CrosshairType::SnipeAim);
    if (scope && scope == currCrosshair.get()) scope->Enable(false);
}

// --- reload indicator ---

void CrosshairManager::ShowReloadIndicator(HWeapon* weapon) {
    ReloadIndicator* indicator = reloadIndicator.get();
    if (!indicator || !weapon) return;
    indicator->gameObject()->SetActive(true);
    // IsReloadShowing reads this flag, not the object's active state, so the two are changed
    // together here and in HideReloadIndicator.
    indicator->showReloadIndicator = true;
    const float total = weapon->_reloadTime;
    // The second argument is the total less CurrReloadTime: with a total of 3 and 1 on the weapon,
    // the indicator gets 3 and 2.
    indicator->SetReloadTime(total, total - weapon->CurrReloadTime());
}

void CrosshairManager::HideReloadIndicator() {
    if (isDestroy || !reloadIndicator) return;
    reloadIndicator->showReloadIndicator = false;
    reloadIndicator->gameObject()->SetActive(false);
}

// --- forwarding ---

void CrosshairManager::DrawCrosshair(float accuracy) {
    Crosshair* current = currCrosshair.get();
    if (current && current->IsEnable()) current->DrawCSCrosshair(accuracy);
}

void CrosshairManager::OnFireAmmo() {
    // A shot fired while this object is inactive is dropped, not queued for later.
    if (gameObject()->activeInHierarchy()) StartCoroutine(WaitForCrosshair(false));
}

void CrosshairManager::ShowFlacrestRecoil() { StartCoroutine(WaitForCrosshair(true)); }

engine::Routine CrosshairManager::WaitForCrosshair(bool recoil) {
    while (!currCrosshair) co_await engine::NextFrame();
    // Goes to whichever crosshair is current when the wait ends, which need not be one that
    // existed when the shot was fired. With one already set, the routine does not wait a frame.
    if (recoil) currCrosshair->RecoilEffect();
    else currCrosshair->OnFireAmmo();
}

void CrosshairManager::OnHitTarget() {
    engine::Animator* animator = _animator.get();
    if (!animator || !animator->gameObject()->activeInHierarchy()) return;
    // Start time 0 plays the marker from its beginning again, so a second hit during the animation
    // shows as a new one.
    animator->Play("hitBlood", -1, 0.0f);
    engine::Trace::Line("battle", "hit marker");
}

void CrosshairManager::ShowBx() {
    if (Crosshair* current = currCrosshair.get()) current->BxEffext();
}

void CrosshairManager::QuitBx() {
    if (Crosshair* current = currCrosshair.get()) current->QuitBX();
}

void CrosshairManager::ShowCoolDown(float cdTime) {
    if (Crosshair* current = currCrosshair.get()) current->ShowCoolDown(cdTime);
}

void CrosshairManager::StopCoolDown() {
    if (Crosshair* current = currCrosshair.get()) current->StopCoolDown();
}

// --- aim test ---

void CrosshairManager::Update() {
    checkTime += engine::Time::deltaTime();
    // Runs on the first frame past the interval, and AimTest resets to 0 without carrying the rest
    // over: at 0.2 with frames of 0.03 it fires on the seventh, at 0.21.
    if (checkTime > aimCheckInterval) AimTest();
}

void CrosshairManager::AimTest() {
    checkTime = 0;
    engine::Color colour{1, 1, 1, 1};
    Crosshair_Snipe* scope = CS.get();
    // Reset to off target first, so every path that does not find a target, the early return below
    // included, leaves the scope in that colour.
    if (scope) scope->ChangeColor(false);
    // The test that finds the player only stores it; colouring starts one interval later. Until
    // the agent is an AIPlayerBase, the lookup repeats at each test.
    if (!player) {
        ActionController* pawn = Wexlo::ActorManager::Instance().LocalPlayer();
        player = pawn ? dynamic_cast<AIPlayerBase*>(pawn->AIAgent()) : nullptr;
        return;
    }
    bool onTarget = false;
    if (Pawn* aimed = player->GetCurrentAimed()) {
        (void)aimed;
        // The two head-shot lessons count only the head as on target.
        const int stage = SectionManager::Instance().subLevelId;
        PVEWeaponManager* weapons = player->_weaponManager.get();
        HWeapon* master = weapons ? weapons->MasterWeapon() : nullptr;
        auto* part = master ? dynamic_cast<Wexlo::HitTriggerAgent*>(master->CurrentAimingPart.get()) : nullptr;
        const bool onHead = part && part->ShootWhichBodytype() == Wexlo::BodyType::Head;
        // In stages 100201 and 100202 an aim at the body, or one with no weapon or part known,
        // stays white. Elsewhere having a target is enough.
        if ((stage != 100201 && stage != 100202) || onHead) {
            // The scope signals on target with green, while the other crosshairs get red from the
            // same test.
            if (scope) scope->ChangeColor(true);
            colour = engine::Color{1, 0, 0, 1};
            onTarget = true;
        }
    }
    // Traces only changes; without this check a line would be written at every test.
    if (onTarget != lastOnTarget) {
        engine::Trace::Line("battle", std::string("aim ") + (onTarget ? "on target (red)" : "off target (white)"));
        lastOnTarget = onTarget;
    }
    if (Crosshair* standard = defaultCrosshair.get()) standard->SetColor(colour);
    if (Crosshair* current = currCrosshair.get()) current->SetColor(colour);
    if (CanKaoDian && dian) CanKaoDian->transform().setPosition(dian->transform().position());
}
