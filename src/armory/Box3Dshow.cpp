/*
 * Swaps a box model into the "Box3D" stage and plays its drop and opening animations. Init loads
 * the box, finds its animators and leaves the main one disabled; PlayDown then plays the drop and
 * reveals the award button, and PlayOpen plays the opening and reports completion to
 * StoreGetBoxPopPage. Both go through PlayThen, which schedules the follow-up step by its
 * registered name.
 */
#include "armory/Box3Dshow.h"

#include <functional>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "resources/ResManager.h"
#include "store/StoreGetBoxPopPage.h"

namespace {
const bool registered_Box3Dshow = engine::ComponentRegistry::Register<Box3Dshow>("Box3Dshow");
const std::string kCamera = "Camera";

// Depth first: a child's whole subtree is searched before its next sibling, and the parent itself
// is never matched. Returns null when nothing has the name.
engine::SceneObject* FindBelow(engine::SceneObject* parent, const std::string& name) {
    for (engine::SceneObject* child : parent->transform().children()) {
        if (child->name() == name) return child;
        if (auto* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

Box3Dshow::Box3Dshow() {
    // PlayThen passes "showOpenBtn" and "showAward" to Invoke as text, so these names must match
    // the ones used there.
    RegisterMethod("PlayOpen", [this] { PlayOpen(); });
    RegisterMethod("showOpenBtn", [this] { showOpenBtn(); });
    RegisterMethod("showAward", [this] { showAward(); });
}

void Box3Dshow::Init(const std::string& name) {
    // Start from the stage again, because RefreshBox leaves _playerModel pointing at the box it
    // placed.
    _playerModel = FindBoxRoot();
    RefreshBox("", name);
    // Must follow RefreshBox, so that the animators come from the new box and not the replaced
    // one.
    FindAnimators();
    if (!_animator) return;
    stateinfo = _animator->GetCurrentAnimatorStateInfo(0);
    // Holds the box still until PlayThen enables the animator again.
    _animator->setEnabled(false);
}

void Box3Dshow::RefreshBox(const std::string& strPath, const std::string& BoxName) {
    if (!_playerModel || !_playerModel->activeInHierarchy()) return;
    const std::string path = strPath.empty() ? BoxPathFormat + BoxName : strPath;
    engine::TemplatePtr tpl = engine::AsTemplate(ResManager::GetInstance().Load(path, false));
    if (!tpl) {
        // The store still shows its awards: the drop and the opening end at once.
        engine::Log::Error("Box3Dshow: no box template " + path);
        return;
    }
    engine::SceneObject* box = engine::Instantiate(tpl);
    if (!box) return;
    // The old box goes, the camera stays; detached first so "Box3D/box" finds the new one at once.
    std::vector<engine::SceneObject*> doomed;
    // Only gathers: detaching a child here would change the list being walked. A camera, or a
    // child named like the new box, is kept itself while its own children are examined.
    std::function<void(engine::SceneObject*)> collect = [&](engine::SceneObject* parent) {
        for (engine::SceneObject* child : parent->transform().children()) {
            if (child->name() == kCamera || child->name() == box->name()) collect(child);
            else doomed.push_back(child);
        }
    };
    collect(_playerModel.get());
    for (engine::SceneObject* old : doomed) {
        old->transform().SetParent(nullptr, false);
        engine::SceneObject::Destroy(old);
    }
    // Renamed only after the collection, which compares against the template's name; FindAnimators
    // looks the box up as "box".
    box->setName("box");
    box->transform().SetParent(&_playerModel->transform(), false);
    box->transform().setLocalScale(engine::Vector3(1, 1, 1));
    _playerModel = box;
    engine::Trace::Line("popup", "Box3Dshow box " + path);
}

engine::SceneObject* Box3Dshow::FindBoxRoot() const {
    // The pop-up's own stage first, so two box pop-ups never share one box. Inactive included: an
    // inactive "Box3D" loads nothing but keeps the box it has.
    if (auto* own = FindBelow(gameObject(), BoxRoot)) return own;
    return engine::SceneObject::FindIncludingInactive(BoxRoot);
}

void Box3Dshow::FindAnimators() {
    _animator = nullptr;
    _boxLighting = nullptr;
    engine::SceneObject* root = FindBoxRoot();
    engine::Transform* box = root ? root->transform().Find("box") : nullptr;
    if (!box) return;
    _animator = box->gameObject()->GetComponent<engine::Animator>();
    if (engine::Transform* light = box->Find("boxLight"))
        _boxLighting = light->gameObject()->GetComponent<engine::Animator>();
}

void Box3Dshow::PlayThen(const std::string& state, const std::string& step, void (Box3Dshow::*now)()) {
    // Without an animator there is no length to wait for, so the follow-up runs at once and the
    // sequence still reaches its end.
    if (!_animator) {
        (this->*now)();
        return;
    }
    _animator->setEnabled(true);
    _animator->Play(state);
    Invoke(step, _animator->GetCurrentAnimatorStateInfo(0).length);
}

void Box3Dshow::PlayDown() {
    if (_ShowAwardBtn) _ShowAwardBtn->SetActive(false);
    PlayThen("show_down", "showOpenBtn", &Box3Dshow::showOpenBtn);
}

void Box3Dshow::PlayOpen() {
    // Looks the animators up afresh, so the opening plays on whichever box is on the stage now.
    FindAnimators();
    if (_animator) stateinfo = _animator->GetCurrentAnimatorStateInfo(0);
    if (_boxLighting) _boxLighting->gameObject()->SetActive(true);
    PlayThen("show_open", "showAward", &Box3Dshow::showAward);
}

void Box3Dshow::showOpenBtn() {
    if (_ShowAwardBtn) _ShowAwardBtn->SetActive(true);
}

void Box3Dshow::showAward() {
    StoreGetBoxPopPage::InvokePlayComplete();
}

void Box3Dshow::Serialize(engine::Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Ref("_ShowAwardBtn", _ShowAwardBtn);
}
