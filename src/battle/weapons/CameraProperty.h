#pragma once
// The view limits of a cover position, in degrees. The offsets ride along in the content; the
// battle does not read them.
#include <string>

#include "engine/core/Fields.h"

class CameraProperty {
public:
    float minX = -90, maxX = 90;  // yaw limits
    float minY = -15, maxY = 15;  // pitch limits, positive upwards
    float distanceOffset = 0, horizontalOffset = 0, VerticalOffset = 0;
    float standPitchOff = 0, standYawOff = 0;

    void Serialize(engine::Fields& f);
    // As the field group `name` of its holder: {"minX": ..., ...}.
    void SerializeAs(engine::Fields& holder, const std::string& name);
};
