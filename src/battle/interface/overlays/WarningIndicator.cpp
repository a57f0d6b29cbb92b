/*
 * Holds the steps that end warning banners once their time is up. Most compare the game clock with
 * a stored start time and hide their objects, while the props and award steps hand control to a
 * stored callback. Each step does nothing until its own flag is set.
 */
#include "battle/interface/overlays/WarningIndicator.h"

#include <cmath>

#include "core/Tags.h"
#include "battle/interface/widgets/AlphaTween.h"
#include "engine/assets/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"

namespace {
const bool registered_WarningIndicator =
    engine::ComponentRegistry::Register<WarningIndicator>("WarningIndicator");

void Hide_WarningIndicator(engine::SceneObject* o) {
    if (o) o->SetActive(false);
}
void Hide_WarningIndicator(engine::Graphic* g) {
    if (g) g->gameObject()->SetActive(false);
}
}  // namespace

void WarningIndicator::UpdateGrenadeAndRpg() {
    if (!onWarning || engine::Time::time() - startWarningTime < warningTime) return;
    onWarning = false;
    Hide_WarningIndicator(warningGrenade.get());
    Hide_WarningIndicator(warningRPG.get());
    Hide_WarningIndicator(warningBoom.get());
    Hide_WarningIndicator(warningJet.get());
    Hide_WarningIndicator(warningAOE.get());
    Hide_WarningIndicator(warningGemBot.get());
    Hide_WarningIndicator(DestoryGemBot.get());
}

// Counts from the same startWarningTime as UpdateGrenadeAndRpg but with its own flag and duration,
// so resetting that time extends both warnings.
void WarningIndicator::UpdateBossDisable() {
    if (!onDisableWarning || engine::Time::time() - startWarningTime < disableTime) return;
    onDisableWarning = false;
    Hide_WarningIndicator(BossDisable.get());
}

void WarningIndicator::UpdateBoss() {
    if (onBossWarning && engine::Time::time() - startBossWarningTime >= bossWarningTime)
        Hide_WarningIndicator(warningGemBot.get());
}

void WarningIndicator::UpdateProps() {
    if (!onPropsWarning || engine::Time::time() - startPropsWarningTime < propsWarningTime) return;
    if (auto cb = std::move(_propsWarningCallback)) {
        // The member is emptied before the call, so the callback runs once and may store a
        // successor without having it wiped afterwards.
        _propsWarningCallback = nullptr;
        cb();
    }
}

void WarningIndicator::UpdateAward() {
    if (!onAwardWarning) return;
    // Counts down by frame time, unlike the other steps, because the remaining seconds are also
    // what is displayed.
    leftTime -= engine::Time::deltaTime();
    if (leftTime <= 0) {
        if (auto cb = std::move(_awardWarningCallback)) {
            _awardWarningCallback = nullptr;
            cb();
        }
        return;
    }
    // Rounded up, so 2.1 s left reads 3 and 0.4 s reads 1; zero is not displayed because the
    // branch above returns first.
    oldSecond = static_cast<int>(std::ceil(leftTime));
    if (auto* t = awardCountDown.get()) t->setText(std::to_string(oldSecond));
}

void WarningIndicator::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    auto* src = GetComponent<engine::AudioSource>();
    if (!src) return;
    // One source plays the warnings, so a new clip cuts off the one still sounding.
    src->Stop();
    src->clip = clip;
    src->loop = false;
    src->Play();
}

void WarningIndicator::CheckEnemy() {
    // The projection of each zombie-tagged actor changes nothing on screen.
    (void)engine::SceneObject::FindGameObjectsWithTag(Tags::mat_zombie);
}

void WarningIndicator::Serialize(engine::Fields& fields) {
    fields.Ref("warningLeft", warningLeft);
    fields.Ref("warningRight", warningRight);
    fields.Ref("warningGrenade", warningGrenade);
    fields.Ref("warningBoss", warningBoss);
    fields.Ref("awardCountDown", awardCountDown);
}
