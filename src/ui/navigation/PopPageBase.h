#pragma once
// Base of the pop-ups: a page that registers itself with the page manager while open, and announces
// and destroys itself when closed.
#include "core/Options.h"
#include "ui/navigation/PageBase.h"

class PopPageBase : public PageBase {
public:
    // Registers the pop-up with the page manager. Subclasses call it from their own Init.
    void Init(const MaybeOptions& options) override;
    // Unregisters it, sends "UI_PopPage_Destory" with its object's name and destroys the object.
    // Subclasses call it from their own Close.
    void Close() override;
};
