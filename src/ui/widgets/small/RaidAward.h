#pragma once
// The elements of a raid's reward line, filled by the screen that shows it.
#include "ui/widgets/WidgetBase.h"

namespace engine {
class Text;
}

class RaidAward : public WidgetBase {
public:
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> title, gold, exp;
    engine::Ref<engine::SceneObject> awards;
};
