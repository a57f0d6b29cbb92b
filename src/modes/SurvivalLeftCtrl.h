#pragma once
// The map's side panel: the three battle items the player has equipped and the primary weapon.
#include <array>
#include <memory>
#include <vector>

#include "armory/PropInfo.h"
#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SurvivalLeftCtrl : public engine::Behaviour {
public:
    static inline const std::string RefreshUIEvent = "SurvivalLeftRefreshUI";
    static inline const std::string RefreshWeaponEvent = "SurvivalLeftRefreshWeapon";
    static inline const std::string LightEvent = "SurvivalLeftCtrl";

    // --- refreshes ---
    // Slot k shows the k-th equipped item with its carried count, or its empty look.
    void RefreshItems();
    void RefreshWeapon();
    // Only the highlight at `index` on.
    void SetLight(int index);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> prop1, prop2, prop3;
    engine::Ref<engine::Text> propnum1, propnum2, propnum3;
    engine::Ref<engine::SceneObject> stage1, stage2, stage3;        // filled look of each slot
    engine::Ref<engine::SceneObject> NoStage1, NoStage2, NoStage3;  // empty look of each slot
    std::shared_ptr<PropInfo> PropInfo1, PropInfo2, PropInfo3;      // the entry each slot shows
    std::vector<engine::Ref<engine::Image>> Light;                  // highlight marks
    engine::Ref<engine::Image> WeaponSprite;

private:
    MaybeOptions OnRefreshUI(bool, const MaybeOptions&);
    MaybeOptions OnRefreshWeapon(bool, const MaybeOptions&);
    MaybeOptions OnLight(bool, const MaybeOptions&);
    void Listen(bool on);
};
