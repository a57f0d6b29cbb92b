/*
 * Turns a device model into a level and the level into rendering settings. Awake starts from the
 * level stored in the scene, lets LevelForModel replace it on handheld devices only, and hands the
 * result to SetQuality. The platform flags are static, so they can be read without an instance.
 */
#include "app/QualityUtils.h"

#include <charconv>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace {
const bool registered_QualityUtils = engine::ComponentRegistry::Register<QualityUtils>("QualityUtils");

// The model's major number: the text before the first ",", without the family name; 0 when that
// is no number.
int MajorNumber(const std::string& model, const std::string& family) {
    // "iPhone10,3" is cut to "iPhone10" and then to "10"; a model without a comma is taken whole.
    std::string major = model.substr(0, model.find(','));
    for (size_t at; (at = major.find(family)) != std::string::npos;) major.erase(at, family.size());
    int value = 0;
    auto [end, ec] = std::from_chars(major.data(), major.data() + major.size(), value);
    // The whole remainder must parse: "10x" and an empty text both give 0, which passes no
    // threshold.
    return ec == std::errc() && end == major.data() + major.size() ? value : 0;
}
}  // namespace

void QualityUtils::Serialize(engine::Fields& fields) {
    fields.Field("_qualityLvl", _qualityLvl);
}

void QualityUtils::Awake() {
    if (gameObject()->transform().parent() == nullptr) engine::SceneObject::DontDestroyOnLoad(gameObject());
    if (engine::Device::IsHandheld()) {
        _deviceName = engine::Device::DeviceModel();
        if (_deviceName.find("iPhone") != std::string::npos) IsIos = true;
        if (_deviceName.find("iPad") != std::string::npos) IsIos = IsIPad = true;
        _qualityLvl = LevelForModel(_deviceName, _qualityLvl);
    }
    SetQuality(_qualityLvl);
}

int QualityUtils::LevelForModel(const std::string& model, int sceneLevel) {
    int level = sceneLevel;
    if (model.find("iPhone") != std::string::npos) {
        if (MajorNumber(model, "iPhone") > 5) level = 10;
    }
    if (model.find("iPad") != std::string::npos) {
        if (MajorNumber(model, "iPad") > 3) level = 10;
        // Major number 2 fails the test above, so this family is matched by prefix; the comma
        // keeps "iPad20,1" out.
        if (model.find("iPad2,") != std::string::npos) level = 5;
    }
    return level;
}

void QualityUtils::SetQuality(int level) {
    engine::Time::setTargetFrameRate(30);
    if (level > 9) {
        engine::Device::SetAnisotropicFiltering(1);
        engine::Device::SetAntiAliasing(2);
        return;
    }
    engine::Device::SetAnisotropicFiltering(0);
    engine::Device::SetAntiAliasing(0);
    // Levels 6 to 9 leave the texture setting as it was.
    if (level <= 5) engine::Device::SetTextureMipDrop(1);
}
