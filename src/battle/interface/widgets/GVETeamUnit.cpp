/*
 * Shows a team member's card in one of two states, told apart by isDead. DeadAndStartTimmer swaps
 * the score for the coins and starts a countdown, which Update takes down second by second.
 * Reaching zero does not bring the member back; only Revival leaves the dead state.
 */
#include "battle/interface/widgets/GVETeamUnit.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace {
const bool registered_GVETeamUnit = engine::ComponentRegistry::Register<GVETeamUnit>("GVETeamUnit");

void SetShown_GVETeamUnit(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void SetText_GVETeamUnit(const engine::Ref<engine::Text>& t, int n) {
    if (t) t->setText(std::to_string(n));
}
}  // namespace

void GVETeamUnit::SetHpPercent(float v) {
    if (!isDead && progress) progress->setValue(v);
}

void GVETeamUnit::SetScore(int n) {
    if (!isDead) SetText_GVETeamUnit(score, n);
}

// Only the two marks change; isDead and a running countdown stay as they are.
void GVETeamUnit::MakeOffline() {
    SetShown_GVETeamUnit(deadPanel, false);
    SetShown_GVETeamUnit(offlineIcon, true);
}

void GVETeamUnit::Revival() {
    isDead = false;
    duration = 0;
    // The part of a second already counted is cleared too, so the next countdown starts with a
    // full one.
    deltaTime = 0;
    SetShown_GVETeamUnit(deadPanel, false);
    if (progress) progress->setValue(1);
    SetShown_GVETeamUnit(coinArea, false);
    SetShown_GVETeamUnit(scoreArea, true);
    if (score) score->gameObject()->SetActive(true);
}

void GVETeamUnit::RefreshCoin(int coin) {
    SetText_GVETeamUnit(coinText, coin);
}

void GVETeamUnit::DeadAndStartTimmer(int seconds, int coins) {
    SetText_GVETeamUnit(coinText, coins);
    isDead = true;
    duration = seconds;
    // Set directly, since SetHpPercent ignores its value once isDead is true.
    if (progress) progress->setValue(0);
    SetShown_GVETeamUnit(deadPanel, true);
    SetShown_GVETeamUnit(coinArea, true);
    SetShown_GVETeamUnit(scoreArea, false);
    if (score) score->gameObject()->SetActive(false);
}

void GVETeamUnit::Update() {
    // A duration of 0 means the countdown is over or was never started.
    if (!isDead || duration == 0) return;
    deltaTime += engine::Time::deltaTime();
    if (deltaTime < 1) return;
    deltaTime = 0;
    // One second at most comes off in a frame. Started with 3, the timer is given 2, 1 and 0, and
    // then the check at the top stops it.
    duration = std::max(duration - 1, 0);
    SetText_GVETeamUnit(deadTimmer, duration);
}

void GVETeamUnit::Serialize(engine::Fields& fields) {
    fields.Ref("progress", progress);
    fields.Ref("score", score);
    fields.Ref("deadPanel", deadPanel);
    fields.Ref("offlineIcon", offlineIcon);
    fields.Ref("deadTimmer", deadTimmer);
    fields.Ref("coinArea", coinArea);
    fields.Ref("scoreArea", scoreArea);
    fields.Ref("coinText", coinText);
}
