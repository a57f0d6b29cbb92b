#pragma once
// A scene check left from development: it writes two lines to the error log, which discards them.
#include "engine/core/Behaviour.h"

class TestDefine : public engine::Behaviour {
public:
    void Start() override;
};
