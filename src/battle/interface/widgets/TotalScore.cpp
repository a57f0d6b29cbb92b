/*
 * Keeps two number displays up to date. TotalScore listens for the data event while it is enabled,
 * stores the announced total, redraws it and plays a scale animation. CoinCollecter listens to
 * nothing: its callers add to a running sum, and the text follows at once.
 */
#include "battle/interface/widgets/TotalScore.h"

#include <string>

#include "core/EventDispatcher.h"
#include "data/DataEventDef.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "ui/widgets/Label.h"

namespace {
const bool registered_TotalScore = engine::ComponentRegistry::Register<TotalScore>("TotalScore");
const bool registeredCoins = engine::ComponentRegistry::Register<CoinCollecter>("CoinCollecter");
}  // namespace

// Draws the stored total, so the label has a number before the first event comes.
void TotalScore::Start() { Redraw(); }

void TotalScore::OnEnable() {
    EventDispatcher::RegEvent(DataEventDef::Data_Challenge_TotalScore_Changed,
                              engine::Handler::Of(this, &TotalScore::OnTotalScoreChanged));
}

void TotalScore::OnDisable() {
    // Names the same event, object and method as OnEnable, so that the registration made there is
    // the one taken back.
    EventDispatcher::UnRegEvent(DataEventDef::Data_Challenge_TotalScore_Changed,
                                engine::Handler::Of(this, &TotalScore::OnTotalScoreChanged));
}

MaybeOptions TotalScore::OnTotalScoreChanged(bool /*hasCallBack*/, const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    // The pointer form of any_cast gives null for another type instead of throwing. The old total
    // then stays, but the redraw and the animation still run.
    if (const int* v = std::any_cast<int>(&(*options)[0])) _totalScore = *v;
    Redraw();
    // A transition time of 0 starts the animation without blending.
    if (auto* ani = animator.get()) ani->CrossFade("BaseLayer.TotalScoreScale", 0);
    return std::nullopt;
}

void TotalScore::Redraw() {
    if (auto* l = score.get()) l->Text(std::to_string(_totalScore));
}

void TotalScore::Serialize(engine::Fields& fields) {
    fields.Ref("score", score);
    fields.Ref("animator", animator);
}

// The 0 is written out here, so the old count does not stay on screen until the next Collect.
void CoinCollecter::Clear() {
    collected = 0;
    if (auto* t = coinNum.get()) t->setText(std::to_string(collected));
}

void CoinCollecter::Collect(int n) {
    // n is an amount to add, not a new total: 3 and then 4 shows 7.
    collected += n;
    if (auto* t = coinNum.get()) t->setText(std::to_string(collected));
}

void CoinCollecter::Serialize(engine::Fields& fields) { fields.Ref("coinNum", coinNum); }
