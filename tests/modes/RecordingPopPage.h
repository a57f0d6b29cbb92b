#pragma once
// A pop-up that notes the options it was opened with, registered as "RecordingPopPage".
#include <string>
#include <utility>
#include <vector>

#include "core/Options.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/navigation/PopPageBase.h"

namespace modestest {

class RecordingPopPage : public PopPageBase {
public:
    void Init(const MaybeOptions& options) override {
        PopPageBase::Init(options);
        Opened().push_back({gameObject()->name(), options});
    }
    static std::vector<std::pair<std::string, MaybeOptions>>& Opened() {
        static std::vector<std::pair<std::string, MaybeOptions>> opened;
        return opened;
    }
};
inline const bool recorderRegistered = engine::ComponentRegistry::Register<RecordingPopPage>("RecordingPopPage");

}  // namespace modestest
