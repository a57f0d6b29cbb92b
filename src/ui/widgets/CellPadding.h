#pragma once
// Space around the cells of a table view, in the content's units. JSON: {"Left", "Right", "Top",
// "Bottom"}.
#include <nlohmann/json.hpp>

struct CellPadding {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
};

inline void to_json(nlohmann::json& j, const CellPadding& p) {
    j = {{"Left", p.Left}, {"Right", p.Right}, {"Top", p.Top}, {"Bottom", p.Bottom}};
}
inline void from_json(const nlohmann::json& j, CellPadding& p) {
    p.Left = j.value("Left", 0.0f);
    p.Right = j.value("Right", 0.0f);
    p.Top = j.value("Top", 0.0f);
    p.Bottom = j.value("Bottom", 0.0f);
}
