/*
 * Switches toggles and keeps at most one on within a group as they are turned on. A toggle joins
 * its group on waking or through setGroup, and reports to it when turned on; the group then turns
 * the others off through their own setters. Turning off is not reported back, so the calls do not
 * circle.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {
namespace {
const bool registeredToggle = ComponentRegistry::Register<Toggle>("Toggle");
const bool registeredGroup = ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
}  // namespace

// --- Toggle ---

void Toggle::Awake() {
    Selectable::Awake();
    if (auto* g = group_.get()) {
        g->Register(this);
        // Silent, as this settles loaded state: if two toggles of a group load as on, the one
        // waking later stays on.
        if (isOn_) g->TurnedOn(this, false);
    }
}

void Toggle::OnDestroy() {
    if (auto* g = group_.get()) g->Unregister(this);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (auto* old = group_.get()) old->Unregister(this);
    group_ = group;
    if (group) {
        group->Register(this);
        if (isOn_) group->TurnedOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (on)
        if (auto* g = group_.get()) g->TurnedOn(this, notify);
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!CanReact()) return;
    auto* g = group_.get();
    // Only clicks are held back here; code can still turn the last toggle off.
    if (isOn_ && g && !g->allowSwitchOff()) return;
    setIsOn(!isOn_);
}

void Toggle::Serialize(Fields& f) {
    Selectable::Serialize(f);
    f.Field("isOn", isOn_);
    f.Ref("group", group_);
    onValueChanged_.Serialize(f, "onValueChanged", gameObject());
}

// --- ToggleGroup ---

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Empty references are dropped along with the toggle.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::TurnedOn(Toggle* t, bool notify) {
    // A copy is walked because listeners may add or remove toggles during the loop.
    auto others = toggles_;
    for (auto& r : others)
        if (auto* o = r.get(); o && o != t && o->isOn())
            notify ? o->setIsOn(false) : o->SetIsOnWithoutNotify(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (auto* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    auto all = toggles_;
    for (auto& r : all)
        if (auto* t = r.get()) notify ? t->setIsOn(false) : t->SetIsOnWithoutNotify(false);
}

void ToggleGroup::Serialize(Fields& f) {
    // Membership is not stored; toggles register again when they wake.
    f.Field("allowSwitchOff", allowSwitchOff_);
}

}  // namespace engine
