/*
 * Opens a debug panel on a key press and carries out what its controls ask for. The constructor
 * registers a method for each control by name, and the controls reach the code through those
 * names. Scene and actor switches find their targets afresh on each press, while the camera and
 * the player model are remembered when hidden so that they can be shown again. The bloom values
 * are static, so they outlast the panel and its scene.
 */
#include "battle/stage/debug/CheatManager.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/weapons/PVECameraController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/device/ProgramSettings.h"
#include "engine/media/Renderer.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_CheatManager = engine::ComponentRegistry::Register<CheatManager>("CheatManager");

// Enables or disables the components of type T under root, those on inactive objects included. It
// keeps no record of earlier states, so switching on also enables components that were off before
// the panel was used. A null root is skipped, which lets callers pass the result of a failed
// search.
template <class T>
void SwitchAll(engine::SceneObject* root, bool on) {
    if (!root) return;
    for (T* c : root->GetComponentsInChildren<T>(true)) c->setEnabled(on);
}

// Every actor of the scene, inactive ones included.
std::vector<ActionController*> Actors() {
    // The list is complete before a caller starts to deactivate objects or destroy components, so
    // those changes cannot disturb the walk through the scene.
    std::vector<ActionController*> out;
    for (engine::SceneObject* root : engine::SceneObject::RootObjects())
        for (ActionController* a : root->GetComponentsInChildren<ActionController>(true)) out.push_back(a);
    return out;
}

// Turns a slider's percentage into a factor without clamping, so 200 gives 2. Without a slider the
// caller's present value comes back unchanged.
float Percent_CheatManager(const engine::Ref<engine::Slider>& slider, float keep) {
    return slider ? slider->value() / 100 : keep;
}

void Note_CheatManager(const std::string& what) {
    engine::Trace::Line("battle", "debug panel: " + what);
}

// The override a slider set, for the trace.
void NoteValue(const char* name, float value) {
    Note_CheatManager(std::string(name) + " " + engine::Format::General(value));
}
}  // namespace

CheatManager::CheatManager() {
    // The panel's controls call these by name.
    using Op = void (CheatManager::*)();
    // A new control needs a row here as well as its method, which must take no arguments and
    // return nothing to fit Op.
    const std::pair<const char*, Op> ops[] = {
        {"OnClickDisableSceneCollider", &CheatManager::OnClickDisableSceneCollider},
        {"OnClickEnableSceneCollider", &CheatManager::OnClickEnableSceneCollider},
        {"OnClickDisableSceneRender", &CheatManager::OnClickDisableSceneRender},
        {"OnClickEnableSceneRender", &CheatManager::OnClickEnableSceneRender},
        {"OnDisableSkinRender", &CheatManager::OnDisableSkinRender},
        {"OnRecoverSkinRender", &CheatManager::OnRecoverSkinRender},
        {"OnDisableCharPhysics", &CheatManager::OnDisableCharPhysics},
        {"DestroyRigidBody", &CheatManager::DestroyRigidBody},
        {"OnDisableAllAI", &CheatManager::OnDisableAllAI},
        {"OnCloseBattleUI", &CheatManager::OnCloseBattleUI},
        {"OnShowBattleUI", &CheatManager::OnShowBattleUI},
        {"OnCloseBattleCamera", &CheatManager::OnCloseBattleCamera},
        {"OnOpenBattleCamera", &CheatManager::OnOpenBattleCamera},
        {"OnClose3DModel", &CheatManager::OnClose3DModel},
        {"OnOpen3DModel", &CheatManager::OnOpen3DModel},
        {"OnCloseUI", &CheatManager::OnCloseUI},
        {"OnOpenUI", &CheatManager::OnOpenUI},
        {"OnClose", &CheatManager::OnClose},
        {"Set30F", &CheatManager::Set30F},
        {"Set60F", &CheatManager::Set60F},
        {"OnCloseBloom", &CheatManager::OnCloseBloom},
        {"OnOpenBloom", &CheatManager::OnOpenBloom},
        {"OnScaleChange", &CheatManager::OnScaleChange},
        {"OnAgonyChange", &CheatManager::OnAgonyChange},
        {"OnRedChange", &CheatManager::OnRedChange},
        {"OnGreenChange", &CheatManager::OnGreenChange},
        {"OnBlueChange", &CheatManager::OnBlueChange},
        {"OnIntensityChange", &CheatManager::OnIntensityChange},
    };
    for (const auto& entry : ops) {
        // Copied so that the lambda owns the member pointer; the table is local and is gone when
        // the constructor returns.
        const Op op = entry.second;
        RegisterMethod(entry.first, [this, op] { (this->*op)(); });
    }
}

// _camObj and _player3dObj are left out because they are filled only while the panel is in use.
void CheatManager::Serialize(engine::Fields& f) {
    f.Ref("_cheatMenu", _cheatMenu);
    f.Ref("_slider", _slider);
    f.Ref("_sliderAgony", _sliderAgony);
    f.Ref("_blueSlider", _blueSlider);
    f.Ref("_redSlider", _redSlider);
    f.Ref("_greenSlider", _greenSlider);
    f.Ref("_IntensitySlider", _IntensitySlider);
    f.Field("_rootNameList", _rootNameList);
}

void CheatManager::Update() {
    // An open panel ends the method here, so the key opens the panel but never closes it; OnClose
    // does that.
    if (!_cheatMenu || _cheatMenu->activeSelf()) return;
    // A setting that was never stored counts as 0, which keeps the key without effect by default.
    if (engine::ProgramSettings::GetInt("debug_panel", 0) != 1 || !engine::Input::GetKeyDown(engine::KeyCode::C))
        return;
    _cheatMenu->SetActive(true);
    engine::Trace::Line("battle", "debug panel open");
}

