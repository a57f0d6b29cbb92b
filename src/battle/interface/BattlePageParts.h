#pragma once
// What the battle's lose, pause and objectives pages share: showing parts a template may lack, the
// current stage's rows and kind, the contract's saved objective, the primary weapon's power, and
// the restart of the current stage through the start service of its game mode.
#include <functional>
#include <optional>
#include <string>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "services/ServiceUtil.h"

namespace Wexlo {
class StageLevel;
}

namespace battlepage {

inline void SetShown(engine::SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) { SetShown(o.get(), shown); }
template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
inline void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->setText(text);
}

// The lobby scene on the page named first in the options.
void GoUIScene(const Options& options);
// The StageLevel row of the current sub-level; null when there is none.
const Wexlo::StageLevel* CurrentStageLevel();
bool IsHolidayStage();
bool IsContract();
// "cond148" with the saved contract's objective; none without a readable contract.
std::optional<std::string> ContractObjective();
// The power of the primary weapon; none before sign-in.
std::optional<int> PrimaryPower();
// The first-defeat guide's test: the stage asks more power than the primary weapon has.
bool StageAsksMorePower();
int PlayerEnergy();

// The start service of the current game mode with the request; `noEnergy` takes the variant that
// charges nothing (contract mode has none: it charges as its `mode` says). False, with nothing
// called, for a mode without a start service.
bool StartByMode(const ServiceRequest& request, bool noEnergy, const ServiceSuccess& success);
// Whether StartByMode has a start service for the current game mode.
bool HasStartService();
// The restart's success: the music off and the sub-level's scene, when it has a row. True when
// the scene load was asked for; false without a row or while another load is under way.
bool EnterStage(int subLevelId);

}  // namespace battlepage
