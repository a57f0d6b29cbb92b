#pragma once
// The battle's own navigator: shows the battle's few full pages at once, under the battle
// interface's page root, with its own stack and reuse map and no top bar.
#include <string>

#include "core/Options.h"
#include "ui/navigation/PageManager.h"

class PageManagerInGame : public PageManager {
public:
    // Created on first use and kept like the managers, apart from the lobby navigator.
    static PageManagerInGame& GetInstance();

    // The show procedure alone: no scene check, no same-name check, the previous page left as it is.
    void GoPage(const std::string& name, const MaybeOptions& options);
};
