#pragma once
// Base of the cells of the recycling table view.
#include "core/Options.h"
#include "engine/core/Behaviour.h"

class UITableCell : public engine::Behaviour {
public:
    // Once, when the table view creates the cell.
    virtual void Init() {}
    virtual void Refresh(const MaybeOptions& /*options*/) {}
};
