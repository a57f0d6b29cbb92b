#pragma once
// Renderers as state: the lightmap slot and scale-offset a renderer samples, and whether it was
// merged into a static batch (then its scale-offset is baked in and cannot change).
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

class Renderer : public Behaviour {
public:
    int lightmapIndex = -1;                   // -1: no lightmap
    Vector4 lightmapScaleOffset{1, 1, 0, 0};  // x, y scale; z, w offset
    bool isPartOfStaticBatch = false;
    void Serialize(Fields& f) override;
};

class MeshRenderer : public Renderer {};

}  // namespace engine
