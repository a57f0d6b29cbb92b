#pragma once
// Moves a unit's model parts to another render layer.
#include <vector>

#include "battle/actors/bases/HObject.h"
#include "engine/core/Object.h"

class ActionController;

class ModelAgent : public HObject {
public:
    virtual void Init(HObject* owner);
    void SetModelLayer(int layer);
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    std::vector<engine::Ref<engine::SceneObject>> models;
    engine::Ref<ActionController> _acOwner;
};
