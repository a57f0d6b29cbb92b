#pragma once
// A train that crosses the scene once, from the child "start" to the child "end", on stages whose
// level configuration asks for it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ShowTrain : public engine::Behaviour {
public:
    void Start() override;
    // The train once it runs; none before or without one.
    engine::SceneObject* Train() const { return _train.get(); }

private:
    engine::Routine Run();
    engine::Ref<engine::SceneObject> _train;
};
