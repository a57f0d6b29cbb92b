/*
 * Builds a pass's material lazily from its shader name and keeps it for later calls.
 */
#include "battle/weapons/effects/PostEffectBase.h"

#include "engine/core/Fields.h"

void PostEffectBase::Serialize(engine::Fields& f) { f.Field("shader", shader); }

// Only success is cached: a failed lookup is tried again on the next call, while changing `shader`
// after a success has no effect.
engine::Material* PostEffectBase::_Material() {
    if (!_material) _material = GenerateMaterial(shader);
    return _material.get();
}

std::shared_ptr<engine::Material> PostEffectBase::GenerateMaterial(const std::string& shaderName) {
    auto found = engine::Shader::Find(shaderName);
    if (!found || !found->isSupported) return nullptr;
    auto material = std::make_shared<engine::Material>(shaderName);
    material->shader = shaderName;
    return material;
}
