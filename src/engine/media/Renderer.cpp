/*
 * Keeps two lists in step, the materials and a flag per slot telling whether the slot is this
 * renderer's own. Shared setters clear the flags and per-instance setters set them. The
 * per-instance getters go through Own, which copies a slot that is not yet owned, so each change
 * of one list's size must be made to the other.
 */
#include "engine/media/Renderer.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {
namespace {
// The && registers the second type only if the first registration returned true.
const bool registered_Renderer = ComponentRegistry::Register<MeshRenderer>("MeshRenderer") &&
                                 ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
}  // namespace

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
        return;
    }
    materials_[0] = std::move(material);
    // Clearing the flag makes the next material() call copy the new material instead of handing
    // out the shared one.
    owned_[0] = false;
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    return materials_.empty() ? nullptr : Own(0);
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    setSharedMaterial(std::move(material));
    // Slot 0 exists here even if the list was empty, since setSharedMaterial adds it.
    owned_[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t slot = 0; slot < materials_.size(); ++slot) Own(slot);
    return materials_;
}

void Renderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), true);
}

std::shared_ptr<Material> Renderer::Own(size_t slot) {
    // An empty slot has nothing to copy and is just marked as owned. The slot must lie inside the
    // list.
    if (!owned_[slot] && materials_[slot]) materials_[slot] = materials_[slot]->Clone();
    owned_[slot] = true;
    return materials_[slot];
}

void Renderer::Serialize(Fields& f) {
    std::vector<std::string> paths;
    for (const auto& m : materials_) paths.push_back(m ? m->path() : std::string());
    f.Field("materials", paths);
    if (f.reading()) {
        std::vector<std::shared_ptr<Material>> loaded;
        for (const auto& path : paths) {
            auto m = path.empty() ? nullptr : Resources::Load<Material>(path);
            if (!m && !path.empty())
                Log::Error("material " + path + " not found for " + gameObject()->FullPath());
            // A material that fails to load still takes its slot as null, so the later ones keep
            // their index: with the middle one of three missing, the third stays in slot 2.
            loaded.push_back(m);
        }
        setSharedMaterials(std::move(loaded));
    }
    f.Field("sortingOrder", sortingOrder);
    f.Field("lightmapIndex", lightmapIndex);
    f.Field("lightmapScaleOffset", lightmapScaleOffset);
    f.Field("isPartOfStaticBatch", isPartOfStaticBatch);
}

}  // namespace engine
