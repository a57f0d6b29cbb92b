/*
 * Runs the layouts and gives them shared helpers. Each group enters a global list on construction
 * and leaves it on destruction; the first one also hooks LayoutAll into the end of the frame.
 * LayoutAll sorts the active groups by depth and calls SetLayout on each, where a derived class
 * can use LayoutChildren and PlaceFromTopLeft.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
struct Registry_LayoutGroup {
    std::vector<LayoutGroup*> groups;  // live layouts in creation order
    bool hooked = false;
};
// Never destroyed: objects still alive at exit leave it from their destructors after every
// static of this file is gone.
Registry_LayoutGroup& R_LayoutGroup() {
    static Registry_LayoutGroup* r = new Registry_LayoutGroup;
    return *r;
}
// Number of ancestors: 0 for a root object, so parents sort before their children.
int Depth_LayoutGroup(const SceneObject* o) {
    int d = 0;
    for (Transform* p = o->transform().parent(); p; p = p->parent()) ++d;
    return d;
}
}  // namespace

void to_json(nlohmann::json& j, const RectOffset& r) {
    j = {r.left, r.right, r.top, r.bottom};
}
void from_json(const nlohmann::json& j, RectOffset& r) {
    // Order is left, right, top, bottom, matching to_json; at() throws if the array is too short.
    r.left = ToInteger<int>(j.at(0));
    r.right = ToInteger<int>(j.at(1));
    r.top = ToInteger<int>(j.at(2));
    r.bottom = ToInteger<int>(j.at(3));
}

LayoutGroup::LayoutGroup() {
    R_LayoutGroup().groups.push_back(this);
    if (!R_LayoutGroup().hooked) {
        R_LayoutGroup().hooked = true;
        Engine::AddSystem(Engine::Pass::EndOfFrame, [] { LayoutAll(); });
    }
}

LayoutGroup::~LayoutGroup() {
    std::erase(R_LayoutGroup().groups, this);
}

void LayoutGroup::LayoutAll() {
    // A separate list, so groups created or removed during the pass do not disturb the loop. The
    // stable sort keeps creation order among groups of equal depth.
    std::vector<LayoutGroup*> live;
    for (auto* g : R_LayoutGroup().groups)
        if (g->IsAlive() && g->isActiveAndEnabled()) live.push_back(g);
    // A parent's layout may size the children whose own layouts then run.
    std::stable_sort(live.begin(), live.end(), [](LayoutGroup* a, LayoutGroup* b) {
        return Depth_LayoutGroup(a->gameObject()) < Depth_LayoutGroup(b->gameObject());
    });
    for (auto* g : live) {
        // Asked again because a layout run earlier in this pass may have destroyed this one.
        if (!g->IsAlive()) continue;
        // One failing layout is logged and the rest still run.
        try {
            g->SetLayout();
        } catch (const std::exception& e) {
            Log::Exception("layout of " + g->gameObject()->FullPath(), e);
        }
    }
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto* ch : transform().children()) {
        if (ch->destroyed() || !ch->activeSelf()) continue;
        auto* element = ch->GetComponent<LayoutElement>();
        // A disabled LayoutElement has no effect, so its child is placed as usual.
        if (element && element->isActiveAndEnabled() && element->ignoreLayout()) continue;
        if (auto* r = ch->GetComponent<RectTransform>()) out.push_back(r);
    }
    return out;
}

void LayoutGroup::PlaceFromTopLeft(RectTransform* child, float left, float top, float width, float height) {
    child->setAnchorMin({0, 1});
    child->setAnchorMax({0, 1});
    child->setSizeDelta({width, height});
    Vector2 pivot = child->pivot();
    // Anchored position refers to the pivot, with y pointing up. For left 10, top 20, size 100 by
    // 40 and a centred pivot it is (60, -40).
    child->setAnchoredPosition({left + pivot.x * width, -(top + (1 - pivot.y) * height)});
}

void LayoutGroup::Serialize(Fields& f) {
    f.Field("padding", padding_);
}

}  // namespace engine
