#pragma once
// Children stacked from the top, each keeping its own size.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s) { spacing_ = s; }

    void SetLayout() override;
    void Serialize(Fields& fields) override;

private:
    float spacing_ = 0;  // between neighbours
};

}  // namespace engine
