/*
 * Turns what ATMManager holds about the pig into values, sprites and texts, reading it afresh on
 * each call and keeping nothing. Absent records and unexpected option types come out as None, an
 * empty optional or an untouched text. The payout show has two halves: PlayPayout prepares the
 * scene at once, then a coroutine started on the owner does the waiting and reports through the
 * callback.
 */
#include "store/goldpig/PigView.h"

#include <cmath>

#include "data/Localization.h"
#include "resources/ResUtil.h"
#include "engine/media/ParticleSystem.h"

namespace pigview {

E_AtmState StateOption(const std::any& option) {
    // any_cast matches the exact type only, so an enum boxed as int needs its own try. The pointer
    // form answers a mismatch with null instead of throwing.
    if (const auto* state = std::any_cast<E_AtmState>(&option)) return *state;
    if (const auto* value = std::any_cast<int>(&option)) return static_cast<E_AtmState>(*value);
    return E_AtmState::None;
}

E_AtmState PigState() {
    const auto& pms = ATMManager::Instance().pms;
    return pms ? static_cast<E_AtmState>(pms->State()) : E_AtmState::None;
}

float FillRatio() {
    return ATMManager::Instance().FillRatio();
}

std::string PercentText(float ratio) {
    // Converting NaN or infinity to int is undefined behaviour, so such a ratio shows as "0%".
    // Truncation keeps 0.999 at "99%": a pig that is nearly full never reads as full.
    if (!std::isfinite(ratio)) ratio = 0;
    return std::to_string(static_cast<int>(std::trunc(ratio * 100.0f))) + "%";
}

std::optional<double> SecondsOption(const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    const std::any& first = options->front();
    if (const auto* i = std::any_cast<int>(&first)) return *i;
    if (const auto* f = std::any_cast<float>(&first)) return *f;
    if (const auto* d = std::any_cast<double>(&first)) return *d;
    return std::nullopt;
}

void AskPrice(const engine::Ref<engine::Text>& text) {
    const auto& atm = ATMManager::Instance().atm;
    if (!atm || !atm->re) return;
    // The price arrives through a callback that may run after this function has returned, so the
    // callback holds its own copy of the reference and tests it again before writing.
    engine::Ref<engine::Text> target = text;
    Wexlo::Localization::Instance().GetDetailes(atm->re->google_play, [target](const std::string& price) {
        if (target) target->setText(price);
    });
}

Wexlo::ResUtil::SpritePtr LevelSprite(const std::string& s1, const std::string& s2, const std::string& s3,
                              const std::string& s4, const std::string& s5) {
    const std::string* paths[] = {&s1, &s2, &s3, &s4, &s5};
    const int level = ATMManager::Instance()._AtmType();
    // Levels count from 1 and the array from 0: level 3 reads paths[2], which is s3.
    if (level < 1 || level > 5) return nullptr;
    return Wexlo::ResUtil::LoadSpriteWithPath(*paths[level - 1]);
}

bool InWinPage(engine::SceneObject* self) {
    engine::Transform* parent = self ? self->transform().parent() : nullptr;
    // The name must match exactly, "(Clone)" included, and only the direct parent is looked at; a
    // screen nested deeper counts as outside.
    return parent && parent->gameObject()->name() == "winPage(Clone)";
}

namespace {
// The list and the callback are taken by value because the coroutine outlives the call that
// started it. With a wait of 1.8 and an extra of -0.2, two effects start at 1.8 s and 3.4 s, and
// done runs at 5.0 s.
engine::Routine PayoutEffects(std::vector<engine::Ref<engine::SceneObject>> effects, float wait, float extra,
                              std::function<void(bool)> done) {
    co_await engine::WaitSeconds(wait);
    for (auto& effect : effects) {
        // A missing effect plays nothing but still takes its wait, so the timing of the others
        // holds.
        if (effect)
            for (auto* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) particles->Play();
        co_await engine::WaitSeconds(wait + extra);
    }
    if (done) done(true);
}
}  // namespace

void PlayPayout(engine::Behaviour* owner, const engine::Ref<engine::Animator>& animator,
                const std::vector<engine::Ref<engine::SceneObject>>& hidden,
                const std::vector<engine::Ref<engine::SceneObject>>& effects, float wait, float extra,
                const std::function<void(bool)>& done) {
    for (auto& object : hidden) Show(object, false);
    if (!animator) {
        if (done) done(false);
        return;
    }
    animator->setEnabled(true);
    animator->Rebind();
    // Read after Rebind, so the length is that of the state the animator restarts in. A 2 s state
    // with a wait of -0.2 gives 1.8 s.
    const float first = animator->GetCurrentAnimatorStateInfo(0).length + wait;
    if (engine::SceneObject* back = engine::SceneObject::Find("btn_back")) back->SetActive(false);
    owner->StartCoroutine(PayoutEffects(effects, first, extra, done));
}

}  // namespace pigview
