#pragma once
// The game's short-form logging front: discards everything in this build.
#include <string>

namespace Wexlo {

class Log {
public:
    static void D(const std::string& /*message*/) {}
    static void D(const std::string& /*tag*/, const std::string& /*message*/) {}
    static void W(const std::string& /*message*/) {}
    static void E(const std::string& /*message*/) {}
    static void Debug(const std::string& /*message*/) {}
    static void Native(const std::string& /*message*/) {}
};

}  // namespace Wexlo
