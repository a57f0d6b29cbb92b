#pragma once
// Empty base of the data models carried by the data events.

namespace daof {

class Model {
public:
    virtual ~Model() = default;
};

}  // namespace daof
