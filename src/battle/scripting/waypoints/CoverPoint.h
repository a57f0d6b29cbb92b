#pragma once
// A set of cover spots authored together; a unit may take any of them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace Wexlo {

class CoverPoint : public engine::Behaviour {
public:
    // Uniform in [0, count) from a freshly seeded generator; -1 without spots.
    int RandomPointIndex() const;
    // The spot's world position; zero for a key outside the spots or a missing spot.
    engine::Vector3 operator[](int key) const;
    int Count() const { return static_cast<int>(_coverPos.size()); }
    void Serialize(engine::Fields& f) override;

    std::vector<engine::Ref<engine::SceneObject>> _coverPos;
};

}  // namespace Wexlo
