#pragma once
// Base of the layouts that place an object's active children; every enabled layout runs in the
// end-of-frame pass (parents before children), or at once through SetLayout.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

// Insets in the layout's own units. JSON: [left, right, top, bottom].
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const RectOffset&) const = default;
};
void to_json(nlohmann::json& j, const RectOffset& r);
void from_json(const nlohmann::json& j, RectOffset& r);

class LayoutGroup : public Behaviour {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    const RectOffset& padding() const { return padding_; }
    void setPadding(const RectOffset& p) { padding_ = p; }

    // Places the children now.
    virtual void SetLayout() = 0;
    // Every enabled layout on an active object (the end-of-frame pass).
    static void LayoutAll();

    void Serialize(Fields& fields) override;

protected:
    // Active children with a rect transform that do not ignore layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Anchors and pivot-independent placement from the parent's top-left corner.
    static void PlaceFromTopLeft(RectTransform* child, float left, float top, float width, float height);

    RectOffset padding_;
};

}  // namespace engine
