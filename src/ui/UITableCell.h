#pragma once
// Base of the cells of the recycling table view.
#include "app/Options.h"
#include "engine/Behaviour.h"

class UITableCell : public engine::Behaviour {
public:
    // Once, when the table view creates the cell.
    virtual void Init() {}
    virtual void Refresh(const MaybeOptions& /*options*/) {}
};
