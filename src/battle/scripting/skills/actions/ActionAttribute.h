#pragma once
// An editor annotation of action fields: the return and parameter types a bound method must have.
// It does nothing at run time.
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Wexlo {

class ActionAttribute {
public:
    ActionAttribute() = default;
    explicit ActionAttribute(std::type_index returns, std::vector<std::type_index> params = {})
        : returnType(returns), paramTypes(std::move(params)) {}

    std::type_index returnType = typeid(void);  // the no-value type when none is given
    std::vector<std::type_index> paramTypes;
    const void* method = nullptr;  // never set
};

}  // namespace Wexlo
