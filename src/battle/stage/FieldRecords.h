#pragma once
// Serialized nested records (a list of them, or one), each read or written through its own
// Serialize(Fields&).
#include <string>
#include <vector>

#include "engine/core/Fields.h"

template <class T>
void FieldRecords(engine::Fields& f, const std::string& name, std::vector<T>& list) {
    nlohmann::json arr = nlohmann::json::array();
    if (!f.reading()) {
        for (auto& item : list) {
            nlohmann::json e = nlohmann::json::object();
            engine::Fields sub(e, f.root(), false, f.source());
            item.Serialize(sub);
            arr.push_back(e);
        }
        f.Field(name, arr);
        return;
    }
    auto it = f.Raw().find(name);
    if (it == f.Raw().end() || !it->is_array()) return;
    list.clear();
    for (auto e : *it) {
        if (!e.is_object()) continue;
        T item;
        engine::Fields sub(e, f.root(), true, f.source());
        item.Serialize(sub);
        list.push_back(std::move(item));
    }
}

// One nested record as the field group `name` of its holder: {"field": ..., ...}; an absent group
// leaves the record as it is.
template <class T>
void FieldRecord(engine::Fields& f, const std::string& name, T& record) {
    nlohmann::json group = nlohmann::json::object();
    if (!f.reading()) {
        engine::Fields sub(group, f.root(), false, f.source());
        record.Serialize(sub);
        f.Field(name, group);
        return;
    }
    auto it = f.Raw().find(name);
    if (it == f.Raw().end() || !it->is_object()) return;
    group = *it;
    engine::Fields sub(group, f.root(), true, f.source());
    record.Serialize(sub);
}
