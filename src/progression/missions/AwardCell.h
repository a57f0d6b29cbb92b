#pragma once
// The award icon of a task cell: the item's sprite, its colour backing and its count, with the
// doubled count of a doubled daily task.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AwardCell : public engine::Behaviour {
public:
    // Gold (900001) is shown at the newest unlocked chapter's rate. A doubled award shows the
    // count, then a green plus and the count again; otherwise the count in its short form.
    void OnCreate(std::shared_ptr<engine::Sprite> sprite, int count, int color, int id, bool isdouble);
    // The count text OnCreate writes (the gold already scaled).
    static std::string CountText(int count, bool isdouble);

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> count;
    engine::Ref<engine::Image> bg;
};
