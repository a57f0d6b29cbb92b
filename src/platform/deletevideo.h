#pragma once
// The remove-adverts offer: the product tied to promotion 11 switches interstitials off for good and
// pays the promotion's gem bonus. Opened by name, without options, while adverts are not removed.
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

class deletevideo : public PopPageBase {
public:
    deletevideo();

    void Init(const MaybeOptions& options) override;
    // Buys the product; the pop-up hides while the store answers.
    void EnterBtnClick();
    void CloseBtnClick() { Close(); }

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> DimText;  // the gem bonus
    engine::Ref<engine::Text> RMBText;  // the product's price, as the host reports it
    engine::Ref<engine::Button> EnterBtn, CloseBtn;

private:
    bool hooked_ = false;
};
