/*
 * Makes the selected part of a weapon model glow by pulsing its emission colour. Select sets the
 * flags, collects the part's materials in ShowMaterials and blackens the other parts; from then on
 * each Update computes the pulse colour and Showmat writes it to those materials.
 * GetEmissionMaterial decides which materials belong to a part, both for the glow and for
 * RepairShader, which sets their shader when the component wakes and after a part is assigned.
 */
#include "armory/WeponPartSelect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/media/Renderer.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_WeponPartSelect =
    engine::ComponentRegistry::Register<WeponPartSelect>("WeponPartSelect");

const std::string kEmission = "_EMISSION";
const std::string kEmissionColor = "_EmissionColor";
const engine::Color kBlack_WeponPartSelect{0, 0, 0, 1};
const std::string kStandard = "Standard";

using Materials = std::vector<std::shared_ptr<engine::Material>>;

// Takes the renderer's first material only and drops a null one, so callers of GetEmissionMaterial
// may dereference each entry unchecked.
void AddSlotZero(engine::Renderer& renderer, Materials& out) {
    if (auto material = renderer.material()) out.push_back(std::move(material));
}
}  // namespace

std::string WeponPartSelect::NameOf(E_PartName name) {
    switch (name) {
        case E_PartName::muzzle: return "muzzle";
        case E_PartName::clip: return "clip";
        case E_PartName::scoper: return "scoper";
        case E_PartName::stock: return "stock";
        case E_PartName::barrel: return "barrel";
    }
    return {};
}

// The entries point into this object, so writing through selected changes the real flags, and a
// list must not outlive the component.
std::vector<WeponPartSelect::Slot> WeponPartSelect::Slots() {
    return {{&Muzzle, &SMuzzle, E_PartName::muzzle},
            {&Clip, &SClip, E_PartName::clip},
            {&Scoper, &SScoper, E_PartName::scoper},
            {&Stock, &Sstock, E_PartName::stock},
            {&Barrel, &Sbarrel, E_PartName::barrel}};
}

void WeponPartSelect::Awake() {
    RepairShader();
}

void WeponPartSelect::InitPartGameObj(int wpp, engine::SceneObject* obj) {
    // A number outside the five parts assigns nothing, though the shader repair still runs over
    // all slots.
    switch (static_cast<wpPartShow>(wpp)) {
        case wpPartShow::Scoper: Scoper = obj; break;
        case wpPartShow::Stock: Stock = obj; break;
        case wpPartShow::Clip: Clip = obj; break;
        case wpPartShow::Muzzle: Muzzle = obj; break;
        case wpPartShow::Barrel: Barrel = obj; break;
        default: break;
    }
    RepairShader();
}

void WeponPartSelect::RepairShader() {
    for (const Slot& slot : Slots()) SetMaterialStandard(GetEmissionMaterial(slot.part->get(), NameOf(slot.name)));
}

void WeponPartSelect::SetMaterialStandard(const Materials& materials) {
    for (const auto& material : materials)
        if (material) material->shader = kStandard;
}

void WeponPartSelect::SetMaterialIsEmission(engine::Material& material, bool isShow) {
    if (isShow)
        material.EnableKeyword(kEmission);
    else
        material.DisableKeyword(kEmission);
}

