#pragma once
// Small reads and writes the game's tasks share on a unit: the clock, the configuration row, life,
// the movement speeds, the state machine and the alert banners.
#include <string>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/interface/AIState.h"
#include "battle/interface/PVEUIManager.h"
#include "data/records/ActorRecords.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tasks {

// An enumeration field of a tree asset, stored as its number.
template <class E>
void EnumField(engine::Fields& f, const std::string& name, E& value) {
    int raw = static_cast<int>(value);
    f.Field(name, raw);
    value = static_cast<E>(raw);
}

inline float Now() { return engine::Time::time(); }

inline const Wexlo::BotAIConfig* Config(const Wexlo::AIBehaviorAgent* agent) {
    return agent ? agent->_botAIConfig : nullptr;
}
// The reaction switch at `position` of the unit's fHandleEvent; off without a row.
inline bool HandleEventOn(const Wexlo::AIBehaviorAgent* agent, size_t position) {
    const Wexlo::BotAIConfig* config = Config(agent);
    return config && config->HandleEventOn(position);
}
inline bool IsAlive(const Wexlo::AIBehaviorAgent* agent) {
    return agent && agent->AcOwner() && agent->AcOwner()->IsAlived();
}
inline BotMoveAgent* Mover(const Wexlo::AIBehaviorAgent* agent) {
    return agent ? agent->_botMoveAgent.get() : nullptr;
}
inline void Enter(Wexlo::AIBehaviorAgent* agent, AI_STATE state, bool replace = false) {
    if (agent) agent->StateMech().SetNextState(state, replace);
}
inline void ShowBanner(Wexlo::AIState state) {
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowAIState(static_cast<int>(state));
}
// Walk (`speed`) or hurried (`speed2`) speed of the unit's record; 0 without one.
inline float WalkSpeed(const Wexlo::AIBehaviorAgent* agent, bool hurried) {
    const ActionController* owner = agent ? agent->AcOwner() : nullptr;
    if (!owner || !owner->ConfigData()) return 0;
    return hurried ? owner->ConfigData()->speed2 : owner->ConfigData()->speed;
}
// Sets the speed, which becomes the unit's default speed too.
inline void SetSpeed(Wexlo::AIBehaviorAgent* agent, float speed) {
    if (BotMoveAgent* mover = Mover(agent)) mover->SetMoveSpeed(speed);
}
inline bool Arrived(const Wexlo::AIBehaviorAgent* agent) {
    const BotMoveAgent* mover = Mover(agent);
    return mover && mover->IsNavAgentMoveEnd();
}
inline std::string UnitName(const Wexlo::AIBehaviorAgent* agent) {
    const ActionController* owner = agent ? agent->AcOwner() : nullptr;
    return owner ? owner->gameObject()->name() : std::string("?");
}
// A task that cannot run on this unit says why in the engine log.
inline void Refuse(const std::string& task, const Wexlo::AIBehaviorAgent* agent, const std::string& why) {
    engine::Log::Warning(task + " on " + UnitName(agent) + ": " + why);
}

}  // namespace tasks
