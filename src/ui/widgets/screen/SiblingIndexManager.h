#pragma once
// A class-wide map from object path to sibling index. Nothing fills it yet; a lookup changes nothing.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"

class SiblingIndexManager : public engine::Behaviour {
public:
    static void Reg(const std::string& path, int index);

    static inline std::map<std::string, int> _idxDic;
};
