#pragma once
// One task line: its text and a star once it is done.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

class UIQuest : public engine::Behaviour {
public:
    void Description(const std::string& text);
    void IsCompleted(bool completed);
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> _star;
    engine::Ref<engine::Text> _text;
};
