#pragma once
// A link between separate parts of the walkable area, placed in the level: agents whose straight
// way passes its start cross it toward its end (one way, start to end).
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
