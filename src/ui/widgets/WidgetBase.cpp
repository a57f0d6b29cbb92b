/*
 * Init only raises the dirty mark and Refresh does nothing, so a derived widget shows new content
 * only through its own Refresh.
 */
#include "ui/widgets/WidgetBase.h"

void WidgetBase::Init(const MaybeOptions& /*options*/) {
    _isDirty = true;
}

void WidgetBase::Refresh(const MaybeOptions& /*options*/) {}
