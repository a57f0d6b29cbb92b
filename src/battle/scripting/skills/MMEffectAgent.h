#pragma once
// The effect agent of an object: named statuses of effects, played whole or by their moment in an
// action (start, animation event, end). Only sounds play; looping ones are kept so they can stop.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/bases/HLAgent.h"
#include "battle/actors/bases/HObject.h"
#include "battle/scripting/skills/MMEffect.h"
#include "engine/core/Object.h"

class ActionController;

namespace Wexlo {

class MMEffectAgent : public HObject, public HLAgent {
public:
    using Handle = std::shared_ptr<EffectHandler>;
    // Matches EffectHandler::EffectType.
    enum EffectTypes { TypeDefault = -1, TypeAudio = 0, TypeParticle = 1, TypeCamera = 2 };

    // --- set-up ---
    void Init(HObject* owner) override;
    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    // --- playing by status ---
    // Every effect of the status, whatever its moment.
    void Play(const std::string& status);
    void Stop(const std::string& status);
    // Nothing for a blank status name.
    void PlayWhenStart(const std::string& status);
    void PlayWhenEvent(const std::string& status);
    void PlayWhenEnd(const std::string& status);
    void PlayWithWhen(const std::string& status, MMEffect::WhenPlayType type);
    // The effects of the first status of that name; none without one.
    const std::vector<MMEffect>* GetEffectsWithStatus(const std::string& name) const;

    // --- single effects ---
    Handle PlayEffect(const MMEffect& effect);
    Handle PlayAudio(const Handle& handler, bool isLoop);
    Handle PlayParticle(const Handle& handler, engine::Transform* transform, bool isLoop);
    Handle PlayCamera(const Handle& handler, engine::Transform* transform, bool isActor);
    // False for a handler this agent is not running, and for camera effects.
    bool StopEffect(const Handle& handler);
    void StopAll();

    // --- state ---
    engine::Ref<ActionController> _acOwner;
    std::vector<MMEffectStatus> MMEffectStatuses;
    std::vector<Handle> _effectList;  // looping effects started and not stopped
    // status name -> moment -> effects, in their order
    std::map<std::string, std::map<MMEffect::WhenPlayType, std::vector<MMEffect>>> _effectsWhenPlay;
};

}  // namespace Wexlo
