#pragma once
// Level point layout records: a named point's local placement, layer, box collider and script
// components as text fields, and the object rebuilt from them. Numbers are kept with two decimals.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

class ColliderData {
public:
    bool Encode(engine::SceneObject* obj);
    // Adds a box collider of the kept size and trigger flag.
    bool Decode(engine::SceneObject* obj) const;

    std::string sx, sy, sz;  // box size, "{0:0.00}"
    bool isTrigger = false;
};

class ObjNameData {
public:
    bool Encode(engine::SceneObject* obj);
    // Names the object and adds the components by class name; an unknown name adds nothing.
    bool Decode(engine::SceneObject* obj) const;

    std::string objName;
    std::vector<std::string> scriptName;  // class names of the script components, in order
};

class PointData {
public:
    bool Encode(engine::SceneObject* obj);
    // A new object under parent (none: at the top) with only the heading kept and scale 1.
    engine::SceneObject* Decode(engine::SceneObject* parent) const;

    // "{0:0.00}": at least one integer digit, two decimals, rounded half away from zero, "." between.
    static std::string Format(float value);

    std::shared_ptr<ColliderData> collData;  // none without a box collider
    std::shared_ptr<ObjNameData> objData;
    std::string px, py, pz;  // local position
    std::string ry;          // local heading, degrees
    int layer = 0;
};
