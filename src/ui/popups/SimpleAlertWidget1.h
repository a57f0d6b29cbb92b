#pragma once
// The wait indicator shown while a request is answered, with an optional title.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/widgets/Label.h"

class SimpleAlertWidget1 : public engine::Behaviour {
public:
    // No title hides the title's background.
    void SetTitle(const std::string& title);

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> _titleBg;  // behind the title
    engine::Ref<Label> _titleLb;
};
