#pragma once
// Assets: what a resource path or a content bundle entry gives (templates, sprites, textures,
// materials, texts, clips, fonts, data assets, manifests, bundles). Held as shared pointers; a
// destroyed asset stays allocated for its holders but tests absent (IsLive false).
//
// On-disk forms (a resource path names the file without its form extension; bundle entries use
// the same forms inside the zip):
//   template   <name>.json            the template JSON of Templates.h
//   text       <name>.txt, .bytes     the bytes as they are ("mapconfig.txt" is the text "mapconfig");
//                                     a typed text load also takes <name>.json as raw text
//   sprite     <name>.sprite.json     {"width": 256, "height": 128, "texture": "name"?}
//   texture    <name>.tex.json        {"width": 1024, "height": 1024}
//   material   <name>.mat.json        {"shader": "Standard", "keywords": [...], "properties": {...}}
//   audio clip <name>.clip.json       {"length": 2.5}   (seconds)
//   font       <name>.font.json, .ttf, .otf
//   data asset <name>.asset.json      {"type": "AudioResourceDic", "data": {...}}
//   manifest   <name>.manifest        the engine's text form of a bundle manifest
//   scene      <name>.scene.json      the scene JSON of SceneManager.h (bundles only)
#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Types.h"

namespace engine {

enum class AssetType {
    Any,
    Template,
    Sprite,
    Texture,
    Material,
    Text,
    AudioClip,
    Font,
    DataAsset,
    Manifest,
    Bundle
};

class Asset : public Object {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}

    // --- identity ---
    const std::string& name() const { return name_; }
    virtual AssetType type() const = 0;
    // The resource path it was loaded from; empty for bundle entries and code-built assets.
    const std::string& path() const { return path_; }
    void setPath(const std::string& p) { path_ = p; }

    // From here on every holder sees the asset as absent.
    void Destroy() { MarkDestroyed(); }

private:
    std::string name_;
    std::string path_;
};
using AssetPtr = std::shared_ptr<Asset>;

// Null and destroyed assets both count as absent.
inline bool IsLive(const AssetPtr& a) {
    return a && a->IsAlive();
}
// The asset as T when it is a live T, otherwise null.
template <class T>
std::shared_ptr<T> AssetAs(const AssetPtr& a) {
    return IsLive(a) ? std::dynamic_pointer_cast<T>(a) : nullptr;
}

class TemplateAsset : public Asset {
public:
    static constexpr AssetType Kind = AssetType::Template;
    explicit TemplateAsset(TemplatePtr t) : Asset(t ? t->name : std::string()), tpl(std::move(t)) {}
    AssetType type() const override { return Kind; }
    TemplatePtr tpl;
};
// The object template of a live template asset, else null.
inline TemplatePtr AsTemplate(const AssetPtr& a) {
    auto t = AssetAs<TemplateAsset>(a);
    return t ? t->tpl : nullptr;
}

class Texture : public Asset {
public:
    static constexpr AssetType Kind = AssetType::Texture;
    using Asset::Asset;
    AssetType type() const override { return Kind; }
    int width = 0, height = 0;  // pixels
};

class Sprite : public Asset {
public:
    static constexpr AssetType Kind = AssetType::Sprite;
    using Asset::Asset;
    AssetType type() const override { return Kind; }
    Vector2 size{0, 0};   // pixels
    std::string texture;  // name of the texture it is cut from, when known
};

class Material : public Asset {
public:
    static constexpr AssetType Kind = AssetType::Material;
    using Asset::Asset;
    AssetType type() const override { return Kind; }
    // A private copy (name, path, shader, keywords and properties), as a renderer or graphic makes
    // on its first write of its own material.
    std::shared_ptr<Material> Clone() const;

    // --- keywords ("_EMISSION") ---
    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;