Materials WeponPartSelect::GetEmissionMaterial(engine::SceneObject* part, const std::string& name) {
    Materials out;
    if (!part) return out;
    // Inactive parts count too: the assembly may fill the slots before the model is shown.
    if (name == NameOf(E_PartName::scoper)) {
        engine::Renderer* renderer = nullptr;
        // A scope with two or more children is read from its second child alone, which may have no
        // renderer; otherwise the first mesh renderer found in the part is used. Unlike the other
        // parts, it contributes all materials of that renderer.
        if (part->transform().childCount() > 1)
            renderer = part->transform().GetChild(1)->gameObject()->GetComponent<engine::MeshRenderer>();
        else
            renderer = part->GetComponentInChildren<engine::MeshRenderer>(true);
        if (renderer)
            for (auto& material : renderer->materials())
                if (material) out.push_back(material);
        return out;
    }
    if (name == NameOf(E_PartName::stock)) {
        // Skinned renderers are consulted only when the stock has no plain mesh renderer.
        const auto meshes = part->GetComponentsInChildren<engine::MeshRenderer>(true);
        if (!meshes.empty())
            for (auto* renderer : meshes) AddSlotZero(*renderer, out);
        else
            for (auto* renderer : part->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
                AddSlotZero(*renderer, out);
        // Collecting the stock's materials also switches their emission on, so RepairShader and
        // the hiding calls do this too.
        for (const auto& material : out) SetMaterialIsEmission(*material, true);
        return out;
    }
    if (auto* renderer = part->GetComponentInChildren<engine::MeshRenderer>(true)) AddSlotZero(*renderer, out);
    return out;
}

void WeponPartSelect::ShowPart(engine::SceneObject* part, const std::string& name, bool isShow) {
    // ShowMaterials holds one part at a time; without this the previous part would go on pulsing.
    if (isShow) ShowMaterials.clear();
    for (const auto& material : GetEmissionMaterial(part, name)) {
        if (isShow) {
            SetMaterialIsEmission(*material, true);
            ShowMaterials.push_back(material);
        } else {
            // Hiding only turns the colour black and leaves the emission keyword as it is.
            material->SetColor(kEmissionColor, kBlack_WeponPartSelect);
        }
    }
}

void WeponPartSelect::HideOther() {
    for (const Slot& slot : Slots())
        if (!*slot.selected) ShowPart(slot.part->get(), NameOf(slot.name), false);
}

void WeponPartSelect::Select(E_PartName name) {
    // All flags must be set before HideOther reads them, or it would blacken the new part and
    // spare the old one.
    for (const Slot& slot : Slots()) *slot.selected = slot.name == name;
    for (const Slot& slot : Slots())
        if (slot.name == name) ShowPart(slot.part->get(), NameOf(name), true);
    HideOther();
}

void WeponPartSelect::ShowScoper() {
    Select(E_PartName::scoper);
}
void WeponPartSelect::ShowStock() {
    Select(E_PartName::stock);
}
void WeponPartSelect::ShowClip() {
    Select(E_PartName::clip);
}
void WeponPartSelect::ShowMuzzle() {
    Select(E_PartName::muzzle);
}
void WeponPartSelect::ShowBarrel() {
    Select(E_PartName::barrel);
}

void WeponPartSelect::HideAll() {
    for (const Slot& slot : Slots()) ShowPart(slot.part->get(), NameOf(slot.name), false);
}

void WeponPartSelect::Update() {
    Pulse(engine::Time::time());
}

void WeponPartSelect::Pulse(float seconds) {
    // Speed is the seconds for one way from ShowColor to TopColor, so a larger value pulses
    // slower. With Speed 2, second 3 gives t = 1 and a colour halfway between the two.
    const float t = engine::Mathf::PingPong(seconds, Speed);
    // A Speed of 0 or less stays at ShowColor and avoids the division.
    currentColor = engine::Lerp(ShowColor, TopColor, Speed > 0 ? t / Speed : 0.0f);
    Showmat();
}

void WeponPartSelect::Showmat() {
    // Asked on each call, so the glow goes black when another page opens and returns with the part
    // page, without a new selection.
    const bool onPartPage = PageManager::Instance().GetCurPageName() == PartPageName;
    for (const auto& material : ShowMaterials)
        if (material) material->SetColor(kEmissionColor, onPartPage ? currentColor : kBlack_WeponPartSelect);
}

// The selection flags and ShowMaterials are left out: they are built up at run time by Select.
void WeponPartSelect::Serialize(engine::Fields& f) {
    f.Ref("Muzzle", Muzzle), f.Ref("Clip", Clip), f.Ref("Scoper", Scoper);
    f.Ref("Stock", Stock), f.Ref("Barrel", Barrel);
    f.Field("TopColor", TopColor), f.Field("ShowColor", ShowColor);
    f.Field("Speed", Speed);
}
