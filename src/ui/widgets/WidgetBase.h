#pragma once
// Base of the sub-widgets a page fills. Init marks the widget dirty; a derived widget refreshes
// itself once per frame after the frame's updates while it is dirty, and clears the mark.
#include "core/Options.h"
#include "engine/core/Behaviour.h"

class WidgetBase : public engine::Behaviour {
public:
    virtual void Init(const MaybeOptions& options);
    virtual void Refresh(const MaybeOptions& options);

    bool _isDirty = false;  // a refresh is due
};
