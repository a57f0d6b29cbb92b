/*
 * Turns changes of the player's hit points into flashes of the vignette, a red layer and sounds.
 * OnPlayerHpChange starts a flash on damage, sets the low-health and hit flags and stamps
 * startTime. Update reads the same flags and clock to repeat the flash while health is low and to
 * clear the vignette after a hit. Breathing runs separately from Start and only scales HpRed,
 * whose opacity OnPlayerHpChange sets.
 */
#include "battle/interface/overlays/HealthIndicator.h"

#include <string>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/overlays/PlayerBeHitShow.h"
#include "battle/interface/widgets/AlphaTween.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace {
const bool registered_HealthIndicator =
    engine::ComponentRegistry::Register<HealthIndicator>("HealthIndicator");

// Looked up on each use, so a player that appears later is found; null when the player or its
// agent is absent, and callers then play nothing.
CharSndEffect* PlayerSound_HealthIndicator() {
    ActionController* player = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = player ? player->AIAgent() : nullptr;
    return agent ? agent->_sndEffect.get() : nullptr;
}
}  // namespace

void HealthIndicator::Awake() { HideAll(); }

void HealthIndicator::Start() { StartCoroutine(Breathing()); }

void HealthIndicator::HideAll() {
    if (auto* img = healthImage.get()) img->gameObject()->SetActive(true);
    if (auto* t = tween.get()) t->SetAlpha(0);
}

void HealthIndicator::OnPlayerHpChange(float curHp, int totalHp, int deltaHp) {
    // A player without hit points has no health to show.
    if (totalHp <= 0) return;
    const float pct = curHp * 100 / static_cast<float>(totalHp);
    if (deltaHp < 0) {
        startTime = engine::Time::time();
        // The flag makes this an entry step: dropping from 35 % to 25 % starts the heartbeat,
        // while a further hit to 20 % does not start it again.
        if (pct <= lowHealthPercent && !isLowHealth) {
            isLowHealth = true;
            if (CharSndEffect* snd = PlayerSound_HealthIndicator()) snd->PlayHeartBeat();
            engine::Trace::Line("battle", "low health on at " + std::to_string(static_cast<int>(pct)) + "%");
            beHit = false;
            if (auto* t = tween.get()) t->FadeTo(0.8f, 0, lowHealthChangeTime);
        }
        beHit = true;
        if (auto* t = tween.get()) t->FadeTo(0.8f, 0, damageDuration);
        PVEUIManager* ui = PVEUIManager::Instance();
        BattleIndicator* indicator = ui ? ui->indicator.get() : nullptr;
        // Low health ends here only on a change that is not damage and only above the limit: with
        // the limit at 30, healing to exactly 30 % keeps it on.
        if (PlayerBeHitShow* show = indicator ? indicator->playerBeHitShow.get() : nullptr) show->clawHit();
    } else if (pct > lowHealthPercent && isLowHealth) {
        isLowHealth = false;
        engine::Trace::Line("battle", "low health off at " + std::to_string(static_cast<int>(pct)) + "%");
    }
    // Must follow the branch above, which may just have set the flag on a killing hit; left set,
    // Update would go on flashing at zero health.
    if (curHp <= 0) isLowHealth = false;
    if (auto* red = HpRed.get()) {
        const float fraction = curHp / static_cast<float>(totalHp);
        // The layer grows stronger as health falls: 40 of 100 gives (1 - 0.4) * 0.5 = 0.3, and
        // zero health gives 0.5.
        if (auto* group = red->GetComponent<engine::CanvasGroup>()) group->setAlpha((1 - fraction) * 0.5f);
        if (fraction <= 0.7f)
            if (CharSndEffect* snd = PlayerSound_HealthIndicator()) snd->PlayInjured();
    }
}

void HealthIndicator::ShowBreathing() {
    engine::Image* red = HpRed.get();
    if (!red) return;
    red->setEnabled(true);
    engine::Transform& t = red->transform();
    engine::Tweens::NewSequence()
        ->Append(engine::Tweens::Scale(t, MaxScale, ChangeScaleTime))
        ->Append(engine::Tweens::Scale(t, MinScale, ChangeScaleTime));
}

engine::Routine HealthIndicator::Breathing() {
    while (true) {
        ShowBreathing();
        // The extra 0.05 s lets both scalings finish before the next pair starts: with one second
        // each way, a cycle lasts 2.05 s.
        co_await engine::WaitSeconds(ChangeScaleTime * 2 + 0.05f);
    }
}

void HealthIndicator::Update() {
    const float now = engine::Time::time();
    if (isLowHealth && now - startTime > lowHealthChangeTime) {
        startTime = now;
        if (auto* t = tween.get()) t->FadeTo(0.8f, 0, lowHealthChangeTime);
    }
    // Shares startTime with the repeat above. By default a hit ends after 0.5 s, before the 0.6 s
    // repeat restarts the clock; with damageDuration longer than lowHealthChangeTime, this would
    // not be reached until low health ends.
    if (beHit && now - startTime > damageDuration) {
        beHit = false;
        if (auto* t = tween.get()) t->SetAlpha(0);
    }
}

void HealthIndicator::Serialize(engine::Fields& fields) {
    fields.Field("lowHealthPercent", lowHealthPercent);
    fields.Field("lowHealthChangeTime", lowHealthChangeTime);
    fields.Field("damageDuration", damageDuration);
    fields.Ref("tween", tween);
    fields.Ref("healthImage", healthImage);
    fields.Ref("HpRed", HpRed);
    fields.Field("MaxScale", MaxScale);
    fields.Field("MinScale", MinScale);
    fields.Field("ChangeScaleTime", ChangeScaleTime);
}
