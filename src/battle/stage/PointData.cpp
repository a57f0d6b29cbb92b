/*
 * Turns a scene object into text records and builds an object back from them. PointData is the
 * entry point both ways: its Encode fills the collider and name records and keeps the placement,
 * and its Decode creates and places an object before both records add their components to it.
 * Numbers leave through Format and come back through Parse, so a round trip keeps two decimals and
 * no more.
 */
#include "battle/stage/PointData.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace {
// Texts written by Format, read with "." whatever the locale.
float Parse(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// The game's own components: registered by name and not the engine's.
bool IsScript(const engine::Behaviour& c) {
    // Under the Itanium C++ ABI a type inside a namespace mangles to N, the length of the
    // namespace name and the name itself, so types in engine begin with N6engine. Searching
    // backwards from position 0 tests just that start.
    const std::string mangled = typeid(c).name();
    return mangled.rfind("N6engine", 0) != 0 && !engine::ComponentRegistry::NameOf(typeid(c)).empty();
}
}  // namespace

std::string PointData::Format(float value) {
    // Rounding before printing matters for ties: 0.125 becomes 12.5, then 13, and prints as 0.13,
    // where printf alone would round the tie to even and give 0.12.
    const double hundredths = std::round(static_cast<double>(value) * 100.0);  // half away from zero
    // The largest float has 39 integer digits, so sign, point, decimals and terminator still fit.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", hundredths / 100.0);
    return buf;
}

bool ColliderData::Encode(engine::SceneObject* obj) {
    auto* box = obj ? obj->GetComponent<engine::BoxCollider>() : nullptr;
    // An object without a box still counts as success, and the fields keep what they held.
    if (!box) return true;
    sx = PointData::Format(box->size.x);
    sy = PointData::Format(box->size.y);
    sz = PointData::Format(box->size.z);
    isTrigger = box->isTrigger;
    return true;
}

bool ColliderData::Decode(engine::SceneObject* obj) const {
    if (!obj) return true;
    auto* box = obj->AddComponent<engine::BoxCollider>();
    box->size = {Parse(sx), Parse(sy), Parse(sz)};
    box->isTrigger = isTrigger;
    return true;
}

bool ObjNameData::Encode(engine::SceneObject* obj) {
    if (!obj) return true;
    objName = obj->name();
    // Emptied first, so encoding into the same record twice does not list the scripts twice.
    scriptName.clear();
    for (const auto& c : obj->components()) {
        if (!c) continue;
        const engine::Behaviour& component = *c;
        if (IsScript(component)) scriptName.push_back(engine::ComponentRegistry::NameOf(typeid(component)));
    }
    return true;
}

bool ObjNameData::Decode(engine::SceneObject* obj) const {
    if (!obj) return true;
    obj->setName(objName);
    for (const auto& name : scriptName)
        if (engine::ComponentRegistry::Has(name)) obj->AddComponent(name);
    return true;
}

bool PointData::Encode(engine::SceneObject* obj) {
    if (!obj) return true;
    if (obj->GetComponent<engine::BoxCollider>()) {
        collData = std::make_shared<ColliderData>();
        collData->Encode(obj);
    }
    objData = std::make_shared<ObjNameData>();
    objData->Encode(obj);
    const engine::Transform& t = obj->transform();
    px = Format(t.localPosition().x);
    py = Format(t.localPosition().y);
    pz = Format(t.localPosition().z);
    ry = Format(t.localEulerAngles().y);
    layer = obj->layer();
    return true;
}

engine::SceneObject* PointData::Decode(engine::SceneObject* parent) const {
    engine::SceneObject* obj = engine::SceneObject::Create("", parent);
    obj->setLayer(layer);
    engine::Transform& t = obj->transform();
    t.setLocalPosition({Parse(px), Parse(py), Parse(pz)});
    t.setLocalRotation(engine::Euler(0, Parse(ry), 0));
    t.setLocalScale({1, 1, 1});
    if (collData) collData->Decode(obj);
    // Scripts come last, when the placement, layer and collider are already on the object.
    if (objData) objData->Decode(obj);
    return obj;
}
