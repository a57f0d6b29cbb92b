#pragma once
// The part highlighter on a lobby weapon model: the part in focus on the part upgrade page glows
// with an emission colour pulsing between two colours, every other part's emission is black. The
// model assembly names the part objects as it attaches them; the 3D viewer's part focus picks one.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"

// The part slots as the viewer and the assembly number them.
enum class wpPartShow { None = 0, Scoper = 1, Stock = 2, Clip = 3, Muzzle = 4, Barrel = 5 };

class WeponPartSelect : public engine::Behaviour {
public:
    // Its value names are the part names the material lookup knows.
    enum class E_PartName { muzzle = 0, clip = 1, scoper = 2, stock = 3, barrel = 4 };
    static std::string NameOf(E_PartName name);

    // Records `obj` as the part of slot wpp (1 scope, 2 stock, 3 clip, 4 muzzle, 5 barrel; any other
    // slot records nothing), then repairs the shaders.
    void InitPartGameObj(int wpp, engine::SceneObject* obj);
    // Each lights its part and darkens the four others.
    void ShowScoper();
    void ShowStock();
    void ShowClip();
    void ShowMuzzle();
    void ShowBarrel();
    void HideAll();
    // Every part material on the shader "Standard".
    void RepairShader();

    // --- the steps ---
    // isShow: the part's materials take the emission keyword and become the glowing ones; else
    // their emission turns black.
    void ShowPart(engine::SceneObject* part, const std::string& name, bool isShow);
    // Darkens every part not selected, in the order muzzle, clip, scoper, stock, barrel.
    void HideOther();
    // The materials of a part by its name: a two-child scope glows on its second child, a stock on
    // every mesh (its skinned ones when it has no plain mesh), any other part on its first mesh.
    std::vector<std::shared_ptr<engine::Material>> GetEmissionMaterial(engine::SceneObject* part,
                                                                       const std::string& name);
    static void SetMaterialIsEmission(engine::Material& material, bool isShow);
    static void SetMaterialStandard(const std::vector<std::shared_ptr<engine::Material>>& materials);
    // The glowing materials take this frame's colour on the part upgrade page, black elsewhere.
    void Showmat();
    // One frame's pulse at game time `seconds`: back at ShowColor every 2 x Speed seconds.
    void Pulse(float seconds);

    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    // --- the parts (set on the template or by InitPartGameObj) ---
    engine::Ref<engine::SceneObject> Muzzle, Clip, Scoper, Stock, Barrel;
    engine::Color TopColor{0.3254902f, 0.2509804f, 0.007843138f, 1};  // 83, 64, 2 of 255
    engine::Color ShowColor{0, 0, 0, 0};                              // set on the template
    bool SMuzzle = false, SClip = false, SScoper = false, Sstock = false, Sbarrel = false;
    float Speed = 1.75f;  // half the pulse period, seconds
    engine::Color currentColor{0, 0, 0, 0};
    std::vector<std::shared_ptr<engine::Material>> ShowMaterials;

    static inline const std::string PartPageName = "Weaponpartinfopage";

private:
    struct Slot {
        engine::Ref<engine::SceneObject>* part;
        bool* selected;
        E_PartName name;
    };
    // The five parts in the order muzzle, clip, scoper, stock, barrel.
    std::vector<Slot> Slots();
    void Select(E_PartName name);
};
