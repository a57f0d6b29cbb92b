#pragma once
// A tuning number of the game, by id (the ids are StaticType).
#include <string_view>

#include "data/SqlDataBase.h"

namespace Wexlo {

class StaticValue : public ConfigRecord<StaticValue> {
public:
    static constexpr std::string_view ClassName = "StaticValue";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("value", s.value);
    }
    float value = 0;
};

}  // namespace Wexlo
