#pragma once
// A developer's panel for a battle scene: strips the scene, the actors, the interface or the camera
// away for a look, sets the frame rate and overrides the bloom pass's colours. It comes up by the key
// C only when the program setting "debug_panel" is 1.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
}

class CheatManager : public engine::Behaviour {
public:
    CheatManager();

    // --- scene, actors, interface, camera ---
    void OnClickDisableSceneCollider() { SceneColliders(false); }
    void OnClickEnableSceneCollider() { SceneColliders(true); }
    void OnClickDisableSceneRender() { SceneRenderers(false); }
    void OnClickEnableSceneRender() { SceneRenderers(true); }
    void OnDisableSkinRender() { ActorRenderers(false); }
    void OnRecoverSkinRender() { ActorRenderers(true); }
    void OnDisableCharPhysics();
    void DestroyRigidBody();
    void OnDisableAllAI();
    void OnCloseBattleUI();
    void OnShowBattleUI();
    void OnCloseBattleCamera();
    void OnOpenBattleCamera();
    void OnClose3DModel();
    void OnOpen3DModel();
    void OnCloseUI() { MainUI(false); }
    void OnOpenUI() { MainUI(true); }
    void OnClose();
    // --- frame rate ---
    void Set30F();
    void Set60F();
    // --- bloom overrides ---
    void OnCloseBloom();
    void OnOpenBloom();
    void OnScaleChange();
    void OnAgonyChange();
    void OnRedChange();
    void OnGreenChange();
    void OnBlueChange();
    void OnIntensityChange();

    void Update() override;
    void Serialize(engine::Fields& f) override;

    // Read by the bloom pass for the whole run.
    static inline bool _enableBloom = false;
    static inline float _colorScale = 1, _agonyTint = 1, _red = 1, _green = 1, _blue = 1, Intensity = 0.5f;

    engine::Ref<engine::SceneObject> _cheatMenu;
    engine::Ref<engine::Slider> _slider, _sliderAgony, _blueSlider, _redSlider, _greenSlider, _IntensitySlider;
    std::vector<std::string> _rootNameList{"scene", "scene_1", "scene_2", "scene_3"};
    engine::Ref<engine::SceneObject> _camObj;
    engine::Ref<engine::SceneObject> _player3dObj;

private:
    void SceneColliders(bool on);
    void SceneRenderers(bool on);
    void ActorRenderers(bool on);
    void MainUI(bool on);
};
