#pragma once
// Table "id_generator": one row holding the last id handed out.
#include <string_view>

#include "data/SqlDataBase.h"

class T_IDGenerator : public Wexlo::SqlDataBase {
public:
    static constexpr std::string_view ClassName = "T_IDGenerator";
    int Id() const { return id; }
    void Id(int v) { id = v; }
};
