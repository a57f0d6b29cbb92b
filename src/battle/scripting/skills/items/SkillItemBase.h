#pragma once
// The short-lived object a skill spawns to deliver its blow: initialised from an untyped option
// list, then fired.
#include <any>

#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Pawn;

class SkillItemBase : public engine::Behaviour {
public:
    // --- virtual operations, in slot order ---
    virtual void Init(const Options& /*options*/) {}
    // Hits at once; the effect shows for a local-player target.
    virtual void Fire();
    virtual void Stop() {}
    void Update() override {}
    virtual void PlaySkillItemEffect() {}
    virtual void TakeDamage() {}
    virtual bool IsPlaySkillItemEffect() const;

    bool IsSkillTargetLocalPlayer() const;
    void Serialize(engine::Fields& f) override;

    // The option at i when it holds a T, else the fallback.
    template <class T>
    static T OptionAt(const Options& options, size_t i, T fallback) {
        if (i >= options.size()) return fallback;
        if (const T* v = std::any_cast<T>(&options[i])) return *v;
        return fallback;
    }

    bool _isPlayEffectNotLocalPlayer = true;  // the effect also plays on other targets
    bool _isFired = false;
    engine::Ref<Pawn> _skillCaster;
    engine::Ref<Pawn> _skillTarget;
};
