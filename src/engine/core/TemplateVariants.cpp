/*
 * Lays a variant's JSON over a copy of its base tree and returns the merged tree. One recursive
 * merge walks the variant's keys: plain values replace the base's, while lists of components and
 * children go to helpers that match entries by type or name. A matched child goes through the same
 * merge again, so the same rules hold at each level. Keys come in nlohmann's sorted order, so
 * "components" is merged before "removeComponents" takes types out.
 */
#include "engine/core/TemplateVariants.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

void MergeComponents(nlohmann::json& node, const nlohmann::json& changes) {
    nlohmann::json& list = node["components"];
    if (!list.is_array()) list = nlohmann::json::array();
    for (const auto& change : changes) {
        const std::string type = change.value("type", std::string());
        auto same = std::find_if(list.begin(), list.end(),
                                 [&](const nlohmann::json& c) { return c.value("type", std::string()) == type; });
        // The list grows as changes are applied, so a later change can match a component added by
        // an earlier one.
        if (same == list.end() || change.value("add", false)) {
            nlohmann::json added = change;
            added.erase("add");
            list.push_back(std::move(added));
            continue;
        }
        if (change.contains("enabled")) (*same)["enabled"] = change["enabled"];
        if (change.contains("fields")) {
            nlohmann::json& fields = (*same)["fields"];
            if (!fields.is_object()) fields = nlohmann::json::object();
            // Fields are replaced one level deep: {"a":1,"b":2} with {"b":3} gives {"a":1,"b":3},
            // but an object or array held in a field is swapped whole.
            for (auto it = change["fields"].begin(); it != change["fields"].end(); ++it) fields[it.key()] = it.value();
        }
    }
}

void RemoveComponents(nlohmann::json& node, const nlohmann::json& types) {
    auto list = node.find("components");
    if (list == node.end() || !list->is_array()) return;
    for (const auto& t : types) {
        const std::string type = t.get<std::string>();
        // Erases every component of the type, where MergeComponents changes just the first.
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [&](const nlohmann::json& c) { return c.value("type", std::string()) == type; }),
                    list->end());
    }
}

void Merge_TemplateVariants(nlohmann::json& node, const nlohmann::json& variant);

void MergeChildren(nlohmann::json& node, const nlohmann::json& changes) {
    nlohmann::json& kids = node["children"];
    if (!kids.is_array()) kids = nlohmann::json::array();
    for (const auto& change : changes) {
        const std::string name = change.value("name", std::string());
        auto same = std::find_if(kids.begin(), kids.end(),
                                 [&](const nlohmann::json& c) { return c.value("name", std::string()) == name; });
        if (change.value("remove", false)) {
            if (same != kids.end()) kids.erase(same);
        } else if (same == kids.end()) {
            kids.push_back(change);
        } else {
            Merge_TemplateVariants(*same, change);
        }
    }
}

void Merge_TemplateVariants(nlohmann::json& node, const nlohmann::json& variant) {
    for (auto it = variant.begin(); it != variant.end(); ++it) {
        const std::string& key = it.key();
        // Instructions to the merge, not values of the object, so they stay out of the merged
        // node.
        if (key == "base" || key == "remove") continue;
        if (key == "components") MergeComponents(node, it.value());
        else if (key == "removeComponents") RemoveComponents(node, it.value());
        else if (key == "children") MergeChildren(node, it.value());
        else node[key] = it.value();
    }
}

}  // namespace

nlohmann::json ApplyVariant(const nlohmann::json& base, const nlohmann::json& variant) {
    nlohmann::json out = base;
    // Writing keys into a node that is not an object would throw.
    if (!out.is_object()) out = nlohmann::json::object();
    Merge_TemplateVariants(out, variant);
    return out;
}

}  // namespace engine
