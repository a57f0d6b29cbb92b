#pragma once
// One achievement medal of a medal table: its title, its icon and the "new" mark of a medal the
// local player has just earned. No table uses it yet.
#include "core/Options.h"
#include "data/records/ProgressRecords.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITableCell.h"

class MedalHallItem : public UITableCell {
public:
    // [player id, achievement record (a value or a pointer)]; anything else leaves the cell as it is.
    void Refresh(const MaybeOptions& options) override;

    void Serialize(engine::Fields& fields) override;

    int _playerId = 0;
    Wexlo::Achivement _data;
    engine::Ref<engine::Text> _lbName;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::SceneObject> _imgNew;
};
