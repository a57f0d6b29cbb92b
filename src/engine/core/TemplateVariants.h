#pragma once
// Template variants: a template naming a "base" template is that base with its own changes laid
// over it, so a unit kind need not copy its parent's whole object tree.
//
// Variant JSON: {"base": "path", ...the root's own values ("name", "active", "position"...),
//                "components": [{"type", "enabled", "fields"}]  (fields merged into the base's first
//                                component of that type; a type the base lacks is added, and
//                                so is one marked "add": true, beside the base's own),
//                "removeComponents": ["Type", ...],
//                "children": [{"name", ...same shape...}]  (merged into the base's child of that name,
//                                added when it has none; "remove": true drops it)}
#include <nlohmann/json.hpp>

namespace engine {

// The base tree with the variant's changes applied (the variant's "base" key is dropped).
nlohmann::json ApplyVariant(const nlohmann::json& base, const nlohmann::json& variant);

}  // namespace engine
