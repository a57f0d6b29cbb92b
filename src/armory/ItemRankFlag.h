#pragma once
// A rank mark: a star for rank 0, a moon above it, each with a shadowed form.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class ItemRankFlag : public engine::Behaviour {
public:
    void Awake() override;
    void Init(int rank, bool beShadow);
    void Serialize(engine::Fields& f) override;

    std::shared_ptr<engine::Sprite> _star, _starShadow, _moon, _moonShadow;
    engine::Ref<engine::Image> _image;  // the flag's own image
};
