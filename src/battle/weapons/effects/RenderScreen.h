#pragma once
// The battle camera's switch of the death grey-out, by the bus event "ShowDeadEffect" [on].
#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class DeadEffect;

class RenderScreen : public engine::Behaviour {
public:
    MaybeOptions OnShowDeadEffect(bool hasCallback, const MaybeOptions& options);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<DeadEffect> _deadEffect;
    bool _showDeadEffect = false;
};
