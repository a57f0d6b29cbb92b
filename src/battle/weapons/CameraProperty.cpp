/*
 * Ties the view numbers to their content keys, whose spelling must match the stored data, capital
 * V of VerticalOffset included; SerializeAs puts the same keys in a named group.
 */
#include "battle/weapons/CameraProperty.h"

#include "battle/stage/FieldRecords.h"

void CameraProperty::Serialize(engine::Fields& f) {
    f.Field("minX", minX);
    f.Field("maxX", maxX);
    f.Field("minY", minY);
    f.Field("maxY", maxY);
    f.Field("distanceOffset", distanceOffset);
    f.Field("horizontalOffset", horizontalOffset);
    f.Field("VerticalOffset", VerticalOffset);
    f.Field("standPitchOff", standPitchOff);
    f.Field("standYawOff", standYawOff);
}

void CameraProperty::SerializeAs(engine::Fields& holder, const std::string& name) { FieldRecord(holder, name, *this); }
