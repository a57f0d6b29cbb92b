#pragma once
// Renderers as state: their materials (shared, or this renderer's own copies), sorting order, the
// lightmap slot and scale-offset they sample, and whether they were merged into a static batch
// (then the scale-offset is baked in and cannot change). The enabled flag is the behaviour's.
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

class Renderer : public Behaviour {
public:
    // --- shared materials (what the template or the caller assigned; never copied) ---
    std::shared_ptr<Material> sharedMaterial() const;  // slot 0; none without materials
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // --- per-instance materials: the first access of a slot gives this renderer a private copy,
    // so writes through it change no other renderer; an assigned material counts as its own ---
    std::shared_ptr<Material> material();  // slot 0; none without materials
    void setMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> materials();
    void setMaterials(std::vector<std::shared_ptr<Material>> materials);

    int sortingOrder = 0;
    int lightmapIndex = -1;                   // -1: no lightmap
    Vector4 lightmapScaleOffset{1, 1, 0, 0};  // x, y scale; z, w offset
    bool isPartOfStaticBatch = false;
    // "materials": resource paths of the shared materials, in slot order.
    void Serialize(Fields& f) override;

private:
    // The slot as this renderer's own material, copied on first use.
    std::shared_ptr<Material> Own(size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;  // by slot
    std::vector<bool> owned_;                           // by slot: materials_[i] is this renderer's copy
};

class MeshRenderer : public Renderer {};

// A renderer of a mesh deformed by bones; its material list is read by slot (slot 1 of a body).
class SkinnedMeshRenderer : public Renderer {};

}  // namespace engine
