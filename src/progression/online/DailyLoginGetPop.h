#pragma once
// The pop-up after an online-time gift while a rewarded video is ready. Opened with
// [video placement, gold, diamonds]; shows both amounts and closes.
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

// placeholder: the guide pop-up and reward doubling come with the lobby pop-ups
class DailyLoginGetPop : public PopPageBase {
public:
    DailyLoginGetPop();

    void Init(const MaybeOptions& options) override;
    void CloseBtnClick() { Close(); }

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> GoldNum, GemNum;
};
