#include "battle/weapons/CameraProperty.h"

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

void CameraProperty::SerializeAs(engine::Fields& holder, const std::string& name) {
    nlohmann::json group = nlohmann::json::object();
    if (holder.reading()) {
        auto it = holder.Raw().find(name);
        if (it == holder.Raw().end() || !it->is_object()) return;
        group = *it;
        engine::Fields sub(group, holder.root(), true, holder.source());
        Serialize(sub);
    } else {
        engine::Fields sub(group, holder.root(), false, holder.source());
        Serialize(sub);
        holder.Field(name, group);
    }
}
