/*
 * Holds references to a set of scene objects and gives them a render layer together, skipping
 * empty references.
 */
#include "battle/actors/markers/ModelAgent.h"

#include "battle/actors/bases/ActionController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_ModelAgent = engine::ComponentRegistry::Register<ModelAgent>("ModelAgent");
}

void ModelAgent::Serialize(engine::Fields& f) {
    f.RefList("models", models);
}

// The cast yields null when the owner is no ActionController, so _acOwner may be empty afterwards.
void ModelAgent::Init(HObject* owner) { _acOwner = dynamic_cast<ActionController*>(owner); }

void ModelAgent::SetModelLayer(int layer) {
    for (auto& m : models)
        if (engine::SceneObject* o = m.get()) o->setLayer(layer);
}

void ModelAgent::OnDestroy() { models.clear(); }
