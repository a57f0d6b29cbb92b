#pragma once
// One answered remote switch: open or not, and its parameters.
#include <nlohmann/json.hpp>

namespace Service {

class ConfigClass {
public:
    bool IsOpen = false;
    nlohmann::json param;  // null when the server's parameter text was not JSON
};

}  // namespace Service
