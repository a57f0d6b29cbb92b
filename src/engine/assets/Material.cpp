// The material asset's keywords and typed properties (the class itself is in Assets.h).
#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Fields.h"
#include "engine/core/LatestEntries.h"

namespace engine {

// The textures set by code are shared with the copy, not duplicated. `writes` is not copied, so
// the copy's log starts empty.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(name());
    copy->setPath(path());
    copy->shader = shader;
    copy->shaderKeywords = shaderKeywords;
    copy->properties = properties;
    copy->textures_ = textures_;
    return copy;
}

// Enabling a keyword twice keeps its first place in the list, which holds each keyword once as
// long as it is filled through here.
void Material::EnableKeyword(const std::string& keyword) {
    if (!IsKeywordEnabled(keyword)) shaderKeywords.push_back(keyword);
}

void Material::DisableKeyword(const std::string& keyword) {
    std::erase(shaderKeywords, keyword);
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::find(shaderKeywords.begin(), shaderKeywords.end(), keyword) != shaderKeywords.end();
}

// Replaces whatever the property held, whatever its type, and logs the name even when the value is
// the same as before.
void Material::SetFloat(const std::string& name, float value) {
    properties[name] = value;
    AppendLatest(writes, name, kWritesKept);
}

float Material::GetFloat(const std::string& name) const {
    auto it = properties.find(name);
    return it != properties.end() && it->is_number() ? it->get<float>() : 0.0f;
}

void Material::SetColor(const std::string& name, const Color& value) {
    properties[name] = value;
    AppendLatest(writes, name, kWritesKept);
}

Color Material::GetColor(const std::string& name) const {
    auto it = properties.find(name);
    // Three elements are enough here, while GetVector insists on exactly four.
    if (it == properties.end() || !it->is_array() || it->size() < 3) return Color{0, 0, 0, 0};
    // The length check says nothing about the elements. If one does not convert, the JSON
    // exception ends here and the caller gets the clear colour.
    try {
        return it->get<Color>();
    } catch (const nlohmann::json::exception&) {
        return Color{0, 0, 0, 0};
    }
}

void Material::SetVector(const std::string& name, const Vector4& value) {
    properties[name] = {value.x, value.y, value.z, value.w};
    AppendLatest(writes, name, kWritesKept);
}

Vector4 Material::GetVector(const std::string& name) const {
    auto it = properties.find(name);
    if (it == properties.end() || !it->is_array() || it->size() != 4) return Vector4(0);
    Vector4 v(0);
    // An element that is not a number stays 0, so [1, "x", 3, 4] reads as (1, 0, 3, 4).
    for (int i = 0; i < 4; ++i)
        if ((*it)[i].is_number()) v[i] = (*it)[i].get<float>();
    return v;
}

void Material::SetMatrix(const std::string& name, const Matrix4& value) {
    // Row by row, as the shaders read it.
    nlohmann::json rows = nlohmann::json::array();
    // The matrix is indexed column first and the JSON row first, so value[3][0] = 5 is stored as
    // rows[0][3] = 5. GetMatrix swaps the indices back; the two must change together.
    for (int r = 0; r < 4; ++r) rows.push_back({value[0][r], value[1][r], value[2][r], value[3][r]});
    properties[name] = rows;
    AppendLatest(writes, name, kWritesKept);
}

Matrix4 Material::GetMatrix(const std::string& name) const {
    auto it = properties.find(name);
    Matrix4 m(1);
    if (it == properties.end() || !it->is_array() || it->size() != 4) return m;
    // A row that is not an array of four is skipped and keeps the identity's values: with [0, 1]
    // as row 1, m[1][1] stays 1 while the other rows are still read.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4 && (*it)[r].is_array() && (*it)[r].size() == 4; ++c) m[c][r] = (*it)[r][c].get<float>();
    return m;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
    // The name has to be read before the pointer is moved from below. A null texture is stored as
    // JSON null.
    properties[name] = value ? nlohmann::json(value->name()) : nlohmann::json();
    textures_[name] = std::move(value);
    AppendLatest(writes, name, kWritesKept);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    // An entry set by code decides alone. If it is null or destroyed the result is null, with no
    // fall back to the name in `properties`; this is how SetTexture(name, nullptr) clears a
    // texture the file gave.
    if (auto it = textures_.find(name); it != textures_.end())
        return IsLive(it->second) ? it->second : nullptr;
    auto it = properties.find(name);
    if (it == properties.end() || !it->is_string()) return nullptr;
    // The result is not kept in `textures_`, so each call for a name from the file goes through
    // Resources again.
    return Resources::Load<Texture>(it->get<std::string>());
}

void Material::SetTextureOffset(const std::string& name, const Vector2& offset) {
    nlohmann::json& st = properties[name + "_ST"];
    // A missing or malformed entry starts as tiling 1, 1 and offset 0, 0; a good one keeps its
    // tiling. Offset (0.5, 0) turns [2, 2, 0, 0] into [2, 2, 0.5, 0].
    if (!st.is_array() || st.size() != 4) st = {1.0f, 1.0f, 0.0f, 0.0f};
    st[2] = offset.x;
    st[3] = offset.y;
    // Logged under the "_ST" name, the property that really changed, not under the texture's own
    // name.
    AppendLatest(writes, name + "_ST", kWritesKept);
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = properties.find(name + "_ST");
    if (it == properties.end() || !it->is_array() || it->size() != 4 || !(*it)[2].is_number() ||
        !(*it)[3].is_number())
        return {0, 0};
    return {(*it)[2].get<float>(), (*it)[3].get<float>()};
}

}  // namespace engine
