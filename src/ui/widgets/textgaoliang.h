#pragma once
// A vertical two-colour gradient over a UI element: `c` at the bottom edge, `b` at the top.
#include "engine/core/Types.h"
#include "engine/ui/MeshEffect.h"

class textgaoliang : public engine::BaseMeshEffect {
public:
    void ModifyMesh(engine::VertexHelper& vh) override;
    void Serialize(engine::Fields& fields) override;

    engine::Color c{1, 1, 1, 1};  // bottom
    engine::Color b{0, 0, 0, 1};  // top
};
