// The material asset's keywords and typed properties (the class itself is in Assets.h).
#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Fields.h"

namespace engine {

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(name());
    copy->setPath(path());
    copy->shader = shader;
    copy->shaderKeywords = shaderKeywords;
    copy->properties = properties;
    copy->textures_ = textures_;
    return copy;
}

void Material::EnableKeyword(const std::string& keyword) {
    if (!IsKeywordEnabled(keyword)) shaderKeywords.push_back(keyword);
}

void Material::DisableKeyword(const std::string& keyword) {
    std::erase(shaderKeywords, keyword);
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::find(shaderKeywords.begin(), shaderKeywords.end(), keyword) != shaderKeywords.end();
}

void Material::SetFloat(const std::string& name, float value) {
    properties[name] = value;
    writes.push_back(name);
}

float Material::GetFloat(const std::string& name) const {
    auto it = properties.find(name);
    return it != properties.end() && it->is_number() ? it->get<float>() : 0.0f;
}

void Material::SetColor(const std::string& name, const Color& value) {
    properties[name] = value;
    writes.push_back(name);
}

Color Material::GetColor(const std::string& name) const {
    auto it = properties.find(name);
    if (it == properties.end() || !it->is_array() || it->size() < 3) return Color{0, 0, 0, 0};
    try {
        return it->get<Color>();
    } catch (const nlohmann::json::exception&) {
        return Color{0, 0, 0, 0};
    }
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
    properties[name] = value ? nlohmann::json(value->name()) : nlohmann::json();
    textures_[name] = std::move(value);
    writes.push_back(name);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    if (auto it = textures_.find(name); it != textures_.end())
        return IsLive(it->second) ? it->second : nullptr;
    auto it = properties.find(name);
    if (it == properties.end() || !it->is_string()) return nullptr;
    return Resources::Load<Texture>(it->get<std::string>());
}

void Material::SetTextureOffset(const std::string& name, const Vector2& offset) {
    nlohmann::json& st = properties[name + "_ST"];
    if (!st.is_array() || st.size() != 4) st = {1.0f, 1.0f, 0.0f, 0.0f};
    st[2] = offset.x;
    st[3] = offset.y;
    writes.push_back(name + "_ST");
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = properties.find(name + "_ST");
    if (it == properties.end() || !it->is_array() || it->size() != 4 || !(*it)[2].is_number() ||
        !(*it)[3].is_number())
        return {0, 0};
    return {(*it)[2].get<float>(), (*it)[3].get<float>()};
}

}  // namespace engine