    // --- typed properties; every Set is noted in `writes` ---
    bool HasProperty(const std::string& name) const { return properties.contains(name); }
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;  // 0 when absent or not a number
    void SetColor(const std::string& name, const Color& value);
    Color GetColor(const std::string& name) const;  // (0, 0, 0, 0) when absent or not a colour
    void SetVector(const std::string& name, const Vector4& value);
    Vector4 GetVector(const std::string& name) const;  // (0, 0, 0, 0) when absent or not a vector
    void SetMatrix(const std::string& name, const Matrix4& value);
    Matrix4 GetMatrix(const std::string& name) const;  // the identity when absent or not a matrix
    // Stored as the texture's name in `properties`; a name the file gives is loaded on request.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    // A texture's offset, kept with its tiling as "<name>_ST" [tile x, tile y, offset x, offset y].
    void SetTextureOffset(const std::string& name, const Vector2& offset);
    Vector2 GetTextureOffset(const std::string& name) const;  // (0, 0) when none is set

    std::string shader = "Standard";
    std::vector<std::string> shaderKeywords;               // enabled keywords, in order of enabling
    nlohmann::json properties = nlohmann::json::object();  // by property name, as the file gives them
    std::vector<std::string> writes;  // property names set, in order: the latest (at least kWritesKept)
    static constexpr size_t kWritesKept = 1024;

private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;  // set by code, by property name
};

class TextAsset : public Asset {
public:
    static constexpr AssetType Kind = AssetType::Text;
    TextAsset(std::string name, std::string content) : Asset(std::move(name)), content_(std::move(content)) {}
    AssetType type() const override { return Kind; }
    const std::string& text() const { return content_; }
    std::vector<uint8_t> bytes() const { return {content_.begin(), content_.end()}; }

private:
    std::string content_;  // the file's bytes
};

class AudioClip : public Asset {
public:
    static constexpr AssetType Kind = AssetType::AudioClip;
    using Asset::Asset;
    AssetType type() const override { return Kind; }
    float length = 0;  // seconds at pitch 1
};

class Font : public Asset {
public:
    static constexpr AssetType Kind = AssetType::Font;
    using Asset::Asset;
    AssetType type() const override { return Kind; }
};

class DataAsset : public Asset {
public:
    static constexpr AssetType Kind = AssetType::DataAsset;
    using Asset::Asset;
    AssetType type() const override { return Kind; }
    std::string dataType;  // the class the data belongs to
    nlohmann::json data = nlohmann::json::object();
};

// The dependency manifest of a set of bundles, read from the engine's text form:
//   AssetBundleManifest:
//     AssetBundleInfos:
//       Info_0:
//         Name: ui/outgame1
//         Dependencies:
//           Dependency_0: common/shared
class AssetBundleManifest : public Asset {
public:
    static constexpr AssetType Kind = AssetType::Manifest;
    using Asset::Asset;
    AssetType type() const override { return Kind; }

    static std::shared_ptr<AssetBundleManifest> Parse(const std::string& name, const std::string& text);
    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
    // Direct and indirect dependencies, each once, nearest first.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

private:
    std::vector<std::string> order_;                          // bundle names as listed
    std::map<std::string, std::vector<std::string>> direct_;  // bundle -> its direct dependencies
};

// --- reading the on-disk forms (shared by resources and bundles) ---
class AssetForms {
public:
    struct Form {
        AssetType type;
        std::string extension;  // ".sprite.json", ".txt", ...
    };
    // The forms a typed load may read, in lookup order (Any: every form).
    static std::vector<Form> FormsOf(AssetType type);
    // The form of a file or entry name and its name without the form extension.
    static std::optional<Form> FormOfFile(const std::string& fileName, std::string* baseName = nullptr);
    // Builds the asset from the bytes of a file of that form; none (and a log line) when they do
    // not read as that form. `wanted` is the type asked for (a JSON file read as text).
    static AssetPtr Decode(const std::string& name, const Form& form, const std::string& bytes,
                           AssetType wanted = AssetType::Any, const std::string& origin = "");
};

}  // namespace engine
