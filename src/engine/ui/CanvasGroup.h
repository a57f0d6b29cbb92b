#pragma once
// Alpha and input switches shared by every UI element under an object.
#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a);  // clamped to 0-1
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // Stops the groups above from applying here.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // --- what the enabled groups on an object and above it decide together ---
    static bool AllowInteraction(const SceneObject* obj);
    static bool AllowRaycasts(const SceneObject* obj);
    static float CombinedAlpha(const SceneObject* obj);

    void Serialize(Fields& fields) override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
