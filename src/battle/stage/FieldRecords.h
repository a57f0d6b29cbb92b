#pragma once
// A serialized list of nested records, each read or written through its own Serialize(Fields&).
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
