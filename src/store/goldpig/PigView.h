#pragma once
// What the gold pig's screens share: reading their options, the fill texts, the price text and
// where they sit.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "resources/ResUtil.h"
#include "store/ATMManager.h"

namespace pigview {

// An option boxed as E_AtmState or as its int; None for anything else.
E_AtmState StateOption(const std::any& option);
// The pig's stored state; None before the record is loaded.
E_AtmState PigState();
// The pig's fill ratio.
float FillRatio();
// The whole percent, truncated: 0.499 gives "49%".
std::string PercentText(float ratio);
// Seconds left from a countdown event's first option (int, float or double).
std::optional<double> SecondsOption(const MaybeOptions& options);
// Asks the host for the pig's price text and writes it while the text still exists.
void AskPrice(const engine::Ref<engine::Text>& text);
// The sprite of the pig's level from the five paths of levels 1..5; none outside them.
Wexlo::ResUtil::SpritePtr LevelSprite(const std::string& s1, const std::string& s2, const std::string& s3,
                              const std::string& s4, const std::string& s5);
// Whether a screen sits in the battle's win page, where it hides instead of closing.
bool InWinPage(engine::SceneObject* self);

// The payout show after a paid pig: hides `hidden`, replays `animator` from its first state, then
// waits its state's length + `wait`, plays the particles under each of `effects` in turn, each
// followed by a wait of that + `extra`, and runs `done`. Without an animator `done` runs at once
// with false; with one it runs at the end with true.
void PlayPayout(engine::Behaviour* owner, const engine::Ref<engine::Animator>& animator,
                const std::vector<engine::Ref<engine::SceneObject>>& hidden,
                const std::vector<engine::Ref<engine::SceneObject>>& effects, float wait, float extra,
                const std::function<void(bool)>& done);

inline void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    Show(object.get(), shown);
}
template <class T>
void Show(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace pigview
