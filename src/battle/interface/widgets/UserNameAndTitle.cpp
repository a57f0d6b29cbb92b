/*
 * Fills a name plate whose widgets are found by child path in Awake, not bound through serialized
 * fields. The child names Title, Name and Killer, and the Text under the first two, are therefore
 * part of the contract with the prefab. SetName and ShowKillerTitle work on what Awake found and
 * skip what is absent.
 */
#include "battle/interface/widgets/UserNameAndTitle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace Wexlo {
namespace {
const bool registered_UserNameAndTitle =
    engine::ComponentRegistry::Register<UserNameAndTitle>("Wexlo.UserNameAndTitle");

// Null if either the child or the component on it is absent.
template <class T>
T* Child(engine::SceneObject* root, const std::string& path) {
    engine::Transform* t = root->transform().Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void UserNameAndTitle::Awake() {
    engine::Transform* title = transform().Find("Title");
    _titleRoot = title ? title->gameObject() : nullptr;
    _title = Child<engine::Text>(gameObject(), "Title/Text");
    _name = Child<engine::Text>(gameObject(), "Name/Text");
    if (auto* t = _title.get()) t->setText("");
    if (auto* t = _name.get()) t->setText("");
    _killer = Child<engine::Image>(gameObject(), "Killer");
    // Only the image is switched off; its object stays active, and ShowKillerTitle switches the
    // same flag back on.
    if (auto* k = _killer.get()) k->setEnabled(false);
}

void UserNameAndTitle::SetName(const std::string& name, const std::string& title) {
    if (auto* t = _name.get()) t->setText(name);
    engine::SceneObject* root = _titleRoot.get();
    // The row is hidden with its old text still in it; the next title that is not empty shows the
    // row again and replaces the text.
    if (title.empty()) {
        if (root) root->SetActive(false);
        return;
    }
    if (root) root->SetActive(true);
    if (auto* t = _title.get()) t->setText(title);
}

void UserNameAndTitle::ShowKillerTitle() {
    if (auto* k = _killer.get(); k && !k->enabled()) k->setEnabled(true);
}

void UserNameAndTitle::Update() {
    if (_timeCount <= 0) return;
    _timeCount -= engine::Time::deltaTime();
    // True only in the frame in which the count runs out; from then on the check at the top
    // returns first.
    if (_timeCount <= 0)
        if (auto* k = _killer.get()) k->setEnabled(false);
}

}  // namespace Wexlo