// Names in the list that the current scene lacks are passed over, so one list can serve scenes
// with different roots.
void CheatManager::SceneColliders(bool on) {
    for (const std::string& name : _rootNameList) SwitchAll<engine::Collider>(engine::SceneObject::Find(name), on);
}

void CheatManager::SceneRenderers(bool on) {
    for (const std::string& name : _rootNameList) SwitchAll<engine::Renderer>(engine::SceneObject::Find(name), on);
}

// Starts at each actor's own object, so renderers on its children, such as a carried weapon, are
// switched too.
void CheatManager::ActorRenderers(bool on) {
    for (ActionController* a : Actors()) SwitchAll<engine::Renderer>(a->gameObject(), on);
}

// Takes the actors' physics apart in two steps: colliders and joints now, rigid bodies after a
// short delay. Colliders are only disabled, but joints and bodies are destroyed, and no method
// here brings them back.
void CheatManager::OnDisableCharPhysics() {
    for (ActionController* a : Actors()) {
        SwitchAll<engine::Collider>(a->gameObject(), false);
        // Joints tie rigid bodies together, so they go first and the bodies follow once the joints
        // are gone.
        for (auto* joint : a->gameObject()->GetComponentsInChildren<engine::CharacterJoint>(true))
            engine::SceneObject::Destroy(joint);
    }
    Invoke("DestroyRigidBody", 0.2f);
}

// Collects the actors again instead of keeping pointers across the delay, since some may have left
// the scene meanwhile. It is also registered as a control, so it can run without the first step.
void CheatManager::DestroyRigidBody() {
    for (ActionController* a : Actors())
        for (auto* body : a->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true))
            engine::SceneObject::Destroy(body);
}

// Deactivates the whole object of every actor, not just its decision making, so the actors vanish
// and stop updating. This class has no method that reverses it.
void CheatManager::OnDisableAllAI() {
    for (ActionController* a : Actors()) a->gameObject()->SetActive(false);
}

void CheatManager::OnCloseBattleUI() {
    if (auto* ui = PVEUIManager::Instance()) ui->Hide();
    Note_CheatManager("battle interface hidden");
}

void CheatManager::OnShowBattleUI() {
    auto* ui = PVEUIManager::Instance();
    if (!ui) return;
    ui->Show();
    Note_CheatManager("battle interface shown");
    // The interface comes back over the panel: bring the panel to the front again.
    if (_cheatMenu) {
        // Switching off and then on leaves the panel active in either case, even if it was closed
        // before.
        _cheatMenu->SetActive(false);
        _cheatMenu->SetActive(true);
    }
}

void CheatManager::OnCloseBattleCamera() {
    auto* cam = PVECameraController::Instance();
    if (!cam) return;
    // Kept before the object is switched off, so that OnOpenBattleCamera can turn it on again
    // without asking for the controller.
    _camObj = cam->gameObject();
    _camObj->SetActive(false);
    Note_CheatManager("battle camera off");
}

void CheatManager::OnOpenBattleCamera() {
    // Empty until the camera has been closed from this panel, so opening it first does nothing.
    if (!_camObj) return;
    _camObj->SetActive(true);
    Note_CheatManager("battle camera on");
}

void CheatManager::OnClose3DModel() {
    engine::SceneObject* model = engine::SceneObject::Find("Player3D");
    // A failed search returns before the stored reference is touched, so a second press cannot
    // lose the model that the first one hid.
    if (!model) return;
    _player3dObj = model;
    model->SetActive(false);
}

void CheatManager::OnOpen3DModel() {
    if (_player3dObj) _player3dObj->SetActive(true);
}

// Asks for the root on each call, so hiding and showing act on the one that PageManager holds at
// that moment.
void CheatManager::MainUI(bool on) {
    if (engine::SceneObject* root = PageManager::Instance().mainUIRoot()) root->SetActive(on);
}

void CheatManager::OnClose() {
    if (_cheatMenu) _cheatMenu->SetActive(false);
    engine::Trace::Line("battle", "debug panel closed");
}

// Neither rate method remembers the previous target, and closing the panel does not restore it.
void CheatManager::Set30F() { engine::Time::setTargetFrameRate(30); }
void CheatManager::Set60F() { engine::Time::setTargetFrameRate(60); }

// Changes the flag alone: the colour factors keep their values and apply again when the override
// is switched back on.
void CheatManager::OnCloseBloom() {
    _enableBloom = false;
    Note_CheatManager("bloom override off");
}

void CheatManager::OnOpenBloom() {
    _enableBloom = true;
    Note_CheatManager("bloom override on");
}

void CheatManager::OnScaleChange() {
    // The assignment inside the call stores the new factor first and then passes that same value
    // to the trace. The handlers below work alike, each with its own slider and factor.
    NoteValue("colour scale", _colorScale = Percent_CheatManager(_slider, _colorScale));
}
void CheatManager::OnAgonyChange() {
    NoteValue("agony tint", _agonyTint = Percent_CheatManager(_sliderAgony, _agonyTint));
}
void CheatManager::OnRedChange() {
    NoteValue("red", _red = Percent_CheatManager(_redSlider, _red));
}
void CheatManager::OnGreenChange() {
    NoteValue("green", _green = Percent_CheatManager(_greenSlider, _green));
}
void CheatManager::OnBlueChange() {
    NoteValue("blue", _blue = Percent_CheatManager(_blueSlider, _blue));
}
void CheatManager::OnIntensityChange() {
    // Intensity starts at 0.5, unlike the other factors, which start at 1; without its slider it
    // stays as it is.
    NoteValue("intensity", Intensity = Percent_CheatManager(_IntensitySlider, Intensity));
}
