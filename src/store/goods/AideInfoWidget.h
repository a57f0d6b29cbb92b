#pragma once
// The older aide panel: it keeps the aide id it is given and draws nothing.
#include "engine/core/Object.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/WidgetBase.h"

class AideInfoWidget : public WidgetBase {
public:
    // [aide id].
    void Init(const MaybeOptions& options) override;
    void OnAideIdChanged(int id) { _id = id; }
    void RefreshData() {}
    void RefreshUI() {}

    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> label_name, level, power, fire;
    engine::Ref<Wexlo::ProgressBar> progressBar;
    int _id = 0;
};
