#pragma once
// The remote switches ("ActivityConfig"): whether a feature is open, and with which parameters.
// Answers are kept for the run.
#include <functional>
#include <map>

#include <nlohmann/json_fwd.hpp>

#include "platform/ConfigClass.h"
#include "platform/E_ConfigType.h"
#include "platform/Service.h"

namespace Service {

class ConfigService : public Service<ConfigService> {
public:
    ConfigService();

    // `cb(isOpen, param)` with the switch (from the cache when answered before); `cbFail()` when
    // the service answered with an error or an unreadable reply. Either may be none.
    void GetConfig(E_ConfigType configId, std::function<void(bool, const nlohmann::json&)> cb,
                   std::function<void()> cbFail);

    std::map<E_ConfigType, ConfigClass> mConfigs;
};

}  // namespace Service
