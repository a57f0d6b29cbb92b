#pragma once
// The wait indicator shown while a request is answered, with an optional title.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "ui/Label.h"

class SimpleAlertWidget1 : public engine::Behaviour {
public:
    // No title hides the title's background.
    void SetTitle(const std::string& title);

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> _titleBg;  // behind the title
    engine::Ref<Label> _titleLb;
};
