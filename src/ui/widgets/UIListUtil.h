#pragma once
// A lookup of the texts under an object by their objects' names, made when it is created.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

enum class UIListType { Text = 0, AccoutreWidget = 1 };

class UIListUtil : public engine::Behaviour {
public:
    // The text under that name, or none.
    engine::Text* GetObjWithString(const std::string& name) const;

    void Awake() override;
    void OnDestroy() override { _dict.clear(); }
    void Serialize(engine::Fields& fields) override;

    std::vector<UIListType> cacheNames;  // set on the template; nothing depends on it

private:
    std::map<std::string, engine::Ref<engine::Text>> _dict;  // by object name, the first one wins
};
