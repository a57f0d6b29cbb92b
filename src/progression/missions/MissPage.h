#pragma once
// An empty pop-up of the task screens; nothing opens it.
#include "core/Options.h"
#include "ui/navigation/PopPageBase.h"

class MissPage : public PopPageBase {
public:
    MissPage();
    void Init(const MaybeOptions& options) override { PopPageBase::Init(options); }
    // The close button.
    void OnClickClose() { PopPageBase::Close(); }
};
