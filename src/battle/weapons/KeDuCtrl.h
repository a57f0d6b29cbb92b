#pragma once
// The scope's drop graduation: range labels and the drop dot.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"

// placeholder: the range labels, short marks and the dot's travel come with the range graduation;
// this keeps the dot where the content put it and colours it.
class KeDuCtrl : public engine::Behaviour {
public:
    // The dot's place on the scale for a range in feet; unless `b`, also the dot's target.
    engine::Vector2 ShowDianPos(int distance, bool b);
    // Green on target; red off it unless already pure red.
    void ChangeColor(bool value);

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Image> Dian;  // the drop dot
};
