#pragma once
// Per-child layout settings: a child that ignores layout keeps the place its own rect gives it
// (a line drawn behind a row of dots).
#include "engine/core/Behaviour.h"

namespace engine {

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool on) { ignoreLayout_ = on; }

    void Serialize(Fields& fields) override;

private:
    bool ignoreLayout_ = false;
};

}  // namespace engine
