#pragma once
// A link between separate parts of the walkable area, placed in the level (one way, start to end).
// A surface builds the links inside it into its mesh as off-mesh connections, and paths take them
// where they are shorter; in a level without surfaces a straight walk that passes a link's start,
// leading nearer the goal, takes it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

class OffMeshLink : public Behaviour {
public:
    OffMeshLink();
    ~OffMeshLink() override;
    // Live links, creation order.
    static const std::vector<OffMeshLink*>& All();
    void Serialize(Fields& f) override;

    Vector3 startPoint{0, 0, 0};  // world position
    Vector3 endPoint{0, 0, 0};    // world position
};

// What an agent on a link knows of it.
struct OffMeshLinkData {
    bool valid = false;
    Vector3 startPos{0, 0, 0};
    Vector3 endPos{0, 0, 0};
};

}  // namespace engine
